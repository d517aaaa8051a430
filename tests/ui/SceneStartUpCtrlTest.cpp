/*
 * Loads the same scene twice and checks that the class-wide initialisers run in the first frame
 * after a load, not during it, and that the second run replaces the static references to objects
 * that went with the first scene.
 */
#include "ui/SceneStartUpCtrl.h"

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "support/IsolatedWorld.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

class StartUp : public engine_test::EngineTest {
protected:
    testing_support::IsolatedWorld world;
};

TEST_F(StartUp, EachSceneLoadRunsTheInitialisersOnceBeforeTheFirstFrame) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    EXPECT_FALSE(MyItemTipCtrl::myitemtip) << "nothing runs before the first frame";
    engine.step(1.0f / 60.0f);
    ASSERT_TRUE(MyItemTipCtrl::myitemtip);
    EXPECT_EQ(MyItemTipCtrl::myitemtip->path(), "itemtipcanvas/itemtipmb");
    EXPECT_TRUE(ItemIconCtrl::pinZhi_1);
    EXPECT_TRUE(ZmCkCtrl::itemYzt);
    // A handle tests false once its object is destroyed, so the copy kept here shows later that
    // the first scene's tooltip is gone.
    const engine::ObjectHandle first = MyItemTipCtrl::myitemtip;

    engine.loadScene("mainScene");
    engine.step(1.0f / 60.0f);
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(first) << "the old scene is gone";
    ASSERT_TRUE(MyItemTipCtrl::myitemtip) << "and the new one's tooltip was found";
    EXPECT_EQ(MyItemTipCtrl::xiaoHuiBtn->getComponent<engine::ui::Button>()->onClick.count(), 1)
        << "each button bound once per load";
}

}  // namespace
