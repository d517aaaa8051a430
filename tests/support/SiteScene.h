#pragma once
// The real game scene after its start-up, with a helper that makes a site record of any kind for
// the site builders: the shipped templates, map, interiors and window holders.
#include <gtest/gtest.h>

#include <string>

#include "agents/ZongMenCtrl.h"
#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"
#include "support/TitleScreen.h"

namespace site_test {

class SiteScene : public engine_test::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    SiteScene() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        testing_support::leaveTitleScreen();
        engine.step(kFrame);
    }

    // A record of kind `zmType` with id `id`, at (x, y) on the map, with `members` drawn members.
    static RecordRef<ZongMen> record(int zmType, const std::string& id, int members = 2,
                                     const std::string& name = "青云宗", double x = 120, double y = -80) {
        auto zm = RecordRef<ZongMen>::make();
        zm->zmType = zmType;
        zm->zmId = id;
        zm->zmName = name;
        zm->zmXy = {x, y};
        zm->iconIndex = 1;
        zm->roleList = zm->createRoles(members);
        return zm;
    }
    // The builder of the record's kind.
    static ZongMenCtrl* build(const RecordRef<ZongMen>& zm) {
        switch (zm->zmType) {
            case ZongMen::kSect:
                return ZongMenCtrl::initZongMenCtrl(zm);
            case ZongMen::kCity:
                return ZongMenCtrl::initChengZhenCtrl(zm);
            case ZongMen::kMonsterLair:
                return ZongMenCtrl::initChaoXue(zm);
            case ZongMen::kRuin:
                return ZongMenCtrl::initYiZhi(zm);
            case ZongMen::kCave:
                return ZongMenCtrl::initDongFu(zm);
            case ZongMen::kSummonLair:
                return ZongMenCtrl::createZhaoHuanWuChaoXue(zm);
            default:
                return ZongMenCtrl::createBossLingDi(zm);
        }
    }
    engine::Object* find(const std::string& path) const { return engine::find(path, true); }

    testing_support::IsolatedWorld world;
};

}  // namespace site_test
