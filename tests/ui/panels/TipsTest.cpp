// The hover tips on the game scene: the life-skill tip of each kind for the disciple the detail
// panel shows (rounding edges included), the button tip on the main bar, and the generic
// tooltip's timing on real time and its width cap.
#include <gtest/gtest.h>

#include <string>

#include "agents/AgentWorld.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "records/LiveSkill.h"
#include "ui/panels/ButtonTipCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/TipXiHaoCtrl.h"
#include "ui/panels/Tooltip.h"
#include "world/MapCtrl.h"

namespace {

using agent_test::AgentWorld;
using engine::ui::Pointer;

std::string textOf(const engine::Ref<engine::ui::Text>& t) {
    return t ? t->text() : "<none>";
}

class Tips : public AgentWorld {
protected:
    void SetUp() override {
        player = addSite(ZongMen::kSect, true);
        m = addPerson(player, "甲");
        m->role->liveSkillList = LiveSkill::initLiveSkill();
    }
    // The reference points into liveSkillList and ends with any resize, clear or reassignment of
    // the list. After a miss the first entry is returned only so the test can go on, so the list
    // must not be empty.
    LiveSkill& skill(int type) {
        for (LiveSkill& s : m->role->liveSkillList)
            if (s.skillType == type)
                return s;
        ADD_FAILURE() << "no life skill " << type;
        return m->role->liveSkillList.front();
    }
    // A row of the preferences window carrying its tip.
    TipXiHaoCtrl* row(int type) {
        // Each call makes a new object, even for a kind used before; they all share the one static
        // tip window.
        engine::Object* o = engine.createObject("row" + std::to_string(type));
        auto* c = o->addComponent<TipXiHaoCtrl>();
        c->liveSkillType = type;
        return c;
    }
    static bool tipShown() { return TipXiHaoCtrl::mb_tip->activeSelf(); }

