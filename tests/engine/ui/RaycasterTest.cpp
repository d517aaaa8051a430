/*
 * Checks which object a screen point hits as trees of overlapping, hidden, clipped and scaled
 * boxes change. Box offsets are relative to the parent, with the canvas centre at (960, 540),
 * while probe points are absolute, so most probes are written as that centre plus an offset.
 * Probes go through the fixture's helper, which runs a layout pass before asking the raycaster.
 * The tests change one tree step by step and probe after the changes, so each expectation depends
 * on the state the earlier lines left behind.
 */
#include "engine/ui/Raycaster.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::ui::Pointer;
using engine::ui::Raycaster;
using ui_test::Object;
using ui_test::Vec2;

class RaycasterTest : public ui_test::UiTest {
protected:
    // Lays out first, so a change made just before the call already counts in the hit; returns
    // null when nothing catches the point.
    Object* at(Vec2 p) {
        layout();
        return Raycaster::hit(engine.scene(), p);
    }
};

TEST_F(RaycasterTest, TheLaterOfOverlappingSiblingsIsOnTopAndAChildAboveItsParent) {
    Object* a = box(canvas, "a", {0, 0}, {200, 200});
    Object* b = box(canvas, "b", {100, 0}, {200, 200});
    Object* child = box(a, "child", {-50, 0}, {40, 40});
    // In x, a covers 860 to 1060, b 960 to 1160 and child 890 to 930, so 1010 lies in both a and b
    // but outside child.
    EXPECT_EQ(at({960 + 50, 540}), b);       // overlap: b came later
    EXPECT_EQ(at({960 - 80, 540 + 80}), a);  // a alone
    EXPECT_EQ(at({960 - 50, 540}), child);
    EXPECT_EQ(at({960 + 300, 540}), nullptr);
    b->setAsFirstSibling();
    EXPECT_EQ(at({960 + 50, 540}), a);
    // Hits report topmost first.
    layout();
    auto all = Raycaster::hitAll(engine.scene(), {960 + 50, 540});
    // Stops the test on a wrong count, since the lines below index the result. The child is not in
    // it because x 1010 is outside its box.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], a);
    EXPECT_EQ(all[1], b);
}

TEST_F(RaycasterTest, NonBlockingGroupsInactiveObjectsAndLabelsLetThePointerThrough) {
    Object* under = box(canvas, "under", {0, 0}, {400, 400});
    Object* panel = box(canvas, "panel", {0, 0}, {300, 300});
    Object* inner = box(panel, "inner", {0, 0}, {100, 100});
    auto* group = panel->addComponent<engine::ui::CanvasGroup>();
    EXPECT_EQ(at({960, 540}), inner);
    // The group's setting reaches down to inner as well, so the pointer passes both and lands on
    // under.
    group->setBlocksRaycasts(false);
    EXPECT_EQ(at({960, 540}), under);
    group->setEnabled(false);  // a switched-off group has no say
    EXPECT_EQ(at({960, 540}), inner);
    // The group is still off here, so only the inactive panel can explain the miss.
    panel->setActive(false);
    EXPECT_EQ(at({960, 540}), under);

    // Built with false, the box has nothing that catches the pointer, and a text does so only once
    // it is made a raycast target.
    Object* label = box(canvas, "label", {0, 0}, {400, 400}, false);
    label->addComponent<engine::ui::Text>()->setText("标签");
    EXPECT_EQ(at({960, 540}), under);
    label->getComponent<engine::ui::Text>()->setRaycastTarget(true);
    EXPECT_EQ(at({960, 540}), label);
    label->getComponent<engine::ui::Text>()->setEnabled(false);
    EXPECT_EQ(at({960, 540}), under);
}

TEST_F(RaycasterTest, ComponentsAddedOrRemovedAfterAHitTestCountAtTheNext) {
    Object* under = box(canvas, "under", {0, 0}, {400, 400});
    Object* panel = box(canvas, "panel", {0, 0}, {300, 300}, false);
    EXPECT_EQ(at({960, 540}), under);
    auto* image = panel->addComponent<engine::ui::Image>();
    EXPECT_EQ(at({960, 540}), panel);
    engine.destroyImmediate(image);
    EXPECT_EQ(at({960, 540}), under);
    panel->addComponent<engine::ui::Image>();
    // Of two groups the first enabled one has the say, whichever was switched last.
    auto* first = panel->addComponent<engine::ui::CanvasGroup>();
    auto* second = panel->addComponent<engine::ui::CanvasGroup>();
    second->setBlocksRaycasts(false);
    // Both groups are enabled and the first still blocks, so the second's setting has no effect
    // until the first is switched off.
    EXPECT_EQ(at({960, 540}), panel);
    first->setEnabled(false);
    EXPECT_EQ(at({960, 540}), under);
    first->setEnabled(true);
    EXPECT_EQ(at({960, 540}), panel);
    engine.destroyImmediate(first);
    EXPECT_EQ(at({960, 540}), under);
}

