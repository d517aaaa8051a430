// The interface's draw pass, headless: who is a member, what the draw list holds and in which
// order, and that a frame is drawn again exactly when something that shows has changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::DrawCommand;
using engine::Object;
using Kind = engine::DrawCommand::Kind;

class DrawPassTest : public ui_test::UiTest {
protected:
    const std::vector<DrawCommand>& commands() {
        const engine::DrawList* list = engine::DrawList::of(engine.scene());
        EXPECT_NE(list, nullptr);
        static const std::vector<DrawCommand> none;
        return list ? list->commands() : none;
    }
    // What was drawn, without the clips: "F" a fill, "S" a sprite, "T:" and the text.
    std::vector<std::string> drawn() {
        std::vector<std::string> out;
        for (const DrawCommand& c : commands()) {
            if (c.kind == Kind::Fill)
                out.push_back("F");
            else if (c.kind == Kind::Sprite)
                out.push_back("S");
            else if (c.kind == Kind::Text)
                out.push_back("T:" + *c.text);
        }
        return out;
    }
    engine::NullRenderer& renderer() { return static_cast<engine::NullRenderer&>(engine.renderer()); }
    engine::ui::DrawPass& pass() { return engine::ui::UiSystem::ensure().drawPass(); }
    engine::ui::Text* label(Object* parent, const std::string& name, const std::string& text) {
        Object* o = box(parent, name, {0, 0}, {100, 30}, false);
        auto* t = o->addComponent<engine::ui::Text>();
        t->setText(text);
        return t;
    }
};

TEST_F(DrawPassTest, GraphicsAreMembersWhileActiveAndEnabled) {
    Object* a = box(canvas, "a", {0, 0}, {10, 10});
    Object* b = box(canvas, "b", {0, 0}, {10, 10});
    EXPECT_EQ(pass().memberCount(), 2u);
    a->setActive(false);
    EXPECT_EQ(pass().memberCount(), 1u);
    b->getComponent<engine::ui::Image>()->setEnabled(false);
    EXPECT_EQ(pass().memberCount(), 0u);
    a->setActive(true);
    b->getComponent<engine::ui::Image>()->setEnabled(true);
    EXPECT_EQ(pass().memberCount(), 2u);
    // A copy joins on its own; the original stays.
    engine.instantiate(*a, canvas);
    EXPECT_EQ(pass().memberCount(), 3u);
    engine.destroy(a);
    steps(1);
    EXPECT_EQ(pass().memberCount(), 2u);
}

// Tree order: parents first, children in sibling order, an object's image before its text; a
// disabled graphic, an empty label and what lies under a group at alpha 0 draw nothing.
TEST_F(DrawPassTest, TheListFollowsTheTreeOrder) {
    Object* panel = box(canvas, "panel", {0, 0}, {400, 400});
    label(panel, "title", "甲");
    Object* row = box(panel, "row", {0, 0}, {100, 100});
    row->addComponent<engine::ui::Text>()->setText("乙");
    label(row, "empty", "");
    Object* off = box(panel, "off", {0, 0}, {10, 10});
    off->getComponent<engine::ui::Image>()->setEnabled(false);
    label(off, "under", "丙");
    Object* hidden = box(canvas, "hidden", {0, 0}, {10, 10});
    hidden->addComponent<engine::ui::CanvasGroup>()->setAlpha(0.0f);
    label(hidden, "inside", "丁");
    label(canvas, "last", "戊");
    steps(1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"F", "T:甲", "F", "T:乙", "T:丙", "T:戊"}));
    // Moved to the front among its siblings, the panel draws last.
    panel->setAsLastSibling();
    steps(1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"T:戊", "F", "T:甲", "F", "T:乙", "T:丙"}));
}

// Groups multiply their alpha down; a mask cuts what lies below it but not its own graphic, and
// the cut ends with its subtree.
TEST_F(DrawPassTest, GroupAlphaMultipliesAndAMaskCutsItsSubtree) {
    Object* outer = box(canvas, "outer", {0, 0}, {200, 200});
    outer->addComponent<engine::ui::CanvasGroup>()->setAlpha(0.5f);
    outer->addComponent<engine::ui::RectMask>();
    Object* inner = box(outer, "inner", {0, 0}, {1000, 1000});
    inner->addComponent<engine::ui::CanvasGroup>()->setAlpha(0.5f);
    Object* after = box(canvas, "after", {0, 0}, {10, 10});
    steps(1);
    const auto& cs = commands();
    std::vector<const DrawCommand*> draws;
    std::vector<engine::DrawRect> clips;
    for (const DrawCommand& c : cs) {
        if (c.kind == Kind::Clip)
            clips.push_back(c.rect);
        else
            draws.push_back(&c);
    }
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_FLOAT_EQ(draws[0]->color.a, 0.5f);
    EXPECT_FLOAT_EQ(draws[1]->color.a, 0.25f);
    EXPECT_FLOAT_EQ(draws[2]->color.a, 1.0f);
    const engine::DrawRect screen{0, 0, 1920, 1080}, mask{860, 440, 200, 200};
    EXPECT_EQ(clips, (std::vector<engine::DrawRect>{screen, mask, screen}));
    EXPECT_EQ(draws[2]->rect, (engine::DrawRect{955, 535, 10, 10}));
    (void)after;
}

