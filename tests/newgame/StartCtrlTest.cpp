// The new-game wizard on the real scene: naming, the three disciples, the count editor.
#include <gtest/gtest.h>

#include <set>

#include "agents/MyRoleCtrl0.h"
#include "engine/render/Sprite.h"
#include "newgame/WizardScene.h"
#include "records/MyRoleLevelTable.h"
#include "support/CapturedTips.h"
#include "support/ScopedDraws.h"

namespace {

using wizard_test::PlannedDraws;
using wizard_test::WizardScene;

// Adds nothing to WizardScene; it gives these tests a suite name of their own.
class Wizard : public WizardScene {};

// The refusal and the acceptance run on the same wizard with no reset between them, so a refused
// name must also leave the naming panel usable.
TEST_F(Wizard, AnEmptyNameIsRefusedWithTheTipAndAnyOtherFoundsTheRecord) {
    EXPECT_TRUE(shown("createzm_mb"));
    EXPECT_FALSE(shown("createzm_mb/tip"));
    EXPECT_EQ(wizard->zmNameText->text(), "云 宵 宗") << "the default name";

    wizard->zmNameText->setText("");
    press("createzm_mb/next");
    EXPECT_TRUE(shown("createzm_mb/tip"));
    EXPECT_TRUE(shown("createzm_mb"));
    EXPECT_FALSE(shown("createdz_mb"));
    EXPECT_FALSE(ZongMen::myZongMenOfPlayer) << "no sect for an empty name";

    toDisciples("青云宗");
    ASSERT_TRUE(ZongMen::myZongMenOfPlayer);
    EXPECT_EQ(player()->zmName, "青云宗");
    EXPECT_TRUE(player()->isPlayer);
    EXPECT_FALSE(player()->isAi);
    EXPECT_EQ(player()->zongMenStore.lingShi, 100000);
    EXPECT_FALSE(shown("createzm_mb"));
    EXPECT_TRUE(shown("createdz_mb"));
    ASSERT_EQ(player()->roleList.size(), 3u);
    // One index ties three things together: roleList[i], the panel's slot i and the figure dizi_i.
    // The order of the sect's list is therefore the order on the screen. Levels are drawn, so only
    // their range is checked here.
    for (int i = 0; i < 3; ++i) {
        const MyRole& r = *player()->roleList[static_cast<size_t>(i)];
        EXPECT_EQ(r.getZongMen().get(), player()) << i;
        EXPECT_GE(r.level, 1);
        EXPECT_LE(r.level, 5);
        EXPECT_EQ(text("createdz_mb/dizi" + std::to_string(i) + "/name"), r.userName);
        engine::Object* f = figure(i);
        ASSERT_NE(f, nullptr) << i;
        EXPECT_EQ(f->name(), "dizi_" + std::to_string(i));
        EXPECT_NE(f->find("shentiui/ui/role"), nullptr) << "the body is in the figure";
        EXPECT_FALSE(f->find("name")->activeSelf());
        EXPECT_FALSE(f->find("workui")->activeSelf());
        ASSERT_NE(f->getComponent<MyRoleCtrl0>(), nullptr);
        EXPECT_EQ(f->getComponent<MyRoleCtrl0>()->shenTiUiCell.get(), f->find("shentiui"));
    }
    // Slot 0 is selected: its frame invisible, its figure alone shown.
    EXPECT_EQ(frameColor(0), StartCtrl::btn_xuanZhong);
    EXPECT_EQ(frameColor(1), StartCtrl::btn_moRen);
    EXPECT_EQ(frameColor(2), StartCtrl::btn_moRen);
    EXPECT_TRUE(shown("createdz_mb/dizi0/roleui/dizi_0/shentiui"));
    // The loop above found figures in these slots too, so they exist already and only the roleui
    // holding them is hidden.
    EXPECT_FALSE(shown("createdz_mb/dizi1/roleui"));
    EXPECT_FALSE(shown("createdz_mb/dizi2/roleui"));
    EXPECT_EQ(text("createdz_mb/shuxing/jbshuxing1/jingjie/value"), player()->roleList[0]->jingJieName);
}

// A name the game can show: trimmed at both ends (a blank of any kind), never blank, every character
// one the font draws. Text set by code is held to it at "next" as typing is at each character.
TEST_F(Wizard, NamesAreTrimmedBlankOnesAreEmptyAndUndrawableOnesRefused) {
    struct Case {
        const char* name;
        const char* kept;  // "" when refused
        bool emptyTip;
    };
    // There are three outcomes. A blank name raises the panel's own warning, an undrawable one a
    // separate tip, and any other goes on to the disciples. Trimming touches only the ends: the
    // blanks inside the fourth name are kept.
    const Case cases[] = {
        {"   ", "", true},
        {"\xE3\x80\x80 \t", "", true},
        {"  青云宗 ", "青云宗", false},
        {"云 宵 宗", "云 宵 宗", false},
        {"青云宗\xF0\x9F\x98\x80", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made afresh for each row, so the count below holds this row's tips and none from the
        // rows before.
        testing_support::CapturedTips tips;
        wizard->zmNameText->setText(c.name);
        press("createzm_mb/next");
        EXPECT_EQ(shown("createzm_mb/tip"), c.emptyTip);
        const bool taken = *c.kept != '\0';
        EXPECT_EQ(shown("createdz_mb"), taken);
        // Just one combination gives a tip: refused, yet not blank, as in the last row. Blank
        // names have the panel's warning instead, and accepted names give neither.
        EXPECT_EQ(tips.tips.size(), !taken && !c.emptyTip ? 1u : 0u);
        if (taken) {
            EXPECT_EQ(player()->zmName, c.kept);
            // An accepted name has left the naming panel, so the row has to go back before the
            // next one can press "next" there. A refused name is still on it.
            press("createdz_mb/back");
        }
    }
}

TEST_F(Wizard, ATypedCharacterTheFontCannotDrawIsRefusedWithATipAndTheEmptyWarningGoesOnAValidName) {
    testing_support::CapturedTips tips;
    wizard->zmNameText->setText("");
    press("createzm_mb/next");
    ASSERT_TRUE(shown("createzm_mb/tip"));
    // Three characters are typed and the middle one cannot be drawn. It alone is dropped, with a
    // single tip, and the two around it stay, which leaves 青云.
    typeName("青\xF0\x9F\x98\x80云");
    EXPECT_EQ(wizard->zmNameText->text(), "青云");
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].first, StartCtrl::kZiFuTip);
    EXPECT_EQ(tips.tips[0].second, StartCtrl::kZiFuBuNengXianShi);
    // Checked before "next" is pressed again, so it is the typing itself that takes the warning
    // away.
    EXPECT_FALSE(shown("createzm_mb/tip")) << "the name is valid now";
    press("createzm_mb/next");
    press("createdz_mb/back");
    EXPECT_FALSE(shown("createzm_mb/tip")) << "back again, no stale warning";
    EXPECT_EQ(player()->zmName, "青云");
}

