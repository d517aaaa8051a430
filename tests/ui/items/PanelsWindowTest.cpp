// The warehouse, the pavilion and a disciple's skill panel in a real 1280×720 window (under Xvfb;
// skipped without a display), with the window's own mouse events: from the title screen through
// the new-game road to the founded sect; the warehouse expanded through its dialog and sorted; a
// manual dragged from the pavilion into a disciple's comprehension slot and a skill from its list
// to an active slot. The last frame is kept beside the test program (sect_panels.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"
#include "newgame/NewGameRoadWindow.h"
#include "records/DanYao.h"
#include "support/SkillPanel.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/SlotStore.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

using engine::ui::Pointer;

AnyItem pill(int n) {
    DanYao d;
    d.itemType = MyItem::kPill;
    d.itemId = 1001;
    d.pinZhi = 1;
    d.nums = n;
    return AnyItem(MyItem::withNewSerial(std::move(d)));
}

FightSkill2 skill(int id) {
    FightSkill2 f;
    f.itemType = MyItem::kSkill;
    f.itemId = id;
    f.pinZhi = 2;
    f.maxjingyan = 200;
    f.itemName = "功法";
    return MyItem::withNewSerial(std::move(f));
}

class SectPanelsWindow : public road_test::NewGameRoadWindow {
protected:
    // A drag with the window's own mouse from the centre of one object to the centre of another.
    void dragBy(const std::string& from, const std::string& to) {
        engine::ui::UiSystem::ensure().layoutNow();
        const auto a = Pointer::centerOf(from);
        const auto b = Pointer::centerOf(to);
        ASSERT_TRUE(a) << from;
        ASSERT_TRUE(b) << to;
        real.mouse(SDL_MOUSEMOTION, *a, kFrame);
        real.mouse(SDL_MOUSEBUTTONDOWN, *a, kFrame);
        for (int i = 1; i <= 6; ++i)
            real.mouse(SDL_MOUSEMOTION, *a + (*b - *a) * (static_cast<float>(i) / 6.0f), kFrame);
        real.mouse(SDL_MOUSEBUTTONUP, *b, kFrame);
    }
    // The object the pointer finds at the centre of `path` lies in it.
    static bool onTop(const std::string& path) {
        engine::ui::UiSystem::ensure().layoutNow();
        const auto at = Pointer::centerOf(path);
        const engine::Object* hit = at ? Pointer::objectAt(*at) : nullptr;
        for (const engine::Object* o = hit; o != nullptr; o = o->parent()) {
            if (o->path() == path)
                return true;
        }
        return false;
    }
};

TEST_F(SectPanelsWindow, TheWarehouseThePavilionAndTheSkillPanelWithTheWindowsOwnMouse) {
    ASSERT_NO_FATAL_FAILURE(playToThePlacement());
    ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
    ZongMenCtrl* sect = ZongMenCtrl::zmc_player.get();
    ASSERT_NE(sect, nullptr);
    ZmCkCtrl* ck = sect->zmCkCtrl.get();
    ASSERT_NE(ck, nullptr);
    ZongMen& zm = *sect->myZm;
    // The clock stands still while the player arranges things.
    click("timecanvas/timemb/btns/zanting");

    // The warehouse, opened as the main bar's button does it, with two stacks of one pill apart.
    ItemSlots& store = zm.zongMenStore.slots;
    const int first = store.firstEmpty();
    ASSERT_GE(first, 0);
    store.put(store.size() - 1, pill(4));
    store.put(first, pill(3));
    const int before = store.size();
    const int stones = zm.zongMenStore.lingShi;
    ASSERT_GE(stones, 1000);
    ck->openCk();
    ASSERT_TRUE(ck->object().activeInHierarchy());
    const std::string window = ck->object().path();
    ASSERT_TRUE(onTop(window + "/header/kr"));
    click(window + "/header/kr");
    ASSERT_TRUE(shown(window + "/kr_mb"));
    click(window + "/kr_mb/yes");
    EXPECT_FALSE(shown(window + "/kr_mb"));
    EXPECT_EQ(store.size(), before + 10);
    EXPECT_EQ(zm.zongMenStore.lingShi, stones - 1000);
    EXPECT_EQ(ck->lingShi->text(), std::to_string(stones - 1000));
    click(window + "/header/zhengli");
    ASSERT_NE(store.itemAt(first), nullptr);
    EXPECT_EQ(store.itemAt(first)->nums, 7) << "the two stacks merged";
    EXPECT_TRUE(store.isEmpty(before - 1));
    click(window + "/header/btn_gb");
    EXPECT_FALSE(ck->object().activeSelf());

    // The pavilion on the left with a manual, a disciple's skill panel on the right.
    ASSERT_FALSE(sect->roleCtrlList.empty());
    MyRoleCtrl0* m = sect->roleCtrlList.front().get();
    MyRole& r = *m->role;
    r.maxFightSkillCount = 2;
    m->resetJiNengLan();
    const int listSlot = r.allJnSlots.firstEmpty();
    ASSERT_GE(listSlot, 0);
    r.allJnSlots.put(listSlot, AnyItem(skill(2003)));
    zm.cjg.slots.put(0, AnyItem(skill(2001)));
    CangJingGeCtrl* cjg = sect->cangJingGeCtrl.get();
    cjg->object().setLocalPosition({330.0f, 0.0f, 0.0f});
    CangJingGeCtrl::show(sect);
    engine::Object* jn = m->jiNengs.get();
    jn->setLocalPosition({0.0f, 0.0f, 0.0f});
    testing_support::showSkillPanel(jn);
    steps(2, kFrame);
    const std::string manual = SlotStore::widgetIn(cjg->gzs->find("gz_0"))->path();
    const std::string study = m->jnLingWuIngGz->path();
    ASSERT_TRUE(onTop(manual));
    ASSERT_TRUE(onTop(study));
    ASSERT_NO_FATAL_FAILURE(dragBy(manual, study));
    const auto* studied = itemCast<FightSkill2>(r.lingWuSlot.itemAt(0));
    ASSERT_NE(studied, nullptr) << "the manual is in the comprehension slot";
    EXPECT_EQ(studied->itemId, 2001);
    EXPECT_TRUE(zm.cjg.slots.isEmpty(0));
    EXPECT_EQ(m->jnLingWuIngGz->parent()->find("bar")->getComponent<engine::ui::Image>()->fillAmount(), 1.0f);

    // A skill from the list onto a free active slot.
    int active = -1;
    for (int i = 0; i < r.jnSlots.size() && active < 0; ++i)
        active = r.jnSlots.isEmpty(i) ? i : -1;
    ASSERT_GE(active, 0) << "a free active slot";
    const std::string from = jn->path() + "/jnmb/alljns/gzs/gz_" + std::to_string(listSlot);
    const std::string to = jn->path() + "/jns/gz_" + std::to_string(active);
    ASSERT_TRUE(onTop(to));
    ASSERT_NO_FATAL_FAILURE(dragBy(SlotStore::widgetIn(engine::find(from, true))->path(), to));
    ASSERT_NE(r.jnSlots.itemAt(active), nullptr) << "equipped";
    EXPECT_EQ(r.jnSlots.itemAt(active)->itemId, 2003);
    EXPECT_TRUE(r.allJnSlots.isEmpty(listSlot));

    steps(2, kFrame);
    EXPECT_GT(real.coloursAround(*Pointer::centerOf(study), 30).size(), 3u);
    EXPECT_GT(real.keepScreenshot("sect_panels.bmp"), 20u);
}

}  // namespace
