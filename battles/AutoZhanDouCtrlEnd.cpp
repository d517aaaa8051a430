// The end of a battle: its war-spoils pile, the victory, the teardown that sends every survivor
// home, and the plunder of a defeated sect.
//
// Rosters, sides, pile and marker are weak handles: anything may have gone by the time a battle
// ends (a site removed, a fighter dead this frame), and each is checked before use. The teardown
// walks copies of the rosters, so that a release which changes a roster cannot disturb the walk,
// and guards each person on its own: one failed release is logged and the rest still go home.
#include <exception>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/MyUtils.h"
#include "records/ZongMen.h"
#include "world/GameScene.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"

namespace {

// Summoned creatures and the battle's own objects outlive the battle by this long, scaled time.
constexpr float kDiscardDelay = 20.0f;

// The kind of a side's site, also of one that has just ended in this battle (a cave whose last
// member fell): its controller and record outlive the end for a while.
bool isKind(const engine::Ref<ZongMenCtrl>& side, int zmType) {
    const ZongMen* zm = side ? side->myZm.get() : nullptr;
    return zm != nullptr && zm->zmType == zmType;
}

bool hasMembers(const ZongMenCtrl& site) {
    for (const engine::Ref<MyRoleCtrl0>& m : site.roleCtrlList)
        if (m.get() != nullptr)
            return true;
    return false;
}

bool isSummon(const MyRoleCtrl0& p) {
    return isKind(p.zmCtrl, ZongMen::kSummonLair);
}

void place(engine::Object& o, engine::Object* parent, engine::Vec3 localPos) {
    if (parent != nullptr)
        o.setParent(parent, false);
    o.setLocalPosition(localPos);
    o.setLocalScale({1.0f, 1.0f, 1.0f});
}

// Parked under the discard holder (where there is one), hidden, and gone 20 s later.
void discard(engine::Object& o) {
    o.setActive(false);
    if (engine::Object* bin = GameScene::laJiTong.get())
        o.setParent(bin);
    o.destroy(kDiscardDelay);
}

// Out of battle and on the way home.
void release(MyRoleCtrl0& p) {
    p.object().setLocalScale({1.0f, 1.0f, 1.0f});
    p.clearWorkAndTask(&p);
    p.setToNormal();
    p.routeHome();
}

// After a failed release: at least out of battle state, so that the person does not stand on
// the map as a fighter of a battle that is over.
void leaveBattleState(MyRoleCtrl0& p) {
    try {
        p.setToNormal();
    } catch (...) {
        ZM_LOG_ERROR("battles", p.object().path() + " could not leave battle state");
    }
}

}  // namespace

AreaNodeCtrl* AutoZhanDouCtrl::outsideArea() const {
    engine::Object* marker = icon.get();
    auto* fixed = marker ? marker->getComponent<FixedNodeCtrl>() : nullptr;
    if (AreaNodeCtrl* area = fixed ? fixed->getParentNode() : nullptr)
        return area;
    const engine::Object* arena = realZhanChang.get();
    const auto* arenaNode = arena ? arena->getComponent<AreaNodeCtrl>() : nullptr;
    return arenaNode ? arenaNode->getParentNode() : nullptr;
}

void AutoZhanDouCtrl::setZhanLiPin() {
    engine::Object* marker = icon.get();
    const engine::Vec3 at = marker ? marker->localPosition() : engine::Vec3{};
    auto rec = RecordRef<ZiYuan>::make();
    rec->type = ZiYuan::kZhanLiPin;
    rec->name = "战力品";
    rec->shuoMing = "掉落在战场上的物品";
    rec->pos = {at.x, at.y};
    ZiYuanCtrl* pile = ZiYuanCtrl::createZiYuan(rec);
    if (pile == nullptr) {
        // The builder has said what is missing; the battle goes on without spoils.
        ZM_LOG_ERROR("battles", "battle " + std::to_string(zhanDouInfo.zdId) + " has no war-spoils pile");
        return;
    }
    place(pile->object(), MapCtrl::roles.get(), at);
    pile->object().setActive(false);
    ZiYuan::addToList(rec);
    pile->addToList();
    zhanLiPin = engine::Ref<ZiYuanCtrl>(pile);
}

