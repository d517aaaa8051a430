/*
 * Clicks item widgets in a scene of sects, persons and slot grids, then reads back what the
 * tooltip shows. The tooltip's state is static on MyItemTipCtrl: its blocks, its buttons, the
 * widget last clicked and the sect that click came from. A test therefore puts an item in a slot,
 * clicks its widget, and compares buttons, texts, colours and block positions with a table or with
 * worked values. The panels behind the buttons are replaced by handlers that record their
 * arguments in the fixture. Since that state outlives a click, several tests hide the tip or spoil
 * it first, so that a stale value cannot pass for a fresh one.
 */
#include "ui/items/MyItemTipCtrl.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "records/WqSkillTypeListSO.h"
#include "support/ItemScene.h"
#include "ui/items/LockItemCtrl.h"
#include "ui/items/MyItemTipMb.h"
#include "ui/items/SlotStore.h"

namespace {

using engine::ui::Pointer;
using Buttons = MyItemTipCtrl::Buttons;

// Index i here belongs to entry i of the on[] array in describe, so a button added to one must be
// added to the other at the same place. The names are also the object names that clickButton looks
// for.
constexpr const char* kButtons[] = {"btn_chongzhu", "btn_shoulu", "btn_xiaohui", "btn_chaiFen",
                                    "btn_upgrade"};

// Records what the tooltip's button handlers are given, and offers readers for the static tooltip
// state so that the tests can compare it as values.
class ItemTip : public item_test::ItemScene {
protected:
    // The handlers are static members of MyItemTipCtrl but capture this, so they must be bound
    // again for each test's own fixture. Each one only stores its arguments: the item stays in its
    // slot and can be clicked again later in the same test.
    ItemTip() {
        MyItemTipCtrl::chongZhuHandler = [this](engine::Object* w) { reforged = w; };
        MyItemTipCtrl::shouLuHandler = [this](ZongMenCtrl* site, engine::Object* w) {
            filedTo = site;
            filed = w;
        };
        MyItemTipCtrl::upgradeHandler = [this](engine::Object* w) { upgraded = w; };
    }
    static std::string widget(const std::string& slot) { return slot + "/myItem"; }
    // An empty handle counts as hidden. activeInHierarchy also takes the parents into account, so
    // a button that is switched on under a closed tooltip is reported as hidden too.
    static bool shown(const engine::ObjectHandle& h) { return h && h->activeInHierarchy(); }
    static bool tipShown() { return shown(MyItemTipCtrl::myitemtip); }
    // The values are filled in by position, so their order must stay that of the fields of
    // Buttons. A swapped pair would still compile, as they are all bools.
    static Buttons visible() {
        return {shown(MyItemTipCtrl::chongZhuBtn), shown(MyItemTipCtrl::shouLuBtn),
                shown(MyItemTipCtrl::xiaoHuiBtn), shown(MyItemTipCtrl::chaiFenBtn),
                shown(MyItemTipCtrl::upgradeBtn)};
    }
    // Each name is followed by a space, the last one too: with only xiaoHui set the result is
    // "btn_xiaohui " and not "btn_xiaohui". Tests that compare with a literal must keep that
    // trailing space. No button at all gives "none".
    static std::string describe(const Buttons& b) {
        const bool on[] = {b.chongZhu, b.shouLu, b.xiaoHui, b.chaiFen, b.upgrade};
        std::string s;
        for (int i = 0; i < 5; ++i)
            s += on[i] ? std::string(kButtons[i]) + " " : "";
        return s.empty() ? "none" : s;
    }
    static const MyItemTipMb& mb() { return *MyItemTipMb::instance; }
    static std::string text(const engine::Ref<engine::ui::Text>& t) { return t->text(); }
    // Where a block stands once the layout pass has placed it.
    static float y(const engine::ObjectHandle& h) {
        // Positions are read only after a forced layout pass, as switching blocks on or off would
        // otherwise leave the old ones in place until the next pass.
        engine::ui::UiSystem::ensure().layoutNow();
        return h->localPosition().y;
    }
    // Takes the tooltip's size as it stands; unlike y, it forces no layout pass of its own.
    static float height() {
        return MyItemTipCtrl::myitemtip->getComponent<engine::ui::RectTransform>()->size().y;
    }
    // Goes through the pointer and not the handler, so the button has to be reachable on screen.
    // The result should be asserted, or a missed click would look like a handler that was not
    // called.
    bool clickButton(const char* name) {
        return Pointer::click("itemtipcanvas/itemtipmb/itemclickmb/btns/" + std::string(name));
    }

