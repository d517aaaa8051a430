#include "ui/panels/MsgTipCtrl.h"

#include "engine/platform/Log.h"
#include "records/Numbers.h"
#include "records/TipNotice.h"
#include "records/WorldState.h"

std::string MsgTipCtrl::header;
std::string MsgTipCtrl::content;
int MsgTipCtrl::shownCount = 0;
ZM_WORLD_STATE(MsgTipCtrl::header, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::content, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::shownCount, Run, WorldState::kNotSaved);

// Tips of the records reach the popup through this.
[[maybe_unused]] static const bool tipsInstalled =
    (TipNotice::install([](const std::string& h, const std::string& c) { MsgTipCtrl::show(h, c); }), true);

void MsgTipCtrl::show(const std::string& header0, const std::string& content0) {
    header = header0;
    show(content0);
}

void MsgTipCtrl::show(const std::string& content0) {
    content = content0;
    shownCount = numbers::satAdd(shownCount, 1);
    ZM_LOG_INFO("tip", header + " / " + content);
}
