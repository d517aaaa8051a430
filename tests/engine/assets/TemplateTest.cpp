/*
 * Loads object trees from prefab JSON files, copies them and checks that settings and references
 * end up on the right side. A loaded template is cached and shared, so nothing done to a copy may
 * reach it or another copy. SettingsProbe has one field of each kind and counts awake() calls in a
 * static, which tells whether objects came to life; the fixture sets it to zero before a test.
 * Most tests read prefabs/test_panel, while the last one switches to a temporary folder of faulty
 * files.
 */
#include <gtest/gtest.h>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "tests/engine/EngineTestSupport.h"

using engine::Object;

namespace {

class SettingsProbe : public engine::Component {
public:
    static inline int awakes = 0;
    float speed = 0.0f;
    std::string label;
    std::vector<int> counts;
    engine::Vec2 size;
    // A file gives both references as paths counted from its root object. They become a handle to
    // an object and a reference to that object's SettingsProbe.
    engine::ObjectHandle target;
    engine::Ref<SettingsProbe> other;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("speed", self.speed);
        v("label", self.label);
        v("counts", self.counts);
        v("size", self.size);
        v("target", self.target);
        v("other", self.other);
    }

protected:
    void awake() override { ++awakes; }
};
ZM_REGISTER_COMPONENT_AS(SettingsProbe, "test_Settings");

class TemplateTest : public engine_test::EngineTest {
protected:
    TemplateTest() { SettingsProbe::awakes = 0; }
};

TEST_F(TemplateTest, ATemplateLoadsWithItsTreeNestedTemplatesAndSettings) {
    const Object* t = engine::loadTemplate("prefabs/test_panel");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isTemplate());
    EXPECT_FALSE(t->inScene());
    EXPECT_EQ(t->name(), "panel");
    EXPECT_EQ(t->localScale(), (engine::Vec3{2, 2, 1}));
    const Object* ok = t->find("btns/ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->tag(), "btn");
    // The file can switch a component off as well as set its fields.
    EXPECT_FALSE(ok->getComponent<SettingsProbe>()->enabled());
    const Object* row = t->find("row");
    ASSERT_NE(row, nullptr);
    // The row is a template of its own, included by the panel. Its tag and size show up here along
    // with the position that the panel sets over it.
    EXPECT_EQ(row->tag(), "testrow");
    EXPECT_EQ(row->localPosition(), (engine::Vec3{5, 6, 0}));  // the including file's override
    EXPECT_EQ(row->getComponent<SettingsProbe>()->size, (engine::Vec2{64, 32}));
    // Object::find() returns the icon even though it is inactive.
    EXPECT_FALSE(row->find("icon")->activeSelf());
    auto* p = t->getComponent<SettingsProbe>();
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "面板");
    EXPECT_EQ(p->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->target.get(), ok);
    EXPECT_EQ(p->other.get(), row->getComponent<SettingsProbe>());
    EXPECT_EQ(ok->getComponent<SettingsProbe>()->target.get(), t);  // "." is the root of the file
    // Compares pointers: the second call returns the same tree, not an equal one.
    EXPECT_EQ(engine::loadTemplate("prefabs/test_panel"), t);       // cached
    EXPECT_EQ(SettingsProbe::awakes, 0);                            // a template never wakes
}

