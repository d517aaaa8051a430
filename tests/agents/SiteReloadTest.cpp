// The rebuild of the sites from their records after a save was read, on the real scene: which
// records get controllers and timers, the fresh summon lair and its one cell, and each captive
// case.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "records/MyWork.h"
#include "records/ZongMen.h"
#include "support/SiteScene.h"
#include "support/TitleScreen.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace {

using site_test::SiteScene;

// Each test empties the registries, saves records into them, runs loadZongMenS and then finds the
// new controllers through their records. Lookups go by record because the load creates the
// controllers itself.
class SiteReload : public SiteScene {
protected:
    // gtest runs the constructor before SetUp, so this call comes ahead of the fixture's own
    // set-up.
    SiteReload() { testing_support::stopWorldTimers(); }

    // A record of `kind` put into its kind's list, as the loader leaves them.
    RecordRef<ZongMen> saved(int kind, int members = 2, bool destroyed = false) {
        // The running number keeps ids, names and places apart: the first record is zm1 at x =
        // -500 + 60 = -440, the second zm2 at -380.
        const int n = ++count_;
        auto zm = record(kind, "zm" + std::to_string(n), members, "宗" + std::to_string(n), -500.0 + 60.0 * n,
                         40.0);
        zm->isDestroy = destroyed;
        recordsOf(kind).push_back(zm);
        return zm;
    }
    // A kind without its own case gets BossList, which is meant for the boss den. No test saves a
    // summon lair, since the load makes a new one.
    static std::vector<RecordRef<ZongMen>>& recordsOf(int kind) {
        switch (kind) {
            case ZongMen::kSect:
                return ZongMen::zongMenList;
            case ZongMen::kCity:
                return ZongMen::chengZhenList;
            case ZongMen::kMonsterLair:
                return ZongMen::guaiWuList;
            case ZongMen::kRuin:
                return ZongMen::yiZhiList;
            case ZongMen::kCave:
                return ZongMen::dongFuList;
            default:
                return ZongMen::BossList;
        }
    }
    // Searches the lists of all kinds and skips entries whose controller is gone. Null is a useful
    // answer: it shows that an ended site got no controller.
    static ZongMenCtrl* ctrlOf(const RecordRef<ZongMen>& zm) {
        for (int kind = ZongMen::kSect; kind <= ZongMen::kBossDen; ++kind) {
            for (const auto& c : *ZongMenCtrl::listOfKind(kind)) {
                if (c.get() != nullptr && c->myZm == zm)
                    return c.get();
            }
        }
        return nullptr;
    }
    // Counts the entries that still point to a controller, which can be fewer than the size of the
    // list.
    static int live(int kind) {
        int n = 0;
        for (const auto& c : *ZongMenCtrl::listOfKind(kind))
            n += c.get() != nullptr ? 1 : 0;
        return n;
    }
    // Matches by the address of the person's record, so the caller must pass the record itself and
    // not a copy.
    static MyRoleCtrl0* member(const ZongMenCtrl* c, const MyRole& r) {
        for (const auto& m : c->roleCtrlList) {
            if (m.get() != nullptr && m->person() == &r)
                return m.get();
        }
        return nullptr;
    }
    static engine::Object* routeTarget(const MyRoleCtrl0* b) { return b->routeCtrl->targetObject.get(); }

    // Drops what the controller and record lists hold, without destroying any object. It has to
    // run before saved, which fills the record lists, or sites already listed would be counted
    // with the test's own.
    void emptyRegistries() {
        for (int kind = ZongMen::kSect; kind <= ZongMen::kBossDen; ++kind)
            *ZongMenCtrl::listOfKind(kind) = {};
        for (auto* list :
             {&ZongMen::zongMenList, &ZongMen::chengZhenList, &ZongMen::guaiWuList, &ZongMen::yiZhiList,
              &ZongMen::dongFuList, &ZongMen::zhaoHuanWuList, &ZongMen::BossList})
            *list = {};
    }

    int count_ = 0;
};

TEST_F(SiteReload, EveryLiveRecordGetsItsControllerAndItsKindsTimers) {
    emptyRegistries();
    const auto sect1 = saved(ZongMen::kSect);
    const auto ended = saved(ZongMen::kSect, 0, true);
    // Two live sects follow the ended one, so a walk that skipped an entry after dropping it would
    // leave one of them without a controller.
    const auto sect2 = saved(ZongMen::kSect);
    const auto sect3 = saved(ZongMen::kSect);
    const auto den = saved(ZongMen::kBossDen);
    const auto city = saved(ZongMen::kCity);
    const auto lair = saved(ZongMen::kMonsterLair);
    const auto ruin = saved(ZongMen::kRuin);
    const auto cave = saved(ZongMen::kCave);
    const size_t cells = MapCtrl::zms_xy.size();

    ZongMenCtrl::loadZongMenS();

    EXPECT_EQ(ZongMen::zongMenList.size(), 3u) << "the ended sect leaves its list";
    EXPECT_EQ(live(ZongMen::kSect), 3);
    EXPECT_EQ(ctrlOf(ended), nullptr);
    struct Row {
        const char* what;
        RecordRef<ZongMen> zm;
        bool iconActive;
        bool timers;
    };
    // The icon and the timers are independent of each other: the boss den runs its timers behind a
    // hidden icon, and the cave shows its icon but has no timers.
    const Row rows[] = {
        {"sect", sect1, true, true},    {"sect", sect2, true, true}, {"sect", sect3, true, true},
        {"boss den", den, false, true}, {"city", city, true, true},  {"lair", lair, true, true},
        {"ruin", ruin, true, true},     {"cave", cave, true, false},
    };
    for (const Row& row : rows) {
        ZongMenCtrl* c = ctrlOf(row.zm);
        ASSERT_NE(c, nullptr) << row.what;
        EXPECT_EQ(c->object().activeSelf(), row.iconActive) << row.what;
        EXPECT_EQ(c->isInvoking(), row.timers) << row.what;
    }
    // One new summon lair, hidden, without timers, and no new cell for it.
    ASSERT_EQ(live(ZongMen::kSummonLair), 1);
    EXPECT_FALSE(ZongMenCtrl::zhaoHuanWuList.front()->object().activeSelf());
    EXPECT_FALSE(ZongMenCtrl::zhaoHuanWuList.front()->isInvoking());
    EXPECT_EQ(MapCtrl::zms_xy.size(), cells);
}

