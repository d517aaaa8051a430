// The affix table: 41 kinds in four contiguous ranges (attack, defence, spirit, work).
#include "records/CiTiao.h"

// Built on the first call and shared from then on; callers copy a row before changing it. A new
// kind must also fall inside one of the ranges in drawKind. Otherwise it is never drawn, and
// createOneCiTiao could count it as free and loop forever once the other kinds are excluded.
const std::map<int, CiTiao>& CiTiao::table() {
    static const std::map<int, CiTiao> rows = [] {
        struct Row {
            // The group, 1 to 4, is stored in ctUse; way, stored in ctTiShengFs, is 1 for points
            // and 2 for a fraction.
            int kind, group, way;
            const char* text;
            // The value at quality 1. A fraction must stay below 1 even at quality 5, since
            // scaleAndFill treats 1 and above as whole points: 0.1 reaches 0.5, while a base of
            // 0.2 would reach 1 and lose its percentage text.
            double base;
        };
        // Fractional bases are single-precision constants, widened as the table stores them.
        const Row r[] = {
            {kShangHaiDian, 1, 1, "增加伤害()点", 3},
            {kShangHaiPer, 1, 2, "增加伤害()%", 0.03f},
            {kGongSuDian, 1, 1, "增加攻速()点", 0.1f},
            {kGongSuPer, 1, 2, "增加攻速()%", 0.03f},
            {kXiXueDian, 1, 1, "攻击吸血()点", 3},
            {kXiXuePer, 1, 2, "攻击吸血()%", 0.03f},
            {kLiuXueDian, 1, 1, "攻击流血()点", 3},
            {kTiLiLiuShiPer, 1, 2, "体力流失()%", 0.005f},
            {kGongJiJuLiDian, 1, 1, "增加攻击距离()点", 0.2f},
            {kGongJiJuLiPer, 1, 2, "增加攻击距离()%", 0.1f},
            {kShengMingShangXianDian, 2, 1, "增加生命上限()点", 100},
            {kShengMingShangXianPer, 2, 2, "增加生命上限()%", 0.05f},
            {kHuiXueDian, 2, 1, "每秒回血()点", 5},
            {kHuiXuePer, 2, 2, "每秒回复最大生命值()%", 0.003f},
            {kJianShangDian, 2, 1, "减伤()点", 3},
            {kJianShangPer, 2, 2, "减伤()%", 0.03f},
            {kFanShangDian, 2, 1, "反伤()点", 5},
            {kFanShangPer, 2, 2, "反伤()%", 0.05f},
            {kShanBiPer, 2, 2, "增加闪避()%", 0.03f},
            {kLingLiShangXianDian, 3, 1, "增加灵力上限()点", 50},
            {kLingLiShangXianPer, 3, 2, "增加灵力上限()%", 0.05f},
            {kHuiLingDian, 3, 1, "每秒回灵()点", 5},
            {kHuiLingPer, 3, 2, "每秒回复最大灵力值()%", 0.005f},
            {kXiLingDian, 3, 1, "攻击吸灵()点", 3},
            {kXiLingPer, 3, 2, "攻击吸灵()%", 0.03f},
            {kLengQueMiao, 3, 1, "技能冷却时间减少()秒", 0.3f},
            {kLengQuePer, 3, 2, "技能冷却时间减少()%", 0.03f},
            {kXiuLianSuDuDian, 3, 1, "增加修炼速度()点", 3},
            {kXiuLianSuDuPer, 3, 2, "增加修炼速度()%", 0.03f},
            {kYiDongSuDuDian, 3, 1, "增加移动速度()点", 0.1f},
            {kYiDongSuDuPer, 3, 2, "增加移动速度()%", 0.03f},
            {kDiaoLuoLvPer, 4, 2, "增加物品掉落率()%", 0.1f},
            {kCaiKuangSuDuPer, 4, 2, "增加采矿速度()%", 0.1f},
            {kCaiYaoSuDuPer, 4, 2, "增加采药速度()%", 0.1f},
            {kGongZuoXiaoLvPer, 4, 2, "增加全局工作效率()%", 0.05f},
            {kLianDanSuDuPer, 4, 2, "增加炼丹速度()%", 0.1f},
            {kLianQiSuDuPer, 4, 2, "增加炼器速度()%", 0.1f},
            {kJingShangHuiBaoPer, 4, 2, "增加经商回报率()%", 0.1f},
            {kJiNengXueXiSuDuPer, 4, 2, "增加技能学习速度()%", 0.1f},
            {kLianDanChengGongLvPer, 4, 2, "炼丹成功率加成()%", 0.1f},
            {kLianQiChengGongLvPer, 4, 2, "炼器成功率加成()%", 0.1f},
        };
        // emplace keeps the first entry for a key, so a second row with the same kind would be
        // dropped silently. The map sorts by kind, which sets the order allKinds returns.
        std::map<int, CiTiao> m;
        for (const Row& row : r)
            m.emplace(row.kind, CiTiao(row.kind, row.group, row.way, row.text, row.base));
        return m;
    }();
    return rows;
}
