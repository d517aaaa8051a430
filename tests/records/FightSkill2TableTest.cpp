// The 42 rows of the combat-skill table, field by field, and the row constructor.
#include <gtest/gtest.h>

#include <set>

#include "records/FightSkill2.h"

namespace {

// One expected row in the order of the literals below. Text is the raw row text, with "()" still
// in it where a number belongs, and value is the unscaled base. A literal such as 0.2f widens to
// double on its way in, so it equals what the table holds and differs from a plain 0.2.
struct Row {
    int id;
    const char* name;
    const char* text;
    double value, cooldown, duration;
    bool active;
    int price, quality;
    bool combat;
};

// Fractional values are single-precision constants held in doubles.
const Row kRows[] = {
    {2001, "强击", "对单个敌方造成伤害，伤害值为自身伤害的()%", 2, 8, 0, true, 500, 1, true},
    {2002, "狂怒", "每次攻击时，增加()点怒气", 1, 10000, 10000, false, 500, 1, true},
    {2003, "回春术", "立即回复自身一些血量，回复量为自身伤害的()%", 1, 12, 0, true, 800, 1, true},
    {2004, "造血术", "每秒回复自身些许血量，回复量为自身伤害的()%，持续6秒", 0.2f, 12, 6, true, 800, 1, true},
    {2005, "星陨术", "对单个敌方造成()点伤害，同时有20%的概率使之眩晕1秒", 80, 10, 0, true, 800, 1, true},
    {2006, "蛊毒术", "使单个敌方中毒，每回合流失()点体力，持续6秒", 15, 12, 6, true, 800, 1, true},
    {2007, "虚弱", "降低单个敌方()%的伤害,持续4秒", 0.1f, 12, 4, true, 1000, 1, true},
    {2008, "缓速", "降低单个敌方()%的闪避,持续4秒", 0.1f, 12, 4, true, 1000, 1, true},
    {2009, "沉重", "降低单个敌方()%的攻速,持续4秒", 0.1f, 12, 4, true, 1000, 1, true},
    {2010, "弱点", "敌方受到伤害时，伤害提高()%,持续4秒", 0.1f, 12, 4, true, 1000, 1, true},
    {2011, "嘲讽", "嘲讽附近的敌人攻击自己，持续()秒", 2, 12, 2, true, 1000, 1, true},
    {2012, "沉默", "沉默单个敌人，使其不能释放技能，持续()秒", 1, 12, 1, true, 1000, 1, true},
    {2013, "召唤术", "召唤一个随从协助自己作战", 0.1f, 30, 0, true, 1200, 1, true},
    {2014, "屠龙阵", "给附近的友军增加()%的伤害", 0.03f, 30, 15, true, 1500, 1, true},
    {2015, "幻影阵", "给附近的友军增加()%的闪避", 0.03f, 30, 15, true, 1500, 1, true},
    {2016, "疾风阵", "给附近的友军增加()%的攻速", 0.03f, 30, 15, true, 1500, 1, true},
    {2017, "聚灵阵", "每秒回复附近友军()点灵力", 10, 30, 15, true, 1500, 1, true},
    {2018, "归元阵", "每秒回复附近友军()点血量", 15, 30, 15, true, 1500, 1, true},
    {2019, "四方剑阵", "召唤一个剑阵，每隔一秒召唤1把剑，随机对一名阵法范围内的敌人造成()%点伤害", 0.5f, 30,
     15, true, 1500, 1, true},
    {2020, "赤火阵", "召唤一个火阵，每秒对阵法范围内的敌人造成()点伤害", 15, 30, 15, true, 1500, 1, true},
    {2021, "玄冰阵", "召唤一个冰阵，阵法范围内的敌人每秒有()%的概率被冰冻一次,冰冻时间持续1秒", 0.05f, 30, 15,
     true, 1500, 1, true},
    {2022, "青蛇阵", "召唤一个毒阵，阵法范围内的敌人每秒流失当前体力的()%血量", 0.005f, 30, 15, true, 1500, 1,
     true},
    {2023, "连火术", "短时间内释放24颗火焰弹追踪并攻击敌人，每颗火焰弹造成()点伤害", 25, 20, 0, true, 2000, 1,
     true},
    {2024, "诛仙剑诀", "召唤12把剑追踪并攻击敌人，每把剑造成()%的伤害", 0.5f, 20, 0, true, 2000, 1, true},
    {2025, "黑洞", "召唤一个黑洞，吸附周围的敌人，持续5秒，消失时对敌方造成()点伤害", 70, 20, 5, true, 2000,
     1, true},
    {2026, "流星陨灭杀", "召唤8颗流星轰炸目标点附近，击中时造成()点伤害，同时有20%的概率使之眩晕1秒", 80, 30,
     0, true, 2000, 1, true},
    {2027, "烈阳狂火舞", "在目标周围附近召唤6颗火柱，每颗火柱每秒对附近的敌人造成()%点伤害，持续5秒", 0.3f,
     30, 5, true, 2000, 1, true},
    {2028, "绝音录", "眩晕自身附近的敌人，持续()秒", 1, 30, 1, true, 2000, 1, true},
    {2041, "玄武真经", "免伤变为50%，不与其他免伤叠加", 0.5f, 0, 0, false, 200000, 5, true},
    {2042, "浴火疗法", "每秒回复自身最大血量的5%", 0.05f, 0, 0, false, 200000, 5, true},
    {2043, "青龙怒", "战斗时，处于暴怒状态，伤害、攻速提升100%,受到的伤害提升100%", 1, 0, 0, false, 200000, 5,
     true},
    {2044, "兽王录", "召唤3个随从协助自己作战，随从的基础属性为自己的50%", 0.5f, 30, 0, true, 200000, 5,
     true},
    {2045, "修罗真经", "每杀死一个敌人，你的最大生命值便永久增加被杀死敌人最大生命值的1%，装备后才生效",
     0.01f, 0, 0, false, 200000, 5, true},
    {2046, "御剑式", "召唤5把飞剑攻击周围的除自己外的所有人，伤害为自身伤害的100%", 1, 0, 0, false, 2000000,
     5, true},
    {2047, "剑影式", "御剑式的每把飞剑生成为5把剑影，攻击周围的敌人，持续10秒，伤害为自身伤害的100%", 0.5f,
     20, 0, true, 2000000, 5, true},
    {2048, "嗜血", "造成伤害时产生一颗血球，回复自己的生命值，回复量为伤害的100%，同时自身免疫流血", 0, 0, 0,
     false, 2000000, 5, true},
    {2049, "妖兽号令", "可以驱使妖兽进行支援", 0, 300, 0, true, 2000000, 5, true},
    {2050, "死神领域", "领域内的敌人每秒减少5点寿命", 0, 0, 0, false, 2000000, 5, true},
    {2061, "御剑术", "移速增加1倍", 1, 0, 10000, false, 5000, 5, false},
    {2062, "吸功大法", "将别人的修为转化为自己的修为，每次使用善恶值将会有所降低", 1, 0, 0, true, 200000, 5,
     false},
    {2063, "摄魂术", "可以获取别人已经领悟的技能，每次使用善恶值将会有所降低", 1, 0, 0, true, 200000, 5,
     false},
    {2064, "移魂魔典", "将两个角色灵魂互换，每次使用善恶值将会有所降低", 1, 0, 0, true, 200000, 5, false},
};

// Compares what getRow hands out with the list above, and then uses the collected ids to show that
// the table holds nothing more in the surrounding range. A row added to the table needs an entry
// in kRows and a new count, or the gap check reports its id.
TEST(FightSkill2Table, EveryRowFieldByField) {
    std::set<int> ids;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        // Ids go into a set, so a duplicated entry in kRows would leave it short of 42 even though
        // each field comparison passed.
        ids.insert(row.id);
        const std::optional<FightSkill2> f = FightSkill2::getRow(row.id);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->itemId, row.id);
        EXPECT_EQ(f->itemName, row.name);
        // getRow neither scales nor fills in the text, so the "()" must still be present.
        EXPECT_EQ(f->shuoMing, row.text);
        EXPECT_EQ(f->value, row.value);
        EXPECT_EQ(f->lengquesj, row.cooldown);
        EXPECT_EQ(f->chixusi, row.duration);
        EXPECT_EQ(f->iszhudong, row.active);
        EXPECT_EQ(f->itemPrice, row.price);
        EXPECT_EQ(f->pinZhi, row.quality);
        EXPECT_EQ(f->isFightSkill, row.combat);
        // What every row shares.
        EXPECT_EQ(f->itemType, MyItem::kSkill);
        EXPECT_EQ(f->stackLimit, 1);
        EXPECT_EQ(f->nums, 1);
        // The cost is 30 here even for quality 5 rows and for 2002; the final cost is set only
        // when a skill is scaled or looked up through getByItemId.
        EXPECT_EQ(f->haolan, 30);
        EXPECT_EQ(f->maxjingyan, 200);
        EXPECT_EQ(f->speed, 1);
        EXPECT_EQ(f->currentjingyan, 0);
        EXPECT_FALSE(f->isLearned);
        // A handed-out copy starts its effective cooldown at the base one.
        EXPECT_EQ(f->shiJiLengQueSj, row.cooldown);
    }
    // The blocks are 2001 to 2028, 2041 to 2050 and 2061 to 2064, which makes 28 + 10 + 4 = 42.
    EXPECT_EQ(ids.size(), 42u);
    // Nothing else is in the table, between or around the three id blocks.
    for (int id = 1900; id <= 2200; ++id) {
        // Skips the ids already verified. Of the 301 ids tried, the remaining 259 must come back
        // empty, including 2029 to 2040 and 2051 to 2060.
        if (!ids.count(id)) {
            EXPECT_FALSE(FightSkill2::getRow(id).has_value()) << id;
        }
    }
}

