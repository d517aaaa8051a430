// The combat-skill table: 42 rows keyed by skill id, built on first use and never changed.
#include <map>
#include <memory>

#include "records/FightSkill2.h"

// The table is built once on our one game thread, so the class-wide lock the builder would take
// guards nothing; there is none.

namespace {

// The pointer lives inside the function, so it exists from the first call on, whatever order the
// program's globals start in. Null means the table has not been built; initSkillMap tests exactly
// that.
std::unique_ptr<std::map<int, FightSkill2>>& skillMap() {
    static std::unique_ptr<std::map<int, FightSkill2>> m;
    return m;
}

}  // namespace

// Building any skill this way first makes sure the table exists; during the build itself that call
// returns at once. Cooldown comes before duration in the parameters, and both are doubles, so
// swapped arguments compile without a word. The effective cooldown is not set from the argument:
// row 2001 has a base cooldown of 8 but an effective one of 20 until copyFightSkill restarts it.
FightSkill2::FightSkill2(std::string name0, int itemId0, std::string shuoming0, double value0,
                         double lengquesj0, double chixusi0, bool iszhudong0, int price0, int pinzhi0,
                         bool isFightSkill0) {
    initSkillMap();
    itemType = kSkill;
    itemName = std::move(name0);
    newSerial();
    itemId = itemId0;
    pinZhi = pinzhi0;
    itemPrice = price0;
    shuoMing = std::move(shuoming0);
    value = value0;
    chixusi = chixusi0;
    lengquesj = lengquesj0;
    stackLimit = 1;
    nums = 1;
    isFightSkill = isFightSkill0;
    iszhudong = iszhudong0;
}

