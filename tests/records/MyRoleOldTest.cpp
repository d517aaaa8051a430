/*
 * Checks the read-outs and daily work routines of MyRole against worked numbers. Most tests build
 * a person from the fixtures, attach a site and a work record where needed, run one routine and
 * look at stones, work state, warehouse and reports. Random draws are scripted where the outcome
 * depends on them. Reports go to the log, to the class-wide message queue or to the site's own
 * box, depending on the routine and on whether the site is the player's.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "records/MyMessage.h"
#include "records/MyRole.h"
#include "records/MyUtils.h"
#include "records/ZongMen.h"
#include "tests/records/MyRoleFixtures.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using namespace role_fixtures;

// Scripts the game's generator for one test and checks that every scripted draw was used.
class Scripted {
public:
    // Installs the scripted source for the whole program and remembers the one it replaces, so an
    // instance must live just as long as the calls it is meant to feed.
    explicit Scripted(const std::vector<int64_t>& ints)
        : src_(std::make_shared<testing_support::ScriptedRandom>()) {
        for (int64_t v : ints)
            src_->ints({v});
        old_ = MyUtils::setSource(src_);
    }
    // Unused draws fail the test here. As this is a destructor, the old source comes back even
    // when an ASSERT leaves the test early.
    ~Scripted() {
        EXPECT_TRUE(src_->exhausted());
        MyUtils::setSource(old_);
    }

private:
    std::shared_ptr<testing_support::ScriptedRandom> src_;
    std::shared_ptr<engine::RandomSource> old_;
};

using LogLines = testing_support::LogCapture;

// The two flags are set as opposites, so a site is run either by the player or by the computer.
RecordRef<ZongMen> site(const std::string& name, bool player) {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmName = name;
    zm->isPlayer = player;
    zm->isAi = !player;
    return zm;
}

TEST(MyRoleReadouts, CombinedStatistics) {
    MyRole r;
    r.attackSpeed = 1.24;  // 10 × 2 × 1.24 = 24.8, nearest 25, 25 / 10 = 2
    EXPECT_EQ(r.getGongSu(), 2);
    r.damage = 10.25;
    r.maxHealth = 100;
    r.currentHealth = 40;
    r.maxLan = 50;
    r.currentLan = 50;
    r.maxAtackDistanse = 0.75;
    r.moveSpeed = 3;
    r.xiuLianSd = 2.25;
    r.wqList = {
        weapon(0, 1, 0, 1, {affix(1, 4), affix(2, 0.5), affix(21, 10), affix(24, 0.5), affix(29, 0.03f)}),
        weapon(0, 1, 0, 1, {affix(29, 0.03f), affix(52, 1)})};
    EXPECT_EQ(r.getShanghai(), 30) << "4 + 2.5 × 10.25 = 29.625";
    // The health limit is 2 × 100 plus the flat 10 from the affix of kind 21.
    EXPECT_EQ(r.getShengMingSx(), 210);
    EXPECT_EQ(r.huiXueMeiMiao(), 255) << "(1 + 0.5) × (210 − 40)";
    // Mana has no affix here: the limit is 2 × 50 = 100, and the recovery is the 50 still missing
    // from it.
    EXPECT_EQ(r.getLingLiSx(), 100);
    EXPECT_EQ(r.getLingLiHf(), 50);
    EXPECT_EQ(r.getGongJiJuli(), 1) << "15 / 10 in integers";
    EXPECT_EQ(r.getXiuLianSd(), 4) << "4.5 rounds to even";
    EXPECT_EQ(r.getYiSu(), 9);
    // Both weapons carry the affix, so their shares add up. The expected value starts from 0.03f
    // because the widened float is not exactly 0.03.
    EXPECT_DOUBLE_EQ(r.getShanBi(), 2 * static_cast<double>(0.03f));
    // None of the affixes above feeds these read-outs, so each should be 0 and one sum covers them
    // together.
    EXPECT_EQ(r.getXiXue() + r.getTiLiLiuShi() + r.getJianShang() + r.getFanShang() + r.getXiLing() +
                  r.getLengQueJs() + r.getWpDl(),
              0);
}

TEST(MyRoleOldWork, ResetWorkPanOnlyForAPlannedWorkType) {
    auto zm = site("天 魔 宗", false);
    // Slot 2 is the one for work type 3, since the slots count from 0 and the types from 1.
    zm->workPlan.wpList[2].workerNums = 3;  // herb gathering
    MyRole r = person(2);
    r.zongMen = zm.shared();
    r.myWork = MyWork{};
    r.myWork->workType = 51;  // unloading has no slot in a plan
    r.resetWorkPan();
    EXPECT_TRUE(r.myWork);
    EXPECT_EQ(zm->workPlan.wpList[2].workerNums, 3);

    r.myWork->workType = 3;
    r.resetWorkPan();
    EXPECT_FALSE(r.myWork);
    EXPECT_EQ(zm->workPlan.wpList[2].workerNums, 2);
    r.resetWorkPan();  // no work any more: nothing happens

    // Without a site there is no plan to correct, so the work stays as it is.
    MyRole homeless = person(2);
    homeless.myWork = MyWork{};
    homeless.resetWorkPan();
    EXPECT_TRUE(homeless.myWork);
}

TEST(MyRoleOldWork, OneTrade) {
    struct Case {
        std::vector<int64_t> rolls;
        int talentId;
        int stones;
    };
    // The first roll decides the trade: 80 still wins and 81 loses. A win turns 950 into 1425, a
    // gain of 475. With talent 64 a second roll of 1 adds that gain four more times, giving 950 +
    // 2375 = 3325, while a roll of 2 adds nothing.
    const Case cases[] = {
        {{50}, 1, 1425},  // 1000 × 0.95f = 950, × 1.5 = 1425
        {{80}, 1, 1425},
        {{81}, 1, 760},                // 950 − 0.2f × 950
        {{50, 1}, 64, 950 + 475 * 5},  // the haggler's gain comes four times more
        {{50, 2}, 64, 1425},
    };
    for (const Case& c : cases) {
        MyRole r = person(2);
        r.zhiYe = talent(c.talentId, 0.1f);
        r.bag.lingShi = 1000;
        r.myWork = MyWork{};
        r.myWork->workType = 3;
        r.myWork->shuLiangJiaChneg = 1.5;
        {
            // The block ends before the checks, so the script is verified right after the trade.
            // With talent 1 only one roll is supplied, as only talent 64 uses a second.
            Scripted s(c.rolls);
            r.jingShangYiCi();
        }
        EXPECT_EQ(r.bag.lingShi, c.stones) << c.rolls[0];
        EXPECT_EQ(r.myWork->workType, 3);
    }

    // A loss that leaves fewer than 100 stones sends the trader home.
    MyRole r = person(2);
    r.bag.lingShi = 100;
    r.myWork = MyWork{};
    r.myWork->workType = 5;
    {
        Scripted s({99});
        r.jingShangYiCi();
    }
    // 100 shrinks to 95, and the loss takes a fifth of that, 19. The 76 left are below 100, so the
    // work type changes to 10.
    EXPECT_EQ(r.bag.lingShi, 76);  // 95 − 19
    EXPECT_EQ(r.myWork->workType, 10);
}

TEST(MyRoleOldWork, CultivationStep) {
    MyRole r = person(1);
    r.xiuLianSd = 2.6;
    r.myWork = MyWork{};
    r.myWork->workType = 6;
    r.xiuLian();
    EXPECT_EQ(r.currentXiuWei, 5) << "2.6f doubled is 5.2";
    // Index 5 holds the life skill of kind 6, because the fixture lists the kinds from 1. Work of
    // type 6 trains it besides doubling the cultivation.
    EXPECT_EQ(r.liveSkillList[5].currentJingYan, 15 * r.liveSkillList[5].growSpeed);
    r.myWork->workType = 1;
    r.xiuLian();
    // Under other work the rate is not doubled: 2.6 counts as 3, so 5 becomes 8. The next step,
    // without any work, adds 3 again.
    EXPECT_EQ(r.currentXiuWei, 8);
    r.myWork.reset();
    r.xiuLian();
    EXPECT_EQ(r.currentXiuWei, 11);
}

TEST(MyRoleOldWork, CraftingWithoutMaterialsReports) {
    auto computer = site("天 魔 宗", false);
    auto player = site("云 宵 宗", true);
    // The queue and its counter are shared by the whole program and are separate variables, so
    // both are reset before messages are counted.
    MyMessage::messages.clear();
    MyMessage::mCount = 0;
    {
        MyRole r = person(2);
        r.userName = "李四";
        r.zongMen = computer.shared();
        r.myWork = MyWork{};
        LogLines log;
        // Smithing and alchemy together must use up both draws, and this object checks that at the
        // end of the block.
        Scripted s({3, 4});
        r.lianQi();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], "天 魔 宗弟子【李四】炼器时，发现没有材料了");
        r.lianDan();
        EXPECT_EQ(log.lines.size(), 1u) << "alchemy reports into the global queue";
        ASSERT_EQ(MyMessage::mCount, 1);
        EXPECT_EQ(MyMessage::getOne()->msg, "天 魔 宗弟子【李四】炼丹时，发现没有材料了");
    }
    {
        MyRole r = person(2);
        r.zongMen = player.shared();
        r.myWork = MyWork{};
        LogLines log;
        Scripted s({1});
        r.lianQi();
        EXPECT_TRUE(log.lines.empty());
        EXPECT_FALSE(player->msgManage.get1().has_value()) << "a notice without a sender is refused";
    }
}

TEST(MyRoleOldWork, SmithingOutcomeReachesOnlyWhoHearsOfIt) {
    struct Case {
        const char* name;
        bool player;
        double successBonus;  // −2 fails every roll, 100 passes every roll
        std::vector<std::string> logLines;
    };
    const Case cases[] = {
        {"another site's weapon leaves no line", false, 100, {}},
        {"the player's weapon is a notice, not a line", true, 100, {}},
        {"another site's failure is logged", false, -2, {"天 魔 宗弟子【李四】炼器失败了"}},
        {"the player's failure is a notice", true, -2, {}},
    };
    for (const Case& c : cases) {
        auto zm = site(c.player ? "云 宵 宗" : "天 魔 宗", c.player);
        MyRole r = person(2);
        r.userName = "李四";
        r.zongMen = zm.shared();
        r.myWork = MyWork{};
        // The bonus is so extreme that it settles the outcome whatever is drawn, so no rolls are
        // scripted.
        r.lianQiCglPer = c.successBonus;
        LogLines log;
        r.daZaoZhuangBei();
        EXPECT_EQ(log.lines, c.logLines) << c.name;
        // A finished weapon goes into the site's warehouse, and a failed attempt puts nothing
        // there.
        EXPECT_EQ(zm->zongMenStore.list.size(), c.successBonus > 0 ? 1u : 0u) << c.name;
    }
}

TEST(MyRoleOldWork, TradeWithoutGoodsIsToldToThePlayerOnly) {
    for (bool player : {false, true}) {
        auto zm = site(player ? "云 宵 宗" : "天 魔 宗", player);
        zm->zongMenStore.lingShi = 1000;
        MyRole r = person(2);
        r.userName = "王五";
        r.zongMen = zm.shared();
        r.myWork = MyWork{};
        // The preparation acts only while the work amount is 6.
        r.myWork->gongZuoLiangMax = 6;
        r.bag.lingShi = 40;
        LogLines log;
        r.collectGoodsForJingShang();
        // Half of the 40 stones go to the warehouse and 100 come back as starting money. A
        // thousandth of the stock would be about 1, so the minimum of 100 applies.
        EXPECT_EQ(r.bag.lingShi, 20 + 100);
        if (player) {
            EXPECT_TRUE(log.lines.empty()) << "the player's reports are notices";
        } else {
            EXPECT_EQ(log.lines,
                      (std::vector<std::string>{"天 魔 宗弟子【王五】将20灵石放到了仓库中",
                                                "天 魔 宗弟子【王五】因为经商需要从仓库拿了100灵石"}));
        }

        MyItem herb;
        herb.itemId = 1;
        herb.itemType = MyItem::kMaterial;
        herb.nums = 1;
        // With something in the bag to sell, the second call can send the trader off.
        r.bag.list.emplace_back(herb);
        log.lines.clear();
        r.collectGoodsForJingShang();
        if (!player) {
            ASSERT_FALSE(log.lines.empty());
            // The bag held 120: half is handed in, 60 remain, and 100 more from the warehouse make
            // 160.
            EXPECT_EQ(log.lines.back(), "天 魔 宗弟子【王五】拿着160灵石去经商去了");
        }
    }
}

TEST(MyRoleOldWork, MiningFinishesAPieceAndPays) {
    MyRole r = person(2);
    r.caiKuangSdPer = 0.5;  // 4 × 0.5 = 2 a call
    r.myWork = MyWork{};
    r.myWork->gongZuoLiangMax = 4;
    r.myWork->shuLiangJiaChneg = 1.5;
    r.caiKuang();
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 2);
    EXPECT_EQ(r.bag.lingShi, 0);
    {
        Scripted s({40});
        r.caiKuang();
    }
    // The second call brings the work to 4 of 4 and finishes the piece. The drawn 40 stones times
    // 1.5 give 60.
    EXPECT_EQ(r.bag.lingShi, 60);
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 0);
    // Finishing also starts the next piece, with progress back at 0 and the required amount at 100
    // instead of 4.
    EXPECT_EQ(r.myWork->gongZuoLiangMax, 100);

    MyRole idle = person(2);
    idle.caiKuang();  // no work: nothing happens
    idle.caiYao();
    EXPECT_EQ(idle.bag.lingShi, 0);
}

TEST(MyRoleOldWork, TradePreparationMovesStones) {
    auto zm = site("天 魔 宗", false);
    zm->zongMenStore.lingShi = 200000;
    MyRole r = person(2);
    r.zongMen = zm.shared();
    r.myWork = MyWork{};
    r.bag.lingShi = 50;
    r.collectGoodsForJingShang();
    EXPECT_EQ(r.bag.lingShi, 50) << "acts only while the work amount is 6";

    r.myWork->gongZuoLiangMax = 6;
    r.collectGoodsForJingShang();
    // 25 of the 50 stones are handed in first. A thousandth of 200025, cut to 200, is then taken
    // out.
    EXPECT_EQ(zm->zongMenStore.lingShi, 200000 + 25 - 200);
    EXPECT_EQ(r.bag.lingShi, 25 + 200) << "1/1000 of a rich warehouse";

    zm->zongMenStore.lingShi = 50;
    r.bag.lingShi = 10;
    LogLines log;
    r.jingShang();
    // Half of the 10 stones are still handed in, which brings the warehouse to 55. That is short
    // of the 100 needed, so nothing comes back and the second log line says so.
    EXPECT_EQ(r.bag.lingShi, 5);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "天 魔 宗弟子【" + r.userName + "】经商时，发现启动资金不足，需要至少100灵石");
}

TEST(MyRoleOldWork, MoodResetAndWeaponRefit) {
    auto zm = site("天 魔 宗", false);
    MyRole r = person(3);
    r.zongMen = zm.shared();
    r.resetXinQing();  // no personality: nothing
    r.xg = XingGe{};
    r.resetXinQing();
    EXPECT_EQ(r.xg->xinQing, 100);

    r.resetShuXingByLevel000();
    // The refit below depends on this limit, which the recomputation sets for level 3, so the test
    // stops here if it differs.
    ASSERT_EQ(r.wuqiMaxCount, 1);
    MyWuQi cheap = weapon(0, 1, 0, 1);
    cheap.itemPrice = 100;
    MyWuQi dear = weapon(0, 1, 0, 1);
    dear.itemPrice = 900;
    r.wqList = {cheap, dear};
    {
        Scripted s({99, 99, 99});  // every smithing roll of the refit fails
        r.resetWuQiByLevel(3);
    }
    ASSERT_EQ(r.wqList.size(), 1u);
    // Two weapons exceed the limit of one, and the dearer is kept. As the smithing rolls fail, no
    // new weapon can take its place.
    EXPECT_EQ(r.wqList[0]->itemPrice, 900);

    // Both flags are switched, since the site helper keeps them opposite.
    zm->isPlayer = true;
    zm->isAi = false;
    r.wqList = {cheap, dear};
    r.resetWuQiByLevel(3);
    EXPECT_EQ(r.wqList.size(), 2u) << "only computer-run sites refit";
}

TEST(MyRoleOldWork, GatheringPutsMaterialsIntoTheBag) {
    MyRole r = person(2);
    r.caiJiZiYuan1111111(7, 3);
    EXPECT_TRUE(r.bag.list.empty()) << "an unknown resource gives nothing";
    r.caiJiZiYuan1111111(1, 2);
    ASSERT_FALSE(r.bag.list.empty());
    EXPECT_EQ(r.bag.list[0]->sonType, MyItem::kHerb);
}

TEST(MyRoleOldWork, EveryRoutineRunsWithoutASiteOrWork) {
    // A person of no site counts as not the player's; none of these may crash, with or without the
    // records that creation fills in.
    MyRole plain;
    MyRole made = MyRole::createOneRole();
    made.resetShuXingByLevel000();
    for (MyRole* r : {&plain, &made}) {
        // Captures the log lines of the routines while one person is being tried.
        LogLines quiet;
        r->xiuLian();
        r->lianQi();
        r->daZaoZhuangBei();
        r->lianDan();
        r->lianZhiDaoYao();
        r->caiKuang();
        r->caiYao();
        r->caiJiZiYuan1111111(2, 1);
        r->collectGoodsForJingShang();
        r->jingShang();
        r->jingShangYiCi();
        r->incLiveSkill00();
        // The person may have no life skills, so taking the address of the first would be invalid.
        // Null is passed in that case, and the routine has to accept it.
        r->incLiveSkill(r->liveSkillList.empty() ? nullptr : &r->liveSkillList[0]);
        r->resetWorkPan();
        r->resetTaskGongZuoLiang();
        r->resetXinQing();
        r->resetWuQiByLevel(5);
        r->jiaJianXinQing();
        r->incLiveSkill0(6, 10);
        r->addBanYunToWorksYouXianJi();
        r->upgrade();
        EXPECT_FALSE(r->isOfPlayerSect());
    }
    // Alchemy reports into the class-wide queue, so it is emptied again for the tests that follow.
    MyMessage::messages.clear();
    MyMessage::mCount = 0;
}

TEST(MyRoleOldWork, DebugLine) {
    MyRole r;
    r.userId = 9;
    r.sex = 1;
    r.userName = "王五";
    // Apart from id, sex and name, the line shows the values of a newly constructed person. The
    // attack speed appears as 1.2000000476837158 because it is the float 1.2 widened to a double
    // and printed in full.
    EXPECT_EQ(r.toString0(),
              "{id:9,性别:男,名字:王五,年龄:18,境界:凡人,最大生命值:120,伤害:5,最大蓝量:50,移速:3,攻速:1."
              "2000000476837158,"
              "升级所需修为:200,当前修为:0,攻击距离:0.5,修炼速度:2");
}

}  // namespace
