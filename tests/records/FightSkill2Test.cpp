#include "records/FightSkill2.h"

#include <gtest/gtest.h>

#include "engine/platform/JsonRecord.h"

namespace {

TEST(FightSkill2, Defaults) {
    const FightSkill2 s;
    EXPECT_TRUE(s.iszhudong);
    EXPECT_EQ(s.chixusi, 8);
    EXPECT_EQ(s.lengquesj, 20);
    EXPECT_EQ(s.shiJiLengQueSj, 20);
    EXPECT_EQ(s.haolan, 30);
    EXPECT_EQ(s.maxjingyan, 200);
    EXPECT_EQ(s.speed, 1);
    EXPECT_EQ(s.value, 0);
    EXPECT_FALSE(s.isLearned);
    EXPECT_FALSE(s.isFightSkill);
    EXPECT_EQ(s.itemType, 0);
    EXPECT_EQ(s.stackLimit, -1);
}

TEST(FightSkill2, CopyRestartsCooldownAndProgress) {
    FightSkill2 src;
    src.itemId = 2004;
    src.itemType = 2;
    src.itemName = "造血术";
    src.pinZhi = 3;
    src.stackLimit = 1;
    src.value = 0.6;
    src.lengquesj = 12;
    src.shiJiLengQueSj = 9;
    src.chixusi = 6;
    src.haolan = 90;
    src.faDongTime = 42;
    src.chuFaTime = 43;
    src.jiaChengShuXing = 7;
    src.currentCount = 5;
    src.isLearned = true;
    src.isFightSkill = true;
    src.maxjingyan = 3000;
    src.currentjingyan = 1200;
    src.speed = 4;

    FightSkill2 c;
    const int serial = c.id0;
    c.copyFightSkill(src);
    EXPECT_EQ(c.id0, serial);
    EXPECT_EQ(c.itemId, 2004);
    EXPECT_EQ(c.itemName, "造血术");
    EXPECT_EQ(c.stackLimit, 1);
    EXPECT_EQ(c.value, 0.6);
    EXPECT_EQ(c.faDongTime, 42);
    EXPECT_EQ(c.chuFaTime, 43);
    EXPECT_EQ(c.jiaChengShuXing, 7);
    EXPECT_EQ(c.haolan, 90);
    EXPECT_EQ(c.maxjingyan, 3000);
    EXPECT_TRUE(c.isFightSkill);
    EXPECT_EQ(c.shiJiLengQueSj, 12);
    EXPECT_EQ(c.currentCount, 0);
    EXPECT_EQ(c.currentjingyan, 0);
    EXPECT_FALSE(c.isLearned);
    EXPECT_EQ(c.speed, 1);
}

TEST(FightSkill2, SavedKeysStartWithTheItemKeys) {
    const auto keys = engine::json::fieldNames<FightSkill2>();
    ASSERT_EQ(keys.size(), 27u);
    EXPECT_EQ(keys[0], "id0");
    EXPECT_EQ(keys[11], "isLocked");
    const std::vector<std::string> own(keys.begin() + 12, keys.end());
    EXPECT_EQ(own, (std::vector<std::string>{"iszhudong", "value", "chixusi", "lengquesj", "shiJiLengQueSj",
                                             "haolan", "faDongTime", "chuFaTime", "jiaChengShuXing",
                                             "currentCount", "isLearned", "isFightSkill", "maxjingyan",
                                             "currentjingyan", "speed"}));
    FightSkill2 s;
    s.value = static_cast<double>(0.05f);
    s.currentjingyan = 33;
    const auto text = engine::json::dump(engine::json::toJson(s));
    EXPECT_NE(text.find("0.05000000074505806"), std::string::npos);
    FightSkill2 back;
    engine::json::fromJson(engine::json::parse(text), back);
    EXPECT_EQ(back.value, s.value);
    EXPECT_EQ(back.currentjingyan, 33);
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
}

}  // namespace