TEST_F(Wizard, BackAndForthKeepsTheDisciplesAndStartsAgainAtSlotZero) {
    toDisciples("青云宗");
    // A copy of the list, so that an entry replaced in the sect later would show up as a
    // difference.
    const std::vector<RecordRef<MyRole>> first = player()->roleList;
    std::vector<engine::Object*> figures = {figure(0), figure(1), figure(2)};
    press("createdz_mb/dizi2");
    EXPECT_EQ(wizard->selectedSlot(), 2);
    EXPECT_EQ(text("createdz_mb/shuxing/jbshuxing1/nianling/value"), std::to_string(first[2]->age));

    press("createdz_mb/back");
    EXPECT_TRUE(shown("createzm_mb"));
    EXPECT_FALSE(shown("createdz_mb"));
    // Spoiled on purpose: the 100000 expected below can then only come from being set again on the
    // way to the disciples.
    player()->zongMenStore.lingShi = 5;
    toDisciples("玄天宗");
    EXPECT_EQ(player()->zmName, "玄天宗");
    EXPECT_EQ(player()->zongMenStore.lingShi, 100000) << "the stones are set again";
    EXPECT_EQ(player()->roleList, first) << "the same three records";
    EXPECT_EQ((std::vector<engine::Object*>{figure(0), figure(1), figure(2)}), figures) << "and figures";
    // Slot 2 was selected when the panel was left, so 0 here is a fresh selection and not a
    // remembered one.
    EXPECT_EQ(wizard->selectedSlot(), 0);

    // The world panel's back selects slot 0 again too.
    press("createdz_mb/dizi1");
    press("createdz_mb/next");
    EXPECT_TRUE(shown("createworld_mb"));
    EXPECT_FALSE(shown("createdz_mb"));
    press("createworld_mb/back");
    EXPECT_TRUE(shown("createdz_mb"));
    EXPECT_FALSE(shown("createworld_mb"));
    EXPECT_EQ(wizard->selectedSlot(), 0);
    EXPECT_EQ(player()->roleList, first);

    // Back to naming shows the sect's own name, not the default.
    press("createdz_mb/back");
    open();
    EXPECT_EQ(wizard->zmNameText->text(), "玄天宗");
}

