// Whole roads over a world founded through the new game: save, load and save again gives the same
// snapshot outside the fields a load renews by design; the clock resumes from the saved moment
// and the autosave comes one game year after the load; a save killed at any moment leaves a slot
// that loads.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "newgame/GameCtrl.h"
#include "records/MyTime.h"
#include "saves/CunDangInfo.h"
#include "saves/SaveRoad.h"

namespace {

using save_test::SaveRoad;

class SaveRoundTrip : public SaveRoad {};

// What a load renews by design: the save serial; the reference ids of data assets; the summon
// lair, made anew, with the site and person serials it takes; the player's fresh message boxes
// and the message serial they take; the sect members' work, cleared when the sites are rebuilt.
const std::regex kRenewed(
    "^(idStart|sdId|zmIdStart|roleIdStart|msgIdStart)$"
    "|\\.instanceID$"
    "|^zhanHuanWuList"
    "|^zmList\\[\\d+\\]\\.(msgManage|yesNoMsg)\\.id$"
    "|^zmList\\[\\d+\\]\\.roleList\\[\\d+\\]\\.(myWork|roleTask)\\.");

TEST_F(SaveRoundTrip, SaveLoadSaveGivesTheSameSnapshotOutsideTheRenewedFields) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    const std::string first = save();
    const std::string playerName = ZongMen::myZongMenOfPlayer->zmName;
    const size_t sects = ZongMen::zongMenList.size();

    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(loadAndWait());
    const auto t1 = std::chrono::steady_clock::now();
    std::cout << "[ timing ] the whole load road (fade and scene reload included): "
              << std::chrono::duration<double, std::milli>(t1 - t0).count() << " ms\n";

    ASSERT_NE(ZongMenCtrl::zmc_player.get(), nullptr) << "the player's sect runs again";
    EXPECT_EQ(ZongMenCtrl::zmc_player->zm()->zmName, playerName);
    EXPECT_EQ(ZongMen::zongMenList.size(), sects);
    EXPECT_FALSE(GameCtrl::menu->activeSelf()) << "the main menu is put away";

    const std::string second = save();
    std::string unexpected;
    for (const auto& [path, values] : save_test::diff(first, second)) {
        if (!std::regex_search(path, kRenewed))
            unexpected += path + ": " + values + "\n";
    }
    EXPECT_EQ(unexpected, "") << "fields that changed over a load";
    EXPECT_LT(SaveDatas::idStart_All, 1000);

    // The same world loads and saves again into the very same bytes, renewed fields and all.
    ASSERT_TRUE(loadAndWait());
    const std::string third = save();
    std::string moved;
    for (const auto& [path, values] : save_test::diff(second, third)) {
        if (!std::regex_search(path, kRenewed))
            moved += path + ": " + values + "\n";
    }
    EXPECT_EQ(moved, "");
}

TEST_F(SaveRoundTrip, TheClockResumesFromTheSaveAndTheAutosaveComesAYearAfterTheLoad) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    ASSERT_TRUE(engine.setScaledTime(5000.0));
    MyRole* person = ZongMenCtrl::zmc_player->roleCtrlList.front()->person();
    person->nuQiJianShaoTime = 4990.0;
    // A stamp after the clock (a damaged file, a clock set back) would never come due.
    person->lastHuiXueTime = 9000.0;
    GameSetCtrl::autoSave = true;
    save();

    // A fresh run: the clock from 0, the switch off until the save turns it on.
    ASSERT_TRUE(engine.setScaledTime(0.0));
    GameSetCtrl::autoSave = false;
    person->nuQiJianShaoTime = 0;
    ASSERT_TRUE(CunDangItemCtrl::loadFrom(CunDangItemCtrl::snapshotPath("dang1")));
    while (LoadDataInfo::isLoad)
        engine.step(kFrame);
    testing_support::stopWorldTimers();
    EXPECT_DOUBLE_EQ(MyTime::scaledNow(), 5000.0);
    EXPECT_TRUE(GameSetCtrl::autoSave);
    ZongMenCtrl* sect = ZongMenCtrl::zmc_player.get();
    ASSERT_NE(sect, nullptr);
    const MyRole* again = sect->roleCtrlList.front()->person();
    EXPECT_DOUBLE_EQ(MyTime::scaledNow() - again->nuQiJianShaoTime, 10.0)
        << "a saved stamp keeps its distance";
    EXPECT_DOUBLE_EQ(again->lastHuiXueTime, 5000.0) << "a stamp after the clock comes back to it";
    GameCtrl* game = GameCtrl::gameCtrl.get();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isInvoking(GameCtrl::kAutoSave));

    const std::string autosave = CunDangItemCtrl::snapshotPath("dang6");
    ASSERT_FALSE(engine::Files::exists(autosave));
    engine::Time::setTimeScale(5.0f);
    const float frame = 1.0f / 8.0f;  // 0.625 s of scaled time
    while (MyTime::scaledNow() < 5000.0 + 399.0)
        engine.step(frame);
    EXPECT_FALSE(engine::Files::exists(autosave)) << "not before the year is out";
    while (MyTime::scaledNow() < 5000.0 + 401.0)
        engine.step(frame);
    ASSERT_TRUE(engine::Files::exists(autosave)) << "one game year after the load";
    EXPECT_NE(CunDangInfo::getCdTime("dang6"), 0);
    ASSERT_TRUE(engine::Files::remove(autosave));
    while (MyTime::scaledNow() < 5000.0 + 790.0)
        engine.step(frame);
    EXPECT_FALSE(engine::Files::exists(autosave)) << "once a year, not twice";
}

// The child saves into the slot over and over; killed at a random moment, it leaves each file
// old or new, never half written, so the slot always reads, checks and loads.
TEST_F(SaveRoundTrip, ASaveKilledAtAnyMomentLeavesALoadableSlot) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    save();
    engine::GeneratorSource gen(20261229);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                CunDangItemCtrl::saveSlot("dang1", nullptr);
        }
        const int ms = static_cast<int>(gen.intRange(5, 400));
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const CunDangItemCtrl::Checked c =
            CunDangItemCtrl::readSnapshot(CunDangItemCtrl::snapshotPath("dang1"));
        EXPECT_TRUE(c.datas) << "killed after " << ms << " ms: " << c.error;
        EXPECT_TRUE(readCunDangItem(read(CunDangItemCtrl::descriptorPath("dang1"))))
            << "after " << ms << " ms";
    }
    EXPECT_TRUE(loadAndWait());
    EXPECT_NE(ZongMenCtrl::zmc_player.get(), nullptr);
}

}  // namespace
