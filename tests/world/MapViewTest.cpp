// The map view on the real scene: wheel zoom while the game runs, its steps and bounds, pan by
// drag at any time, the click readout, the zoom slider in step with the map scale, and the scale
// event's listeners leaving with their components.
#include <gtest/gtest.h>

#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "newgame/WizardScene.h"
#include "world/MapScaleCtrl.h"
#include "world/RoleUiCtrl.h"

namespace {

using engine::ui::Pointer;

constexpr const char* kMap = "Canvas/mb/ditu_mb/ditu";

class MapView : public wizard_test::WizardScene {
protected:
    MapView() {
        // Out of the wizard's way: the map alone on the screen.
        find(wizard_test::kWizard)->setActive(false);
        raised = MapCtrl::OnMapScale.add([this] { ++events; });
    }
    ~MapView() override { MapCtrl::OnMapScale.remove(raised); }
    engine::Object* map() const { return MapCtrl::ditu.get(); }
    float scale() const { return map()->localScale().x; }
    void wheel(float notches) {
        ASSERT_TRUE(Pointer::scroll(kMap, notches));
        engine.step(kFrame);
    }
    engine::ui::Slider* slider() const { return MapScaleCtrl::Instance->mapScaleSlider.get(); }

    int raised = 0;
    int events = 0;
};

TEST_F(MapView, TheWheelZoomsInStepsOfOneAndAHalfPerCentWithinItsBounds) {
    MapCtrl::isStart = true;
    // Out: every step the single-precision factor, to the last step at or above 0.3.
    std::vector<float> expected;
    for (float s = 1.0f; s * MapCtrl::kZoomOut >= 0.3f;)
        expected.push_back(s = s * MapCtrl::kZoomOut);
    ASSERT_EQ(expected.size(), 79u);
    for (size_t i = 0; i < expected.size(); ++i) {
        const int before = events;
        wheel(-1.0f);
        ASSERT_EQ(scale(), expected[i]) << "step " << i;
        EXPECT_EQ(MapCtrl::suofang, expected[i]);
        EXPECT_EQ(map()->localScale().y, expected[i]);
        EXPECT_GE(events, before + 1) << "the event is raised";
        EXPECT_EQ(slider()->value(), expected[i]) << "the slider follows";
    }
    const float bottom = expected.back();
    EXPECT_GE(bottom, 0.3f);
    EXPECT_LT(bottom * MapCtrl::kZoomOut, 0.3f);
    wheel(-1.0f);
    EXPECT_EQ(scale(), bottom) << "stops at the last step inside the bounds";
    EXPECT_EQ(MapCtrl::suofang, bottom);

    // In: from the bottom back up to the last step at or below 1.
    float s = bottom;
    int steps = 0;
    while (s * MapCtrl::kZoomIn <= 1.0f) {
        s *= MapCtrl::kZoomIn;
        const int before = events;
        wheel(1.0f);
        ASSERT_EQ(scale(), s) << "in-step " << steps;
        EXPECT_GE(events, before + 1);
        ++steps;
    }
    EXPECT_GT(steps, 70);
    wheel(1.0f);
    EXPECT_EQ(scale(), s) << "1 is never passed";
    EXPECT_LE(MapCtrl::suofang, 1.0f);
    EXPECT_EQ(slider()->value(), s);
    // A wheel without a vertical step does nothing.
    const int before = events;
    map()->getComponent<MapCtrl>()->zoom(0.0f);
    EXPECT_EQ(scale(), s);
    EXPECT_EQ(events, before);
}

TEST_F(MapView, BeforeTheStartTheWheelDoesNothingButDragAndClickWork) {
    ASSERT_FALSE(MapCtrl::isStart);
    wheel(-1.0f);
    wheel(1.0f);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(MapCtrl::suofang, 1.0f);
    EXPECT_EQ(events, 0);

    // A click writes the pointer's position into the placement panel's readout.
    ASSERT_TRUE(Pointer::clickAt({321.5f, 200.0f}));
    engine.step(kFrame);
    EXPECT_EQ(text("xzchushidian_mb/zb/x_zb"), "321.5");
    EXPECT_EQ(text("xzchushidian_mb/zb/y_zb"), "200");

    // The map point under the press stays under the pointer, without bounds.
    const engine::Vec3 start = map()->position();
    const engine::Vec2 from{700.0f, 400.0f};
    Pointer::moveTo(from);
    Pointer::press();
    Pointer::moveTo({from.x + 20.0f, from.y});  // past the threshold: the drag begins
    Pointer::moveTo({from.x + 1000.0f, from.y - 700.0f});
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(map()->position().x, start.x + 1000.0f);
    EXPECT_FLOAT_EQ(map()->position().y, start.y - 700.0f);
    Pointer::moveTo({from.x + 1500.0f, from.y - 700.0f});
    Pointer::release();
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(map()->position().x, start.x + 1500.0f) << "the drag's end moves it too";
}

TEST_F(MapView, TheSliderAndTheScaleEventMoveTogether) {
    ASSERT_NE(MapScaleCtrl::Instance.get(), nullptr);
    engine::Object& o = slider()->object();
    EXPECT_FALSE(o.activeSelf()) << "hidden until the zoom button";
    EXPECT_FLOAT_EQ(slider()->minValue(), 0.3f);
    EXPECT_FLOAT_EQ(slider()->maxValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider()->value(), 1.0f);

    MapCtrl::suofang = 0.8f;
    MapScaleCtrl::Show();
    EXPECT_TRUE(o.activeSelf());
    EXPECT_FLOAT_EQ(slider()->value(), 0.8f) << "shown, it takes the map scale";
    MapScaleCtrl::Show();
    EXPECT_FALSE(o.activeSelf());
    MapScaleCtrl::Show();

    // Moved: the map takes the scale and the event goes out.
    events = 0;
    slider()->setValue(0.5f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_FLOAT_EQ(MapCtrl::suofang, 0.5f);
    EXPECT_GE(events, 1);
    // Pressed by the player at its top end.
    engine::ui::UiSystem::ensure().layoutNow();
    const engine::ui::Rect r = o.getComponent<engine::ui::RectTransform>()->worldRect();
    ASSERT_TRUE(Pointer::clickAt({r.x + r.w / 2, r.yMax() - 1.0f}));
    engine.step(kFrame);
    EXPECT_GT(slider()->value(), 0.98f);
    EXPECT_FLOAT_EQ(scale(), slider()->value());

    // A scale set from elsewhere (a restored save) reaches the slider and the map through it.
    MapCtrl::SetSuoFang(0.7f);
    EXPECT_FLOAT_EQ(slider()->value(), 0.7f);
    EXPECT_FLOAT_EQ(scale(), 0.7f);
    // Out of bounds is ignored by all.
    events = 0;
    MapCtrl::SetSuoFang(1.2f);
    MapCtrl::SetSuoFang(0.29f);
    EXPECT_EQ(events, 0);
    EXPECT_FLOAT_EQ(slider()->value(), 0.7f);
    EXPECT_FLOAT_EQ(MapCtrl::suofang, 0.7f);
}

TEST_F(MapView, ScaleListenersLeaveWithTheirComponents) {
    MapCtrl::OnMapScale.remove(raised);
    const int base = MapCtrl::OnMapScale.count();
    // A walking figure listens while it is enabled, and not once it is gone.
    engine::Object* figure = engine::instantiate(*RoleUiCtrl::getRoleGuGeUi(), map(), false);
    EXPECT_EQ(MapCtrl::OnMapScale.count(), base + 1);
    figure->setActive(false);
    EXPECT_EQ(MapCtrl::OnMapScale.count(), base);
    figure->setActive(true);
    EXPECT_EQ(MapCtrl::OnMapScale.count(), base + 1);
    figure->destroy();
    engine.step(kFrame);
    EXPECT_EQ(MapCtrl::OnMapScale.count(), base);
    MapCtrl::SetSuoFang(0.6f);  // nothing calls into the figure that went

    // Figures on a map that a new world replaces go with it.
    for (int i = 0; i < 3; ++i)
        engine::instantiate(*RoleUiCtrl::getRoleGuGeUi(), map(), false);
    EXPECT_EQ(MapCtrl::OnMapScale.count(), base + 3);
    map()->destroy();
    engine.step(kFrame);
    EXPECT_EQ(MapCtrl::OnMapScale.count(), base);

    // Two more loads of the scene leave one slider listener, as the first did.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(engine.loadSceneNow("mainScene"));
        engine.step(kFrame);
        EXPECT_EQ(MapCtrl::OnMapScale.count(), base) << "load " << i;
    }
    MapCtrl::SetSuoFang(0.9f);
    EXPECT_FLOAT_EQ(MapScaleCtrl::Instance->mapScaleSlider->value(), 0.9f);
    raised = MapCtrl::OnMapScale.add([this] { ++events; });
}

}  // namespace
