// The work plan panel on the game scene: rows pooled and destroyed, the first draw against a
// redraw, the priority cycle by clicks, a priority set to 0 on the current work choosing again in
// the same click, the clear button, the weighted choice with the combat share, and handles that
// stay safe when the disciple goes or its list grows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "agents/AgentWorld.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/LiveSkill.h"
#include "records/MyWork.h"
#include "support/ScopedDraws.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/panels/WorkPlanCtrl.h"
#include "ui/panels/YouXianJiBtnCtrl.h"

namespace {

using agent_test::AgentWorld;
using engine::ui::Pointer;
using testing_support::GameDraws;

// Opens the work plan for a small sect, edits priorities through its buttons and compares three
// things: the row's drawing, the disciple's worksYouXianJi entries and the work chosen. Rows exist
// only once the panel has been opened, so the tests fill in skills and priorities first and then
// call open(). What a row shows can lag behind the record until a click or a reopen. The choice of
// work is random, so the tests that reach it fix the draw with GameDraws.
constexpr const char* kRows = "workplancanvas/wpmb/m1/m2/gzs/";

class WorkPlan : public AgentWorld {
protected:
    void SetUp() override { player = addSite(ZongMen::kSect, true); }
    // Gives the person a full set of life skills, which the rows draw their levels and likes from.
    MyRoleCtrl0* member(const std::string& name) {
        MyRoleCtrl0* m = addPerson(player, name);
        m->role->liveSkillList = LiveSkill::initLiveSkill();
        return m;
    }
    // Rows are named by user id, so a row is found wherever it stands in the list. The inner
    // parentheses matter: they build a std::string first, while kRows + "wp_" would add two
    // character pointers and not compile.
    static std::string rowOf(const MyRoleCtrl0* m) {
        return kRows + ("wp_" + std::to_string(m->role->userId));
    }
    static engine::Object* row(const MyRoleCtrl0* m) { return engine::find(rowOf(m), true); }
    static engine::Object* place(const MyRoleCtrl0* m, const char* kind) {
        return row(m)->find(std::string("works/") + kind);
    }
    // Reads the drawn text and not the record. The row must exist, as nothing here checks for
    // null.
    static std::string number(const MyRoleCtrl0* m, const char* kind) {
        return place(m, kind)->find("youxianji/Text")->getComponent<engine::ui::Text>()->text();
    }
    static engine::ui::Image* image(const MyRoleCtrl0* m, const char* kind, const char* child) {
        return place(m, kind)->find(child)->getComponent<engine::ui::Image>();
    }
    // Finds the first entry of the type. The reference is lost when the list grows, so callers ask
    // again each time.
    static MyWork& entry(MyRoleCtrl0* m, int type) {
        for (MyWork& w : m->role->worksYouXianJi)
            if (w.workType == type)
                return w;
        ADD_FAILURE() << "no entry " << type;
        return m->role->worksYouXianJi.front();
    }
    static LiveSkill& skill(MyRoleCtrl0* m, int type) {
        for (LiveSkill& s : m->role->liveSkillList)
            if (s.skillType == type)
                return s;
        ADD_FAILURE() << "no life skill " << type;
        return m->role->liveSkillList.front();
    }
    // ASSERT in a helper ends only the helper; the test itself goes on after a failed click.
    void click(const MyRoleCtrl0* m, const char* kind) {
        ASSERT_TRUE(Pointer::click(rowOf(m) + "/works/" + kind + "/youxianji")) << kind;
    }
    // openWorkPlan is a toggle, so it is called only while the panel is hidden; a call on an open
    // panel would close it.
    static void open() {
        if (!engine::find("workplancanvas/wpmb", true)->activeSelf())
            WorkPlanCtrl::openWorkPlan();
    }
    // Closes and opens again, which redraws the rows. The panel must be open before, or it ends up
    // closed.
    static void reopen() {
        WorkPlanCtrl::openWorkPlan();
        WorkPlanCtrl::openWorkPlan();
    }
    static engine::Object* rows() { return engine::find(kRows, true); }

