#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::Screen;
using ui_test::Object;
using ui_test::Vec2;

class RectTransformTest : public ui_test::UiTest {
protected:
    RectTransform* rt(Object* o) { return o->getComponent<RectTransform>(); }
};

TEST_F(RectTransformTest, ACornerPanelStaysInItsCornerWhenTheScreenChangesSize) {
    Object* panel = box(canvas, "panel", {0, 0}, {300, 200});
    rt(panel)->setAnchors({1, 1}, {1, 1});
    rt(panel)->setPivot({1, 1});
    rt(panel)->setAnchoredPosition({-20, -10});
    Object* bar = box(canvas, "bar", {0, 0}, {0, 80});
    rt(bar)->setAnchors({0, 0}, {1, 0});
    rt(bar)->setPivot({0.5f, 0});
    layout();
    EXPECT_EQ(rt(panel)->worldRect(), (engine::ui::Rect{1920 - 320, 1080 - 210, 300, 200}));
    EXPECT_EQ(rt(bar)->worldRect(), (engine::ui::Rect{0, 0, 1920, 80}));
    for (Vec2 size : {Vec2{1280, 1024}, Vec2{2560, 1080}, Vec2{1920, 1080}}) {
        Screen::setDesignSize(size.x, size.y);
        steps(1);
        EXPECT_EQ(rt(panel)->worldRect(), (engine::ui::Rect{size.x - 320, size.y - 210, 300, 200})) << size.x;
        EXPECT_EQ(rt(bar)->worldRect(), (engine::ui::Rect{0, 0, size.x, 80})) << size.x;
    }
}

TEST_F(RectTransformTest, CodeMovesAndReparentingKeepWhereTheObjectWasPut) {
    Object* window = box(canvas, "window", {0, 0}, {400, 300});
    layout();
    // A window dragged by game code keeps its new place through later layout passes.
    window->setPosition({300, 200, 0});
    steps(2);
    EXPECT_EQ(window->position(), (engine::Vec3{300, 200, 0}));
    EXPECT_EQ(rt(window)->anchoredPosition(), (Vec2{300 - 960, 200 - 540}));
    // Moved under another parent with its world position kept, it stays there.
    Object* holder = box(canvas, "holder", {500, 0}, {200, 200});
    layout();
    window->setParent(holder, true);
    steps(1);
    EXPECT_EQ(window->position(), (engine::Vec3{300, 200, 0}));
    // The window's world rectangle is the screen position its pivot gives.
    EXPECT_EQ(rt(window)->worldRect(), (engine::ui::Rect{100, 50, 400, 300}));
}

TEST_F(RectTransformTest, WindowPixelsMapOntoTheLetterboxedDesignScreen) {
    Screen::setWindowSize(1280, 1024);  // narrower: bars above and below
    EXPECT_FLOAT_EQ(Screen::scale(), 1280.0f / 1920.0f);
    EXPECT_EQ(Screen::windowToDesign({0, 512}), (Vec2{0, 540}));
    EXPECT_EQ(Screen::windowToDesign({1280, 512 - 360}), (Vec2{1920, 1080}));
    const Vec2 p = Screen::designToWindow({960, 0});
    EXPECT_FLOAT_EQ(p.x, 640);
    EXPECT_FLOAT_EQ(p.y, 512 + 360);
}

TEST_F(RectTransformTest, AGridPlacesActiveChildrenRowByRowAndFitsItsHeight) {
    Object* grid = box(canvas, "grid", {0, 0}, {330, 10}, false);
    rt(grid)->setPivot({0, 1});
    auto* g = grid->addComponent<engine::ui::GridLayout>();
    g->setCellSize({100, 50});
    g->setSpacing({10, 5});
    g->setFitContent(true);
    std::vector<Object*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(box(grid, "c" + std::to_string(i), {0, 0}, {1, 1}));
    cells[1]->setActive(false);  // skipped, as a hidden pooled row is
    layout();
    // 3 columns fit in 330; 6 active cells make 2 rows.
    EXPECT_FLOAT_EQ(rt(grid)->height(), 105);
    const engine::ui::Rect top = rt(grid)->worldRect();
    EXPECT_EQ(rt(cells[0])->worldRect(), (engine::ui::Rect{top.x, top.yMax() - 50, 100, 50}));
    EXPECT_EQ(rt(cells[2])->worldRect(), (engine::ui::Rect{top.x + 110, top.yMax() - 50, 100, 50}));
    EXPECT_EQ(rt(cells[4])->worldRect(), (engine::ui::Rect{top.x, top.yMax() - 105, 100, 50}));
    g->setColumns(2);
    layout();
    EXPECT_FLOAT_EQ(rt(grid)->height(), 160);
}