TEST_F(SiteReload, AnEndedBossDenIsDroppedAndNothingElseChanges) {
    emptyRegistries();
    const auto sect = saved(ZongMen::kSect);
    saved(ZongMen::kBossDen, 2, true);
    ZongMenCtrl::loadZongMenS();
    EXPECT_TRUE(ZongMen::BossList.empty());
    EXPECT_EQ(live(ZongMen::kBossDen), 0);
    EXPECT_EQ(ZongMen::zongMenList.size(), 1u);
    EXPECT_NE(ctrlOf(sect), nullptr);
}

// Three captives in one sect cover three outcomes: a captor that still exists gets its captive
// back, a captive whose captor is gone moves to the first city, and one held by its own sect goes
// free.
TEST_F(SiteReload, CaptivesGoBackToTheirCaptorsOrHome) {
    emptyRegistries();
    const auto captor = saved(ZongMen::kSect, 1);
    const auto home = saved(ZongMen::kSect, 3);
    const auto city = saved(ZongMen::kCity, 1);
    home->roleList[0]->fuLuState = 2;  // escorted when saved
    home->roleList[0]->zmId_FuLu = captor->zmId;
    home->roleList[1]->fuLuState = 1;  // its captor's sect has ended
    // Saved ids have the form zm1, zm2 and so on, so this one matches no site.
    home->roleList[1]->zmId_FuLu = "gone";
    home->roleList[1]->myWork = RecordRef<MyWork>::make();
    // A work type other than 9 is planted so that the reset to idle can be seen.
    home->roleList[1]->myWork->workType = 1;
    home->roleList[2]->fuLuState = 1;  // held by its own sect
    home->roleList[2]->zmId_FuLu = home->zmId;
    // Held by reference and not by index, because orphan leaves home's members during the load.
    MyRole& escorted = *home->roleList[0];
    MyRole& orphan = *home->roleList[1];
    MyRole& own = *home->roleList[2];

    ZongMenCtrl::loadZongMenS();
    ZongMenCtrl* captorCtrl = ctrlOf(captor);
    ZongMenCtrl* homeCtrl = ctrlOf(home);
    ZongMenCtrl* cityCtrl = ctrlOf(city);
    ASSERT_TRUE(captorCtrl && homeCtrl && cityCtrl);

    MyRoleCtrl0* b = member(homeCtrl, escorted);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(escorted.fuLuState, 1) << "an escorted captive is jailed at once";
    EXPECT_EQ(b->object().parent(), &captorCtrl->zmnbc->zm_jianyu->object());
    const engine::Vec3 at = b->object().localPosition();
    // The place in the jail is checked as a range, at most 150 from the centre on each axis, and
    // not as an exact point.
    EXPECT_LE(std::abs(at.x), 150.0f);
    EXPECT_LE(std::abs(at.y), 150.0f);
    EXPECT_EQ(b->object().localScale().x, 1.0f);

    MyRoleCtrl0* o = member(cityCtrl, orphan);
    ASSERT_NE(o, nullptr) << "the first city takes in a captive whose captor ended";
    EXPECT_EQ(member(homeCtrl, orphan), nullptr);
    ASSERT_TRUE(orphan.myWork);
    EXPECT_EQ(orphan.myWork->workType, 9) << "its work is cleared: idle";
    EXPECT_EQ(routeTarget(o), &homeCtrl->zmnbc->object()) << "it heads for the sect it was listed in";

    EXPECT_EQ(own.fuLuState, 0) << "held by its own sect: free";
    // This person stood right behind the one that moved to the city. A walk by index that did not
    // allow for the removal would have passed over it and left it captive.
    EXPECT_NE(member(homeCtrl, own), nullptr) << "the walk went on past the member that left";
}

TEST_F(SiteReload, WithoutACityACaptiveWhoseCaptorEndedIsFreedAtHome) {
    emptyRegistries();
    const auto home = saved(ZongMen::kSect, 1);
    home->roleList[0]->fuLuState = 1;
    home->roleList[0]->zmId_FuLu = "gone";
    MyRole& r = *home->roleList[0];
    ZongMenCtrl::loadZongMenS();
    ZongMenCtrl* homeCtrl = ctrlOf(home);
    ASSERT_NE(homeCtrl, nullptr);
    MyRoleCtrl0* b = member(homeCtrl, r);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(r.fuLuState, 0);
    // Freed at home, it still gets a route, to the same kind of target as in the city case: the
    // interior of the sect that listed it.
    EXPECT_EQ(routeTarget(b), &homeCtrl->zmnbc->object());
}

}  // namespace
