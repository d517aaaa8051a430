#include "records/ZiYuan.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/JsonRecord.h"
#include "support/IsolatedWorld.h"

namespace {

TEST(ZiYuan, ConstructionTakesTheNextSerialAndTheRegrowthDefaults) {
    testing_support::IsolatedWorld world;
    ZiYuan a;
    ZiYuan b;
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(b.id, 2);
    EXPECT_EQ(ZiYuan::idStart, 2);
    EXPECT_EQ(a.ziYuanMax, 1000);
    EXPECT_EQ(a.zaiShengSd, 0.0010000000474974513);
    EXPECT_EQ(a.zaiShengJianGe, 10);
    ZiYuan::idStart = std::numeric_limits<int>::max();
    EXPECT_EQ(ZiYuan().id, 1) << "the counter starts again rather than overflow";
}

TEST(ZiYuan, KindLabels) {
    const char* const labels[] = {"", "战力品", "灵泉", "药园", "矿脉", "灵石脉", ""};
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(ZiYuan::getName(k), labels[k]) << k;
    EXPECT_EQ(ZiYuan::getName(-1), "");
}

TEST(ZiYuan, RoundTripKeepsEveryFieldInDeclarationOrder) {
    testing_support::IsolatedWorld world;
    ZiYuan z;
    z.pos = {12.5, -3};
    z.xyInMap = "3--4";
    z.type = ZiYuan::kZhanLiPin;
    z.zhanLiPinIsAbled = true;
    z.ziYuanCount = 77;
    z.lingShiCount = 900;
    MyWuQi w;
    w.itemType = MyItem::kWeapon;
    z.wuQis.push_back(w);
    const auto j = engine::json::toJson(z);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    const std::vector<std::string> expected = {"pos",
                                               "xyInMap",
                                               "id",
                                               "type",
                                               "zhanLiPinIsAbled",
                                               "name",
                                               "shuoMing",
                                               "ziYuanMax",
                                               "ziYuanCount",
                                               "isZaiSheng",
                                               "zaiShengSd",
                                               "zaiShengJianGe",
                                               "lastZaiShengTime",
                                               "tanSuoDu",
                                               "roles",
                                               "lingShiCount",
                                               "items",
                                               "wuQis",
                                               "danYaos",
                                               "fightSkill2s"};
    EXPECT_EQ(keys, expected);
    ZiYuan back;
    engine::json::fromJson(engine::json::parse(engine::json::dump(j)), back);
    EXPECT_EQ(engine::json::toJson(back), j);
}

TEST(ZiYuan, AddToListIgnoresAMissingRecord) {
    testing_support::IsolatedWorld world;
    ZiYuan::addToList(RecordRef<ZiYuan>());
    EXPECT_TRUE(ZiYuan::zyList.empty());
    ZiYuan::addToList(RecordRef<ZiYuan>::make());
    EXPECT_EQ(ZiYuan::zyList.size(), 1u);
}

}  // namespace
