/*
 * Checks that the one list in fields() serves both for reading a component's settings from JSON
 * and for copying the component with instantiate(). Extra arguments on an entry change how it is
 * treated: a range check, words for values, a reference that may point at a template, or state
 * that is copied but cannot be set in a file. Handles into the copied tree move to the copy and
 * others stay, except that debug builds clear those still pointing into a template. load() wraps a
 * component's JSON in a small tree, so the tests work on its child "y" and refer to the siblings
 * "z" and "w".
 */
#include <gtest/gtest.h>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "tests/engine/EngineTestSupport.h"

using engine::Object;
using engine::ObjectHandle;

namespace {

// Maps the words allowed in a file to the stored bool. The error for any other word lists them in
// this order: "on, off".
constexpr std::pair<const char*, bool> kSwitchNames[] = {{"on", true}, {"off", false}};

class FieldsProbe : public engine::Component {
public:
    // These initial values are what a component keeps when its file leaves the key out.
    float speed = 1.0f;
    std::string label;
    int level = 0;
    bool lit = false;
    engine::Vec2 size;
    ObjectHandle inner;
    ObjectHandle outer;
    engine::Ref<FieldsProbe> peer;
    ObjectHandle prefab;
    std::vector<ObjectHandle> parts;
    int copies = 0;
    // Not in the list: neither read nor copied.
    int scratch = 0;

    // Self is deduced, so the same list can visit a const probe as well as one being written to.
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("speed", self.speed);
        v("label", self.label);
        // Both ends are allowed: 9 is accepted, while 10 and -1 are refused with the text given
        // here.
        v("level", self.level, engine::checked([](int n) { return n >= 0 && n <= 9; }, "must be 0 to 9"));
        v("lit", self.lit, engine::choice(kSwitchNames));
        v("size", self.size);
        v("inner", self.inner);
        v("outer", self.outer);
        v("peer", self.peer);
        // Marks a handle that may go on pointing at a template in a copy, such as a prefab to
        // instantiate later.
        v("prefab", self.prefab, engine::templateRef);
        // State entries take part in copying only. A "parts" key in a file is refused as unknown,
        // just like a misspelt one.
        v("parts", self.parts, engine::state);
        v("copies", self.copies, engine::state);
    }
};
ZM_REGISTER_COMPONENT_AS(FieldsProbe, "test_Fields");

class ComponentFieldsTest : public engine_test::EngineTest {
protected:
    engine_test::TempFolder folder;
    void SetUp() override { engine::Paths::setAssetRoot(folder.path()); }

    // A template "x" whose child "y" carries `component`.
    const Object* load(const std::string& name, const std::string& component) {
        // "z" has a bare test_Fields, so it can be the target of a "peer", while "w" has no
        // component and can only be the target of a plain handle. Callers use a new name each
        // time, because loaded templates are cached by path.
        folder.write("prefabs/" + name + ".json",
                     R"({"name": "x", "children": [{"name": "y", "components": [)" + component +
                         R"(]}, {"name": "z", "components": [{"type": "test_Fields"}]}, {"name": "w"}]})");
        return engine.resources().loadTemplate("prefabs/" + name);
    }
};

TEST_F(ComponentFieldsTest, SettingsAreReadThroughTheList) {
    // Paths start at the root of the file, not at "y": "w" and "z" are siblings of "y", and "." is
    // "x" itself. "_note" is not in the list and is still accepted, unlike the unknown key "sped"
    // in the next test.
    const Object* t = load("good", R"({"type": "test_Fields", "speed": 2.5, "label": "甲", "level": 9,
        "lit": "on", "size": {"x": 3, "y": 4}, "inner": "w", "peer": "z", "prefab": ".", "_note": "skipped"})");
    ASSERT_NE(t, nullptr);
    const auto* p = t->find("y")->getComponent<FieldsProbe>();
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->label, "甲");
    EXPECT_EQ(p->level, 9);
    EXPECT_TRUE(p->lit);
    EXPECT_EQ(p->size, (engine::Vec2{3, 4}));
    EXPECT_EQ(p->inner.get(), t->find("w"));
    EXPECT_EQ(p->peer.get(), t->find("z")->getComponent<FieldsProbe>());
    EXPECT_EQ(p->prefab.get(), t);
    // Keys left out keep the constructor's values.
    const auto* z = t->find("z")->getComponent<FieldsProbe>();
    EXPECT_FLOAT_EQ(z->speed, 1.0f);
    // An ObjectHandle that was never set tests as false.
    EXPECT_FALSE(z->inner);
}

