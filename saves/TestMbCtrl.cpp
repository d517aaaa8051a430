/*
 * Binds the buttons of a debug panel to static actions that grant goods to the player's sect or
 * give tasks to members of other sites. init must run first: it looks the objects up, stores a
 * handle to each and hands each button its action through bindButton. Manuals, pills and weapons
 * then pass through putItemToCk, while spirit stones go straight to the store. The actions fetch
 * the player's controller or sect anew on each click, so they hold no pointer to it between
 * clicks.
 */
#include "saves/TestMbCtrl.h"

#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/MyRole.h"
#include "records/MyUtils.h"
#include "records/MyWuQi.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"
#include "world/SceneHandles.h"

// The handles start empty and are filled by init; until then open_mb finds no panel and does
// nothing.
engine::ObjectHandle TestMbCtrl::btn_ceShi;
engine::ObjectHandle TestMbCtrl::mb;
engine::ObjectHandle TestMbCtrl::btn_addLingShi;
engine::ObjectHandle TestMbCtrl::btn_addShuJi;
engine::ObjectHandle TestMbCtrl::btn_addDiZi;
engine::ObjectHandle TestMbCtrl::btn_addXiuWei;
engine::ObjectHandle TestMbCtrl::btn_addZiYuan;
engine::ObjectHandle TestMbCtrl::btn_gongJi_ziYuan;
engine::ObjectHandle TestMbCtrl::btn_gongJi_zm;
engine::ObjectHandle TestMbCtrl::btn_addDy1020;
engine::ObjectHandle TestMbCtrl::btn_addDy1021;
engine::ObjectHandle TestMbCtrl::btn_addDy1022;
engine::ObjectHandle TestMbCtrl::btn_addDy1024;
engine::ObjectHandle TestMbCtrl::btn_addDy1050;
engine::ObjectHandle TestMbCtrl::btn_addDy1025;
engine::ObjectHandle TestMbCtrl::btn_addDy;
engine::ObjectHandle TestMbCtrl::btn_addZb;
// These handles point at scene objects that init looks up by path, so they need no snapshot key.
// save_table::disagreements skips entries marked kNotSaved.
ZM_WORLD_STATE(TestMbCtrl::btn_ceShi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::mb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addLingShi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addShuJi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addDiZi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addXiuWei, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addZiYuan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_gongJi_ziYuan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_gongJi_zm, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addDy1020, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addDy1021, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addDy1022, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addDy1024, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addDy1050, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addDy1025, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addDy, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TestMbCtrl::btn_addZb, Scene, WorldState::kNotSaved);

namespace {

// Null both when there is no player controller and when that controller has no sect, so callers
// need one test.
ZongMen* playerSect() {
    const ZongMenCtrl* c = ZongMenCtrl::zmc_player.get();
    return c ? c->zm() : nullptr;
}

// Into the first empty warehouse slot; a full warehouse drops it.
void putItemToCk(AnyItem&& item) {
    // Without a player's sect the item is dropped as well.
    if (ZongMen* zm = playerSect())
        zm->zongMenStore.slots.putFirstEmpty(std::move(item));
}

// `path` is relative to `panel`. The field gets its handle even if the object found has no Button;
// in that case the error is logged and nothing is bound.
void bindButton(engine::ObjectHandle& field, engine::Object* panel, const char* path, void (*action)()) {
    engine::Object* o = panel ? panel->find(path) : nullptr;
    // A failed lookup empties the field, so a repeated init leaves no handle from an earlier
    // lookup behind.
    field = o ? o->handle() : engine::ObjectHandle();
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (b == nullptr) {
        ZM_LOG_ERROR("saves", std::string("the debug panel has no button '") + path + "'");
        return;
    }
    // Without this, a second init would add a second listener and one click would grant twice.
    b->onClick.removeAll();
    // A null action leaves the button without a listener, as init does for btn_addZiYuan.
    if (action)
        b->onClick.add([action] { action(); });
}

}  // namespace

void TestMbCtrl::init() {
    engine::ObjectHandle canvas = scene_handles::find(kCanvas, "saves", "the debug panel");
    engine::Object* c = canvas.get();
    if (c == nullptr)
        return;
    // The toggle is looked up from the canvas, not from the panel, so it can bring the panel back
    // after hiding it. It is bound even when the panel turns out to be missing.
    bindButton(btn_ceShi, c, "btns/ceshi", &open_mb);
    engine::Object* panel = c->find("mb_test");
    mb = panel ? panel->handle() : engine::ObjectHandle();
    if (panel == nullptr) {
        ZM_LOG_ERROR("saves", "the scene has no '" + c->path() + "/mb_test' for the debug panel");
        return;
    }
    bindButton(btn_addLingShi, panel, "btns/btn_addlingshi", &addLingShi);
    bindButton(btn_addShuJi, panel, "btns/btn_addshuji", &addShuJi);
    bindButton(btn_addDiZi, panel, "btns/btn_adddizi", &getRandomSanXiu);
    bindButton(btn_addXiuWei, panel, "btns/btn_addxiuwei", &add_xiuWei);
    bindButton(btn_addZiYuan, panel, "btns/btn_addziyuan", nullptr);
    bindButton(btn_gongJi_ziYuan, panel, "btns/btn_gongjiziyuan", &gongJi_ziYuan);
    bindButton(btn_gongJi_zm, panel, "btns/btn_gongjizm", &gongJi_zm);
    bindButton(btn_addDy1020, panel, "btns/btn_adddy1020", &addDy1020);
    bindButton(btn_addDy1021, panel, "btns/btn_adddy1021", &addDy1021);
    bindButton(btn_addDy1022, panel, "btns/btn_adddy1022", &addDy1022);
    bindButton(btn_addDy1024, panel, "btns/btn_adddy1024", &addDy1024);
    bindButton(btn_addDy1025, panel, "btns/btn_adddy1025", &addDy1025);
    bindButton(btn_addDy1050, panel, "btns/btn_adddy1050", &addDy1050);
    bindButton(btn_addDy, panel, "btns/btn_adddy", &addDy);
    bindButton(btn_addZb, panel, "btns/btn_addzb", &addZb);
}

