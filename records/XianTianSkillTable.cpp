/*
 * Builds the talent rows once, on the first lookup, and hands out copies of them. build() fills a
 * Table through add, which puts a row in a map for lookup by id and its id in a list that keeps
 * the order of the calls. table() holds the one finished Table as a constant; find reads the map
 * and ids reads the list, so asking find for each id from ids visits the rows in table order.
 */
#include "records/XianTianSkillTable.h"

#include <map>

namespace XianTianSkillTable {

namespace {

struct Table {
    std::map<int, XianTianSkill> byId;
    std::vector<int> order;
    // emplace keeps the first row of an id, while the list takes the id again: a duplicate would
    // show twice in ids() and find would return the earlier row both times.
    void add(int id, const char* name, const char* tag, int level, double value, int preId) {
        byId.emplace(id, XianTianSkill(id, name, tag, level, value, preId));
        order.push_back(id);
    }
};

// Values written with an f are single-precision constants that the saves carry widened.
Table build() {
    Table t;
    t.add(XianTianSkill::kPingMin, "平民", "平平无奇", 1, 0, -1);
    // The prerequisite is a plain number, -1 on the starting row. 0.2f widens to about
    // 0.200000003, so a comparison with the double 0.2 fails; 0.5, 0.25 and the whole numbers
    // further down are exact in both types.
    t.add(XianTianSkill::kDanTong, "丹童", "炼丹速度增加20%", 2, 0.2f, 1);
    t.add(XianTianSkill::kTieJiang, "铁匠", "炼器速度增加20%", 2, 0.2f, 1);
    t.add(XianTianSkill::kXiaoFan, "小贩", "经商灵石产量增加20%", 2, 0.2f, 1);
    t.add(XianTianSkill::kYaoTong, "药童", "采集速度增加20%", 2, 0.2f, 1);
    t.add(XianTianSkill::kZhanShi, "战士", "伤害增加5%", 2, 0.05f, 1);
    t.add(XianTianSkill::kXiaoTou, "小偷", "攻速增加5%", 2, 0.05f, 1);
    t.add(XianTianSkill::kFaShi, "法师", "技能冷却时间减少5%", 2, 0.05f, 1);
    t.add(XianTianSkill::kKuangGong, "矿工", "采矿速度增加20%", 2, 0.2f, 1);
    t.add(XianTianSkill::kDanShi, "丹师", "炼丹速度增加40%", 3, 0.4f, 31);
    t.add(XianTianSkill::kZhuZaoShi, "铸造师", "炼器速度增加40%", 3, 0.4f, 32);
    t.add(XianTianSkill::kShangRen, "商人", "经商灵石产量增加40%", 3, 0.4f, 33);
    t.add(XianTianSkill::kJianShang, "奸商", "交易时，有10%的概率让对方出交易品价格4倍的灵石", 3, 0.1f, 33);
    t.add(XianTianSkill::kYaoShi, "药师", "采集速度增加40%", 3, 0.4f, 34);
    t.add(XianTianSkill::kHuLiShi, "护理师", "血量回复增加10%", 3, 0.1f, 34);
    t.add(XianTianSkill::kKuangZhanShi, "狂战士", "吸血增加10%", 3, 0.1f, 35);
    t.add(XianTianSkill::kJianShi, "剑士", "伤害增加10%", 3, 0.1f, 35);
    t.add(XianTianSkill::kXiuLuo, "修罗", "闪避增加10%", 3, 0.1f, 35);
    // The unit of a value depends on its row: 0.1f above is a fraction of one, 5 here is a plain
    // number rather than 500%, and the 1 of 召唤师 is one more summon.
    t.add(XianTianSkill::kShaShou, "杀手", "普攻可以使敌人流血,流血数值跟境界有关", 3, 5, 36);
    t.add(XianTianSkill::kCiKe, "刺客", "攻速增加10%", 3, 0.1f, 36);
    t.add(XianTianSkill::kSanZhiShou, "三只手", "技能和普通有0.1%的概率获得对方的装备", 3, 0.001f, 36);
    t.add(XianTianSkill::kDaMoFaShi, "大魔法师", "技能冷却时间减少15%", 3, 0.15f, 37);
    t.add(XianTianSkill::kYuLingShi, "御灵师", "释放技能有10%的概率不耗蓝", 3, 0.1f, 37);
    t.add(XianTianSkill::kZhaoHuanShi, "召唤师", "每次召唤时，召唤数量增加1", 3, 1, 37);
    t.add(XianTianSkill::kBaoGongTou, "包工头", "采矿速度增加40%", 3, 0.4f, 38);
    t.add(XianTianSkill::kDanSheng, "丹圣", "炼丹成功率加成50%", 4, 0.5, 61);
    t.add(XianTianSkill::kDanZu, "丹祖", "自己服用丹药时，效果增加25%", 4, 0.25, 61);
    t.add(XianTianSkill::kDanMo, "丹魔", "炼丹速度增加100%", 4, 1, 61);
    t.add(XianTianSkill::kJiangShen, "匠神", "炼器速度增加100%", 4, 1, 62);
    t.add(XianTianSkill::kLuYanSou, "炉岩叟", "炼器品质加成100%", 4, 1, 62);
    t.add(XianTianSkill::kDaHeng, "大亨", "经商灵石产量增加100%", 4, 1, 63);
    t.add(XianTianSkill::kCaoYaoZhuanJia, "草药专家", "采集速度增加100%", 4, 1, 65);
    t.add(XianTianSkill::kYiSheng, "医生", "血量回复增加15%", 4, 0.15f, 66);
    t.add(XianTianSkill::kMoShen, "魔神", "吸血增加15%", 4, 0.15f, 67);
    t.add(XianTianSkill::kJianSheng, "剑圣", "伤害增加15%", 4, 0.15f, 68);
    t.add(XianTianSkill::kLeiShen, "雷神", "闪避增加15%", 4, 0.15f, 69);
    t.add(XianTianSkill::kShouHuZhe, "守护者", "减伤增加15%", 4, 0.15f, 69);
    t.add(XianTianSkill::kMeiLaoBan, "煤老板", "采矿速度增加100%", 4, 1, 76);
    t.add(XianTianSkill::kTaiYiZhenRen, "太乙真人", "炼丹成功率加成100%", 5, 1, 91);
    t.add(XianTianSkill::kTaiBaiJinXing, "太白金星", "自己服用丹药时，效果增加50%", 5, 0.5, 92);
    t.add(XianTianSkill::kJuBaoWeng, "聚宝翁", "经商灵石产量增加200%", 5, 2, 96);
    // The values of 124 to 126 and 133 are not the percentages their texts show; effects use the values.
    t.add(XianTianSkill::kJiQi, "济岐", "血量回复增加20%", 5, 0.5, 98);
    t.add(XianTianSkill::kHongGou, "红狗", "吸血增加20%", 5, 0.5, 99);
    t.add(XianTianSkill::kBaiGou, "白狗", "伤害增加20%", 5, 1, 100);
    t.add(XianTianSkill::kXiaZi, "瞎子", "闪避增加20%", 5, 0.2f, 101);
    t.add(XianTianSkill::kGangPen, "钢盆", "减伤增加20%", 5, 0.2f, 101);
    // The prerequisites from here on fall back to 70 to 74, inside the 61 to 76 that level 4 rows
    // use, so a talent's level does not tell the level of its prerequisite.
    t.add(XianTianSkill::kBossShaShou, "BOSS杀手", "每次普攻可以使敌人流失1.5%的血量", 5, 0.015f, 70);
    t.add(XianTianSkill::kLanMao, "蓝猫", "攻速增加100%", 5, 1, 71);
    t.add(XianTianSkill::kZhaoLan, "昭岚", "技能冷却永远变为1秒", 5, 1, 73);
    t.add(XianTianSkill::kLingMei, "灵媒", "释放技能不再耗蓝", 5, 1, 74);
    t.add(XianTianSkill::kWoShiChuanQi, "我是传奇", "敌人血量低于20%时，你的技能和普攻有100%的概率秒杀对方",
          5, 0.01f, 70);
    return t;
}

const Table& table() {
    // A local static is built when the function is first called and lives to the end of the
    // program, so the reference stays valid and later calls rebuild nothing.
    static const Table t = build();
    return t;
}

}  // namespace

std::optional<XianTianSkill> find(int id) {
    const auto& rows = table().byId;
    auto it = rows.find(id);
    if (it == rows.end())
        return std::nullopt;
    return it->second;
}

std::vector<int> ids() {
    // This is insertion order, which a walk of the map would lose, as it sorts by id.
    return table().order;
}

}  // namespace XianTianSkillTable