void FightSkill2::initSkillMap() {
    // The test is on the pointer, not on the number of rows, so a call made from a row's
    // constructor returns while the map is still partly filled.
    if (skillMap())
        return;
    // The empty table is in place before the first row is made: a row's constructor asks for the
    // table again and must find it.
    skillMap() = std::make_unique<std::map<int, FightSkill2>>();
    std::map<int, FightSkill2>& m = *skillMap();
    auto add = [&m](const char* name, int id, const char* text, double value, double cooldown,
                    double duration, bool active, int price, int quality, bool combat) {
        // emplace keeps the row already there when an id repeats, so a second row with the same id
        // would vanish silently. Ids must stay unique.
        m.emplace(id, FightSkill2(name, id, text, value, cooldown, duration, active, price, quality, combat));
    };
    // Fractional values are single-precision constants, widened as the table stores them.
    add("强击", 2001, "对单个敌方造成伤害，伤害值为自身伤害的()%", 2, 8, 0, true, 500, 1, true);
    add("狂怒", 2002, "每次攻击时，增加()点怒气", 1, 10000, 10000, false, 500, 1, true);
    add("回春术", 2003, "立即回复自身一些血量，回复量为自身伤害的()%", 1, 12, 0, true, 800, 1, true);
    // Widened, 0.2f is about 0.20000000298, so comparing the stored value with the double 0.2 for
    // equality fails.
    add("造血术", 2004, "每秒回复自身些许血量，回复量为自身伤害的()%，持续6秒", 0.2f, 12, 6, true, 800, 1,
        true);
    // Only the 80 is data here: the 20% chance and the one second of stun stand in the text alone,
    // so changing the text does not change a field.
    add("星陨术", 2005, "对单个敌方造成()点伤害，同时有20%的概率使之眩晕1秒", 80, 10, 0, true, 800, 1, true);
    add("蛊毒术", 2006, "使单个敌方中毒，每回合流失()点体力，持续6秒", 15, 12, 6, true, 800, 1, true);
    add("虚弱", 2007, "降低单个敌方()%的伤害,持续4秒", 0.1f, 12, 4, true, 1000, 1, true);
    add("缓速", 2008, "降低单个敌方()%的闪避,持续4秒", 0.1f, 12, 4, true, 1000, 1, true);
    add("沉重", 2009, "降低单个敌方()%的攻速,持续4秒", 0.1f, 12, 4, true, 1000, 1, true);
    add("弱点", 2010, "敌方受到伤害时，伤害提高()%,持续4秒", 0.1f, 12, 4, true, 1000, 1, true);
    // The seconds are given twice, as the value and as the duration (both 2 here). Rows 2012 and
    // 2028 do the same, so the two numbers have to be changed together.
    add("嘲讽", 2011, "嘲讽附近的敌人攻击自己，持续()秒", 2, 12, 2, true, 1000, 1, true);
    add("沉默", 2012, "沉默单个敌人，使其不能释放技能，持续()秒", 1, 12, 1, true, 1000, 1, true);
    add("召唤术", 2013, "召唤一个随从协助自己作战", 0.1f, 30, 0, true, 1200, 1, true);
    add("屠龙阵", 2014, "给附近的友军增加()%的伤害", 0.03f, 30, 15, true, 1500, 1, true);
    add("幻影阵", 2015, "给附近的友军增加()%的闪避", 0.03f, 30, 15, true, 1500, 1, true);
    add("疾风阵", 2016, "给附近的友军增加()%的攻速", 0.03f, 30, 15, true, 1500, 1, true);
    add("聚灵阵", 2017, "每秒回复附近友军()点灵力", 10, 30, 15, true, 1500, 1, true);
    add("归元阵", 2018, "每秒回复附近友军()点血量", 15, 30, 15, true, 1500, 1, true);
    add("四方剑阵", 2019, "召唤一个剑阵，每隔一秒召唤1把剑，随机对一名阵法范围内的敌人造成()%点伤害", 0.5f,
        30, 15, true, 1500, 1, true);
    add("赤火阵", 2020, "召唤一个火阵，每秒对阵法范围内的敌人造成()点伤害", 15, 30, 15, true, 1500, 1, true);
    add("玄冰阵", 2021, "召唤一个冰阵，阵法范围内的敌人每秒有()%的概率被冰冻一次,冰冻时间持续1秒", 0.05f, 30,
        15, true, 1500, 1, true);
    add("青蛇阵", 2022, "召唤一个毒阵，阵法范围内的敌人每秒流失当前体力的()%血量", 0.005f, 30, 15, true, 1500,
        1, true);
    add("连火术", 2023, "短时间内释放24颗火焰弹追踪并攻击敌人，每颗火焰弹造成()点伤害", 25, 20, 0, true, 2000,
        1, true);
    add("诛仙剑诀", 2024, "召唤12把剑追踪并攻击敌人，每把剑造成()%的伤害", 0.5f, 20, 0, true, 2000, 1, true);
    add("黑洞", 2025, "召唤一个黑洞，吸附周围的敌人，持续5秒，消失时对敌方造成()点伤害", 70, 20, 5, true,
        2000, 1, true);
    add("流星陨灭杀", 2026, "召唤8颗流星轰炸目标点附近，击中时造成()点伤害，同时有20%的概率使之眩晕1秒", 80,
        30, 0, true, 2000, 1, true);
    add("烈阳狂火舞", 2027, "在目标周围附近召唤6颗火柱，每颗火柱每秒对附近的敌人造成()%点伤害，持续5秒", 0.3f,
        30, 5, true, 2000, 1, true);
    add("绝音录", 2028, "眩晕自身附近的敌人，持续()秒", 1, 30, 1, true, 2000, 1, true);
    // The ids jump from 2028 to 2041, and later from 2050 to 2061, so a lookup by id must expect
    // to find nothing. From here on the texts carry their numbers written out, with no () to fill,
    // which fits initDetail leaving rows above 2040 unscaled.
    add("玄武真经", 2041, "免伤变为50%，不与其他免伤叠加", 0.5f, 0, 0, false, 200000, 5, true);
    add("浴火疗法", 2042, "每秒回复自身最大血量的5%", 0.05f, 0, 0, false, 200000, 5, true);
    add("青龙怒", 2043, "战斗时，处于暴怒状态，伤害、攻速提升100%,受到的伤害提升100%", 1, 0, 0, false, 200000,
        5, true);
    add("兽王录", 2044, "召唤3个随从协助自己作战，随从的基础属性为自己的50%", 0.5f, 30, 0, true, 200000, 5,
        true);
    add("修罗真经", 2045, "每杀死一个敌人，你的最大生命值便永久增加被杀死敌人最大生命值的1%，装备后才生效",
        0.01f, 0, 0, false, 200000, 5, true);
    add("御剑式", 2046, "召唤5把飞剑攻击周围的除自己外的所有人，伤害为自身伤害的100%", 1, 0, 0, false,
        2000000, 5, true);
    add("剑影式", 2047, "御剑式的每把飞剑生成为5把剑影，攻击周围的敌人，持续10秒，伤害为自身伤害的100%", 0.5f,
        20, 0, true, 2000000, 5, true);
    add("嗜血", 2048, "造成伤害时产生一颗血球，回复自己的生命值，回复量为伤害的100%，同时自身免疫流血", 0, 0,
        0, false, 2000000, 5, true);
    add("妖兽号令", 2049, "可以驱使妖兽进行支援", 0, 300, 0, true, 2000000, 5, true);
    add("死神领域", 2050, "领域内的敌人每秒减少5点寿命", 0, 0, 0, false, 2000000, 5, true);
    // Rows 2061 to 2064 are the ones marked as not for combat. The 10000 here is the duration and
    // the cooldown is 0.
    add("御剑术", 2061, "移速增加1倍", 1, 0, 10000, false, 5000, 5, false);
    add("吸功大法", 2062, "将别人的修为转化为自己的修为，每次使用善恶值将会有所降低", 1, 0, 0, true, 200000,
        5, false);
    add("摄魂术", 2063, "可以获取别人已经领悟的技能，每次使用善恶值将会有所降低", 1, 0, 0, true, 200000, 5,
        false);
    add("移魂魔典", 2064, "将两个角色灵魂互换，每次使用善恶值将会有所降低", 1, 0, 0, true, 200000, 5, false);
}

// The build must come before the dereference, since the pointer is null until then. The reference
// stays valid afterwards because the map is not replaced once built.
const std::map<int, FightSkill2>& FightSkill2::table() {
    initSkillMap();
    return *skillMap();
}