// The layout pass leaves alone what did not change since the last one; every kind of change deep
// inside a laid-out tree must still be laid out at the next pass.
TEST_F(RectTransformTest, ChangesDeepInsideALaidOutTreeAreLaidOutAtTheNextPass) {
    Object* window = box(canvas, "window", {0, 0}, {600, 400}, false);
    Object* list = box(window, "list", {0, 0}, {200, 10}, false);
    rt(list)->setPivot({0, 1});
    auto* rows = list->addComponent<engine::ui::VerticalLayout>();
    rows->setFitContent(true);
    std::vector<Object*> row;
    for (int i = 0; i < 3; ++i)
        row.push_back(box(list, "r" + std::to_string(i), {0, 0}, {0, 30}));
    Object* inner = box(row[2], "inner", {0, 0}, {0, 0}, false);
    rt(inner)->setAnchors({0, 0}, {1, 1});
    Object* hidden = box(window, "hidden", {0, 0}, {0, 0}, false);
    rt(hidden)->setAnchors({0, 0}, {1, 1});
    hidden->setActive(false);
    steps(2);
    auto top = [&](Object* o) { return rt(o)->worldRect().yMax(); };
    const float listTop = top(list);
    ASSERT_FLOAT_EQ(rt(list)->height(), 90);
    ASSERT_FLOAT_EQ(top(row[2]), listTop - 60);

    rt(row[0])->setSizeDelta({0, 50});  // a row grows: the ones below move down
    steps(1);
    EXPECT_FLOAT_EQ(top(row[2]), listTop - 80);
    EXPECT_FLOAT_EQ(rt(list)->height(), 110);
    row[1]->setActive(false);  // a row hidden
    steps(1);
    EXPECT_FLOAT_EQ(top(row[2]), listTop - 50);
    row[2]->setAsFirstSibling();  // rows reordered
    steps(1);
    EXPECT_FLOAT_EQ(top(row[2]), listTop);
    EXPECT_FLOAT_EQ(top(row[0]), listTop - 30);
    Object* added = box(list, "added", {0, 0}, {0, 20});  // a row added
    steps(1);
    EXPECT_FLOAT_EQ(top(added), listTop - 80);
    engine.destroyImmediate(row[0]);  // a row gone
    steps(1);
    EXPECT_FLOAT_EQ(top(added), listTop - 30);
    rows->setSpacing(5);  // the list's own setting
    steps(1);
    EXPECT_FLOAT_EQ(top(added), listTop - 35);
    rows->setEnabled(false);
    rt(added)->setSizeDelta({0, 100});
    steps(1);
    rows->setEnabled(true);  // a list switched back on arranges again
    steps(1);
    EXPECT_FLOAT_EQ(rt(list)->height(), 30 + 5 + 100);
    // A child filling a row that a list resized follows the row.
    EXPECT_FLOAT_EQ(rt(inner)->width(), rt(row[2])->width());
    EXPECT_FLOAT_EQ(rt(inner)->height(), 30);
    rt(row[2])->setSizeDelta({0, 44});
    steps(1);
    EXPECT_FLOAT_EQ(rt(inner)->height(), 44);
    rt(list)->setSizeDelta({260, 0});  // the list alone resizes its rows
    steps(1);
    EXPECT_FLOAT_EQ(rt(inner)->width(), 260);
    // A copy of a row (a pooled row's template) put in the list, and a row moved to another list.
    Object* copy = engine.instantiate(*row[2], list);
    steps(1);
    EXPECT_FLOAT_EQ(top(copy), top(added) - 100 - 5);
    Object* other = box(window, "other", {0, 0}, {100, 10}, false);
    rt(other)->setPivot({0, 1});
    other->addComponent<engine::ui::VerticalLayout>()->setFitContent(true);
    steps(1);
    copy->setParent(other, false);
    steps(1);
    EXPECT_FLOAT_EQ(rt(other)->height(), 44);
    EXPECT_FLOAT_EQ(rt(list)->height(), 44 + 5 + 100);

    // A window resized while a panel filling it was hidden: the panel fills it when shown.
    rt(window)->setSizeDelta({800, 500});
    steps(1);
    hidden->setActive(true);
    steps(1);
    EXPECT_EQ(rt(hidden)->worldRect(), rt(window)->worldRect());
}

TEST_F(RectTransformTest, AVerticalListStacksRowsAndAScrollAreaKeepsThemInView) {
    Object* view = box(canvas, "view", {0, 100}, {300, 200}, true);
    rt(view)->setPivot({0.5f, 1});
    auto* scroll = view->addComponent<engine::ui::ScrollRect>();
    Object* content = box(view, "content", {0, 0}, {0, 0}, false);
    rt(content)->setAnchors({0, 1}, {1, 1});
    rt(content)->setPivot({0, 1});
    auto* list = content->addComponent<engine::ui::VerticalLayout>();
    list->setSpacing(10);
    list->setFitContent(true);
    scroll->setContent(content);
    for (int i = 0; i < 10; ++i)
        box(content, "row" + std::to_string(i), {0, 0}, {50, 40});
    layout();
    EXPECT_FLOAT_EQ(rt(content)->height(), 10 * 40 + 9 * 10);
    EXPECT_FLOAT_EQ(rt(content->child(0))->width(), 300);  // stretched to the list's width
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Two notches down move the content up; scrolling past the end stops at the bottom.
    EXPECT_TRUE(engine::ui::Pointer::scroll("canvas/view", -2));
    EXPECT_FLOAT_EQ(content->localPosition().y, 120);
    engine::ui::Pointer::scroll("canvas/view", -50);
    EXPECT_FLOAT_EQ(content->localPosition().y, 490 - 200);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // Game code scrolls back to the top by putting the content at local y 0.
    content->setLocalPosition({content->localPosition().x, 0, 0});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Put out of bounds by code while nothing else changed, it is back in view after a frame.
    steps(1);
    content->setLocalPosition({content->localPosition().x, -400, 0});
    steps(1);
    EXPECT_FLOAT_EQ(content->localPosition().y, 0);
    // Dragging the list scrolls it with the pointer.
    engine::ui::Pointer::dragTo("canvas/view/content/row1", {960, 540 + 100}, 2);
    EXPECT_GT(content->localPosition().y, 0);
}

}  // namespace