TEST_F(ComponentFieldsTest, BadEntriesAreRefusedNamingFileObjectComponentAndKey) {
    struct Case {
        const char* component;
        const char* expected;
    };
    // Each text is the end of a message, from just after the component name. The last row uses
    // another component, one without any settings, hence "known: none".
    const Case cases[] = {
        {R"({"type": "test_Fields", "sped": 2})", "unknown key 'sped' (known: speed, label, level, lit"},
        {R"({"type": "test_Fields", "parts": []})", "unknown key 'parts'"},  // state, not a setting
        {R"({"type": "test_Fields", "speed": "fast"})", "speed"},
        {R"({"type": "test_Fields", "level": 10})", "'level' must be 0 to 9"},
        {R"({"type": "test_Fields", "level": -1})", "'level' must be 0 to 9"},
        {R"({"type": "test_Fields", "lit": "dim"})", "'lit': 'dim' is not one of on, off"},
        {R"({"type": "test_Fields", "size": [1]})", "'size': expected [x, y]"},
        {R"({"type": "test_Fields", "inner": "nowhere"})", "'inner': no object at path 'nowhere'"},
        {R"({"type": "test_Fields", "peer": "w"})", "'peer': object 'w' has no component"},
        {R"({"type": "RectMask", "scale": 2})", "unknown key 'scale' (known: none)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Gives bad0 to bad9, so each case is loaded from a file of its own.
        const std::string name = "bad" + std::to_string(n++);
        log.clear();
        {
            auto allow = log.expectErrors();
            EXPECT_EQ(load(name, c.component), nullptr) << c.component;
        }
        const std::string type =
            std::string(c.component).find("RectMask") != std::string::npos ? "RectMask" : "test_Fields";
        // Checks the whole prefix as one string. For the fourth case it is "prefabs/bad3.json:
        // object 'x/y': component 'test_Fields': 'level' must be 0 to 9".
        EXPECT_TRUE(
            log.contains("prefabs/" + name + ".json: object 'x/y': component '" + type + "': " + c.expected))
            << c.component << "\n"
            << (log.lines().empty() ? "" : log.lines().front());
    }
}

TEST_F(ComponentFieldsTest, ACopyTakesTheListedFieldsWithHandlesIntoItsOwnTreeRemapped) {
    Object* outside = engine::createObject("outside");
    Object* root = engine::createObject("root");
    Object* child = engine::createObject("child", root);
    auto* p = root->addComponent<FieldsProbe>();
    auto* cp = child->addComponent<FieldsProbe>();
    p->speed = 7.0f;
    p->label = "乙";
    // "inner" points into the tree that is copied and "outer" out of it; "parts" mixes the two, so
    // a list has to be treated element by element.
    p->inner = child->handle();
    p->outer = outside->handle();
    p->peer = cp;
    p->parts = {child->handle(), outside->handle()};
    p->copies = 3;
    p->scratch = 5;
    // The enabled flag is not in fields() but has to be carried over as well.
    p->setEnabled(false);

    Object* copy = engine::instantiate(*root);
    ASSERT_NE(copy, nullptr);
    const Object* copyChild = copy->find("child");
    const auto* q = copy->getComponent<FieldsProbe>();
    EXPECT_FLOAT_EQ(q->speed, 7.0f);
    EXPECT_EQ(q->label, "乙");
    EXPECT_EQ(q->inner.get(), copyChild);
    EXPECT_EQ(q->outer.get(), outside);
    EXPECT_EQ(q->peer.get(), copyChild->getComponent<FieldsProbe>());
    // The first element now names the copy's child, the second still the outside object, and their
    // order is kept.
    EXPECT_EQ(q->parts, (std::vector<ObjectHandle>{copyChild->handle(), outside->handle()}));
    EXPECT_EQ(q->copies, 3);
    // Not listed, so the copy has the initial 0 and not the original's 5.
    EXPECT_EQ(q->scratch, 0);
    EXPECT_FALSE(q->enabled());
    // The original is untouched.
    EXPECT_EQ(p->inner.get(), child);
    EXPECT_EQ(p->peer.get(), cp);
}

TEST_F(ComponentFieldsTest, ATemplateCopiedPointsIntoTheCopyNotTheTemplate) {
    const Object* t = load("tpl", R"({"type": "test_Fields", "inner": "w", "peer": "z", "prefab": "."})");
    ASSERT_NE(t, nullptr);
    // The whole template is copied here, so its inner handles all have a counterpart in the copy
    // and no error is expected.
    Object* copy = engine::instantiate(*t);
    ASSERT_NE(copy, nullptr);
    const auto* q = copy->find("y")->getComponent<FieldsProbe>();
    EXPECT_EQ(q->inner.get(), copy->find("w"));
    EXPECT_EQ(q->peer.get(), copy->find("z")->getComponent<FieldsProbe>());
    // A handle to the copied root is remapped even when marked as a template reference.
    EXPECT_EQ(q->prefab.get(), copy);
}

TEST_F(ComponentFieldsTest, InDebugBuildsAHandleStillPointingIntoATemplateIsNamedAndCleared) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check runs in debug builds";
#else
    const Object* t = load("prefab", R"({"type": "test_Fields", "inner": "w", "outer": "z", "peer": "z",
        "prefab": "."})");
    ASSERT_NE(t, nullptr);
    // A template reference may point at a template: the prefab that code instantiates.
    Object* holder = engine::createObject("holder");
    // The handle leads out of the copied object into a template, which would be an error for an
    // unmarked field.
    holder->addComponent<FieldsProbe>()->prefab = t->handle();
    Object* heldCopy = engine::instantiate(*holder);
    ASSERT_NE(heldCopy, nullptr);
    EXPECT_EQ(heldCopy->getComponent<FieldsProbe>()->prefab.get(), t);

    // A copy of a part of the template: its handles out of the part into the rest of the template
    // are refused (handles inside a copy are remapped, as above).
    log.clear();
    Object* copy = nullptr;
    {
        auto allow = log.expectErrors();
        // Copies only "y". Its siblings "w" and "z" are not part of the copy, so "inner", "outer"
        // and "peer" have nothing to move to and still lead into the template.
        copy = engine::instantiate(*t->find("y"));
    }
    ASSERT_NE(copy, nullptr);
    const auto* q = copy->getComponent<FieldsProbe>();
    for (const char* field : {"inner", "outer", "peer"}) {
        // Wraps the name in a std::string so that the text is compared and not the pointers.
        // "inner" was set to "w", the other two to "z".
        const std::string where = field == std::string("inner") ? "x/w" : "x/z";
        EXPECT_TRUE(log.contains("copy of 'x/y': component 'test_Fields' on 'y': field '" +
                                 std::string(field) + "' points into the template at '" + where +
                                 "'; the copy's field is cleared"))
            << field;
    }
    EXPECT_FALSE(q->inner);
    EXPECT_FALSE(q->outer);
    EXPECT_FALSE(q->peer);
    // "prefab" points at the template's root, which is outside the copied part too, but its
    // templateRef mark exempts it.
    EXPECT_EQ(q->prefab.get(), t) << "a template reference stays";

    // Handles of a copied object that point into a template, plain or in a state list.
    struct Case {
        // A plain function pointer, which a lambda converts to only if it captures nothing; that
        // is why the template is passed in as an argument.
        void (*point)(FieldsProbe&, const Object&);
        const char* expected;
    };
    const Case cases[] = {
        {[](FieldsProbe& f, const Object& tpl) { f.outer = tpl.find("w")->handle(); },
         "field 'outer' points into the template at 'x/w'"},
        {[](FieldsProbe& f, const Object& tpl) { f.peer = tpl.find("z")->getComponent<FieldsProbe>(); },
         "field 'peer' points into the template at 'x/z'"},
        {[](FieldsProbe& f, const Object& tpl) { f.parts = {tpl.handle()}; },
         "field 'parts' points into the template at 'x'"},
    };
    for (const Case& c : cases) {
        // Built by code and not loaded from a file, so the check has to cover live objects whose
        // fields were set at run time.
        Object* o = engine::createObject("bound");
        c.point(*o->addComponent<FieldsProbe>(), *t);
        log.clear();
        Object* bound = nullptr;
        {
            auto allow = log.expectErrors();
            bound = engine::instantiate(*o);
        }
        ASSERT_NE(bound, nullptr) << c.expected;
        const auto* f = bound->getComponent<FieldsProbe>();
        EXPECT_FALSE(f->outer || f->peer) << c.expected;
        // Each entry that is left in the list must be cleared, so no handle into the template gets
        // through as part of a list.
        for (const ObjectHandle& h : f->parts)
            EXPECT_FALSE(h) << c.expected;
        EXPECT_TRUE(
            log.contains("copy of 'bound': component 'test_Fields' on 'bound': " + std::string(c.expected)))
            << c.expected;
    }
#endif
}

}  // namespace
