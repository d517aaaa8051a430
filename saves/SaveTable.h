#pragma once
// The save table: the snapshot's keys (saves/SaveDatas.h, in file order) walked against the
// world-state registry (records/WorldState.h), where each saved class-wide field is registered
// once with its key and the way a load puts it back. The save's gather and the load's restore
// walk it; only the keys below keep code of their own, beside the rebuilders of the saved lists
// (GameSetCtrlSave.cpp) and the rebuild of the scene (CunDangItemCtrlLoad.cpp).
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "saves/SaveDatas.h"

namespace save_table {

// The snapshot's keys that hold no class-wide field, each with what holds it instead.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kOwnKeys = {{
    {"sdId", "the snapshot's serial, idStart's value, given when the snapshot is made"},
    {"zhanDouList", "battles are not saved: always written empty, never read back"},
    {"panelPos", "the panels' places, read from the panels and put back into them"},
    {"scaledTime", "the engine's scaled clock at the save; the load's clock resumes from it"},
}};
bool isOwnKey(std::string_view key);

// Every registered key of `s` takes its live field's value.
void gather(SaveDatas& s);
// Every registered key of `s` goes back into its live field, as its registration says: the
// fields read before the rebuild of the sites, or (`afterRebuild`) those read after it.
void restore(const SaveDatas& s, bool afterRebuild);

// Where the table and the snapshot part: a snapshot key (of `keys`, a written snapshot's keys in
// file order) with neither a registered field nor code of its own, a registered saved field whose
// key the snapshot lacks, a key whose member is of another type than its field. One line each;
// none when they agree.
std::vector<std::string> disagreements(const std::vector<std::string>& keys);

}  // namespace save_table