void TestMbCtrl::open_mb() {
    if (engine::Object* panel = mb.get())
        panel->setActive(!panel->activeSelf());
}

void TestMbCtrl::addLingShi() {
    if (ZongMen* zm = playerSect())
        zm->zongMenStore.addLingShi(kGrantLingShi);
}

void TestMbCtrl::addShuJi() {
    // Checked before the loop, since without a sect all ten draws would be made and thrown away.
    if (playerSect() == nullptr)
        return;
    for (int i = 0; i < kDraws; ++i) {
        // A draw can come back empty, so kDraws is the number of tries and the most that can be
        // added, not a promised count.
        if (std::optional<FightSkill2> fs = FightSkill2::createFightSkill2())
            putItemToCk(AnyItem(std::move(*fs)));
    }
}

void TestMbCtrl::getRandomSanXiu() {
    ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    const auto& cities = ZongMenCtrl::chengZhenList;
    // The empty test must come before the draw: the upper bound is size - 1, so three cities give
    // 0..2, while none would give -1.
    if (player == nullptr || cities.empty())
        return;
    ZongMenCtrl* city = cities[MyUtils::getRandom(0, static_cast<int>(cities.size()) - 1)].get();
    // A city that is gone or has no members ends the click; no other city is drawn in its place.
    if (city == nullptr || city->roleCtrlList.empty())
        return;
    const auto& members = city->roleCtrlList;
    MyRoleCtrl0* m = members[MyUtils::getRandom(0, static_cast<int>(members.size()) - 1)].get();
    // gongJi_zm makes the same call with 2 where this one has 30, so the second argument is what
    // tells the two orders apart.
    RoleTaskCtrl::anPaiRenWu(2, 30, m, &player->object());
}

void TestMbCtrl::add_xiuWei() {
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    if (player == nullptr)
        return;
    // Walks the controllers, not the sect's record list, so a dead member, whose record stays in
    // that list, is not touched.
    for (const auto& m : player->roleCtrlList) {
        if (MyRole* r = m ? m->person() : nullptr)
            r->currentXiuWei = r->xiuWeiMax;
    }
}

void TestMbCtrl::gongJi_ziYuan() {}

void TestMbCtrl::gongJi_zm() {
    ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    if (player == nullptr)
        return;
    for (const auto& sect : ZongMenCtrl::zmCtrlList) {
        ZongMenCtrl* s = sect.get();
        // The player's site is left out twice over, by pointer and by its own flag, because it is
        // the target of the order.
        if (s == nullptr || s == player || s->isPlayer())
            continue;
        // A sect with no member to give is passed over and the rest still send theirs.
        if (MyRoleCtrl0* m = s->getDiZiRandom())
            RoleTaskCtrl::anPaiRenWu(2, 2, m, &player->object());
    }
}

void TestMbCtrl::addDanYao(int itemId) {
    if (playerSect() == nullptr)
        return;
    for (int i = 0; i < kDraws; ++i) {
        // The quality is drawn anew on each pass, so one click can give pills of several
        // qualities.
        if (std::optional<DanYao> d = DanYao::getByItemId(itemId, MyUtils::getRandom(1, 5)))
            putItemToCk(AnyItem(std::move(*d)));
    }
}

// bindButton takes a plain function without arguments, so each fixed item id needs a wrapper of
// its own.
void TestMbCtrl::addDy1020() {
    addDanYao(1020);
}
void TestMbCtrl::addDy1021() {
    addDanYao(1021);
}
void TestMbCtrl::addDy1022() {
    addDanYao(1022);
}
void TestMbCtrl::addDy1024() {
    addDanYao(1024);
}
void TestMbCtrl::addDy1025() {
    addDanYao(1025);
}
void TestMbCtrl::addDy1050() {
    addDanYao(1050);
}

void TestMbCtrl::addDy() {
    if (playerSect() == nullptr)
        return;
    for (int i = 0; i < kDraws; ++i) {
        // Drawn in a statement of its own, which fixes the order of the two random draws; C++
        // leaves the order of evaluating arguments within one call open.
        const int pinZhi = MyUtils::getRandom(1, 5);
        // The kind is drawn on each pass from the range 1000 to 1011, so the same kind can come up
        // more than once.
        if (std::optional<DanYao> d = DanYao::getByItemId(MyUtils::getRandom(1000, 1011), pinZhi))
            putItemToCk(AnyItem(std::move(*d)));
    }
}

void TestMbCtrl::addZb() {
    if (playerSect() == nullptr)
        return;
    for (int i = 0; i < kDraws; ++i) {
        if (std::optional<MyWuQi> w = MyWuQi::createWuQiRandom(2.0, 2.0))
            putItemToCk(AnyItem(std::move(*w)));
    }
}
