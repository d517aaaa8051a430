/*
 * Writes small JSON files into a temporary asset root and checks what engine::DataAssets builds
 * from them. The name a class is registered under is the one a file's "type" key has to carry, and
 * the "data" object goes to that class's load(). Paths and the asset store are reached through
 * static calls, so the fixture points them at its own folder before a test and puts them back
 * afterwards. The tests then cover order, object identity, bad files and a change of root.
 */
#include <gtest/gtest.h>

#include "engine/assets/DataAsset.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

class HandOff : public engine::DataAsset {
public:
    bool isLoad = false;
    std::string loadDataPath;
    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        // The string is the JSON key. The bad-file test relies on it, since the error for a wrong
        // value has to contain "isLoad".
        v("isLoad", self.isLoad);
        v("loadDataPath", self.loadDataPath);
    }
    // fromJson gets the object itself and fills it through jsonFields, so a field missing from
    // that list would keep its default whatever the file says.
    void load(const engine::json::Json& data) override { engine::json::fromJson(data, *this); }
};
ZM_REGISTER_DATA_ASSET_AS(HandOff, "test_HandOff");

// Registered like HandOff, but no test writes a file of this type, so a lookup for it has to come
// back empty.
class Unused : public engine::DataAsset {
public:
    void load(const engine::json::Json&) override {}
};
ZM_REGISTER_DATA_ASSET_AS(Unused, "test_Unused");

class DataAssetTest : public ::testing::Test {
protected:
    // The folder member is built before this body runs, so its path already exists here. Clearing
    // first drops assets that an earlier test loaded.
    DataAssetTest() {
        engine::DataAssets::clear();
        engine::Paths::setAssetRoot(folder.path());
    }
    // Members are destroyed after this body, so the root stops pointing at the folder before the
    // folder object goes.
    ~DataAssetTest() override {
        engine::Paths::reset();
        engine::DataAssets::clear();
    }
    engine_test::LogWatch log;
    engine_test::TempFolder folder;
};

TEST_F(DataAssetTest, AssetsOfATypeComeInFileNameOrderAndStayTheSameObjects) {
    // Written before a.json on purpose: the expected order a, b then cannot come from the order of
    // writing.
    folder.write("scriptObject/b.json",
                 R"({"type": "test_HandOff", "name": "second", "data": {"loadDataPath": "/b"}})");
    folder.write("scriptObject/a.json",
                 R"({"type": "test_HandOff", "data": {"isLoad": true, "loadDataPath": "/a"}})");
    // A type that is not HandOff's leaves the file out of the result, and the .txt file is left
    // out as well, so two of four files count.
    folder.write("scriptObject/c.json", R"({"type": "SomethingElse", "data": {}})");
    folder.write("scriptObject/notes.txt", "not an asset");
    auto all = engine::DataAssets::loadAll<HandOff>();
    ASSERT_EQ(all.size(), 2u);
    // a.json has no "name" key, so the name falls back to the file name without its extension;
    // b.json gives "second" itself.
    EXPECT_EQ(all[0]->name(), "a");
    EXPECT_EQ(all[0]->file(), "scriptObject/a.json");
    EXPECT_TRUE(all[0]->isLoad);
    EXPECT_EQ(all[1]->name(), "second");
    EXPECT_EQ(all[1]->loadDataPath, "/b");

    HandOff* first = engine::DataAssets::first<HandOff>();
    ASSERT_EQ(first, all[0]);
    // Writing through one pointer and reading through a fresh lookup shows that lookups return the
    // same object and do not load the file again. The last check compares pointers, not contents.
    first->isLoad = false;
    first->loadDataPath = "written";
    EXPECT_EQ(engine::DataAssets::first<HandOff>()->loadDataPath, "written");
    EXPECT_EQ(engine::DataAssets::loadAll<HandOff>(), all);
}

TEST_F(DataAssetTest, NoAssetOfTheTypeGivesNull) {
    folder.write("scriptObject/a.json", R"({"type": "test_HandOff"})");
    EXPECT_EQ(engine::DataAssets::first<Unused>(), nullptr);
    EXPECT_TRUE(engine::DataAssets::loadAll<Unused>().empty());
    EXPECT_NE(engine::DataAssets::first<HandOff>(), nullptr);  // "data" may be left out
}

TEST_F(DataAssetTest, BadFilesAreErrorsNamingTheFileAndAreSkipped) {
    // Three different failures: a number where a bool belongs, JSON cut off after "data", and no
    // "type" at all. The good file sorts last, so it is found only if the scan goes on after each
    // error.
    folder.write("scriptObject/1.json", R"({"type": "test_HandOff", "data": {"isLoad": 3}})");
    folder.write("scriptObject/2.json", R"({"type": "test_HandOff", "data": )");
    folder.write("scriptObject/3.json", R"({"data": {}})");
    folder.write("scriptObject/4.json", R"({"type": "test_HandOff", "data": {"loadDataPath": "ok"}})");
    // Declared outside the block so that the result outlives the guard, which permits errors only
    // until the block ends.
    std::vector<HandOff*> all;
    {
        auto allow = log.expectErrors();
        all = engine::DataAssets::loadAll<HandOff>();
    }
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->loadDataPath, "ok");
    EXPECT_TRUE(log.contains("scriptObject/1.json"));
    EXPECT_TRUE(log.contains("isLoad"));
    EXPECT_TRUE(log.contains("scriptObject/2.json"));
    EXPECT_TRUE(log.contains("scriptObject/3.json"));
}

TEST_F(DataAssetTest, AnotherAssetRootStartsAfresh) {
    folder.write("scriptObject/a.json", R"({"type": "test_HandOff", "data": {"loadDataPath": "one"}})");
    EXPECT_EQ(engine::DataAssets::first<HandOff>()->loadDataPath, "one");
    engine_test::TempFolder other;
    other.write("scriptObject/a.json", R"({"type": "test_HandOff", "data": {"loadDataPath": "two"}})");
    // Both roots hold the same relative path and type, and clear() is not called, so "two" can
    // appear only if changing the root also drops the cached "one".
    engine::Paths::setAssetRoot(other.path());
    EXPECT_EQ(engine::DataAssets::first<HandOff>()->loadDataPath, "two");
}

}  // namespace