// Builds rows directly, without the table, to separate what the ten arguments set from what the
// constructor fills in itself. The arguments run name, id, text, value, cooldown, duration,
// active, price, quality, combat.
TEST(FightSkill2Table, TheRowConstructorSetsItsTenValuesOverThePlainDefaults) {
    const FightSkill2 a("甲", 7001, "文()", 0.25f, 12, 3, false, 900, 4, true);
    // The two flags are reversed from those of the first row, so an exchange of active and combat
    // inside the constructor would show up.
    const FightSkill2 b("乙", 7002, "", 0, 0, 0, true, 0, 1, false);
    EXPECT_EQ(a.itemType, MyItem::kSkill);
    EXPECT_EQ(a.itemName, "甲");
    EXPECT_EQ(a.itemId, 7001);
    EXPECT_EQ(a.shuoMing, "文()");
    EXPECT_EQ(a.value, static_cast<double>(0.25f));
    EXPECT_EQ(a.lengquesj, 12);
    EXPECT_EQ(a.chixusi, 3);
    EXPECT_FALSE(a.iszhudong);
    EXPECT_EQ(a.itemPrice, 900);
    EXPECT_EQ(a.pinZhi, 4);
    EXPECT_TRUE(a.isFightSkill);
    EXPECT_EQ(a.stackLimit, 1);
    EXPECT_EQ(a.nums, 1);
    EXPECT_EQ(a.haolan, 30);
    EXPECT_EQ(a.maxjingyan, 200);
    EXPECT_EQ(a.speed, 1);
    // The constructor leaves the effective cooldown at its default of 20 although the base is 12.
    // Rows from getRow differ: there the copy has already brought it to the base value.
    EXPECT_EQ(a.shiJiLengQueSj, 20) << "until the row is copied";
    EXPECT_NE(a.id0, 0);
    // Both objects are alive here, and the serials must differ even though neither row came from
    // the table.
    EXPECT_NE(a.id0, b.id0) << "each row takes a serial";
    EXPECT_TRUE(b.iszhudong);
    EXPECT_FALSE(b.isFightSkill);
}

}  // namespace
