/*
 * Checks the conversion of structs to JSON values and text and back, driven by the jsonFields
 * function of each struct. That function hands the fields with their keys to a visitor, so one
 * list serves writing, reading and naming the fields. The tests take Outer through toJson, dump,
 * parse and fromJson, then compare keys, values or bits. Refusals arrive as JsonError and are
 * checked by field path or message.
 */
#include "engine/platform/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Vector.h"

namespace {

using engine::json::Json;

struct Inner {
    // Not zero, so a reader that cleared absent fields instead of keeping their defaults would be
    // noticed.
    int a = 7;
    std::string s;
    // Self is deduced with its constness, so the same list can serve a const record being written
    // and a mutable one being read.
    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("a", self.a);
        v("s", self.s);
    }
};

struct Outer {
    // Placed before alpha so that declaration order differs from alphabetical order; a sorting
    // JSON object would fail the key test.
    int zeta = 1;
    double alpha = 0.05f;  // a single-precision constant widened to double
    float f = 0.05f;
    int64_t big = 1;
    bool flag = false;
    Inner inner;
    std::vector<Inner> list;
    engine::json::InstanceRef ref;
    engine::Vec3 pos;
    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("zeta", self.zeta);
        v("alpha", self.alpha);
        v("f", self.f);
        v("big", self.big);
        v("flag", self.flag);
        v("inner", self.inner);
        v("list", self.list);
        v("ref", self.ref);
        v("pos", self.pos);
    }
};

// Compares representations rather than values: == would accept 0.0 for -0.0, and this does not.
template <class T>
bool bitEqual(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(JsonRecord, KeysInDeclarationOrderAndNoNull) {
    Outer o;
    const std::string text = engine::json::dump(engine::json::toJson(o));
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    Json j = engine::json::toJson(o);
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items())
        keys.push_back(k);
    EXPECT_EQ(keys, engine::json::fieldNames<Outer>());
    EXPECT_EQ(keys.front(), "zeta");
    EXPECT_TRUE(j["inner"].is_object());
    EXPECT_TRUE(j["list"].is_array());
    EXPECT_EQ(j["ref"].dump(), R"({"instanceID":0})");
}

TEST(JsonRecord, FloatsShortestSingleDoublesRoundTrip) {
    Outer o;
    o.alpha = 0.05f;
    o.f = 0.05f;
    const std::string text = engine::json::dump(engine::json::toJson(o));
    EXPECT_NE(text.find("\"alpha\": 0.05000000074505806"), std::string::npos) << text;
    EXPECT_NE(text.find("\"f\": 0.05"), std::string::npos) << text;
    // The search above would also match 0.0500000007, so this one rules out the widened digits and
    // leaves the shortest form.
    EXPECT_EQ(text.find("\"f\": 0.0500"), std::string::npos) << text;

    // The two arrays are walked with one index and must stay equally long. They hold the edges:
    // negative zero, the smallest subnormals (5e-324 and 1.4e-45f) and the largest float. 16777217
    // is 2^24 + 1, which a float cannot hold, so that literal is already rounded before the trip.
    const double doubles[] = {0.1, 1e-300, 123456789.123456789, -0.0, 5e-324, 0.05000000074505806};
    const float floats[] = {0.1f, 1e-38f, 3.4028235e38f, 1.17549435e-38f, 1.4e-45f, 16777217.0f};
    for (size_t i = 0; i < std::size(doubles); ++i) {
        Outer in;
        in.alpha = doubles[i];
        in.f = floats[i];
        // 9007199254740992, far more than 32 bits can hold, so a narrowing on the way would show.
        in.big = int64_t{1} << 53;
        Outer out;
        engine::json::fromJson(engine::json::parse(engine::json::dump(engine::json::toJson(in))), out);
        EXPECT_TRUE(bitEqual(in.alpha, out.alpha)) << doubles[i];
        EXPECT_TRUE(bitEqual(in.f, out.f)) << floats[i];
        EXPECT_EQ(in.big, out.big);
    }
}

TEST(JsonRecord, NonFiniteRefused) {
    Outer o;
    // JSON has no notation for infinity or NaN, so toJson throws instead of producing a value.
    o.alpha = std::numeric_limits<double>::infinity();
    EXPECT_THROW(engine::json::toJson(o), engine::json::JsonError);
    // Finite again, so the second throw can only come from f.
    o.alpha = 0;
    o.f = std::nanf("");
    EXPECT_THROW(engine::json::toJson(o), engine::json::JsonError);
}

TEST(JsonRecord, ReadingKeepsDefaultsIgnoresUnknownRefusesBadTypes) {
    Outer out;
    // Neither the default 1 nor present in the text: a missing key leaves the field as the caller
    // set it.
    out.zeta = 42;
    engine::json::fromJson(Json::parse(R"({"unknown": 1, "inner": {"s": "宗"}, "list": [{}, {"a": 3}]})"),
                           out);
    EXPECT_EQ(out.zeta, 42);
    EXPECT_EQ(out.inner.a, 7);
    EXPECT_EQ(out.inner.s, "宗");
    ASSERT_EQ(out.list.size(), 2u);
    // New list elements start from Inner's own defaults, so {} yields 7.
    EXPECT_EQ(out.list[0].a, 7);
    EXPECT_EQ(out.list[1].a, 3);

    // No value is coerced: 3000000000 is above the int limit 2147483647, 1.5 is not whole, 1 is
    // not a bool and 1e300 exceeds float. The path names the innermost field, with list indices
    // counted from 0.
    struct Case {
        const char* text;
        const char* path;
    } cases[] = {
        {R"({"zeta": "1"})", "zeta"},  {R"({"zeta": 3000000000})", "zeta"},
        {R"({"zeta": 1.5})", "zeta"},  {R"({"flag": 1})", "flag"},
        {R"({"f": 1e300})", "f"},      {R"({"list": [{}, {"a": "x"}]})", "list[1].a"},
        {R"({"inner": []})", "inner"},
    };
    for (const auto& c : cases) {
        Outer o;
        try {
            engine::json::fromJson(Json::parse(c.text), o);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::json::JsonError& e) {
            EXPECT_EQ(e.path(), c.path) << c.text;
        }
    }
}

TEST(JsonRecord, ParseSkipsBomAndNamesSourceOnError) {
    EXPECT_TRUE(engine::json::parse("\xEF\xBB\xBF{\"a\":1}").is_object());
    try {
        engine::json::parse("{\"a\":", "slot.json");
        ADD_FAILURE();
    } catch (const engine::json::JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("slot.json"), std::string::npos);
    }
}

// A syntax error is placed by line and column (characters, as an editor counts them), not by byte.
TEST(JsonRecord, ParseErrorsGiveLineAndColumn) {
    struct Case {
        std::string text;
        const char* where;
    };
    // In the third row x is the 14th character but the 23rd byte would not be far off: four
    // Chinese characters take three bytes each, so counting bytes would give 22.
    const Case cases[] = {
        {"{\"a\": }", "line 1, column 7:"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7:"},
        {"{\"名字\": \"宗门\", x}", "line 1, column 14:"},  // a Chinese character is one column
        {"\xEF\xBB\xBF{\"a\": }", "line 1, column 7:"},     // the byte-order mark is no column
        {"{\"a\": 1", "line 1, column 8:"},                 // just after the end of the text
    };
    for (const Case& c : cases) {
        try {
            engine::json::parse(c.text, "f.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::json::JsonError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string("f.json: not valid JSON at ") + c.where), std::string::npos)
                << what;
            EXPECT_EQ(what.find("byte"), std::string::npos) << what;
        }
    }
}

}  // namespace