TEST_F(TemplateTest, TwoCopiesAreIndependentTreesWithTheSameSettings) {
    Object* parent = engine.createObject("parent");
    Object* a = engine::instantiate("prefabs/test_panel", parent);
    Object* b = engine::instantiate("prefabs/test_panel", parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->inScene());
    EXPECT_FALSE(a->isTemplate());
    EXPECT_EQ(parent->childCount(), 2);
    // The probes sit on the panel, on btns/ok and on the row, so two copies give 2 x 3 = 6. The
    // one on btns/ok is disabled and is still woken.
    EXPECT_EQ(SettingsProbe::awakes, 6);  // three probes a copy
    EXPECT_EQ(a->localPosition(), (engine::Vec3{10, 20, 1}));

    auto* pa = a->getComponent<SettingsProbe>();
    auto* pb = b->getComponent<SettingsProbe>();
    EXPECT_EQ(pa->label, pb->label);
    EXPECT_EQ(pa->counts, pb->counts);
    // References point into each copy's own tree.
    EXPECT_EQ(pa->target.get(), a->find("btns/ok"));
    EXPECT_EQ(pb->target.get(), b->find("btns/ok"));
    EXPECT_EQ(pa->other.get(), a->find("row")->getComponent<SettingsProbe>());

    // Changes a vector, a string and an object name, since each of them could be shared by
    // mistake. The other copy and the cached template must both keep the old values.
    pa->counts.push_back(4);
    pa->label = "changed";
    a->find("btns/ok")->setName("renamed");
    EXPECT_EQ(pb->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pb->label, "面板");
    EXPECT_NE(b->find("btns/ok"), nullptr);
    const Object* t = engine::loadTemplate("prefabs/test_panel");
    EXPECT_EQ(t->getComponent<SettingsProbe>()->label, "面板");
    EXPECT_NE(t->find("btns/ok"), nullptr);

    // Destroying one copy must not take down anything the other refers to; the step lets the
    // removal finish before the check.
    a->destroy();
    steps(1);
    EXPECT_NE(b->find("btns/ok"), nullptr);
    EXPECT_EQ(pb->target.get(), b->find("btns/ok"));
}

TEST_F(TemplateTest, ALiveObjectCopiesWithItsCurrentSettingsAndKeepsOutsideReferences) {
    Object* outside = engine.createObject("outside");
    Object* a = engine::instantiate("prefabs/test_panel");
    auto* pa = a->getComponent<SettingsProbe>();
    pa->speed = 9.0f;
    // Replaces a reference into the copy's own tree with one to an object outside it. The next
    // copy must keep that one as it is, while "other" still moves to the new tree's row.
    pa->target = outside->handle();
    Object* copy = engine.instantiate(*a);
    auto* pc = copy->getComponent<SettingsProbe>();
    EXPECT_FLOAT_EQ(pc->speed, 9.0f);
    EXPECT_EQ(pc->target.get(), outside);
    EXPECT_EQ(pc->other.get(), copy->find("row")->getComponent<SettingsProbe>());
}

TEST_F(TemplateTest, ATemplateCannotBeMovedIntoTheScene) {
    // loadTemplate() returns a const object, so the cast is the only way for this test to try the
    // forbidden move.
    auto* t = const_cast<Object*>(engine::loadTemplate("prefabs/test_panel"));
    Object* parent = engine.createObject("parent");
    {
        auto allow = log.expectErrors();
        t->setParent(parent);
        // A part of a template is refused just like its root, and it must stay attached to the
        // template afterwards.
        t->find("row")->setParent(parent);
    }
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_NE(t->find("row"), nullptr);
    EXPECT_EQ(SettingsProbe::awakes, 0);
}

TEST_F(TemplateTest, CopyKeepingTheWorldPosition) {
    Object* parent = engine.createObject("parent");
    parent->setLocalPosition({100, 0, 0});
    // The final true keeps the world position. The template sits at x = 10 and the parent at x =
    // 100, so the local x becomes 10 - 100 = -90.
    Object* a = engine.instantiate(*engine::loadTemplate("prefabs/test_panel"), parent, true);
    EXPECT_EQ(a->position(), (engine::Vec3{10, 20, 1}));
    EXPECT_EQ(a->localPosition(), (engine::Vec3{-90, 20, 1}));
}