    // A weapon of quality 3 that needs 100 experience. The tests use both sides of that limit: at
    // 100 the upgrade button is expected, at 99 it is not.
    static AnyItem growable(int experience) {
        AnyItem w = weapon(5, 3);
        auto* wq = itemCast<MyWuQi>(w.get());
        wq->isGrownAble = true;
        wq->maxExperience = 100;
        wq->currentExperience = experience;
        wq->maxWqSkillCount = 3;
        return w;
    }

    // These start as null, so a non-null value means that a handler ran. They are not reset
    // between clicks within one test.
    engine::Object* reforged = nullptr;
    engine::Object* filed = nullptr;
    ZongMenCtrl* filedTo = nullptr;
    engine::Object* upgraded = nullptr;
};

// The click's buttons, as the table gives them, for every slot role, owner and item kind.
TEST_F(ItemTip, ButtonsBySlotOwnerAndKind) {
    // Runs eight places against eight item kinds, 64 clicks in all. The expected buttons come from
    // a rule per place, so a new kind needs just its flags and a new place just its rule.
    Sect player = addSect("云宵宗", true);
    Sect other = addSect("天魔宗", false, {500, -220, 0});
    // Panels that are not under test start hidden; the loop below opens the one it needs and
    // closes the one before it.
    other.window->setActive(false);
    Person own = addPerson(player, "张三");
    Person stranger = addPerson(other, "李四", {-560, -200, 0});
    stranger.bag->setActive(false);
    stranger.equipment->setActive(false);
    Grid gift = addGrid("liwu", "liwygz", 3, {-150, -400, 0});
    Grid plain = addGrid("plain", "Untagged", 3, {150, -400, 0});
    gift.grid->setActive(false);
    plain.grid->setActive(false);

    // One kind of item, with the traits the rules ask about. make is called anew for each place
    // because the slot takes ownership of the item. The flags are written by hand and not read
    // from the item, so they have to agree with what make builds.
    struct Kind {
        const char* name;
        AnyItem (*make)();
        bool weapon, q2plus, manual, stackable, upgradable;
    };
    const Kind kinds[] = {
        {"weapon q1", [] { return weapon(5, 1); }, true, false, false, false, false},
        {"weapon q3", [] { return weapon(5, 3); }, true, true, false, false, false},
        {"growable, full", [] { return growable(100); }, true, true, false, false, true},
        {"growable, short", [] { return growable(99); }, true, true, false, false, false},
        {"manual", [] { return manual(2001); }, false, false, true, false, false},
        {"pill", [] { return pill(1000, 5); }, false, false, false, true, false},
        {"herb", [] { return material(MyItem::kHerb, 5); }, false, false, false, true, false},
        {"furnace", [] { return furnace(); }, false, false, false, true, false},
    };
    // One slot role with its owner. slot is a std::function because its lambdas capture the
    // scene's objects, while rule is a plain pointer: it can capture nothing, so the expectation
    // depends on the item kind alone.
    struct Place {
        const char* name;
        engine::Object* panel;
        ItemSlots* slots;
        std::function<std::string(int)> slot;
        Buttons (*rule)(const Kind&);
    };
    // For example, the full growable weapon of quality 3 gets chongZhu, xiaoHui and upgrade in the
    // player's warehouse, but upgrade alone in another person's bag. The pill gets xiaoHui and
    // chaiFen in the first and chaiFen alone in the second.
    const Place places[] = {
        {"player's warehouse", player.window, &player.store(), [&](int i) { return player.slot(i); },
         [](const Kind& k) {
             return Buttons{k.weapon && k.q2plus, k.manual, true, k.stackable, k.upgradable};
         }},
        {"other warehouse", other.window, &other.store(), [&](int i) { return other.slot(i); },
         [](const Kind& k) { return Buttons{.chaiFen = k.stackable}; }},
        {"own disciple's bag", own.bag, &own.slots(), [&](int i) { return own.slot(i); },
         [](const Kind& k) {
             return Buttons{k.weapon && k.q2plus, k.manual, true, k.stackable, k.upgradable};
         }},
        {"other person's bag", stranger.bag, &stranger.slots(), [&](int i) { return stranger.slot(i); },
         [](const Kind& k) { return Buttons{.chaiFen = k.stackable, .upgrade = k.upgradable}; }},
        {"own equipment", own.equipment, &own.role().zbSlots, [&](int i) { return own.zbSlot(i); },
         [](const Kind& k) { return Buttons{.upgrade = k.upgradable}; }},
        {"other equipment", stranger.equipment, &stranger.role().zbSlots,
         [&](int i) { return stranger.zbSlot(i); },
         [](const Kind& k) { return Buttons{.upgrade = k.upgradable}; }},
        {"gift box", gift.grid, gift.slots.get(), [&](int i) { return gift.slot(i); },
         [](const Kind& k) { return Buttons{.chaiFen = k.stackable}; }},
        {"any other slot", plain.grid, plain.slots.get(), [&](int i) { return plain.slot(i); },
         [](const Kind&) { return Buttons{}; }},
    };
    // The disciple's bag is still open from the setup, so it stands as the previous panel and the
    // first turn closes it.
    engine::Object* shownPanel = own.bag;
    for (const Place& p : places) {
        shownPanel->setActive(false);
        p.panel->setActive(true);
        // A person's bag and equipment are not left open together while the bag is tested. The
        // equipment rows come later in the table and switch their panel on again.
        if (p.panel == own.bag || p.panel == stranger.bag)
            (p.panel == own.bag ? own.equipment : stranger.equipment)->setActive(false);
        shownPanel = p.panel;
        for (const Kind& k : kinds) {
            // The item of the previous kind is taken out first, so that put meets an empty slot.
            p.slots->take(0);
            ASSERT_TRUE(p.slots->put(0, k.make()));
            // With the tip closed beforehand, the tipShown check below proves that this click
            // opened it.
            MyItemTipCtrl::hideTip();
            ASSERT_TRUE(Pointer::click(widget(p.slot(0)))) << p.name << " / " << k.name;
            const Buttons want = p.rule(k);
            // Compared as text, so that a failure lists the buttons by name.
            EXPECT_EQ(describe(visible()), describe(want)) << p.name << " / " << k.name;
            // The same decision asked for directly, without a click, must agree with what the
            // click showed. The last argument is true for the player's warehouse and the own
            // disciple's bag only; the own disciple's equipment passes false.
            EXPECT_EQ(MyItemTipCtrl::buttonsFor("myitem", p.slots->itemAt(0), find(p.slot(0))->tag(),
                                                p.panel == player.window || p.panel == own.bag),
                      want)
                << p.name << " / " << k.name;
            EXPECT_TRUE(tipShown()) << p.name << " / " << k.name;
            EXPECT_EQ(MyItemTipCtrl::currentItemObject.get(), find(widget(p.slot(0))));
            // Only a click in the player's warehouse leaves a sect here. The other rows follow it
            // in the table, so they also prove that a later click clears the value.
            EXPECT_EQ(MyItemTipCtrl::itemOfZm.get(), p.panel == player.window ? player.ctrl : nullptr)
                << p.name;
        }
    }
}

TEST_F(ItemTip, PanelsThatAreNotThereYetKeepTheirButtonsHidden) {
    // Takes away the handlers that the fixture's constructor installed, which stands for panels
    // that do not exist.
    MyItemTipCtrl::chongZhuHandler = nullptr;
    MyItemTipCtrl::shouLuHandler = nullptr;
    MyItemTipCtrl::upgradeHandler = nullptr;
    Sect player = addSect("云宵宗", true);
    // With the handlers in place this weapon would also show chongZhu and upgrade, and the manual
    // in the next slot shouLu. Without them just xiaoHui is left for both, since it depends on no
    // handler here.
    ASSERT_TRUE(player.store().put(0, growable(100)));
    ASSERT_TRUE(player.store().put(1, manual(2001)));
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    EXPECT_EQ(describe(visible()), "btn_xiaohui ");
    ASSERT_TRUE(Pointer::click(widget(player.slot(1))));
    EXPECT_EQ(describe(visible()), "btn_xiaohui ");
}

TEST_F(ItemTip, TheActionsReachThePanelsWithTheWidgetAndItsSect) {
    Sect player = addSect("云宵宗", true);
    Person own = addPerson(player, "张三");
    ASSERT_TRUE(player.store().put(0, manual(2001)));
    ASSERT_TRUE(own.slots().put(0, manual(2002)));
    ASSERT_TRUE(own.slots().put(1, growable(100)));
    ASSERT_TRUE(player.store().put(1, weapon(5, 3)));

    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    ASSERT_TRUE(clickButton("btn_shoulu"));
    // The handler receives the clicked widget itself and not a copy or the item, so the addresses
    // are compared.
    EXPECT_EQ(filed, find(widget(player.slot(0))));
    EXPECT_EQ(filedTo, player.ctrl) << "into the pavilion of the warehouse's sect";
    EXPECT_FALSE(tipShown());
    // From a disciple's bag the manual goes to the disciple's own sect.
    ASSERT_TRUE(Pointer::click(widget(own.slot(0))));
    // A bag click leaves no sect behind, so the one passed to the handler below has to come from
    // the disciple and not from itemOfZm.
    EXPECT_EQ(MyItemTipCtrl::itemOfZm.get(), nullptr);
    ASSERT_TRUE(clickButton("btn_shoulu"));
    EXPECT_EQ(filed, find(widget(own.slot(0))));
    EXPECT_EQ(filedTo, player.ctrl);

    ASSERT_TRUE(Pointer::click(widget(own.slot(1))));
    ASSERT_TRUE(clickButton("btn_upgrade"));
    EXPECT_EQ(upgraded, find(widget(own.slot(1))));
    // Reforging and filing close the tip, upgrading does not. The next click therefore lands while
    // the tip is still open.
    EXPECT_TRUE(tipShown()) << "the upgrade chooser leaves the tooltip open";
    ASSERT_TRUE(Pointer::click(widget(player.slot(1))));
    ASSERT_TRUE(clickButton("btn_chongzhu"));
    EXPECT_EQ(reforged, find(widget(player.slot(1))));
    EXPECT_FALSE(tipShown());

    // The sect the last click came from is held weakly: once its controller is gone, none.
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    EXPECT_EQ(MyItemTipCtrl::itemOfZm.get(), player.ctrl);
    // One frame is run after the destroy before the weak reference is read.
    engine::destroy(&player.ctrl->object());
    engine.step(kFrame);
    EXPECT_EQ(MyItemTipCtrl::itemOfZm.get(), nullptr);
    // A non-null marker: the null read below then proves both that the handler ran and that it was
    // given no sect. The pointer is compared and not followed, as its object is gone by now.
    filedTo = player.ctrl;
    MyItemTipCtrl::shouLu();
    EXPECT_EQ(filedTo, nullptr);
}

TEST_F(ItemTip, ManualsSkillsAndOtherWidgetsBySlot) {
    Grid pavilion = addGrid("cjg", "cjggz", 2, {-150, -400, 0});
    Grid noTip = addGrid("notip", "noTip", 2, {150, -400, 0});
    engine::Object* tpl = find("itemtipcanvas");
    ASSERT_NE(tpl, nullptr);
    // buttons is compared only when opens is true; for the other rows its value has no effect.
    struct Row {
        const char* widgetTag;
        Grid* grid;
        bool opens;
        Buttons buttons;
    };
    // The widget's tag and the slot's tag decide together. A "shoulubook" opens even in a noTip
    // slot, though without buttons, while a "fightskill" opens in the pavilion but not in a noTip
    // slot.
    for (const Row& r :
         {Row{"shoulubook", &pavilion, true, Buttons{.xiaoHui = true}},
          Row{"fightskill", &pavilion, true, Buttons{.xiaoHui = true}},
          Row{"shoulubook", &noTip, true, Buttons{}}, Row{"fightskill", &noTip, false, Buttons{}},
          Row{"fightskill0", &noTip, false, Buttons{}}}) {
        r.grid->slots->take(0);
        ASSERT_TRUE(r.grid->slots->put(0, manual(2003)));
        engine::Object* w = find(widget(r.grid->slot(0)));
        // The tag is set after put, because the widget it belongs to is looked up in the filled
        // slot.
        w->setTag(r.widgetTag);
        MyItemTipCtrl::hideTip();
        // Buttons left over from an earlier click show whether this one set them.
        for (const engine::ObjectHandle* b : {&MyItemTipCtrl::chongZhuBtn, &MyItemTipCtrl::xiaoHuiBtn})
            (*b)->setActive(true);
        ASSERT_TRUE(Pointer::click(widget(r.grid->slot(0))));
        EXPECT_EQ(tipShown(), r.opens) << r.widgetTag << " in " << r.grid->grid->name();
        if (r.opens) {
            EXPECT_EQ(describe(visible()), describe(r.buttons))
                << r.widgetTag << " in " << r.grid->grid->name();
        }
    }
}

TEST_F(ItemTip, TheWidgetItselfTakesThePointer) {
    Sect player = addSect("云宵宗", true);
    ASSERT_TRUE(player.store().put(0, pill(1000, 3)));
    layout();
    engine::Object* w = find(widget(player.slot(0)));
    ASSERT_NE(w, nullptr);
    // If the icon or the number caught the pointer, a click on the middle of an item would miss
    // the widget that handles it. Each part is therefore probed at its own centre.
    for (const char* part : {"icon", "nums"}) {
        auto at = Pointer::centerOf(w->find(part)->path());
        ASSERT_TRUE(at) << part;
        EXPECT_EQ(Pointer::objectAt(*at), w) << part << " lets the pointer through to the widget";
    }
}

TEST_F(ItemTip, WeaponContentAndLayout) {
    Sect player = addSect("云宵宗", true);
    AnyItem w = weapon(5, 3);
    auto* wq = itemCast<MyWuQi>(w.get());
    wq->itemName = "青锋剑";
    wq->shuoMing = "一把好剑";
    wq->health = 120;
    // An exact half, chosen to show the rounding: 2.5 must read 2 here and 3.5 must read 4 further
    // down. Rounding halves up would fail the first, cutting off the fraction the second.
    wq->wqDamage = 2.5;
    wq->attackSpeed = 0.456;
    wq->itemPrice = 3300;
    CiTiao a, b;
    a.ctShuoMing = "攻击+10";
    // The two affixes have different qualities, and neither equals the weapon's 3, so a colour
    // taken from the wrong object is noticed.
    a.ctPinZhi = 2;
    b.ctShuoMing = "防御+5";
    b.ctPinZhi = 5;
    wq->ciTiaoList = {a, b};
    ASSERT_TRUE(player.store().put(0, std::move(w)));
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));

    EXPECT_EQ(text(mb().name), "青锋剑");
    EXPECT_EQ(mb().name->color(), MyItemTipCtrl::getColor(3));
    EXPECT_EQ(text(mb().type), "装备");
    EXPECT_EQ(text(mb().content), "一把好剑");
    EXPECT_EQ(text(mb().shengming), "生命:120");
    EXPECT_EQ(text(mb().shanghai), "伤害:2") << "a half goes to the even neighbour";
    EXPECT_EQ(text(mb().gongsu), "攻速:0.46");
    EXPECT_EQ(text(mb().lingshicount), "3300");
    EXPECT_TRUE(shown(MyItemTipCtrl::shuxing));
    EXPECT_TRUE(shown(MyItemTipCtrl::citiao));
    EXPECT_FALSE(shown(MyItemTipCtrl::wqSkill));
    engine::Object* rows = mb().citiaos.get();
    // The block may hold more row objects than there are affixes, so the active ones are counted
    // and not the children.
    int rowsShown = 0;
    for (int i = 0; i < rows->childCount(); ++i)
        rowsShown += rows->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(rowsShown, 2);
    EXPECT_EQ(rows->child(1)->find("value")->getComponent<engine::ui::Text>()->text(), "防御+5");
    EXPECT_EQ(rows->child(1)->find("value")->getComponent<engine::ui::Text>()->color(),
              MyItemTipCtrl::getColor(5));
    EXPECT_EQ(rows->child(0)->find("key")->getComponent<engine::ui::Image>()->color(),
              MyItemTipCtrl::getColor(2));
    // The heights in this file add up by block: 160 for a plain item, 90 more for the attributes,
    // 60 for the affixes and 90 for the skills. Here that is 160 + 90 + 60 = 310. In each case
    // checked, the price stands 30 less than the height below the name, here 280.
    EXPECT_FLOAT_EQ(height(), 310.0f);
    EXPECT_FLOAT_EQ(y(MyItemTipCtrl::mingcheng) - y(MyItemTipCtrl::jiage), 280.0f);

    // The same weapon growing: its skills block, 90 more, only the kinds the list knows.
    wq = itemCast<MyWuQi>(player.store().itemAt(0));
    // The item is changed in its slot, so the new values appear only with the next click, which
    // fills the tooltip again.
    wq->wqDamage = 3.5;
    wq->isGrownAble = true;
    wq->maxWqSkillCount = 3;
    wq->currentExperience = 40;
    wq->maxExperience = 100;
    WqSkill known, unknown;
    known.wqSkillType = WqSkillType::GeDang;
    known.level = 2;
    unknown.wqSkillType = WqSkillType::BuNengCheTui;
    unknown.level = 1;
    wq->wqSkills = {known, unknown};
    // A precondition of the text expected below: if the list gained an entry for this kind, a
    // second skill would be named there.
    ASSERT_EQ(WqSkillTypeListSO::Instance().Get(WqSkillType::BuNengCheTui), nullptr);
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    EXPECT_EQ(text(mb().shanghai), "伤害:4");
    EXPECT_TRUE(shown(MyItemTipCtrl::wqSkill));
    // The count 2/3 includes the unknown skill, although only the known one gets an entry. The
    // entry's trailing comma is part of the expected text.
    EXPECT_EQ(text(mb().wqSkillContent), "特性:2/3\n经验:40/100\n格挡:2 / 5,");
    EXPECT_FLOAT_EQ(height(), 400.0f);
    EXPECT_FLOAT_EQ(y(MyItemTipCtrl::mingcheng) - y(MyItemTipCtrl::wqSkill), 310.0f);
    EXPECT_FLOAT_EQ(y(MyItemTipCtrl::mingcheng) - y(MyItemTipCtrl::jiage), 370.0f);

    // Quality 1: no affix block; a short attack speed.
    wq->pinZhi = 1;
    // The skills stay in the weapon and only this flag changes, so the skills block must follow
    // the flag and not the list.
    wq->isGrownAble = false;
    wq->attackSpeed = 0.5;
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    // The two affixes are still in ciTiaoList; it is the quality of 1 that hides their block.
    EXPECT_FALSE(shown(MyItemTipCtrl::citiao));
    EXPECT_FALSE(shown(MyItemTipCtrl::wqSkill));
    EXPECT_EQ(text(mb().gongsu), "攻速:0.5");
    // 310 less the 60 of the affix block.
    EXPECT_FLOAT_EQ(height(), 250.0f);
}