    Site player;
    MyRoleCtrl0* m = nullptr;
};

TEST_F(Tips, TheLifeSkillTipOfEachKind) {
    // Without this the tip has no disciple to describe and stays hidden, as the next test checks.
    RoleDetailCtrl2::currentMrc0 = m;
    struct Case {
        int type, level, like, grow;
        double rate;  // the bonus field of the kind; the cultivation speed for kind 6
        const char* header;
        const char* dengJi;
        const char* bonus;
        const char* like_;
        const char* speed;
    };
    // Halves go to the even neighbour: a rate of 2.5 reads 2 and 3.5 reads 4, while 0.125 gives
    // 112.5 and reads 112. The levels sit on the rank edges: 6 and 7, 12 and 13, 18 and 19, 24 and
    // 25. Combat's bonus comes from the level, 10 giving 30 and 30 giving 90. Kind 6 shows its
    // grow speed times ten, so 12 reads 120.
    const Case cases[] = {
        {1, 7, 1, 10, 0.25, "炼丹", "7/30(初级)", "炼丹速度:125%", "喜爱程度:喜欢", "学习速度:10"},
        {2, 6, -1, 8, 0, "炼器", "6/30(入门)", "炼器速度:100%", "喜爱程度:不喜欢", "学习速度:8"},
        {3, 13, -2, 10, 0.3, "采药", "13/30(中级)", "采药速度:130%", "喜爱程度:讨厌", "学习速度:10"},
        {4, 19, 2, 10, 1.5, "采矿", "19/30(高级)", "采矿速度:250%", "喜爱程度:热爱", "学习速度:10"},
        {5, 24, 0, 10, 0.125, "交易", "24/30(高级)", "灵石加成:112%", "喜爱程度:一般", "学习速度:10"},
        {6, 25, 0, 12, 2.5, "修炼", "25/30(大师)", "修炼速度:2", "喜爱程度:一般", "学习速度:120"},
        {6, 12, 0, 1, 3.5, "修炼", "12/30(初级)", "修炼速度:4", "喜爱程度:一般", "学习速度:10"},
        {7, 18, 1, 10, 0.135, "研究", "18/30(中级)", "研究速度:114%", "喜爱程度:喜欢", "学习速度:10"},
        {8, 10, 0, 10, 0, "战斗", "10/30(初级)", "伤害加成:30", "喜爱程度:一般", "学习速度:10"},
        {8, 30, 0, 10, 0, "战斗", "30/30(大师)", "伤害加成:90", "喜爱程度:一般", "学习速度:10"},
    };
    for (const Case& k : cases) {
        LiveSkill& s = skill(k.type);
        s.currentLevel = k.level;
        s.likeType = k.like;
        s.growSpeed = k.grow;
        s.currentJingYan = 120;
        s.maxJingYan = 6000;
        MyRole& r = *m->role;
        // Indexed by kind minus one, so the order must follow kinds 1 to 8. Combat has no rate
        // field and holds a null, which the next step skips.
        double* fields[] = {&r.lianDanSdPer,      &r.lianQiSdPer, &r.caiYaoSdPer, &r.caiKuangSdPer,
                            &r.jingShangHuoDePer, &r.xiuLianSd,   &r.yanJiuSdPer, nullptr};
        if (double* f = fields[k.type - 1])
            *f = k.rate;
        TipXiHaoCtrl* tip = row(k.type);
        tip->showTip(true);
        ASSERT_TRUE(tipShown()) << k.type;
        EXPECT_EQ(textOf(TipXiHaoCtrl::t_header), k.header);
        EXPECT_EQ(textOf(TipXiHaoCtrl::t_dengJi), k.dengJi);
        EXPECT_EQ(textOf(TipXiHaoCtrl::t_shuXing1), k.bonus) << k.type << " " << k.rate;
        EXPECT_EQ(textOf(TipXiHaoCtrl::t_shuXing2), k.like_);
        EXPECT_EQ(textOf(TipXiHaoCtrl::t_shuXing3), k.speed);
        EXPECT_EQ(textOf(TipXiHaoCtrl::t_shuXing4), "当前经验:120/6000");
        // Only one word of the description is checked, so its wording can change without breaking
        // every case.
        EXPECT_NE(textOf(TipXiHaoCtrl::t_jieShao).find("角色"), std::string::npos);
        // Hidden again for each case; a tip left showing would let the next case's shown check
        // pass on its own.
        tip->showTip(false);
        EXPECT_FALSE(tipShown());
    }
    // The tip sits at its parent's origin.
    row(1)->showTip(true);
    EXPECT_EQ(TipXiHaoCtrl::mb_tip->position().x, TipXiHaoCtrl::mb_tip->parent()->position().x);
}

TEST_F(Tips, TheLifeSkillTipStaysHiddenWithoutADiscipleOrItsSkill) {
    RoleDetailCtrl2::currentMrc0 = nullptr;
    row(1)->showTip(true);
    EXPECT_FALSE(tipShown());
    RoleDetailCtrl2::currentMrc0 = m;
    // Keeps the first two entries only. The list is not empty but has no kind 7, which is a
    // different path from the cleared list below.
    m->role->liveSkillList.resize(2);
    row(7)->showTip(true);
    EXPECT_FALSE(tipShown()) << "no research skill";
    m->role->liveSkillList.clear();
    row(1)->showTip(true);
    EXPECT_FALSE(tipShown());
    // The disciple gone.
    m->role->liveSkillList = LiveSkill::initLiveSkill();
    // The skills were filled again just before, and currentMrc0 is not reset, so the death alone
    // must keep the tip hidden.
    m->die();
    steps(2);
    row(1)->showTip(true);
    EXPECT_FALSE(tipShown());
}

TEST_F(Tips, TheButtonTipShowsOverTheBarsButtons) {
    MapCtrl::showMainBtns();
    steps(1);
    // Fetched once: the same window serves the bar's button and the control made by hand below.
    engine::Object* tip = ButtonTipCtrl::mb_tip.get();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(Pointer::moveTo("mainbtncanvas/btns/dizibtn"));
    ASSERT_TRUE(tip->activeSelf());
    EXPECT_EQ(textOf(ButtonTipCtrl::t_header), "弟子");
    EXPECT_EQ(textOf(ButtonTipCtrl::t_content), "显示或隐藏弟子列表");
    // A point away from the button, so the pointer leaves it and the tip hides.
    Pointer::moveTo(engine::Vec2{960, 700});
    EXPECT_FALSE(tip->activeSelf());
    // An empty content shows nothing; an empty header reads "提示".
    auto* c = engine.createObject("b")->addComponent<ButtonTipCtrl>();
    c->header = "";
    c->content = "";
    c->showTip(true);
    EXPECT_FALSE(tip->activeSelf());
    // The header is still empty here, so this one call checks both that content is enough to show
    // the tip and that the default header is used.
    c->content = "说明";
    c->showTip(true);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(textOf(ButtonTipCtrl::t_header), "提示");
    c->showTip(false);
    EXPECT_FALSE(tip->activeSelf());
}

class Tooltips : public Tips {
protected:
    // Null when the system or its tooltip is missing, in which case shown() reads false.
    static engine::Object* window() {
        TooltipSystem* s = TooltipSystem::ts.get();
        return s && s->tooltip ? &s->tooltip->object() : nullptr;
    }
    static bool shown() { return window() && window()->activeSelf(); }
    TooltipTrigger* trigger(const std::string& content, const std::string& header) {
        auto* t = engine.createObject("trigger")->addComponent<TooltipTrigger>();
        t->content = content;
        t->header = header;
        return t;
    }
    // A default event is enough, since the tests call the trigger's handlers directly and no
    // pointer moves.
    engine::ui::PointerEvent e;
};

TEST_F(Tooltips, AShortPassShowsHalfASecondAfterEnteringAndHidesHalfASecondAfterLeaving) {
    ASSERT_NE(window(), nullptr) << "the system woke with the scene";
    TooltipTrigger* t = trigger("说明", "标题");
    t->onPointerEnter(e);
    // Frames are 1/60 s, counted from the enter. Leaving at frame 12 does not cancel the pending
    // show, which is due at frame 30; the hide is due half a second after leaving, at frame 42.
    // The checks fall at frames 29, 31, 41 and 43, one frame either side of each.
    steps(12);  // 0.2 s
    t->onPointerExit(e);
    steps(17);  // 0.483 s
    EXPECT_FALSE(shown());
    steps(2);  // 0.517 s
    EXPECT_TRUE(shown());
    EXPECT_EQ(TooltipSystem::ts->tooltip->content->text(), "说明");
    EXPECT_EQ(TooltipSystem::ts->tooltip->header->text(), "标题");
    steps(10);  // 0.683 s
    EXPECT_TRUE(shown());
    steps(2);  // 0.717 s
    EXPECT_FALSE(shown());
    // Paused, the same half second: the tip runs on real time.
    engine::Time::setTimeScale(0);
    t->onPointerEnter(e);
    // A new count from the second enter: 29 frames stay short of the half second and 31 pass it.
    steps(29);  // 0.483 s
    EXPECT_FALSE(shown());
    steps(2);
    EXPECT_TRUE(shown());
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::setTimeScale(1);
}

TEST_F(Tooltips, TheWidthCapFollowsTheLongerShownText) {
    Tooltip* tip = TooltipSystem::ts->tooltip.get();
    ASSERT_NE(tip, nullptr);
    auto* cap = tip->layoutElement.get();
    ASSERT_NE(cap, nullptr);
    // Read from the component, so the test follows a changed limit.
    const int limit = tip->limit;
    std::string chinese;
    // The character takes three bytes in UTF-8. A count in bytes would pass the limit long before
    // this string ends, so the missing cap below shows that characters are counted.
    for (int i = 0; i < limit; ++i)
        chinese += "字";
    TooltipSystem::show(chinese, "");
    EXPECT_FALSE(cap->enabled()) << "exactly the limit: no cap";
    EXPECT_FALSE(tip->header->object().activeSelf()) << "an empty header is hidden";
    TooltipSystem::show(chinese + "字", "");
    EXPECT_TRUE(cap->enabled());
    // The width is read after a frame, once the layout has taken up the cap.
    steps(1);
    EXPECT_FLOAT_EQ(window()->getComponent<engine::ui::RectTransform>()->width(), cap->preferredWidth());
    // A long header shown before does not widen a short tip without header.
    TooltipSystem::show("短", chinese + chinese);
    // The content is one character, so the header alone, twice the limit, turns the cap on.
    EXPECT_TRUE(cap->enabled());
    TooltipSystem::show("短", "");
    EXPECT_FALSE(cap->enabled());
    steps(1);
    EXPECT_LT(window()->getComponent<engine::ui::RectTransform>()->width(), cap->preferredWidth());
    EXPECT_TRUE(tip->content->object().activeSelf());
    // Called directly, show and hide act at once; the half second belongs to the trigger.
    TooltipSystem::hide();
    EXPECT_FALSE(shown());
}

}  // namespace
