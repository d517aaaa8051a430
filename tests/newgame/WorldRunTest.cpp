// A running world as a player gets one: fifteen rivals made through the wizard's buttons, the
// sect founded by a press on a free cell, then two game years at fivefold speed on the real frame
// loop. Every kind of site that gives tasks gives some, the two member lists of every site agree
// after every game day, ended sites leave their lists and the grid, no temporary route point
// outlives its walker, and no error is logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "newgame/CreateZmTempCtrl.h"
#include "newgame/GameCtrl.h"
#include "newgame/WizardScene.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/ZiYuan.h"
#include "support/TitleScreen.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"
#include "world/RouteCtrl.h"

namespace {

using engine::ui::Pointer;

constexpr int kRivals = 15;
constexpr float kRunFrame = 1.0f / 30.0f;

class WorldRun : public wizard_test::WizardScene {
protected:
    // The difficulty dialog's "medium" and confirm (easy worlds start without raids), then the
    // wizard's panels with its buttons, "create", and a press on a free cell.
    void newWorld() {
        GameCtrl::menu->setActive(true);
        engine.scene().find("root/nanyidumb", true)->setActive(true);
        ASSERT_TRUE(Pointer::click("root/nanyidumb/window/gzs/zhongdeng"));
        ASSERT_TRUE(Pointer::click("root/nanyidumb/window/queding"));
        testing_support::leaveTitleScreen();
        engine.step(kFrame);
        ASSERT_EQ(NanDuModel::getNanDuType(), 2);
        toWorld();
        for (int i = 0; i < 20 && text("createworld_mb/zmsl/shuliang") != std::to_string(kRivals); ++i)
            press("createworld_mb/zmsl/up");
        ASSERT_EQ(text("createworld_mb/zmsl/shuliang"), std::to_string(kRivals));
        press("createworld_mb/create");
        ASSERT_TRUE(CreateZmTempCtrl::zmTemp);
        int c = 0;
        int d = 1;
        for (; d <= MapCtrl::kRowMax; ++d) {
            for (c = 1; c <= MapCtrl::kColMax; ++c)
                if (MapCtrl::xyIsAbled(MapCtrl::cellKey(c, d)))
                    break;
            if (c <= MapCtrl::kColMax)
                break;
        }
        // The map moved so that the free cell lies under the pointer at the screen's centre.
        const engine::Vec2 at{960.0f, 540.0f};
        const float z = MapCtrl::ditu->position().z;
        const float s = MapCtrl::ditu->lossyScale().x;
        MapCtrl::ditu->setPosition({at.x - 100.0f * c * s, at.y - 100.0f * d * s, z});
        Pointer::moveTo(at);
        for (int i = 0; i < 7; ++i)
            engine.step(kFrame);
        Pointer::press();
        engine.step(kFrame);
        Pointer::release();
        engine.step(kFrame);
        ASSERT_TRUE(MapCtrl::isStart);
        ASSERT_TRUE(ZongMenCtrl::zmc_player);
    }

    static const std::vector<std::vector<engine::Ref<ZongMenCtrl>>*>& kindLists() {
        static const std::vector<std::vector<engine::Ref<ZongMenCtrl>>*> lists = {
            &ZongMenCtrl::zmCtrlList, &ZongMenCtrl::chengZhenList, &ZongMenCtrl::guaiWuCtrlList,
            &ZongMenCtrl::yiZhiList,  &ZongMenCtrl::dongFuList,    &ZongMenCtrl::zhaoHuanWuList,
            &ZongMenCtrl::bossList};
        return lists;
    }