TEST_F(Wizard, ARandomNameComesFromTheNameTables) {
    // Two draws are planned, both 0. One picks the first part of the name and the other the
    // second, so the result is entry 0 of each table joined together.
    testing_support::GameDraws draws({0, 0});
    press("createzm_mb/suiji");
    EXPECT_EQ(wizard->zmNameText->text(),
              std::string(ZongMen::namePre[0]) + std::string(ZongMen::nameSub[0]));
}

TEST_F(Wizard, AReRollReplacesOnlyTheSelectedMember) {
    toDisciples();
    const std::vector<RecordRef<MyRole>> before = player()->roleList;
    engine::Object* f0 = figure(0);
    engine::Object* f2 = figure(2);
    // The figures that must stay are kept as plain pointers, to compare addresses. The one about
    // to be replaced is kept as a handle, which can still be asked about its object after that
    // object has been destroyed.
    const engine::ObjectHandle f1 = figure(1)->handle();
    press("createdz_mb/dizi1");
    press("createdz_mb/suiji");
    const auto& after = player()->roleList;
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[1]->getZongMen().get(), player());
    EXPECT_EQ(figure(0), f0);
    EXPECT_EQ(figure(2), f2);
    EXPECT_FALSE(f1) << "the old figure is gone";
    ASSERT_NE(figure(1), nullptr);
    // A count of one shows that the old figure has left the slot and is not lying under the new
    // one.
    EXPECT_EQ(wizard->diziUi1->find("roleui")->childCount(), 1);
    EXPECT_EQ(wizard->selectedSlot(), 1);
    EXPECT_EQ(text("createdz_mb/dizi1/name"), after[1]->userName);
    EXPECT_EQ(text("createdz_mb/shuxing/jbshuxing1/nianling/value"), std::to_string(after[1]->age));

    // With no slot showing the selected colour the re-roll does nothing.
    for (int i = 0; i < 3; ++i)
        wizard->diziUi(i)->getComponent<engine::ui::Image>()->setColor(StartCtrl::btn_moRen);
    // The frame's colour is what the re-roll reads to find the selected slot. All three frames now
    // have the unselected colour, so there is no member to replace and this copy must still match
    // after the press.
    const std::vector<RecordRef<MyRole>> now = player()->roleList;
    press("createdz_mb/suiji");
    EXPECT_EQ(player()->roleList, now);
}

TEST_F(Wizard, TheCountEditorStopsAtItsEnds) {
    toWorld();
    EXPECT_EQ(text("createworld_mb/zmsl/shuliang"), "7") << "the layout's start";
    const std::string down = "createworld_mb/zmsl/down";
    const std::string up = "createworld_mb/zmsl/up";
    struct Row {
        const char* start;
        const char* button;
        const char* after;
        bool minusShown;
        bool plusShown;
    };
    // The rows sit at and beside both ends, 0 and 15. Only reaching an end hides a button: 1 down
    // gives 0 and hides the minus, while 2 down gives 1 and leaves both.
    const Row rows[] = {
        {"1", "down", "0", false, true}, {"2", "down", "1", true, true},   {"0", "up", "1", true, true},
        {"14", "up", "15", true, false}, {"15", "down", "14", true, true}, {"13", "up", "14", true, true},
    };
    for (const Row& r : rows) {
        // Both buttons are shown again first, since the row before may have hidden one. The first
        // row ends at 0 with the minus hidden, and the second row has to press that same button.
        part(down)->setActive(true);
        part(up)->setActive(true);
        setCount(r.start);
        press(std::string("createworld_mb/zmsl/") + r.button);
        EXPECT_EQ(text("createworld_mb/zmsl/shuliang"), r.after) << r.start << " " << r.button;
        EXPECT_EQ(shown(down), r.minusShown) << r.start << " " << r.button;
        EXPECT_EQ(shown(up), r.plusShown) << r.start << " " << r.button;
    }
    // Walking down from 2 to the end and back up: the hidden button ends the walk.
    setCount("2");
    part(down)->setActive(true);
    press(down);
    press(down);
    EXPECT_FALSE(shown(down));
    // Two presses went from 2 to 0 and hid the button. A hidden button takes no click, and that is
    // what keeps the count from going below 0.
    EXPECT_FALSE(engine::ui::Pointer::click(std::string(wizard_test::kWizard) + "/" + down));
    EXPECT_EQ(text("createworld_mb/zmsl/shuliang"), "0");
    // Fifteen presses from 0 land exactly on 15, where the plus disappears in its turn.
    for (int i = 0; i < 15; ++i)
        press(up);
    EXPECT_EQ(text("createworld_mb/zmsl/shuliang"), "15");
    EXPECT_FALSE(shown(up));
    // The map's count text is the very text the editor writes.
    EXPECT_EQ(MapCtrl::current()->zmshuliang.get(), wizard->zmshuliang.get());
}