// Every change to what shows draws exactly one new frame; a frame where nothing that shows
// changed is not drawn.
TEST_F(DrawPassTest, AStillFrameIsNotDrawnAgainAndEachChangeIsDrawnOnce) {
    Object* panel = box(canvas, "panel", {0, 0}, {400, 400});
    auto* group = panel->addComponent<engine::ui::CanvasGroup>();
    auto* image = panel->getComponent<engine::ui::Image>();
    engine::ui::Text* text = label(panel, "title", "甲");
    Object* quiet = box(canvas, "quiet", {0, 0}, {10, 10}, false);
    auto* blank = quiet->addComponent<engine::ui::Text>();
    auto* rt = panel->getComponent<engine::ui::RectTransform>();
    // A holder that draws nothing itself, with a drawn child: its moves show through the child.
    Object* holder = box(canvas, "holder", {0, 0}, {50, 50}, false);
    box(holder, "held", {0, 0}, {20, 20});
    Object* spare = box(canvas, "spare", {0, 0}, {30, 30});
    struct Case {
        const char* what;
        std::function<void()> change;
        int frames;  // drawn by the next step
    };
    const Case cases[] = {
        {"colour", [&] { image->setColor(engine::Color::rgba8(1, 2, 3)); }, 1},
        {"the same colour", [&] { image->setColor(engine::Color::rgba8(1, 2, 3)); }, 0},
        {"alpha", [&] { image->setAlpha(0.5f); }, 1},
        {"tint", [&] { image->setTint(engine::Color::black()); }, 1},
        {"text", [&] { text->setText("乙"); }, 1},
        {"the same text", [&] { text->setText("乙"); }, 0},
        {"font size", [&] { text->setFontSize(40); }, 1},
        {"sprite", [&] { image->setSprite(engine::Sprites::placeholder("img/test")); }, 1},
        {"fill", [&] { image->setFillAmount(0.5f); }, 1},
        {"the same fill", [&] { image->setFillAmount(0.5f); }, 0},
        {"group alpha", [&] { group->setAlpha(0.5f); }, 1},
        {"position",
         [&] {
             panel->setLocalPosition({10, 20, 0});
         },
         1},
        {"the same position",
         [&] {
             panel->setLocalPosition({10, 20, 0});
         },
         0},
        {"scale",
         [&] {
             panel->setLocalScale({-1, 1, 1});
         },
         1},
        {"size",
         [&] {
             rt->setSizeDelta({300, 300});
         },
         1},
        {"an empty label moved",
         [&] {
             quiet->setLocalPosition({5, 5, 0});
         },
         0},
        {"an empty label's text", [&] { blank->setText("丙"); }, 1},
        {"switched off", [&] { panel->setActive(false); }, 1},
        {"switched on", [&] { panel->setActive(true); }, 1},
        {"graphic disabled", [&] { image->setEnabled(false); }, 1},
        {"graphic enabled", [&] { image->setEnabled(true); }, 1},
        {"sibling order", [&] { panel->setAsLastSibling(); }, 1},
        {"a holder moved",
         [&] {
             holder->setLocalPosition({-30, 0, 0});
         },
         1},
        {"new parent", [&] { text->object().setParent(holder); }, 1},
        {"back to the old parent", [&] { text->object().setParent(panel); }, 1},
        {"destroyed", [&] { engine.destroy(spare); }, 1},
        {"design screen", [&] { engine::ui::Screen::setDesignSize(2560, 1080); }, 1},
        {"nothing", [] {}, 0},
    };
    // A still screen: drawn once, then not again.
    const int64_t first = renderer().framesDrawn();
    steps(1);
    EXPECT_EQ(renderer().framesDrawn(), first + 1);
    steps(4);
    EXPECT_EQ(renderer().framesDrawn(), first + 1);
    for (const Case& c : cases) {
        const int64_t before = renderer().framesDrawn();
        c.change();
        steps(1);
        EXPECT_EQ(renderer().framesDrawn() - before, c.frames) << c.what;
        steps(3);
        EXPECT_EQ(renderer().framesDrawn() - before, c.frames) << c.what << ", then standing still";
    }
    EXPECT_EQ(renderer().framesRendered(), engine.clock().frameCount());
    engine::ui::Screen::reset();
}

