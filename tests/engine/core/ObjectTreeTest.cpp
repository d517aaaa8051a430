/*
 * Checks the object tree: lookup by path, name and tag, moving objects between parents, sibling
 * order, handles and delayed destruction. Each test starts from the same small tree, built in
 * SetUp, in which two branches are inactive and the names "btns" and "kaishiyouxi" occur twice, so
 * a lookup has to get both the path and the active state right. Searches from an object see
 * inactive children, while scene-wide ones skip them unless asked. Destroys take effect at the end
 * of a frame, so those tests call steps() before they check the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "tests/engine/EngineTestSupport.h"

using engine::Object;
using engine::Vec3;

namespace {

class ObjectTreeTest : public engine_test::EngineTest {
protected:
    // canvas/btns/{kaishiyouxi, dudang(inactive)/label}, canvas/panel(inactive)/btns/kaishiyouxi
    void SetUp() override {
        canvas = engine.createObject("canvas");
        btns = engine.createObject("btns", canvas);
        start = engine.createObject("kaishiyouxi", btns);
        load = engine.createObject("dudang", btns);
        label = engine.createObject("label", load);
        // Switched off after its child was made: label keeps its own active flag and is inactive
        // only through this parent.
        load->setActive(false);
        panel = engine.createObject("panel", canvas);
        Object* pb = engine.createObject("btns", panel);
        hiddenStart = engine.createObject("kaishiyouxi", pb);
        panel->setActive(false);
    }
    // Plain pointers into the scene, valid only until the object or one of its ancestors is
    // destroyed.
    Object *canvas, *btns, *start, *load, *label, *panel, *hiddenStart;
};

TEST_F(ObjectTreeTest, FindByPathUnderAnObjectSeesInactiveChildren) {
    EXPECT_EQ(canvas->find("btns/kaishiyouxi"), start);
    EXPECT_EQ(canvas->find("btns/dudang/label"), label);
    EXPECT_EQ(canvas->find("panel/btns/kaishiyouxi"), hiddenStart);
    EXPECT_EQ(canvas->find("btns/nothing"), nullptr);
    EXPECT_EQ(canvas->find(""), nullptr);
    EXPECT_EQ(label->path(), "canvas/btns/dudang/label");
}

TEST_F(ObjectTreeTest, SceneWideFindsSeeActiveObjectsUnlessAskedForInactiveOnes) {
    struct Row {
        const char* query;
        bool includeInactive;
        Object* expected;
    };
    // A query without a leading slash may begin at any depth, so "btns/kaishiyouxi" matches below
    // canvas. Of the two objects with that path, the one under panel is inactive and doesn't
    // count.
    const Row rows[] = {
        {"kaishiyouxi", false, start},
        {"btns/kaishiyouxi", false, start},
        {"label", false, nullptr},
        {"label", true, label},
        {"panel/btns/kaishiyouxi", false, nullptr},
        {"panel/btns/kaishiyouxi", true, hiddenStart},
        {"/canvas/btns", false, btns},
        {"/btns/kaishiyouxi", false, nullptr},  // anchored: "btns" is not top-level
        {"canvas", false, canvas},
        {"missing", true, nullptr},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(engine::find(r.query, r.includeInactive), r.expected)
            << r.query << " " << r.includeInactive;
    }
}

TEST_F(ObjectTreeTest, FindByTagFollowsTheSameRule) {
    start->setTag("myitem");
    label->setTag("myitem");
    hiddenStart->setTag("myitem");
    EXPECT_EQ(engine::findWithTag("myitem"), start);
    EXPECT_EQ(engine::findAllWithTag("myitem"), (std::vector<Object*>{start}));
    // Depth-first tree order: start and label are both under the first btns, and hiddenStart is in
    // panel, which comes after it.
    EXPECT_EQ(engine::findAllWithTag("myitem", true), (std::vector<Object*>{start, label, hiddenStart}));
    EXPECT_EQ(engine::findWithTag("none"), nullptr);
}

TEST_F(ObjectTreeTest, TagFindsFollowTagChangesMovesCopiesAndDestroys) {
    using List = std::vector<Object*>;
    Object* other = engine.createObject("other");
    other->setTag("t");
    start->setTag("t");
    label->setTag("t");
    EXPECT_EQ(engine::findAllWithTag("t"), (List{start, other}));
    EXPECT_EQ(engine::findAllWithTag("t", true), (List{start, label, other}));

    // Tree order, not the order the tags were given, and it follows moves.
    other->setAsFirstSibling();
    // It was the last root and is now the first, so it is found ahead of everything under canvas.
    EXPECT_EQ(engine::findWithTag("t"), other);
    // The inner btns is inactive through panel, so start now shows up only when inactive objects
    // are included, and after label, since panel follows btns.
    start->setParent(panel->find("btns"));
    EXPECT_EQ(engine::findAllWithTag("t", true), (List{other, label, start}));
    // Being under an active parent again makes start visible to the plain search, right behind its
    // new parent.
    start->setParent(other);
    EXPECT_EQ(engine::findAllWithTag("t"), (List{other, start}));

    other->setTag("u");
    EXPECT_EQ(engine::findAllWithTag("t"), (List{start}));
    EXPECT_EQ(engine::findWithTag("u"), other);
    EXPECT_EQ(engine.scene().findWithTag("u"), other);

    // A copy carries its tag into the scene; a destroyed object is found until the frame ends.
    Object* copy = engine.instantiate(*start, canvas);
    EXPECT_EQ(engine::findAllWithTag("t"), (List{start, copy}));
    // start is a child of other by now, so this dooms both. Both are still found until the step
    // below, after which only the copy under canvas is left.
    other->destroy();
    EXPECT_EQ(engine::findAllWithTag("t"), (List{start, copy}));
    EXPECT_EQ(engine::findWithTag("u"), other);
    steps(1);
    EXPECT_EQ(engine::findAllWithTag("t"), (List{copy}));
    EXPECT_EQ(engine::findWithTag("u"), nullptr);

    // The tag of nearly everything is still found, by a walk.
    EXPECT_EQ(engine::findWithTag("Untagged"), canvas);
    // dudang, panel and the two objects inside panel are untagged as well, but inactive, so they
    // are not counted.
    EXPECT_EQ(engine::findAllWithTag("Untagged").size(), 2u);  // canvas, btns
}

TEST_F(ObjectTreeTest, ReparentKeepingOrDroppingTheWorldPosition) {
    canvas->setLocalPosition({100, 50, 0});
    canvas->setLocalScale({2, 2, 1});
    start->setLocalPosition({10, 10, 1});
    Object* other = engine.createObject("other");
    other->setLocalPosition({-20, 0, 0});

    // The parent's scale applies before its offset: x = 100 + 2 * 10 = 120, y = 50 + 2 * 10 = 70.
    // btns in between has no offset of its own.
    EXPECT_EQ(start->position(), (Vec3{120, 70, 1}));
    start->setParent(other, true);
    EXPECT_EQ(start->parent(), other);
    EXPECT_EQ(start->position(), (Vec3{120, 70, 1}));
    // The world position stays and the local one is worked out anew: 120 - (-20) = 140. The new
    // parent has scale 1, so the old parent's factor 2 moves into the local scale.
    EXPECT_EQ(start->localPosition(), (Vec3{140, 70, 1}));
    EXPECT_EQ(start->localScale(), (Vec3{2, 2, 1}));  // world scale kept too

    start->setParent(btns, false);
    EXPECT_EQ(start->localPosition(), (Vec3{140, 70, 1}));
    // Here the local values stay and the world position jumps: 100 + 2 * 140 = 380 and 50 + 2 * 70
    // = 190.
    EXPECT_EQ(start->position(), (Vec3{380, 190, 1}));

    start->setParent(nullptr, true);
    EXPECT_EQ(start->parent(), nullptr);
    EXPECT_EQ(start->position(), (Vec3{380, 190, 1}));
}

TEST_F(ObjectTreeTest, ReparentUnderAnInactiveParentDeactivatesAndBack) {
    start->addComponent<engine_test::Journal>();
    engine_test::Journal::take();
    start->setParent(panel);
    EXPECT_FALSE(start->activeInHierarchy());
    start->setParent(canvas);
    EXPECT_TRUE(start->activeInHierarchy());
    // Both callbacks came from the setParent calls themselves, as no frame was stepped.
    EXPECT_EQ(engine_test::Journal::take(),
              (std::vector<std::string>{"kaishiyouxi.onDisable", "kaishiyouxi.onEnable"}));
}

TEST_F(ObjectTreeTest, ReparentUnderItsOwnDescendantIsRefused) {
    auto allow = log.expectErrors();
    // label is a descendant of canvas, so the move would close a loop. It is logged as an error
    // and leaves both parent links as they were.
    canvas->setParent(label);
    EXPECT_EQ(canvas->parent(), nullptr);
    EXPECT_EQ(label->parent(), load);
}

TEST_F(ObjectTreeTest, SiblingOrderGetSetAndChildByIndex) {
    Object* c = engine.createObject("c", btns);
    ASSERT_EQ(btns->childCount(), 3);
    EXPECT_EQ(btns->child(0), start);
    EXPECT_EQ(c->siblingIndex(), 2);
    c->setAsFirstSibling();
    EXPECT_EQ(btns->child(0), c);
    EXPECT_EQ(btns->child(1), start);
    EXPECT_EQ(btns->child(2), load);
    c->setSiblingIndex(99);  // clamped
    EXPECT_EQ(c->siblingIndex(), 2);
    // The index is the final place, counted with the object itself taken out: start, load, c
    // becomes load, start, c.
    start->setSiblingIndex(1);
    EXPECT_EQ(btns->child(0), load);
    EXPECT_EQ(btns->child(1), start);
    // An index outside the range, on either side, gives null instead of being clamped as in
    // setSiblingIndex.
    EXPECT_EQ(btns->child(5), nullptr);
    EXPECT_EQ(btns->child(-1), nullptr);
}

TEST_F(ObjectTreeTest, HandlesAnswerGoneAfterTheFrameOfTheDestroyAndIdsStayUnique) {
    engine::ObjectHandle none;
    EXPECT_FALSE(none.alive());
    EXPECT_EQ(none.instanceId(), 0);
    engine::ObjectHandle h = btns->handle();
    // Copied out while the object lives, to compare with the id of its replacement later.
    const int id = h.instanceId();
    EXPECT_NE(id, 0);
    EXPECT_NE(id, start->instanceId());
    btns->destroy();
    steps(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(canvas->find("btns"), nullptr);
    // A new object in the freed slot is not the old one.
    Object* again = engine.createObject("btns", canvas);
    EXPECT_FALSE(h.alive());
    EXPECT_NE(again->instanceId(), id);
}

TEST_F(ObjectTreeTest, DelayedDestroyWaitsForScaledTime) {
    engine::ObjectHandle h = start->handle();
    // Half a second is 30 frames of 1/60 s, so after 29 the object is still there.
    start->destroy(0.5f);
    steps(29);  // 29/60 s
    EXPECT_TRUE(h.alive());
    engine.clock().setTimeScale(0.0f);
    // Sixty frames at time scale 0 add nothing to the delay, though they would cover it twice in
    // real time.
    steps(60);
    EXPECT_TRUE(h.alive());
    engine.clock().setTimeScale(1.0f);
    // Brings the scaled time to 31/60 s, past the delay even if the sum of 30 rounded steps falls
    // just short of 0.5.
    steps(2);
    EXPECT_FALSE(h.alive());
}

}  // namespace
