// Hostile files, one family per row, each refused with its reason and where it stands, the serial
// counters as they were; and the seeded fuzz run over a small complete snapshot.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "support/IsolatedWorld.h"
#include "support/SaveFuzz.h"
#include "support/SaveWorld.h"

namespace {

// The first value of `key` in the text, replaced by `value`.
std::string withValue(std::string text, const std::string& key, const std::string& value) {
    // Relies on the writer's layout of quoted key, colon and one space.
    const size_t at = text.find("\"" + key + "\": ");
    // The returned text is not JSON, so the reader refuses it without the path the row expects. A
    // renamed key thus fails its row instead of testing an unchanged file.
    if (at == std::string::npos)
        return "key not found: " + key;
    // The 4 covers two quotes, the colon and the space: for "level" the value starts 9 characters
    // after the opening quote.
    const size_t start = at + key.size() + 4;
    // The value ends at the first comma or newline, which suits numbers, literals and plain
    // strings. Where an object starts, only the text up to that point is replaced and the rest
    // stays behind, but the reader has already stopped at the wrong type.
    const size_t end = text.find_first_of(",\n", start);
    return text.replace(start, end - start, value);
}

std::string nested(int depth) {
    // Depth 2 gives {"extra": [[]]}. The root object is a level of its own, so kMaxDepth - 1
    // arrays reach the cap exactly.
    return R"({"extra": )" + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + "}";
}

class SaveCodecTest : public ::testing::Test {
protected:
    testing_support::IsolatedWorld world;
    // Declared after `world`, and so written inside it, since members are initialised in order of
    // declaration.
    const std::string base = writeSaveDatas(save_world::snapshot(21, {}));
};

TEST_F(SaveCodecTest, HostileFilesAreRefusedWithTheirReason) {
    struct Row {
        const char* family;
        std::string text;
        // Matched as a part of the reported error. An empty one marks a row that the loop skips.
        std::string error;  // the reason, with its path where it has one
    };
    // withValue changes the first "level" in the text, which belongs to the first member of the
    // first site.
    const std::string firstLevel = "zmList[0].roleList[0].level: ";
    // The number rows sit just outside a limit: 2147483648 is one above the highest int and
    // -2147483649 one below the lowest. 3.5e38 exceeds the largest float, about 3.4e38, and 1e400
    // the largest double. 1e-50 is too small for a float and is refused, not rounded to 0.
    const std::vector<Row> rows = {
        {"not JSON", "hello", "not valid JSON: expected a value at line 1, column 1"},
        {"not JSON: empty", "", "the text ends too early"},
        {"not JSON: bad literal", withValue(base, "isAi", "ture"), "zmList[0].isAi: expected true or false"},
        {"not JSON: garbage after the record", base + "x", "not valid JSON: text after the end"},
        {"not JSON: control character", withValue(base, "zmName", "\"a\tb\""),
         "zmList[0].zmName: not valid JSON: a control"},
        {"not JSON: unknown escape", withValue(base, "zmName", "\"a\\qb\""),
         "zmList[0].zmName: not valid JSON: an unknown escape"},
        {"truncated", base.substr(0, base.size() / 2), "the text ends too early"},
        {"truncated: last brace", base.substr(0, base.size() - 1), "the text ends too early"},
        {"wrong shape: array root", "[]", "expected an object at line 1, column 1"},
        {"wrong shape: list as object", R"({"zmList": {}})", "zmList: expected an array"},
        {"wrong shape: element not a record", R"({"zmList": [1]})", "zmList[0]: expected an object"},
        {"wrong shape: record as number", withValue(base, "myTime", "3"), "myTime: expected an object"},
        {"wrong shape: reference as number", withValue(base, "taskTarget", "0"),
         "zmList[0].roleList[0].roleTask.taskTarget: expected an object"},
        {"wrong type: string in a reference", withValue(base, "instanceID", "\"a\""),
         "zmList[0].roleList[0].roleTask.taskTarget.instanceID: expected a whole number"},
        {"wrong type: string in int", withValue(base, "level", "\"5\""),
         firstLevel + "expected a whole number"},
        {"wrong type: null in int", withValue(base, "idStart", "null"), "idStart: expected a whole number"},
        {"wrong type: number in bool", withValue(base, "isAi", "1"),
         "zmList[0].isAi: expected true or false"},
        {"wrong type: number in string", withValue(base, "zmName", "5"),
         "zmList[0].zmName: expected a string"},
        {"wrong type: bool in real", withValue(base, "faZhanSd", "true"),
         "zmList[0].faZhanSd: expected a number"},
        {"wrong type: list of strings", withValue(base, "zms_xy", "[1]"), "zms_xy[0]: expected a string"},
        {"fraction in int", withValue(base, "level", "5.5"), firstLevel + "expected a whole number"},
        {"exponent in int", withValue(base, "level", "1e2"), firstLevel + "expected a whole number"},
        {"huge number: int", withValue(base, "level", "2147483648"), firstLevel + "number out of range"},
        {"huge number: negative int", withValue(base, "roleIdStart", "-2147483649"),
         "roleIdStart: number out of range"},
        {"huge number: beyond 64 bits", withValue(base, "level", "99999999999999999999999"),
         firstLevel + "number out of range"},
        {"huge number: double", withValue(base, "scaledTime", "1e400"), "scaledTime: number out of range"},
        {"huge number: float", withValue(base, "mapScale", "3.5e38"), "mapScale: number out of range"},
        {"tiny number: float", withValue(base, "mapScale", "1e-50"), "mapScale: number out of range"},
        {"deep nesting", nested(SaveCodec::kMaxDepth + 1), "nested too deeply"},
        {"oversize descriptor", "", ""},  // below, through the descriptor reader
        {"invalid UTF-8", withValue(base, "zmName", "\"\xC3\x28\""), "zmList[0].zmName: not valid UTF-8"},
        {"invalid UTF-8: overlong", withValue(base, "zmName", "\"\xC0\xAF\""),
         "zmList[0].zmName: not valid UTF-8"},
        {"invalid UTF-8: surrogate", withValue(base, "zmName", "\"\xED\xA0\x80\""),
         "zmList[0].zmName: not valid UTF-8"},
        {"invalid UTF-8: in a key", "{\"\xFF\": 1}", "not valid UTF-8"},
        {"invalid UTF-8: lone escaped surrogate", withValue(base, "zmName", "\"\\ud800\""),
         "zmList[0].zmName: not valid JSON: a lone surrogate"},
        {"repeated key", R"({"idStart": 1, "sdId": 1, "idStart": 2})", "idStart: key repeated"},
        {"repeated key: out of order", R"({"sdId": 1, "idStart": 1, "sdId": 2})", "sdId: key repeated"},
    };
    // Reading a save can move the serial counters. A refused file must leave them alone, or the
    // running game would hand out ids from a save it never loaded.
    const SaveSerials::Values before = SaveSerials::read();
    for (const Row& r : rows) {
        if (r.error.empty())
            continue;
        SCOPED_TRACE(r.family);
        const ReadResult<SaveDatas> res = readSaveDatas(r.text);
        EXPECT_FALSE(res);
        EXPECT_NE(res.error.find(r.error), std::string::npos) << res.error;
        EXPECT_NE(res.error.find(" at line "), std::string::npos) << res.error;
        EXPECT_EQ(SaveSerials::read(), before);
    }
    // Just within the caps still reads.
    EXPECT_TRUE(readSaveDatas(nested(SaveCodec::kMaxDepth - 1)));
    // One byte over the cap. The message speaks of the size and not of bad JSON, so the length is
    // checked before parsing.
    const auto big = readCunDangItem(std::string(SaveCodec::kMaxDescriptorBytes + 1, ' '));
    EXPECT_FALSE(big);
    EXPECT_EQ(big.error, "too large: 65537 bytes, at most 65536");
    std::string padded = R"({"saveDataId": 4})";
    // Pads with spaces to exactly the cap, which shows that the limit itself is allowed and that
    // trailing blanks are no garbage.
    padded.resize(SaveCodec::kMaxDescriptorBytes, ' ');
    EXPECT_TRUE(readCunDangItem(padded));
    // Two bytes of text make a whole person: their memory is capped, not only the text's size.
    std::string persons = R"({"zmList": [{"roleList": [{})";
    // Together with the person already in the text this makes one more than fit into
    // kMaxElementBytes, so the list is refused at its last element.
    for (size_t i = 0; i < SaveCodec::kMaxElementBytes / sizeof(MyRole); ++i)
        persons += ",{}";
    const auto many = readSaveDatas(persons + "]}]}");
    // rfind with position 0 looks only at the start, so this means "begins with".
    EXPECT_EQ(many.error.rfind("zmList[0].roleList: too many list elements", 0), 0u) << many.error;
    const auto huge = readSaveDatas(std::string(SaveCodec::kMaxSaveBytes + 1, ' '));
    EXPECT_EQ(huge.error.rfind("too large: ", 0), 0u);
}

TEST_F(SaveCodecTest, ErrorsTellLineAndColumnInCharacters) {
    const auto r = readCunDangItem("{\n  \"shuoMing\": \"青云\",\n  \"saveDataId\": 1.5\n}");
    // Two spaces, the quoted key of 12 characters, the colon and a space take 16 columns, so the
    // value stands at column 17.
    EXPECT_EQ(r.error, "saveDataId: expected a whole number at line 3, column 17");
    const auto bom = readCunDangItem("\xEF\xBB\xBF{\"saveDataId\": x}");
    // The three bytes of the byte order mark count for no column: the brace is column 1 and the x
    // is column 16.
    EXPECT_EQ(bom.error, "saveDataId: not valid JSON: expected a value at line 1, column 16");
}

TEST_F(SaveCodecTest, EdgesOfTheIntegerRange) {
    for (const char* v : {"2147483647", "-2147483648", "0", "-0"}) {
        const auto r = readSaveDatas(withValue(base, "roleIdStart", v));
        ASSERT_TRUE(r) << v << ": " << r.error;
        // The value must come back digit for digit, except that an int has no negative zero, so
        // "-0" reads as 0.
        EXPECT_EQ(std::to_string(r.value->roleIdStart), std::string(v) == "-0" ? "0" : v);
    }
}

// Three runs of a thousand mutations each, with seeds of their own, so that the test programs
// can run them side by side.
class SaveFuzzTest : public ::testing::TestWithParam<uint64_t> {
protected:
    testing_support::IsolatedWorld world;
};

TEST_P(SaveFuzzTest, SeededMutationsNeverCrashAndChangeNothing) {
    // Every kind of site, point and record, each once or twice.
    const std::string small = writeSaveDatas(save_world::snapshot(22, {2, 1, false, 1}));
    const auto t0 = std::chrono::steady_clock::now();
    const save_fuzz::Outcome o = save_fuzz::run(small, GetParam(), 1000, 10);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Faults are collected during the run and added as non-fatal failures, so one run shows all of
    // them and the counts are still checked.
    for (const std::string& f : o.faults)
        ADD_FAILURE() << f;
    // Both roads are taken often enough to mean something.
    EXPECT_GT(o.accepted, 30);
    // Guards the test itself: if nearly all mutations were refused, or nearly all accepted, one of
    // the two paths would go almost untested.
    EXPECT_GT(o.refused, 300);
    EXPECT_GT(o.rewritten, 3);
    // The seed is cast because %llu needs unsigned long long, which uint64_t is not on each
    // platform.
    std::printf("fuzz seed %llu: %d accepted (%d written again), %d refused, %.1f s, %zu bytes a file\n",
                static_cast<unsigned long long>(GetParam()), o.accepted, o.rewritten, o.refused, s,
                small.size());
}

// Each seed becomes a test with its own name, so a failing one can be run again alone.
INSTANTIATE_TEST_SUITE_P(Seeds, SaveFuzzTest, ::testing::Values(19u, 20u, 21u));

}  // namespace