TEST_F(ItemTip, ManualPillAndMaterialContent) {
    Sect player = addSect("云宵宗", true);
    ItemSlots& store = player.store();
    AnyItem active = manual(2001);
    auto* f = itemCast<FightSkill2>(active.get());
    f->shuoMing = "火球";
    f->iszhudong = true;
    f->haolan = 30;
    // This half is expected as 13, so the cooldown does not round like the damage, where 2.5 gave
    // 2; to the even neighbour it would be 12.
    f->lengquesj = 12.5;
    AnyItem passive = manual(2045);
    auto* g = itemCast<FightSkill2>(passive.get());
    g->shuoMing = "长生诀";
    g->iszhudong = false;
    // Manual 2045 is passive and shows this sum after its description. The passive 2003 below
    // shows its description alone.
    g->jiaChengShuXing = 250;
    AnyItem other = manual(2003);
    itemCast<FightSkill2>(other.get())->iszhudong = false;
    itemCast<FightSkill2>(other.get())->shuoMing = "护体";
    AnyItem p = pill(1000, 4);
    p->shuoMing = "回复生命";
    p->itemPrice = 77;
    ASSERT_TRUE(store.put(0, std::move(active)));
    ASSERT_TRUE(store.put(1, std::move(passive)));
    ASSERT_TRUE(store.put(2, std::move(other)));
    ASSERT_TRUE(store.put(3, std::move(p)));
    // No description is set here for the three materials; the rows expect a fixed text for each
    // kind.
    ASSERT_TRUE(store.put(4, material(MyItem::kHerb, 3)));
    ASSERT_TRUE(store.put(5, material(MyItem::kOre, 3)));
    ASSERT_TRUE(store.put(6, material(MyItem::kBeastPart, 3)));

    struct Row {
        int slot;
        const char* type;
        const char* content;
    };
    for (const Row& r :
         {Row{0, "功法", "火球（灵力消耗：30）（冷却：13）"},
          Row{1, "功法", "长生诀（已累计叠加250点生命值）"}, Row{2, "功法", "护体"},
          Row{3, "丹药", "回复生命"},
          Row{4, "药材", "炼丹用的药材，可以通过采药来获得。药材的品质对丹药的品质有加成"},
          Row{5, "矿石", "炼器用的材料，可以通过采矿来获得。矿石的品质对装备的的品质有加成"},
          Row{6, "杂料", "炼器用的材料，一般通过打怪来获得。杂料的品质对装备的的品质有加成"}}) {
        // Start from a weapon's layout so that what a click leaves is seen.
        MyItemTipCtrl::shuxing->setActive(true);
        MyItemTipCtrl::citiao->setActive(true);
        ASSERT_TRUE(Pointer::click(widget(player.slot(r.slot)))) << r.slot;
        EXPECT_EQ(text(mb().type), r.type) << r.slot;
        EXPECT_EQ(text(mb().content), r.content) << r.slot;
        EXPECT_EQ(text(mb().name), store.itemAt(r.slot)->itemName);
        EXPECT_FALSE(shown(MyItemTipCtrl::shuxing));
        EXPECT_FALSE(shown(MyItemTipCtrl::citiao));
        EXPECT_FALSE(shown(MyItemTipCtrl::wqSkill));
        EXPECT_TRUE(shown(MyItemTipCtrl::jiage));
        // The bare height without attribute, affix or skills block, although the first two were
        // switched on just before the click.
        EXPECT_FLOAT_EQ(height(), 160.0f);
        EXPECT_FLOAT_EQ(y(MyItemTipCtrl::mingcheng) - y(MyItemTipCtrl::jiage), 130.0f);
        EXPECT_EQ(text(mb().lingshicount), std::to_string(store.itemAt(r.slot)->itemPrice));
    }
}

}  // namespace
