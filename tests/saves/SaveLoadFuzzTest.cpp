// Seeded mutations of a founded world's save taken the whole way of a load: the reader, the checks
// across records, the restore into a freshly loaded game scene, a save of what came back and that
// save read again. A file refused anywhere leaves the world as it was, and the only error lines
// are the refusals' own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "agents/ZongMenCtrl.h"
#include "engine/platform/Random.h"
#include "newgame/GameCtrl.h"
#include "records/MyUtils.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/LoadDataInfo.h"
#include "saves/SaveRoad.h"
#include "support/CapturedTips.h"
#include "support/SaveFuzz.h"
#include "support/StrictLog.h"
#include "world/MapCtrl.h"

namespace {

// Enough loads to mean something at a few seconds of the test's time.
constexpr int kLoads = 6;
constexpr int kMaxMutations = 600;
// The one error line a load of an accepted file may write: its rebuild refused it.
constexpr std::string_view kRebuildRefused = "the rebuild of the loaded world failed";

class SaveLoadFuzz : public save_test::SaveRoad {
protected:
    // The second half of a load as the game takes it, without the fade: the checked snapshot
    // handed over, the registries cleared, the game scene loaded anew and its start-up restoring.
    // Answers the error lines written meanwhile.
    std::vector<std::string> load(std::shared_ptr<SaveDatas> checked) {
        std::vector<std::string> errors;
        const int tap = testing_support::StrictLog::addTap(
            [&errors](engine::log::Level level, std::string_view, std::string_view m) {
                if (level >= engine::log::Level::Error)
                    errors.emplace_back(m);
            });
        {
            auto allowed = testing_support::expectErrors();
            MapCtrl::isStart = false;
            LoadDataInfo::hand(CunDangItemCtrl::snapshotPath("fuzz"), std::move(checked));
            CunDangItemCtrl::clearZmData();
            CunDangItemCtrl::clearZiYuanData();
            EXPECT_TRUE(engine.loadSceneNow(GameCtrl::gameScene));
            for (int f = 0; f < 10 && LoadDataInfo::isLoad; ++f)
                engine.step(kFrame);
        }
        testing_support::StrictLog::removeTap(tap);
        testing_support::stopWorldTimers();
        return errors;
    }
};

TEST_F(SaveLoadFuzz, AcceptedMutationsLoadAndSaveAgainAndRefusedOnesChangeNothing) {
    // The same world each run, so that a fault found here comes again.
    MyUtils::seed(19);
    engine::Random::seed(19);
    ASSERT_NO_FATAL_FAILURE(startWorld());
    const std::string base = save("base");
    testing_support::CapturedTips tips;
    save_fuzz::Mutator mutator(19);
    int mutations = 0, readerRefused = 0, checksRefused = 0, rebuildRefused = 0, loads = 0;
    std::string world = worldText();
    std::vector<int> serials = counters();
    const auto t0 = std::chrono::steady_clock::now();
    for (; mutations < kMaxMutations && loads < kLoads; ++mutations) {
        const std::string at = "mutation " + std::to_string(mutations);
        ReadResult<SaveDatas> read = readSaveDatas(mutator.mutate(base));
        auto datas = read ? std::make_shared<SaveDatas>(std::move(*read.value)) : nullptr;
        const std::string refusal = datas ? CunDangItemCtrl::checkSnapshot(*datas) : read.error;
        if (!refusal.empty() || !datas) {
            EXPECT_FALSE(refusal.empty()) << at << ": refused without a reason";
            EXPECT_EQ(counters(), serials) << at << ": a refusal moved a counter";
            const int refused = datas ? ++checksRefused : ++readerRefused;
            // The whole world compared after every refusal by the checks, and a sample of the
            // reader's.
            if (datas || refused % 10 == 1) {
                EXPECT_EQ(worldText(), world) << at << ": refused (" << refusal << ") yet the world changed";
            }
            continue;
        }
        tips.tips.clear();
        for (const std::string& e : load(std::move(datas))) {
            if (e.rfind(kRebuildRefused, 0) != 0)
                ADD_FAILURE() << at << ": an error line on the load: " << e;
        }
        ASSERT_FALSE(LoadDataInfo::isLoad) << at;
        if (!MapCtrl::isStart) {
            // The rebuild refused it: the tip and the main menu, nothing of the file left running.
            ++rebuildRefused;
            ASSERT_EQ(tips.tips.size(), 1u) << at;
            EXPECT_EQ(tips.tips[0].second, CunDangItemCtrl::kDamaged) << at;
            EXPECT_TRUE(GameCtrl::menu.get() != nullptr && GameCtrl::menu->activeInHierarchy()) << at;
            EXPECT_TRUE(ZongMenCtrl::zmCtrlList.empty()) << at;
        } else {
            ++loads;
            EXPECT_TRUE(CunDangItemCtrl::saveSlot("again", nullptr)) << at;
            const CunDangItemCtrl::Checked back =
                CunDangItemCtrl::readSnapshot(CunDangItemCtrl::snapshotPath("again"));
            EXPECT_TRUE(back.datas) << at << ": its save does not read back: " << back.error;
        }
        world = worldText();
        serials = counters();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf(
        "load fuzz: %d mutations, %d refused by the reader, %d by the checks, %d by the rebuild, "
        "%d loaded and saved again, %.1f s, %zu bytes a file\n",
        mutations, readerRefused, checksRefused, rebuildRefused, loads, s, base.size());
    EXPECT_EQ(loads, kLoads) << "too few accepted files to load";
}

}  // namespace