    // Every listed site is live; its controllers' persons are living members of its record, once
    // each, and every living member of the record has one controller.
    void expectListsAgree(int day) {
        for (auto* list : kindLists()) {
            for (const auto& ref : *list) {
                ZongMenCtrl* site = ref.get();
                ASSERT_NE(site, nullptr) << "day " << day << ": a gone site is still listed";
                ZongMen* zm = site->zm();
                ASSERT_NE(zm, nullptr) << "day " << day;
                EXPECT_FALSE(zm->isDestroy)
                    << "day " << day << ": an ended site is still listed: " << zm->zmName;
                std::map<const MyRole*, int> ctrls;
                for (const auto& m : site->roleCtrlList) {
                    const MyRoleCtrl0* mrc = m.get();
                    ASSERT_NE(mrc, nullptr) << "day " << day << " " << zm->zmName << ": a gone member";
                    const MyRole* r = mrc->person();
                    ASSERT_NE(r, nullptr) << "day " << day << " " << zm->zmName;
                    EXPECT_FALSE(r->isDead) << "day " << day << " " << zm->zmName << " " << r->userName;
                    EXPECT_EQ(r->getZongMen().get(), zm) << "day " << day << " " << r->userName;
                    EXPECT_EQ(mrc->zmCtrl.get(), site) << "day " << day << " " << r->userName;
                    ++ctrls[r];
                }
                std::map<const MyRole*, int> records;
                for (const auto& r : zm->roleList)
                    if (r && !r->isDead)
                        ++records[r.get()];
                EXPECT_EQ(ctrls, records) << "day " << day << ": the member lists of " << zm->zmName;
                EXPECT_TRUE(site->memberListsAgree()) << "day " << day << ": " << zm->zmName;
            }
        }
    }

    // An ended site is in no list, and its cell is free or taken by a site or point that lives.
    void expectEndedSitesGone(int day) {
        std::set<std::string> liveCells;
        for (auto* list : kindLists())
            for (const auto& ref : *list)
                if (ref && ref->zm())
                    liveCells.insert(ref->zm()->xyInMap);
        for (const auto& p : ZiYuan::zyList)
            if (p)
                liveCells.insert(p->xyInMap);
        for (const auto& zm : ended) {
            for (auto* list : kindLists())
                for (const auto& ref : *list)
                    EXPECT_FALSE(ref && ref->myZm == zm)
                        << "day " << day << ": " << zm->zmName << " still listed";
            const bool held = std::find(MapCtrl::zms_xy.begin(), MapCtrl::zms_xy.end(), zm->xyInMap) !=
                              MapCtrl::zms_xy.end();
            EXPECT_TRUE(!held || liveCells.count(zm->xyInMap) == 1)
                << "day " << day << ": the cell of " << zm->zmName << " is still taken";
        }
    }

