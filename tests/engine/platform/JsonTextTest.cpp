/*
 * Checks writeText and readText, which turn structs into JSON text and back. The writer is held to
 * the exact bytes that dump gives for toJson, and the reader to restoring the fields apart from
 * instance identities. Bad input goes through errorOf, which turns the refusal into its message so
 * that tables can compare path, reason and place as one string. TextLimits is tested by setting a
 * bound and stepping just past it.
 */
#include "engine/platform/JsonText.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Vector.h"

namespace {

namespace json = engine::json;

// The int8_t base sets the accepted range, -128 to 127, so 128 and -129 in the error table are the
// first values outside it.
enum class Kind : int8_t { A = 1, B = -3 };

struct Leaf {
    int a = 7;
    std::string s;
    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("a", self.a);
        v("s", self.s);
    }
};

struct Tree {
    bool flag = false;
    int64_t big = 1;
    Kind kind = Kind::A;
    float f = 0.05f;
    double d = 0.1;
    // Not empty, so a field left alone by the reader can be told from one it cleared.
    std::string text = "默认";
    std::vector<int> numbers;
    std::vector<Leaf> leaves;
    Leaf leaf;
    json::InstanceRef ref;
    engine::Vec3 pos;
    std::vector<std::string> words;
    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("flag", self.flag);
        v("big", self.big);
        v("kind", self.kind);
        v("f", self.f);
        v("d", self.d);
        v("text", self.text);
        v("numbers", self.numbers);
        v("leaves", self.leaves);
        v("leaf", self.leaf);
        v("ref", self.ref);
        v("pos", self.pos);
        v("words", self.words);
    }
};

Tree filled() {
    Tree t;
    t.flag = true;
    // The magnitude 9223372036854775808 does not fit in int64_t, so a parser that read the digits
    // as a signed number and negated afterwards would fail here.
    t.big = std::numeric_limits<int64_t>::min();
    t.kind = Kind::B;
    t.f = 3.4028235e38f;
    t.d = -1e-300;
    // Mixes characters that JSON must escape with ones it may leave raw, such as \x7f, the slash
    // and the emoji, so the byte comparison shows that both writers choose alike.
    t.text = "控制\x01\x1f\x7f \"引\\号\" \b\f\n\r\t/ 😀";
    t.numbers = {0, -1, 2147483647};
    t.leaves = {Leaf{1, ""}, Leaf{-2, "乙"}};
    t.ref.instanceID = 42;
    t.pos = {1.5f, -0.0f, 1e-45f};
    t.words = {"", "a"};
    return t;
}

TEST(JsonText, WritesTheLibrarysBytesAndReadsThemBack) {
    const Tree t = filled();
    const std::string text = json::writeText(t);
    EXPECT_EQ(text, json::dump(json::toJson(t)));
    EXPECT_EQ(json::writeText(Tree()), json::dump(json::toJson(Tree())));
    EXPECT_EQ(json::writeText(std::vector<int>{}), "[]");
    Tree back;
    json::readText(text, back);
    // Identities are not read back.
    EXPECT_EQ(back.ref.instanceID, 0);
    // With the identity cleared, one comparison of texts covers the remaining fields, including
    // the sign of -0.0, which == would miss.
    Tree same = t;
    same.ref.instanceID = 0;
    EXPECT_EQ(json::writeText(back), json::writeText(same));
    EXPECT_EQ(back.big, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(back.kind, Kind::B);
    EXPECT_EQ(back.text, t.text);
}

// Returns "" when the text is accepted. The message is copied into the string before the exception
// is destroyed.
std::string errorOf(std::string_view text, const json::TextLimits& limits = {}) {
    try {
        Tree t;
        json::readText(text, t, limits);
    } catch (const json::JsonError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonText, RefusesWithPathReasonAndPlace) {
    struct Row {
        const char* text;
        const char* error;
    };
    const Row rows[] = {
        {R"({"kind": 128})", "kind: number out of range at line 1, column 10"},
        {R"({"kind": -129})", "kind: number out of range at line 1, column 10"},
        {R"({"big": 9223372036854775808})", "big: number out of range at line 1, column 9"},
        {R"({"big": -9223372036854775809})", "big: number out of range at line 1, column 9"},
        {R"({"leaves": [{"a": 1}, {"a": "x"}]})",
         "leaves[1].a: expected a whole number at line 1, column 29"},
        {R"({"leaf": {"s": "\u00"}})", "leaf.s: not valid JSON: a malformed \\u escape at line 1, column 21"},
        {R"({"ref": {"instanceID": 1.5}})", "ref.instanceID: expected a whole number at line 1, column 24"},
        {R"({"pos": {"x": 1, "x": 2}})", "pos.x: key repeated at line 1, column 18"},
        {R"({"numbers": [1 2]})", "numbers: expected ',' or ']' at line 1, column 16"},
        {R"({"flag": true} {})", "not valid JSON: text after the end of the record at line 1, column 16"},
        {R"({"flag": true)", "the text ends too early at line 1, column 14"},
        {R"({"flag" true})", "not valid JSON: expected ':' at line 1, column 9"},
        {R"({"extra": [01]})", "not valid JSON: expected ',' or ']' at line 1, column 13"},
        {R"({"extra": [-]})", "not valid JSON: a malformed number at line 1, column 13"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(errorOf(r.text), r.error) << r.text;

    json::TextLimits tight;
    // The outermost object counts as level 1. An object in leaf is level 2 and passes; an object
    // inside the leaves list is level 3 and is refused, and skipped values are counted the same
    // way.
    tight.maxDepth = 2;
    EXPECT_EQ(errorOf(R"({"leaf": {"s": "a"}})", tight), "");
    EXPECT_EQ(errorOf(R"({"leaves": [{}]})", tight), "leaves[0]: nested too deeply at line 1, column 13");
    EXPECT_EQ(errorOf(R"({"x": [[]]})", tight), "nested too deeply at line 1, column 8");
    tight.maxBytes = 5;
    // Trailing blanks count too: two brackets and four spaces make 6 bytes.
    EXPECT_EQ(errorOf("{}    ", tight), "too large: 6 bytes, at most 5");
    json::TextLimits few;
    // Counts the memory of the elements, not their text: three ints fit exactly, and the fourth is
    // refused at its own column, 23.
    few.maxElementBytes = 3 * sizeof(int);
    EXPECT_EQ(errorOf(R"({"numbers": [1, 2, 3]})", few), "");
    EXPECT_EQ(errorOf(R"({"numbers": [1, 2, 3, 4]})", few),
              "numbers: too many list elements at line 1, column 23");
}

TEST(JsonText, KeysInAnyOrderEscapedOrUnknown) {
    Tree t;
    json::readText(
        R"({"words": ["w"], "unknown": {"deep": [true, null, -1e-5, "s"]}, "le\u0061f": {"s": "叶", "a": 3},
                     "flag": true, "pos": {"z": 2}})",
        t);
    EXPECT_EQ(t.words, std::vector<std::string>{"w"});
    EXPECT_EQ(t.leaf.a, 3);
    EXPECT_EQ(t.leaf.s, "叶");
    EXPECT_TRUE(t.flag);
    EXPECT_EQ(t.pos.z, 2.0f);
    EXPECT_EQ(t.text, "默认");
}

}  // namespace