// A subtree that held nothing catching the pointer is passed over until it changes; each change
// that gives it a catcher counts at once.
TEST_F(RaycasterTest, ATreeThatCaughtNothingCatchesAsSoonAsItDoes) {
    // Stays hittable behind the map throughout, so a probe that returns it shows that nothing in
    // the map's tree caught the pointer.
    Object* under = box(canvas, "under", {0, 0}, {400, 400});
    Object* map = engine.createObject("map", canvas);  // no rectangle, as the game's map layers
    Object* figure = engine.createObject("figure", map);
    Object* label = box(figure, "name", {0, 0}, {300, 300}, false);
    auto* text = label->addComponent<engine::ui::Text>();
    Object* icon = box(figure, "icon", {0, 0}, {200, 200}, false);
    icon->setActive(false);
    icon->addComponent<engine::ui::Image>();
    auto* group = map->addComponent<engine::ui::CanvasGroup>();
    const Vec2 p{960, 540};
    EXPECT_EQ(at(p), under);
    text->setRaycastTarget(true);
    EXPECT_EQ(at(p), label);
    text->setRaycastTarget(false);
    EXPECT_EQ(at(p), under);
    icon->setActive(true);
    EXPECT_EQ(at(p), icon);
    group->setBlocksRaycasts(false);
    EXPECT_EQ(at(p), under);
    group->setBlocksRaycasts(true);
    EXPECT_EQ(at(p), icon);
    icon->getComponent<engine::ui::Image>()->setEnabled(false);
    EXPECT_EQ(at(p), under);
    Object* badge = box(label, "badge", {0, 0}, {50, 50}, false);
    EXPECT_EQ(at(p), under);
    // The badge catches although its parent label does not: a parent that lets the pointer through
    // doesn't stop its children.
    badge->addComponent<engine::ui::Image>();
    EXPECT_EQ(at(p), badge);
    // Moved away and back, a catcher is hit where it now is.
    figure->setLocalPosition({500, 0, 0});
    // The badge, 50 wide, is now centred on x 1460, and the icon's image is still off, so nothing
    // of the map is left at 960.
    EXPECT_EQ(at(p), under);
    EXPECT_EQ(at({960 + 500, 540}), badge);
}

TEST_F(RaycasterTest, AScrollAreasContentIsHitOnlyInsideTheViewport) {
    Object* behind = box(canvas, "behind", {0, 0}, {1000, 1000});
    Object* view = box(canvas, "view", {0, 0}, {200, 100}, false);
    auto* scroll = view->addComponent<engine::ui::ScrollRect>();
    Object* content = box(view, "content", {0, 0}, {200, 600});
    auto* crt = content->getComponent<engine::ui::RectTransform>();
    // Anchored and pivoted at the top edge, the content hangs down from y 590, the viewport's top,
    // and takes its width from the viewport.
    crt->setAnchors({0, 1}, {1, 1});
    crt->setPivot({0.5f, 1});
    crt->setSizeDelta({0, 600});
    scroll->setContent(content);
    Object* row = box(content, "row", {0, -250}, {200, 50});  // well below the viewport's bottom
    row->getComponent<engine::ui::RectTransform>()->setAnchors({0.5f, 1}, {0.5f, 1});
    layout();
    const Vec2 rowCenter = row->getComponent<engine::ui::RectTransform>()->worldRect().center();
    // The row's centre is at 590 - 250 = 340, below the viewport's bottom edge at 490.
    EXPECT_LT(rowCenter.y, 540 - 50);
    EXPECT_EQ(at(rowCenter), behind);    // clipped away
    EXPECT_EQ(at({960, 540}), content);  // inside the viewport
    // Scrolled into view, it catches the pointer.
    scroll->setVerticalNormalizedPosition(0.6f);
    layout();
    const Vec2 moved = row->getComponent<engine::ui::RectTransform>()->worldRect().center();
    // The content is 600 high in a viewport of 100, which leaves 500 to scroll; position 0.6 is
    // 0.4 * 500 = 200 down from the top, lifting the row from 340 to 540.
    EXPECT_FLOAT_EQ(moved.y, 540);
    EXPECT_EQ(at(moved), row);
}

TEST_F(RaycasterTest, ScaledAndMirroredObjectsAreHitWhereTheyAreDrawn) {
    Object* map = box(canvas, "map", {0, 0}, {100, 100});
    map->setLocalScale({2, 2, 1});
    Object* icon = box(map, "icon", {100, 0}, {20, 20});  // 200 units right once scaled
    EXPECT_EQ(at({960 + 200, 540}), icon);
    // Unscaled, the map would end at x 1010; doubled, it reaches 1060, so 1050 hits it.
    EXPECT_EQ(at({960 + 90, 540}), map);
    icon->setLocalScale({-1, 1, 1});
    // Mirroring swaps the icon's left and right edges but it still covers 1140 to 1180, so 1175
    // must hit.
    EXPECT_EQ(at({960 + 200 + 15, 540}), icon);
}

}  // namespace