// Each bad file must be refused with an error that names the file and the object path.
TEST_F(TemplateTest, BadFilesGiveErrorsNamingTheFileAndThePath) {
    engine_test::TempFolder assets;
    assets.write("prefabs/broken.json", "{\"name\": \"x\", \"children\": [ {\"name\": }");
    assets.write(
        "prefabs/unknown.json",
        R"({"name": "win", "children": [{"name": "btns", "children": [{"name": "b", "components": [{"type": "NoSuchWidget"}]}]}]})");
    assets.write("prefabs/nested.json",
                 R"({"name": "holder", "children": [{"name": "slot", "template": "prefabs/gone"}]})");
    assets.write("prefabs/badvalue.json",
                 R"({"name": "p", "components": [{"type": "test_Settings", "speed": "fast"}]})");
    assets.write("prefabs/badpath.json",
                 R"({"name": "p", "components": [{"type": "test_Settings", "target": "no/where"}]})");
    assets.write("prefabs/badkey.json", R"({"name": "p", "children": [{"name": "c", "colour": 3}]})");
    // Including itself must end in an error and not in endless nesting.
    assets.write("prefabs/loop.json", R"({"name": "p", "children": [{"template": "prefabs/loop"}]})");
    // The included file exists but is malformed. The error must pass on the inner cause with its
    // position and must not call the template missing.
    assets.write("prefabs/usesbroken.json",
                 R"({"name": "holder", "children": [{"name": "slot", "template": "prefabs/broken"}]})");
    // Neither the root nor its second child has a name, so the path in the error is built from a
    // placeholder and the child index 1.
    assets.write("prefabs/unnamed.json", R"({"children": [{"name": "a"}, {"colour": 1}]})");
    engine::Paths::setAssetRoot(assets.path());

    struct Row {
        const char* path;
        std::vector<std::string> mustContain;
        // The default lets a row leave this list out.
        std::vector<std::string> mustNotContain = {};
    };
    // The texts of a row are looked up one by one in the log, so they may come from different
    // messages.
    const Row rows[] = {
        {"prefabs/broken", {"prefabs/broken.json", "malformed", "not valid JSON at line 1, column 38"}},
        {"prefabs/usesbroken",
         {"prefabs/usesbroken.json", "object 'holder/slot'", "template 'prefabs/broken' cannot be used",
          "prefabs/broken.json", "line 1, column 38"},
         {"missing"}},
        {"prefabs/unnamed",
         {"prefabs/unnamed.json", "object '(the unnamed root)/children[1] (unnamed)'", "colour"},
         {"'Object"}},
        {"prefabs/unknown",
         {"prefabs/unknown.json", "object 'win/btns/b'", "unknown component type 'NoSuchWidget'"}},
        {"prefabs/nested",
         {"prefabs/nested.json", "object 'holder/slot'", "missing template 'prefabs/gone' (no file ",
          "/prefabs/gone.json)"}},
        {"prefabs/badvalue", {"prefabs/badvalue.json", "object 'p'", "test_Settings", "speed"}},
        {"prefabs/badpath", {"prefabs/badpath.json", "object 'p'", "no/where"}},
        {"prefabs/badkey", {"prefabs/badkey.json", "object 'p/c'", "colour"}},
        {"prefabs/loop", {"prefabs/loop.json", "includes itself"}, {"missing"}},
        {"prefabs/gone", {"prefabs/gone.json", "no such template"}},
    };
    for (const Row& r : rows) {
        // Keeps the messages of one row from satisfying the next.
        log.clear();
        {
            auto allow = log.expectErrors();
            EXPECT_EQ(engine::instantiate(r.path), nullptr) << r.path;
        }
        // Must be an ASSERT, because the failure message below reads element 0.
        ASSERT_FALSE(engine.resources().lastErrors().empty()) << r.path;
        for (const std::string& text : r.mustContain) {
            EXPECT_TRUE(log.contains(text))
                << r.path << " lacks '" << text << "' in: " << engine.resources().lastErrors()[0];
        }
        for (const std::string& text : r.mustNotContain)
            EXPECT_FALSE(log.contains(text)) << r.path << " says '" << text << "'";
    }
    // A refused template leaves no half-built objects in the scene, and none of its components has
    // woken.
    EXPECT_EQ(engine.scene().rootCount(), 0);
    EXPECT_EQ(SettingsProbe::awakes, 0);
}

}  // namespace
