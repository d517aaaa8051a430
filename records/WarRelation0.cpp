/*
 * Keeps the current wars as a class-wide list of site pairs that creation, lookup and removal
 * share. Sites are compared by address, so a copy of a ZongMen matches nothing. A null site is
 * refused with a logged error on creation; elsewhere it answers false or does nothing.
 */
#include "records/WarRelation0.h"

#include "engine/platform/Log.h"
#include "records/Numbers.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"

// Everything runs on the game thread, so the list takes no lock.
std::vector<WarRelation0> WarRelation0::warList;
int WarRelation0::wId = 0;
ZM_WORLD_STATE(WarRelation0::warList, Game, WorldState::kNotSaved);
ZM_WORLD_STATE(WarRelation0::wId, Run, WorldState::kNotSaved);

namespace {

// The pair has no order: a war stored as (A, B) is also found and removed as (B, A).
bool links(const WarRelation0& w, const ZongMen* a, const ZongMen* b) {
    return (w.zm1.get() == a && w.zm2.get() == b) || (w.zm1.get() == b && w.zm2.get() == a);
}

}  // namespace

void WarRelation0::createWarRelation(const RecordRef<ZongMen>& zm1, const RecordRef<ZongMen>& zm2) {
    if (!zm1 || !zm2) {
        ZM_LOG_ERROR("world", "war record without both sites refused");
        return;
    }
    WarRelation0 w;
    wId = numbers::satAdd(wId, 1);
    w.zm1 = zm1;
    w.zm2 = zm2;
    zm1->isInWar = true;
    zm2->isInWar = true;
    warList.push_back(std::move(w));
}

bool WarRelation0::hasWar(const ZongMen* zm1) {
    if (!zm1)
        return false;
    for (const auto& w : warList) {
        if (w.zm1.get() == zm1 || w.zm2.get() == zm1)
            return true;
    }
    return false;
}

bool WarRelation0::hasWar(const ZongMen* zm1, const ZongMen* zm2) {
    if (!zm1 || !zm2)
        return false;
    for (const auto& w : warList) {
        if (links(w, zm1, zm2))
            return true;
    }
    return false;
}

void WarRelation0::delWar(const ZongMen* zm1, const ZongMen* zm2) {
    if (!zm1 || !zm2)
        return;
    // Drops every entry of the pair, so one call is enough even if the war was created twice.
    std::erase_if(warList, [&](const WarRelation0& w) { return links(w, zm1, zm2); });
}

void WarRelation0::clear() {
    warList.clear();
}