    Site player;
};

TEST_F(WorkPlan, RowsFollowTheMembersAndSurplusRowsAreDestroyed) {
    MyRoleCtrl0* a = member("甲");
    MyRoleCtrl0* b = member("乙");
    MyRoleCtrl0* c = member("丙");
    open();
    ASSERT_EQ(rows()->childCount(), 3);
    for (MyRoleCtrl0* m : {a, b, c}) {
        ASSERT_NE(row(m), nullptr);
        EXPECT_EQ(row(m)->getComponent<WorkPlanCtrl>()->roleCtrl0.get(), m);
        EXPECT_EQ(row(m)->find("name")->getComponent<engine::ui::Text>()->text(), m->role->userName);
    }
    // Fewer members: the surplus rows are destroyed, the rest re-bound in list order.
    const engine::ObjectHandle last = rows()->child(2)->handle();
    // Takes 甲 out of the list only; the person lives on. 乙 and 丙 move up to indexes 0 and 1, and
    // the third row becomes surplus.
    player.ctrl->roleCtrlList.erase(player.ctrl->roleCtrlList.begin());
    reopen();
    ASSERT_EQ(rows()->childCount(), 2);
    // The handle reads null in the same frame, with no step in between, so the row is really
    // destroyed and not just hidden.
    EXPECT_EQ(last.get(), nullptr);
    EXPECT_EQ(rows()->child(0)->getComponent<WorkPlanCtrl>()->roleCtrl0.get(), b);
    // The reused row must be renamed as well, since rows are looked up by the id in their name.
    EXPECT_EQ(rows()->child(0)->name(), "wp_" + std::to_string(b->role->userId));
    EXPECT_EQ(rows()->child(1)->getComponent<WorkPlanCtrl>()->roleCtrl0.get(), c);
    // Opening scrolls to the top.
    EXPECT_EQ(rows()->localPosition().y, 0.0f);
}

TEST_F(WorkPlan, TheFirstDrawSetsFramesAndARedrawSetsBars) {
    MyRoleCtrl0* m = member("甲");
    skill(m, 1).currentLevel = 30;
    skill(m, 1).likeType = 2;
    skill(m, 2).currentLevel = 5;
    skill(m, 2).likeType = 0;
    skill(m, 3).currentLevel = 6;
    skill(m, 3).likeType = -2;
    skill(m, 8).currentLevel = 12;
    open();
    // Frames follow the level: 5 gives frame 1, 6 gives 2, 12 gives 3 and 30 gives 5.
    EXPECT_EQ(image(m, "liandan", "youxianji")->sprite(), ItemIconCtrl::getPinZhiSprite(5));
    EXPECT_EQ(image(m, "lianqi", "youxianji")->sprite(), ItemIconCtrl::getPinZhiSprite(1));
    EXPECT_EQ(image(m, "caiyao", "youxianji")->sprite(), ItemIconCtrl::getPinZhiSprite(2));
    EXPECT_EQ(image(m, "zhandou", "youxianji")->sprite(), ItemIconCtrl::getPinZhiSprite(3));
    EXPECT_EQ(image(m, "liandan", "biaoqing")->sprite(), WorkPlanCtrl::bq_reai);
    EXPECT_EQ(image(m, "caiyao", "biaoqing")->sprite(), WorkPlanCtrl::bq_taoyan);
    EXPECT_FALSE(place(m, "lianqi")->find("biaoqing")->activeSelf()) << "like 0: no icon";
    // Levels 30 and 5 would fill the bars to 1 and 5/30. Equal fills show that neither bar was
    // set, and the value is kept to check combat's bar later.
    const float templateBar = image(m, "liandan", "dengji")->fillAmount();
    EXPECT_EQ(image(m, "lianqi", "dengji")->fillAmount(), templateBar) << "a first draw leaves the bars";
    // "lingwu" and "banyun": the number alone.
    for (const char* plain : {"lingwu", "banyun"}) {
        EXPECT_FALSE(place(m, plain)->find("biaoqing")->activeSelf());
        EXPECT_FALSE(place(m, plain)->find("dengji")->activeSelf());
        // The frame is made transparent and not switched off, because it is still the button: the
        // cycle test clicks both of these.
        EXPECT_EQ(image(m, plain, "youxianji")->color().a, 0.0f);
    }

    // A redraw: bars by level for kinds 1 to 7, frames kept; combat's frame follows, its bar not.
    skill(m, 1).currentLevel = 15;
    skill(m, 8).currentLevel = 30;
    skill(m, 2).likeType = 1;
    reopen();
    // The fill is the level over 30, so 15 gives 0.5. The frame beside it stays at 5, the one
    // drawn for level 30.
    EXPECT_FLOAT_EQ(image(m, "liandan", "dengji")->fillAmount(), 0.5f);
    EXPECT_EQ(image(m, "liandan", "youxianji")->sprite(), ItemIconCtrl::getPinZhiSprite(5)) << "kept";
    EXPECT_FLOAT_EQ(image(m, "lianqi", "dengji")->fillAmount(), 5.0f / 30.0f);
    // The like went from 0 to 1: the redraw sets the new sprite, but the icon hidden by the first
    // draw stays hidden.
    EXPECT_EQ(image(m, "lianqi", "biaoqing")->sprite(), WorkPlanCtrl::bq_xihuan);
    EXPECT_FALSE(place(m, "lianqi")->find("biaoqing")->activeSelf()) << "a redraw leaves its visibility";
    // Combat rose from level 12 to 30, so its frame goes from 3 to 5.
    EXPECT_EQ(image(m, "zhandou", "youxianji")->sprite(), ItemIconCtrl::getPinZhiSprite(5));
    EXPECT_EQ(image(m, "zhandou", "dengji")->fillAmount(), templateBar);
    // "lingwu" keeps the colour of its first draw: a colour set since stays; "banyun" is cleared again.
    image(m, "lingwu", "youxianji")->setColor(engine::Color::white());
    image(m, "banyun", "youxianji")->setColor(engine::Color::white());
    reopen();
    EXPECT_EQ(image(m, "lingwu", "youxianji")->color().a, 1.0f);
    EXPECT_EQ(image(m, "banyun", "youxianji")->color().a, 0.0f);
    // Only 1, 2, -1 and -2 have an icon; 0 and values outside that range give null.
    EXPECT_EQ(WorkPlanCtrl::getBiaoQing(0), nullptr);
    EXPECT_EQ(WorkPlanCtrl::getBiaoQing(3), nullptr);
    EXPECT_EQ(WorkPlanCtrl::getBiaoQing(-1), WorkPlanCtrl::bq_buxihuan);
}

TEST_F(WorkPlan, APriorityCyclesThroughZeroToThree) {
    MyRoleCtrl0* m = member("甲");
    entry(m, 2).youXianJi = 1;
    entry(m, 10).youXianJi = 0;
    open();
    EXPECT_EQ(number(m, "lianqi"), "1");
    EXPECT_EQ(number(m, "lingwu"), "");
    const std::vector<std::string> texts = {"2", "3", "", "1"};
    for (size_t i = 0; i < texts.size(); ++i) {
        click(m, "lianqi");
        EXPECT_EQ(number(m, "lianqi"), texts[i]) << i;
        // Starting from 1, the clicks give 2, 3, 0 and 1: for i = 2, (2 + 2) % 4 is 0, which is
        // drawn as an empty text.
        EXPECT_EQ(entry(m, 2).youXianJi, (2 + static_cast<int>(i)) % 4) << i;
    }
    click(m, "banyun");
    // This entry was not set above, so the 1 relies on a new member starting with priority 0 here.
    EXPECT_EQ(entry(m, 22).youXianJi, 1);
    click(m, "lingwu");
    EXPECT_EQ(number(m, "lingwu"), "1");
}

TEST_F(WorkPlan, ZeroOnTheCurrentWorkChoosesAgainInTheSameClick) {
    MyRoleCtrl0* m = member("甲");
    entry(m, 1).youXianJi = 3;
    entry(m, 2).youXianJi = 2;
    entry(m, 7).youXianJi = 3;
    m->setWorkTo(1);
    open();
    // Research to 0: alchemy goes on, nothing is drawn.
    click(m, "yanjiu");
    EXPECT_EQ(entry(m, 7).youXianJi, 0);
    EXPECT_EQ(m->role->myWork->workType, 1);
    // Alchemy to 0: cleared, and the next work drawn at once: 1 of 2, smithing.
    {
        // The fixed draw must be in force during the click, because the choice happens inside it.
        // Smithing's weight of 2 is all that is left, so a draw of 1 lands on it.
        GameDraws draws{1};
        click(m, "liandan");
    }
    EXPECT_EQ(entry(m, 1).youXianJi, 0);
    EXPECT_EQ(m->role->myWork->workType, 2);
}

TEST_F(WorkPlan, ClearSetsEveryPriorityToZeroAndKeepsTheWork) {
    MyRoleCtrl0* m = member("甲");
    for (MyWork& w : m->role->worksYouXianJi)
        w.youXianJi = 2;
    m->setWorkTo(1);
    open();
    EXPECT_EQ(number(m, "liandan"), "2");
    ASSERT_TRUE(Pointer::click(rowOf(m) + "/clear"));
    for (const MyWork& w : m->role->worksYouXianJi)
        EXPECT_EQ(w.youXianJi, 0) << w.workType;
    EXPECT_EQ(number(m, "liandan"), "") << "drawn again";
    // Unlike a single priority clicked to 0, clearing does not choose again, so the current work
    // goes on.
    EXPECT_EQ(m->role->myWork->workType, 1);
    EXPECT_FALSE(m->getWork()) << "nothing to choose from";
}

TEST_F(WorkPlan, TheCombatShareChoosesNothing) {
    MyRoleCtrl0* m = member("甲");
    open();
    struct Case {
        int alchemy, smithing, combat, roll, want;  // want 0: nothing chosen
    };
    // Draws count from 1 through the summed priorities. With alchemy 3 and smithing 1, draws 1 to
    // 3 give alchemy and 4 gives smithing. With alchemy 1 and combat 3, draw 1 gives alchemy and 2
    // to 4 fall in combat's share, where nothing is chosen.
    for (const Case& k : {Case{3, 1, 0, 1, 1}, Case{3, 1, 0, 3, 1}, Case{3, 1, 0, 4, 2}, Case{1, 0, 3, 1, 1},
                          Case{1, 0, 3, 2, 0}, Case{1, 0, 3, 4, 0}}) {
        // Set by clicks from 0.
        for (auto [kind, type, want] :
             {std::tuple{"liandan", 1, k.alchemy}, std::tuple{"lianqi", 2, k.smithing},
              std::tuple{"zhandou", 8, k.combat}})
            while (entry(m, type).youXianJi != want)
                click(m, kind);
        // Set after the clicks, since one that brings the current work to 0 picks a new work. Type
        // 9 is no expected result, so finding it unchanged proves that nothing was chosen.
        m->setWorkTo(9);
        // Fixed only now, so that no click above can use up the draw.
        GameDraws draws{k.roll};
        EXPECT_EQ(m->getWork(), k.want != 0) << k.roll;
        EXPECT_EQ(m->role->myWork->workType, k.want != 0 ? k.want : 9) << k.roll;
    }
}

TEST_F(WorkPlan, ButtonsStaySafeWhenTheDiscipleGoesOrItsListGrows) {
    MyRoleCtrl0* m = member("甲");
    MyRoleCtrl0* n = member("乙");
    entry(m, 6).youXianJi = 1;
    // A person from a bad save without some life skills: a warning, the rest drawn.
    n->role->liveSkillList.resize(3);
    open();
    auto* button = place(m, "xiulian")->find("youxianji")->getComponent<YouXianJiBtnCtrl>();
    ASSERT_NE(button, nullptr);
    // The list grows past its capacity: the button still edits its own entry.
    MyWork extra;
    // A type without a button in this test, used as filler to make the list move in memory.
    extra.workType = 99;
    for (int i = 0; i < 64; ++i)
        m->role->worksYouXianJi.push_back(extra);
    extra.workType = 6;
    // The list now holds two entries of type 6, and the new one comes first.
    m->role->worksYouXianJi.insert(m->role->worksYouXianJi.begin(), extra);
    click(m, "xiulian");
    // The button finds its entry by type at each use. A pointer kept from binding would refer to
    // memory the grown list has given up.
    EXPECT_EQ(button->work(), &m->role->worksYouXianJi.front())
        << "the first entry of its type, as when bound";
    // The disciple dies: its row's buttons do nothing.
    n->die();
    steps(2);
    // Reached by position, because rowOf() would read the role of a disciple who is gone.
    engine::Object* r = rows()->child(1);
    auto* orphan = r->find("works/liandan/youxianji")->getComponent<YouXianJiBtnCtrl>();
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->work(), nullptr);
    orphan->upYouXianJi();
    // Invoked directly, without the pointer. There is nothing to compare afterwards: the test
    // passes if both calls return.
    r->find("clear")->getComponent<engine::ui::Button>()->onClick.invoke();
}

}  // namespace
