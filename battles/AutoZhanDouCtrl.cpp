/*
 * Keeps the class-wide state that battles share and answers questions about them. initData runs
 * first, emptying the live list and fetching the holders and templates that createWar0 needs
 * before it can build and list a battle. From then on findById and snapshot read the list, until
 * del calls removeFromList. The three requests only forward to answers installed on the individual
 * battle, and the side tests compare site ids.
 */
#include "battles/AutoZhanDouCtrl.h"

#include <algorithm>

#include "agents/ZongMenCtrl.h"
#include "engine/core/ComponentRegistry.h"
#include "records/WorldState.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(AutoZhanDouCtrl);

std::vector<engine::Ref<AutoZhanDouCtrl>> AutoZhanDouCtrl::zhanDouList;
engine::ObjectHandle AutoZhanDouCtrl::autoZhanDousMb;
engine::ObjectHandle AutoZhanDouCtrl::yinCang;
engine::ObjectHandle AutoZhanDouCtrl::autoZhYzt;
engine::ObjectHandle AutoZhanDouCtrl::iconYzt;
engine::ObjectHandle AutoZhanDouCtrl::qiuYuanGzYzt;
ZM_WORLD_STATE(AutoZhanDouCtrl::zhanDouList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(AutoZhanDouCtrl::autoZhanDousMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(AutoZhanDouCtrl::yinCang, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(AutoZhanDouCtrl::autoZhYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(AutoZhanDouCtrl::iconYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(AutoZhanDouCtrl::qiuYuanGzYzt, Scene, WorldState::kNotSaved);

void AutoZhanDouCtrl::initData() {
    // The battles of the scene before went with its objects; none outlives a reload.
    zhanDouList = {};
    autoZhanDousMb = scene_handles::find(kShownHolderPath, "battles", "the shown battle panels");
    yinCang = scene_handles::find(kHiddenHolderPath, "battles", "the hidden battles");
    autoZhYzt = scene_handles::loadTemplate(kZhanDouYztPath);
    iconYzt = scene_handles::loadTemplate(kIconYztPath);
    qiuYuanGzYzt = scene_handles::loadTemplate(kQiuYuanGzYztPath);
}

AutoZhanDouCtrl* AutoZhanDouCtrl::findById(int id0) {
    for (const auto& ref : zhanDouList) {
        AutoZhanDouCtrl* b = ref.get();
        // showWin and del set isStopZd before the battle leaves the list, so one in the middle of
        // its teardown is still listed but no longer found here.
        if (b != nullptr && b->zhanDouInfo.zdId == id0 && !b->zhanDouInfo.isStopZd)
            return b;
    }
    return nullptr;
}

bool AutoZhanDouCtrl::qiuYuan(ZongMenCtrl* qiuFang, ZongMenCtrl* yuanFang, ZongMenCtrl* enemy) {
    // The test is needed because calling an empty std::function throws; without an answer the
    // request counts as refused.
    return qiuYuanAnswer ? qiuYuanAnswer(qiuFang, yuanFang, enemy) : false;
}

bool AutoZhanDouCtrl::qingQiuTingZhan(ZongMenCtrl* qiuFang, ZongMenCtrl* enemy) {
    return tingZhanAnswer ? tingZhanAnswer(qiuFang, enemy) : false;
}

bool AutoZhanDouCtrl::qingQiuTouXiang(ZongMenCtrl* qiuFang, ZongMenCtrl* enemy) {
    return touXiangAnswer ? touXiangAnswer(qiuFang, enemy) : false;
}

namespace {
bool sameSite(const engine::Ref<ZongMenCtrl>& side, const ZongMenCtrl* zmc) {
    const ZongMen* a = side ? side->zm() : nullptr;
    const ZongMen* b = zmc ? zmc->zm() : nullptr;
    // Sites match by id, not by controller address. Both records must exist, so two missing sites
    // never count as the same one.
    return a != nullptr && b != nullptr && a->zmId == b->zmId;
}
}  // namespace

bool AutoZhanDouCtrl::isSide1(const ZongMenCtrl* zmc) const {
    return sameSite(shiLi1, zmc);
}
bool AutoZhanDouCtrl::isSide2(const ZongMenCtrl* zmc) const {
    return sameSite(shiLi2, zmc);
}

std::vector<engine::Ref<AutoZhanDouCtrl>> AutoZhanDouCtrl::snapshot() {
    std::vector<engine::Ref<AutoZhanDouCtrl>> out;
    out.reserve(zhanDouList.size());
    // The copy keeps creation order, and later changes to zhanDouList leave it intact. An entry
    // can still go during the caller's walk, so each needs checking again at use.
    for (const auto& b : zhanDouList)
        if (b)
            out.push_back(b);
    return out;
}

void AutoZhanDouCtrl::removeFromList() {
    const engine::Ref<AutoZhanDouCtrl> self(this);
    // Also sweeps out entries whose battle has gone. Erasing invalidates iterators into
    // zhanDouList, so a loop that may end battles must walk snapshot() instead; a repeated call
    // finds nothing more to remove.
    std::erase_if(zhanDouList, [&](const engine::Ref<AutoZhanDouCtrl>& b) { return !b || b == self; });
}