// The level draw and the age draw that follow a person's own draws, planned per row.
TEST_F(Wizard, RolledLevelsAndAgesFollowTheLifespanOfTheLevel) {
    toDisciples();
    auto planned = std::make_shared<PlannedDraws>();
    // setSource hands back the source it replaces. It is kept for the end of the test, because the
    // source is shared and later draws would otherwise come from the planned one.
    const auto old = MyUtils::setSource(planned);
    (void)MyRole::createOneRole();
    // One person is made just to count the draws this takes. The wizard draws the level right
    // after them, at index k, and the age at k + 1. Measuring k keeps the plan right when the
    // number of a person's own draws changes.
    const int k = static_cast<int>(planned->ranges.size());
    struct Row {
        int level;
        bool top;  // the age draw's highest value, else its lowest
        int lifespan;
        int age;
    };
    // Ages run from a tenth to a fifth of the lifespan. Level 1 lives 100 years, which gives 10 to
    // 20; levels 2 to 5 live 200, which gives 20 to 40.
    const Row rows[] = {
        {1, false, 100, 10}, {1, true, 100, 20},  {2, false, 200, 20}, {2, true, 200, 40},
        {3, true, 200, 40},  {4, false, 200, 20}, {5, true, 200, 40},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(MyRoleLevelTable::get(row.level)->lifespan, row.lifespan) << row.level;
        // Emptied for each row, so that the indexes k and k + 1 count from the first draw of this
        // role.
        planned->ranges.clear();
        // For level 3 at the top, draw k returns 3 and draw k + 1 returns 200 / 5 = 40.
        planned->at = {{k, row.level}, {k + 1, row.top ? row.lifespan / 5 : row.lifespan / 10}};
        wizard->createRole(1);
        // The two lines below read entries k and k + 1, so at least k + 2 draws must have been
        // recorded.
        ASSERT_GE(planned->ranges.size(), static_cast<size_t>(k + 2));
        EXPECT_EQ(planned->ranges[static_cast<size_t>(k)], (std::pair<int64_t, int64_t>{1, 5}));
        EXPECT_EQ(planned->ranges[static_cast<size_t>(k + 1)],
                  (std::pair<int64_t, int64_t>{row.lifespan / 10, row.lifespan / 5}))
            << "level " << row.level;
        const MyRole& r = *player()->roleList[1];
        EXPECT_EQ(r.level, row.level);
        EXPECT_EQ(r.age, row.age) << "level " << row.level;
        EXPECT_EQ(text("createdz_mb/shuxing/jbshuxing1/nianling/value"), std::to_string(row.age));
        EXPECT_EQ(text("createdz_mb/shuxing/jbshuxing1/shouming/value"), std::to_string(r.maxAge));
    }
    MyUtils::setSource(old);
}

