#include "engine/ui/WindowOrder.h"

#include <gtest/gtest.h>

#include "engine/ui/Pointer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::ui::Pointer;
using ui_test::Object;

// Two canvases of windows that overlap at the screen's centre, with a map below them and a tip
// layer above them.
class WindowOrderTest : public ui_test::UiTest {
protected:
    WindowOrderTest() {
        canvas->setName("map");
        box(canvas, "ground", {0, 0}, {1900, 1000});
        stores = layer("stores", true);
        books = layer("books", true);
        tips = layer("tips", false);
        tip = box(tips, "tip", {500, 400}, {100, 100});
        store = window(stores, "store", {-100, 0});
        book = window(books, "book", {100, 0});
        step();
    }
    Object* layer(const char* name, bool windows) {
        Object* c = engine.createObject(name);
        c->addComponent<engine::ui::RectTransform>();
        c->addComponent<engine::ui::Canvas>()->setHoldsWindows(windows);
        return c;
    }
    Object* window(Object* parent, const char* name, ui_test::Vec2 at) {
        Object* w = box(parent, name, at, {300, 300});
        w->addComponent<engine::ui::Window>();
        box(w, "button", {0, 0}, {60, 60});
        return w;
    }
    void step() { engine.step(1.0f / 60.0f); }
    // The window the pointer finds where the two overlap.
    std::string front() {
        layout();
        const Object* hit = Pointer::objectAt(screenCenter());
        const Object* w = engine::ui::Window::windowOf(const_cast<Object*>(hit));
        return w ? w->name() : "-";
    }
    std::vector<std::string> topLevel() {
        std::vector<std::string> out;
        const Object& root = engine.scene().rootObject();
        for (int i = 0; i < root.childCount(); ++i)
            out.push_back(root.child(i)->name());
        return out;
    }

    Object* stores = nullptr;
    Object* books = nullptr;
    Object* tips = nullptr;
    Object* tip = nullptr;
    Object* store = nullptr;
    Object* book = nullptr;
};

TEST_F(WindowOrderTest, AWindowThatOpensComesInFrontAlsoOverAnotherCanvasAndBelowTheOverlays) {
    EXPECT_EQ(front(), "book") << "the later canvas draws on top";
    store->setActive(false);
    step();
    store->setActive(true);
    EXPECT_EQ(front(), "store");
    EXPECT_EQ(topLevel(), (std::vector<std::string>{"map", "books", "stores", "tips"}));
    book->setActive(false);
    book->setActive(true);
    EXPECT_EQ(front(), "book");
    EXPECT_EQ(topLevel(), (std::vector<std::string>{"map", "stores", "books", "tips"}));
}

TEST_F(WindowOrderTest, APressOnAWindowBringsItInFrontAndAPressOutsideMovesNothing) {
    ASSERT_EQ(front(), "book");
    // A press on the part of the store that the book does not cover, on its button.
    ASSERT_TRUE(Pointer::click("stores/store/button"));
    EXPECT_EQ(front(), "store");
    const auto before = topLevel();
    ASSERT_TRUE(Pointer::click("tips/tip"));
    ASSERT_TRUE(Pointer::clickAt({960.0f - 800.0f, 540.0f}));  // the map
    EXPECT_EQ(topLevel(), before);
    EXPECT_EQ(front(), "store");
}

TEST_F(WindowOrderTest, AWindowOpenedInsideAnotherBringsThatOneInFront) {
    Object* tab = window(store, "tab", {0, 0});
    Object* other = window(stores, "other", {-100, 0});
    step();
    ASSERT_EQ(stores->child(1), other);
    tab->setActive(false);
    tab->setActive(true);
    layout();
    EXPECT_EQ(stores->child(1), store) << "the store that holds the tab";
    EXPECT_EQ(store->child(store->childCount() - 1), tab);
    EXPECT_EQ(topLevel().back(), "tips");
}

TEST_F(WindowOrderTest, WindowsSwitchedOnTogetherKeepTheirOrderAndTheLastAskedEndsInFront) {
    // Both open in one activation of their canvas: the move waits, and nothing is reordered while
    // the activation walks the children.
    window(stores, "second", {0, 0});
    step();
    stores->setActive(false);
    stores->setActive(true);
    layout();
    ASSERT_EQ(stores->childCount(), 2);
    EXPECT_EQ(stores->child(0)->name(), "store");
    EXPECT_EQ(stores->child(1)->name(), "second");
    EXPECT_EQ(front(), "second");
    // A window asked for and closed before the pass stays where it is.
    engine::ui::Window::raise(*store);
    store->setActive(false);
    layout();
    EXPECT_EQ(stores->child(0)->name(), "store");
}

}  // namespace