void AutoZhanDouCtrl::showWin() {
    if (ended_ || winning_)
        return;
    winning_ = true;
    zhanDouInfo.isStopZd = true;
    ZiYuanCtrl* pile = zhanLiPin.get();
    engine::Object* panel = zhanDouInfo.shengLiFang == 1 ? shiLi1Mb.get() : shiLi2Mb.get();
    if (engine::Object* win = panel ? panel->find("win") : nullptr)
        win->setActive(true);
    if (zhanDouInfo.shengLiFang == 1 && isKind(shiLi2, ZongMen::kCave) && pile != nullptr)
        place(pile->object(), MapCtrl::roles.get(), shiLi2->object().localPosition());
    if (pile != nullptr)
        pile->showZhanLiPinIcon();
    del();
}

void AutoZhanDouCtrl::del() {
    if (ended_)
        return;
    ended_ = true;
    zhanDouInfo.isStopZd = true;
    const std::string where = "battle " + std::to_string(zhanDouInfo.zdId);
    try {
        LueDuo();
    } catch (const std::exception& e) {
        ZM_LOG_ERROR("battles", where + ": plunder failed: " + e.what());
    } catch (...) {
        ZM_LOG_ERROR("battles", where + ": plunder failed");
    }

    engine::Object* marker = icon.get();
    // Never left in the arena, which goes with the battle: without an area, the map itself.
    AreaNodeCtrl* outside = outsideArea();
    engine::Object* markerAreaObject = outside ? &outside->object() : MapCtrl::roles.get();
    const engine::Vec3 markerPos = marker ? marker->localPosition() : engine::Vec3{};
    ZongMenCtrl* cave = isKind(shiLi2, ZongMen::kCave) && !hasMembers(*shiLi2) ? shiLi2.get() : nullptr;

    auto sendHome = [&](const engine::Ref<MyRoleCtrl0>& ref, bool side1) {
        MyRoleCtrl0* p = ref.get();
        if (p == nullptr)
            return;
        std::string path;
        try {
            path = p->object().path();
            if (isSummon(*p)) {
                discard(p->object());
                return;
            }
            if (side1 && cave != nullptr)
                place(p->object(), MapCtrl::roles.get(), cave->object().localPosition());
            else
                place(p->object(), markerAreaObject, markerPos);
            release(*p);
        } catch (const std::exception& e) {
            ZM_LOG_ERROR("battles", where + ": release of " + path + " failed: " + e.what());
            leaveBattleState(*p);
        } catch (...) {
            ZM_LOG_ERROR("battles", where + ": release of " + path + " failed");
            leaveBattleState(*p);
        }
    };
    for (const auto& p : rosterSnapshot(1))
        sendHome(p, true);
    for (const auto& p : rosterSnapshot(2))
        sendHome(p, false);

    if (engine::Object* arena = realZhanChang.get())
        arena->setActive(false);
    engine::Object& self = object();
    if (engine::Object* bin = GameScene::laJiTong.get())
        self.setParent(bin);
    if (engine::Object* strip = self.find("btns"))
        strip->setPosition(zd_btnsPos);
    removeFromList();
    if (marker != nullptr) {
        if (engine::Object* bin = GameScene::laJiTong.get())
            marker->setParent(bin);
        marker->setActive(false);
    }
    // Without a victory the pile stays closed and hidden; an empty one can never be filled, shown
    // or carried any more, and goes (one that holds something stays for a later load to show).
    if (ZiYuanCtrl* pile = zhanLiPin.get(); pile != nullptr && !winning_)
        pile->tryDelThis();
    const engine::Ref<ZongMenCtrl> side1 = shiLi1;
    const engine::Ref<ZongMenCtrl> side2 = shiLi2;
    if (ZongMenCtrl* s = side1.get())
        s->tryDestroy();
    if (ZongMenCtrl* s = side2.get())
        s->tryDestroy();
    self.setActive(false);
    // Nothing reads a finished battle but through weak handles; its objects go with its summons.
    // A panel the player has open stands outside the battle object: it stays up (with its win
    // mark) and goes at the same time.
    for (const engine::ObjectHandle* h : {&infoMb, &qiuYuanMb}) {
        engine::Object* shown = h->get();
        if (shown != nullptr && !shown->isChildOf(&self))
            shown->destroy(kDiscardDelay);
    }
    self.destroy(kDiscardDelay);
    if (marker != nullptr)
        marker->destroy(kDiscardDelay);
}

void AutoZhanDouCtrl::LueDuo() {
    if (!zhanDouInfo.isStopZd || zhanDouInfo.type != 2 || zhanDouInfo.shengLiFang != 1 ||
        !isKind(shiLi2, ZongMen::kSect))
        return;
    ZongMenCtrl* defeated = shiLi2.get();
    for (const auto& ref : rosterSnapshot(1)) {
        if (MyRoleCtrl0* p = ref.get())
            p->LveDuo(defeated, MyUtils::getRandom(1, 5));
    }
}