// The real figure frame standing still: its frames after the first are not drawn, and the draw
// list is not made anew.
TEST_F(DrawPassTest, StandingFiguresAreNotDrawnAgain) {
    const Object* frame = engine.resources().loadTemplate("prefabs/myrole_2");
    ASSERT_NE(frame, nullptr);
    for (int i = 0; i < 20; ++i)
        engine.instantiate(*frame, canvas)->getComponentInChildren<engine::ui::Text>()->setText("弟子");
    steps(2);
    const int64_t drawn = renderer().framesDrawn(), builds = pass().builds();
    EXPECT_EQ(renderer().lastCommandCount(), 21u);  // one clip and the twenty names
    steps(10);
    EXPECT_EQ(renderer().framesDrawn(), drawn);
    EXPECT_EQ(pass().builds(), builds);
}

// The kept list, changed piece by piece, draws exactly what a list laid out from nothing draws;
// and a figure walking rewrites its own commands, leaving the rest of the list as it was.
TEST_F(DrawPassTest, AKeptListDrawsWhatARebuiltOneDraws) {
    Object* panel = box(canvas, "panel", {-300, 0}, {400, 400});
    auto* group = panel->addComponent<engine::ui::CanvasGroup>();
    Object* view = box(panel, "view", {0, 0}, {200, 200});
    view->addComponent<engine::ui::RectMask>();
    Object* content = box(view, "content", {0, 50}, {180, 600}, false);
    for (int i = 0; i < 4; ++i)
        label(content, "row" + std::to_string(i), "行" + std::to_string(i));
    Object* map = engine.createObject("map", canvas);
    map->addComponent<engine::ui::RectTransform>();
    const Object* frame = engine.resources().loadTemplate("prefabs/myrole_2");
    ASSERT_NE(frame, nullptr);
    std::vector<Object*> figures;
    for (int i = 0; i < 6; ++i) {
        Object* f = engine.instantiate(*frame, map);
        f->setLocalPosition({100.0f * static_cast<float>(i), 0, 0});
        f->getComponentInChildren<engine::ui::Text>()->setText("弟子" + std::to_string(i));
        figures.push_back(f);
    }
    Object* spare = box(canvas, "spare", {300, 300}, {30, 30});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"attach",
         [&] {
             box(panel, "new", {10, 10}, {20, 20});
         }},
        {"attach a figure", [&] { figures.push_back(engine.instantiate(*frame, map)); }},
        {"detach", [&] { engine.destroy(spare); }},
        {"reorder", [&] { panel->setAsLastSibling(); }},
        {"reorder rows", [&] { content->child(3)->setAsFirstSibling(); }},
        {"deactivate", [&] { figures[1]->setActive(false); }},
        {"activate", [&] { figures[1]->setActive(true); }},
        {"hide by the group", [&] { group->setAlpha(0.0f); }},
        {"show by the group", [&] { group->setAlpha(0.6f); }},
        {"hide a graphic", [&] { panel->getComponent<engine::ui::Image>()->setEnabled(false); }},
        {"move a figure",
         [&] {
             figures[2]->setLocalPosition({150, 40, 0});
         }},
        {"move the map",
         [&] {
             map->setLocalPosition({-40, -60, 0});
         }},
        {"place a figure in the world",
         [&] {
             figures[1]->setPosition({700, 300, 0});
         }},
        {"zoom the map",
         [&] {
             map->setLocalScale({0.5f, 0.5f, 1});
         }},
        {"scroll under the mask",
         [&] {
             content->setLocalPosition({0, 180, 0});
         }},
        {"move the mask",
         [&] {
             view->setLocalPosition({30, -20, 0});
         }},
        {"resize the mask",
         [&] {
             view->getComponent<engine::ui::RectTransform>()->setSizeDelta({120, 90});
         }},
        {"reparent", [&] { figures[3]->setParent(content, false); }},
        {"a new text", [&] { figures[0]->getComponentInChildren<engine::ui::Text>()->setText("掌门"); }},
        {"two changes in one frame",
         [&] {
             figures[4]->setActive(false);
             figures[5]->setLocalPosition({0, -300, 0});
         }},
    };
    steps(1);
    for (const Case& c : cases) {
        c.change();
        steps(1);
        const std::vector<DrawCommand> kept = commands();
        pass().invalidate();
        steps(1);
        EXPECT_EQ(kept, commands()) << c.what;
    }
    // One figure walks: its name is the one command that changed, and the list was not made anew.
    const std::vector<DrawCommand> before = commands();
    const int64_t builds = pass().builds();
    figures[0]->setLocalPosition({7, 9, 0});
    steps(1);
    const std::vector<DrawCommand>& after = commands();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (size_t i = 0; i < after.size(); ++i)
        changed += after[i] == before[i] ? 0 : 1;
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(pass().builds(), builds + 1);
}

}  // namespace
