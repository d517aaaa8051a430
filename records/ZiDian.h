/*
 * Names the integer codes that records store, maps level names to amounts, and declares the draw
 * of a quality code. Scoped enums do not convert to int by themselves, so stored integers need a
 * cast in both directions, and changing a number here changes what an already stored code means.
 */
#pragma once
// The game's vocabulary as enumerations, and the quality roll. The records keep these codes as
// plain integers.

class ZiDian {
public:
    enum class sex { 男 = 1, 女 = 0 };
    enum class roleType { 敌人 = 1, 玩家 = 2 };
    enum class levelOfJj {
        凡人 = 1,
        练气初期 = 2,
        练气中期 = 3,
        练气后期 = 4,
        练气大圆满 = 5,
        筑基初期 = 6,
        筑基中期 = 7,
        筑基后期 = 8,
        筑基大圆满 = 9,
        金丹初期 = 10,
        金丹中期 = 11,
        金丹后期 = 12,
        金丹大圆满 = 13,
    };
    // The four enums from here to maxAgeOfLevel share the names of levelOfJj but hold amounts, so
    // a level code must be matched by name, not cast: 6 is 筑基初期, whose amount here is 16000.
    enum class experienceOfLevel {
        凡人 = 1000,
        练气初期 = 2000,
        练气中期 = 4000,
        练气后期 = 6000,
        练气大圆满 = 8000,
        筑基初期 = 16000,
        筑基中期 = 32000,
        筑基后期 = 48000,
        筑基大圆满 = 64000,
        金丹初期 = 128000,
        金丹中期 = 256000,
        金丹后期 = 384000,
        金丹大圆满 = 512000,
    };
    enum class damageOfLevel {
        凡人 = 4,
        练气初期 = 8,
        练气中期 = 10,
        练气后期 = 12,
        练气大圆满 = 14,
        筑基初期 = 20,
        筑基中期 = 25,
        筑基后期 = 30,
        筑基大圆满 = 35,
        金丹初期 = 50,
        金丹中期 = 60,
        金丹后期 = 70,
        金丹大圆满 = 80,
    };
    enum class xueOfLevel {
        凡人 = 100,
        练气初期 = 200,
        练气中期 = 400,
        练气后期 = 600,
        练气大圆满 = 800,
        筑基初期 = 1600,
        筑基中期 = 3200,
        筑基后期 = 4800,
        筑基大圆满 = 6400,
        金丹初期 = 12800,
        金丹中期 = 25600,
        金丹后期 = 38400,
        金丹大圆满 = 51200,
    };
    // Names share values here, so 200 cannot be turned back into one of the four 练气 levels, and a
    // switch with cases for two of them does not compile.
    enum class maxAgeOfLevel {
        凡人 = 100,
        练气初期 = 200,
        练气中期 = 200,
        练气后期 = 200,
        练气大圆满 = 200,
        筑基初期 = 400,
        筑基中期 = 400,
        筑基后期 = 400,
        筑基大圆满 = 400,
        金丹初期 = 800,
        金丹中期 = 800,
        金丹后期 = 800,
        金丹大圆满 = 800,
    };
    enum class pinZhiLevel { 白色 = 1, 绿色 = 2, 蓝色 = 3, 粉色 = 4, 史诗 = 5, 传说 = 6 };
    enum class ItemType { 装备 = 1, 书籍 = 2, 丹药 = 3, 材料 = 4 };
    // Subtype codes start again at 1 in each enum, so a code needs its ItemType beside it: 1 can
    // be 武器, 功法 or 骨头.
    enum class ZhuangBeiType { 武器 = 1, 护甲 = 2, 法宝 = 3 };
    enum class ShuJiType { 功法 = 1, 卷轴 = 2 };
    enum class CaiLiaoType { 骨头 = 1, 皮毛 = 2, 皮革 = 3 };
    enum class CaoYaoType { 灵芝 = 1, 当归 = 2, 桂皮 = 3 };
    enum class DanYaoType { 补血丹 = 1, 补灵丹 = 2 };
    enum class KuangShiType { 铜矿石 = 1, 铁矿石 = 2 };
    // Not the numbering of the affixes weapons really carry in the spirit and work groups.
    enum class CiTiaoEnum {
        增加伤害 = 1,
        增加伤害按百分比 = 2,
        增加攻速 = 3,
        增加攻速按百分比 = 4,
        增加吸血 = 5,
        增加吸血按百分比 = 6,
        体力流失 = 7,
        体力流失按百分比 = 8,
        增加攻击距离 = 9,
        增加攻击距离按百分比 = 10,
        增加生命 = 21,
        增加生命按百分比 = 22,
        增加回血 = 23,
        增加回血按百分比 = 24,
        减伤 = 25,
        减伤按百分比 = 26,
        增加反伤 = 27,
        增加反伤按百分比 = 28,
        // Up to here an even code is the percentage form of the odd one before it. This one has no
        // flat form, and 69 is an odd percentage too, so parity does not tell the two forms apart.
        增加闪避按百分比 = 29,
        增加灵力 = 41,
        增加灵力按百分比 = 42,
        增加回灵 = 43,
        增加回灵按百分比 = 44,
        吸灵 = 45,
        吸灵按百分比 = 46,
        技能冷却时间减少 = 47,
        技能冷却时间减少百分百比 = 48,
        增加物品掉落 = 61,
        增加采矿速度 = 62,
        增加采药速度 = 63,
        增加全局工作效率 = 64,
        增加炼丹速度 = 65,
        增加炼器速度 = 66,
        增加经商回报率 = 67,
        增加修炼速度 = 68,
        增加修炼速度按百分比 = 69,
        增加熟练度获取速度 = 70,
        炼丹成功率增加 = 71,
        炼器成功率增加 = 72,
    };

    // One draw of the engine's 0-to-1 value; the lowest band gives the commonest quality again.
    pinZhiLevel getPinZhiLevel() const;
};