TEST_F(Wizard, TheDetailTextsShowTheDisciple) {
    toDisciples();
    // The record is changed in place, and the panel is read only after xianshirole(2) has been
    // called to show it.
    MyRole& r = *player()->roleList[2];
    r.sex = 0;
    r.maxHealth = 321;
    r.maxLan = 77;
    r.damage = 10.5;
    // This value and the next show the number format: two decimals at most, so 1.2345 becomes
    // 1.23, and none when they would be zero, so 3.0 becomes 3.
    r.attackSpeed = 1.2345;
    r.moveSpeed = 3.0;
    r.zhiYe.reset();
    for (LiveSkill& s : r.liveSkillList)
        s.currentLevel = s.skillType + 10;
    // The sprite hook is replaced by one that gives an empty sprite for 0 and a real one
    // otherwise. The mark beside a skill must then be active exactly when its likeType is not 0.
    StartCtrl::getBiaoQing = [](int like) {
        return like == 0 ? engine::Sprite() : engine::Sprites::find("img/ui/sucai/ditu/zmicon_1");
    };
    wizard->xianshirole(2);
    const std::string b = "createdz_mb/shuxing/";
    EXPECT_EQ(text(b + "jbshuxing1/sex/value"), "女");
    EXPECT_EQ(text(b + "jbshuxing2/shengming/value"), "321");
    EXPECT_EQ(text(b + "jbshuxing2/lingli/value"), "77");
    EXPECT_EQ(text(b + "jbshuxing2/shanghai/value"), "10") << "halves to even";
    EXPECT_EQ(text(b + "jbshuxing2/gongsu/value"), "1.23");
    EXPECT_EQ(text(b + "jbshuxing2/yisu/value"), "3");
    EXPECT_EQ(text(b + "zhiye/value"), "");
    EXPECT_EQ(text(b + "zhiye/shuoming"), "");
    const char* rowsOfKinds[] = {"liandan",   "lianqi",  "caiyao", "caikuang",
                                 "jingshang", "xiulian", "dushu",  "zhandou"};
    std::set<int> kinds;
    // Skill types start at 1 and the row names at 0, so type 1 reads the first name and, with the
    // level set above, shows 11/30. Types outside 1 to 8 have no row in the panel and are passed
    // over.
    for (const LiveSkill& s : r.liveSkillList) {
        if (s.skillType < 1 || s.skillType > 8)
            continue;
        kinds.insert(s.skillType);
        const std::string row = b + "jbshuxing3/" + rowsOfKinds[s.skillType - 1];
        EXPECT_EQ(text(row + "/value"), std::to_string(s.skillType + 10) + "/30") << row;
        EXPECT_EQ(part(row + "/value2")->activeSelf(), s.likeType != 0) << row;
    }
    // The set counts different types, so eight means that each row was compared at least once.
    // Without this an empty skill list would pass the loop unnoticed.
    EXPECT_EQ(kinds.size(), 8u);
    r.sex = 1;
    wizard->xianshirole(2);
    EXPECT_EQ(text(b + "jbshuxing1/sex/value"), "男");
}

}  // namespace

namespace {

// A second wizard is added to an empty object, so none of its fields are set. Its methods are then
// called one after another, and each must either log what it lacks or do nothing.
TEST_F(Wizard, AWizardWithoutItsPartsSaysWhatIsMissingAndGoesOn) {
    auto expect = log.expectErrors();
    log.clear();
    engine::Object* bare = engine.createObject("bare");
    auto* w = bare->addComponent<StartCtrl>();
    engine.step(kFrame);
    EXPECT_TRUE(log.contains("the wizard's button 'btnNextName' is not set"));
    EXPECT_TRUE(log.contains("the wizard's button 'btnBackPlace' is not set"));
    w->xiaYiBu_cjzm();
    EXPECT_TRUE(log.contains("the wizard has no name field"));
    // These calls have no message of their own to check; getting past them without a crash is the
    // test.
    w->jiaZmCount();
    w->jianZmCount();
    w->suiji_dz();
    w->createRoleUi(0);
    w->xuanze_dz(1);
    // -1 means that no slot is selected: choosing slot 1 has no effect when there are no frames to
    // mark.
    EXPECT_EQ(w->selectedSlot(), -1);
    EXPECT_FALSE(ZongMen::myZongMenOfPlayer);
    w->createRole(0);
    EXPECT_TRUE(log.contains("no player's sect yet"));

    // No map: "create" makes nothing and says so.
    engine::Object* map = MapCtrl::ditu.get();
    MapCtrl::ditu = {};
    // This call goes to the scene's own wizard and not to the bare one, so the message about the
    // map does not come from unset fields.
    wizard->create();
    EXPECT_TRUE(log.contains("no world made: the scene has no map"));
    // The map handle is class-wide, so it is put back for whatever runs next. Only the handle was
    // emptied and the object was never destroyed, so the plain pointer still leads to it.
    MapCtrl::ditu = map->handle();
}

}  // namespace