    // Notes every site record that has ended, and every site kind whose members hold a task.
    void watch() {
        for (auto* list : kindLists()) {
            for (const auto& ref : *list) {
                ZongMenCtrl* site = ref.get();
                if (site == nullptr || site->zm() == nullptr)
                    continue;
                known.insert(site->myZm.shared());
                for (const auto& m : site->roleCtrlList) {
                    const MyRole* r = m ? m->person() : nullptr;
                    if (r != nullptr && r->roleTask && r->roleTask->type != 0)
                        ++tasksByKind[site->zm()->zmType];
                }
            }
        }
        for (auto it = known.begin(); it != known.end();) {
            if ((*it)->isDestroy || std::none_of(kindLists().begin(), kindLists().end(), [&](auto* list) {
                    return std::any_of(list->begin(), list->end(),
                                       [&](const auto& ref) { return ref && ref->myZm.shared() == *it; });
                })) {
                ended.push_back(RecordRef<ZongMen>(*it));
                it = known.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::set<std::shared_ptr<ZongMen>> known;
    std::vector<RecordRef<ZongMen>> ended;
    std::map<int, long> tasksByKind;
};

TEST_F(WorldRun, FifteenRivalsLiveTwoYearsAtFivefoldSpeed) {
    // One world every run: the game's draws and the engine's from a fixed seed.
    MyUtils::seed(20261229);
    engine::Random::seed(20261229);
    newWorld();
    ASSERT_EQ(ZongMenCtrl::zmCtrlList.size(), static_cast<size_t>(kRivals + 1));
    ASSERT_FALSE(ZongMenCtrl::yiZhiList.empty());
    // No battle comes about in play yet: one rival's attack on the ruin stands in for it, so that
    // the ruin has something to defend and the rival an attack to support.
    ZongMenCtrl* rival = ZongMenCtrl::zmCtrlList.front().get();
    ZongMenCtrl* ruin = ZongMenCtrl::yiZhiList.front().get();
    ASSERT_NE(rival, ZongMenCtrl::zmc_player.get());
    auto* zd = engine.createObject("zd_test", MapCtrl::roles.get())->addComponent<AutoZhanDouCtrl>();
    zd->shiLi1 = engine::Ref<ZongMenCtrl>(rival);
    zd->shiLi2 = engine::Ref<ZongMenCtrl>(ruin);
    zd->icon = zd->object().handle();
    zd->zhanDouInfo.type = 2;
    AutoZhanDouCtrl::zhanDouList.emplace_back(zd);

    // One rival grows old: each game day one of its members (newcomers from the city too) is aged
    // past any lifespan, so that the sect ends in the running world. Past any: a rebuild of the
    // statistics (a profession unlocked, a weapon put on) sets the lifespan from the level again.
    ZongMenCtrl* dying = ZongMenCtrl::zmCtrlList[3].get();
    ASSERT_NE(dying, ZongMenCtrl::zmc_player.get());
    const RecordRef<ZongMen> dyingZm = dying->myZm;
    const auto ageOne = [&] {
        if (dyingZm->isDestroy)
            return;
        for (const auto& m : dying->roleCtrlList) {
            MyRole* r = m ? m->person() : nullptr;
            if (r != nullptr && r->age < 1000000) {
                r->age = 1000000;
                return;
            }
        }
    };

    ASSERT_TRUE(Pointer::click("timecanvas/timemb/btns/speed3"));
    engine.step(kFrame);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 5.0f);

    const double start = MyTime::scaledNow();
    const double end = start + 2.0 * MyTime::oneYear * MyTime::oneDay;
    double nextDay = start + MyTime::oneDay;
    int day = 0;
    watch();
    while (MyTime::scaledNow() < end) {
        engine.step(kRunFrame);
        watch();
        if (MyTime::scaledNow() >= nextDay) {
            ++day;
            nextDay += MyTime::oneDay;
            ageOne();
            expectListsAgree(day);
            expectEndedSitesGone(day);
            if (HasFatalFailure() || ::testing::Test::HasFailure())
                break;
        }
    }
    EXPECT_GE(day, 2 * MyTime::oneYear);
    EXPECT_TRUE(dyingZm->isDestroy) << "the old sect ended";
    EXPECT_NE(std::find(ended.begin(), ended.end(), dyingZm), ended.end());
    std::string seen;
    for (const auto& [kind, n] : tasksByKind)
        seen += " kind " + std::to_string(kind) + ": " + std::to_string(n);
    RecordProperty("task_frames_by_kind", seen);
    RecordProperty("sites_ended", static_cast<int>(ended.size()));
    // The route points of work at herbs and ore: the run ends with no more than its walkers' own,
    // though the old sect's members died at their work.
    int stray = 0;
    const std::vector<RouteCtrl*> routes = engine.scene().findComponents<RouteCtrl>(true);
    for (const TempNodeCtrl* point : engine.scene().findComponents<TempNodeCtrl>(true)) {
        const engine::Object* o = &point->object();
        stray += std::none_of(routes.begin(), routes.end(), [o](const RouteCtrl* r) {
            return r->targetObject.get() == o || r->oldTargetObject.get() == o;
        });
    }
    EXPECT_EQ(stray, 0) << "temporary route points left without their walker";
    for (const int kind : {ZongMen::kSect, ZongMen::kCity, ZongMen::kMonsterLair, ZongMen::kRuin})
        EXPECT_GT(tasksByKind[kind], 0) << "site kind " << kind << " handed out no task";
}

}  // namespace
