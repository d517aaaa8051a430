/*
 * Checks how a data asset type finds its one object among the JSON files of the scriptObject
 * folder. Two small asset types are registered at namespace scope: one has two matching files, the
 * other none. The fixture writes the files and only then points the asset root at them, so that
 * must be done before Instance() is first called. Whatever object the first call yields is handed
 * out again by later calls, changes included.
 */
#include "records/SingletonScriptObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Paths.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// The type passes itself to its base, which is how Instance() can return a HandOffAsset. A missing
// slot key loads as 0, distinct from the 1 and 2 in the files.
struct HandOffAsset : SingletonScriptObject<HandOffAsset> {
    int slot = 0;
    void load(const engine::json::Json& data) override { slot = data.value("slot", 0); }
};
ZM_REGISTER_DATA_ASSET(HandOffAsset);

struct AbsentAsset : SingletonScriptObject<AbsentAsset> {
    void load(const engine::json::Json&) override {}
};
ZM_REGISTER_DATA_ASSET(AbsentAsset);

class SingletonScriptObjectTest : public testing::Test {
protected:
    void SetUp() override {
        // Tests run in parallel processes: each needs a folder of its own.
        root_ = folder_.path();
        std::filesystem::create_directories(root_ / "scriptObject");
        // Written before a_first, so picking by order of creation would give slot 2, not the
        // expected 1.
        write("b_second.json", R"({"type": "HandOffAsset", "data": {"slot": 2}})");
        write("a_first.json", R"({"type": "HandOffAsset", "data": {"slot": 1}})");
        engine::Paths::setAssetRoot(root_.string());
    }
    void TearDown() override { engine::Paths::reset(); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "scriptObject" / name) << text;
    }

    testing_support::TempFolder folder_;
    std::filesystem::path root_;
    testing_support::LogCapture log_;
    // Refers into log_ and therefore must be declared after it, since members are initialised in
    // order of declaration.
    std::vector<std::string>& logged_ = log_.lines;
};

TEST_F(SingletonScriptObjectTest, TheFirstAssetOfItsTypeAndTheSameObjectEveryTime) {
    HandOffAsset& a = HandOffAsset::Instance();
    EXPECT_EQ(a.slot, 1);
    EXPECT_EQ(a.name(), "a_first");
    a.slot = 6;  // what a load writes before the scene reloads
    EXPECT_EQ(&HandOffAsset::Instance(), &a);
    EXPECT_EQ(HandOffAsset::Instance().slot, 6);
    EXPECT_EQ(HandOffAsset::tryInstance(), &a);
    // The static member named instance stays null even after successful look-ups, so code must go
    // through Instance() or tryInstance().
    EXPECT_EQ(HandOffAsset::instance, nullptr);
    EXPECT_TRUE(logged_.empty());
}

TEST_F(SingletonScriptObjectTest, MissingAssetRaisesItsErrorOrAnswersNull) {
    auto allowed = testing_support::expectErrors();
    try {
        AbsentAsset::Instance();
        FAIL() << "an absent asset was found";
    } catch (const ScriptObjectMissing& e) {
        EXPECT_STREQ(e.what(), "error[file is not exist]");
    }
    EXPECT_EQ(AbsentAsset::tryInstance(), nullptr);
    ASSERT_FALSE(logged_.empty());
    EXPECT_EQ(logged_.back(), "error[file is not exist]");
}

}  // namespace
