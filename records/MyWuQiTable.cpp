// The weapon-kind table (eight kinds, keyed by id) and the experience a weapon-skill firing is worth.
#include "records/MyWuQi.h"

// Built once, on the first call, and then shared by const reference, so a caller must copy a row
// before changing it. Ids run from 601 to 608, with kind = id - 600.
const std::map<int, MyWuQi>& MyWuQi::wuQiMap() {
    static const std::map<int, MyWuQi> rows = [] {
        struct Row {
            int id, kind;
            const char* name;
            double damage, reach, speed;
            int health, price;
            const char* text;
        };
        // The initialisers are positional, and damage, reach and speed are all doubles, so
        // swapping two of them would still compile.
        const Row r[] = {
            {601, 1, "匕首", 10, 0.5, 1.5, 200, 1000, "一种常见的近战武器"},
            {602, 2, "长枪", 15, 1.5, 0.5, 300, 1000, "一种常见的近战武器"},
            {603, 3, "法杖", 20, 5, 0.5, 200, 1000, "一种常见的远程武器"},
            {604, 4, "盾牌", 5, 0.5, 0.5, 500, 1000, "一种常见的防具"},
            {605, 5, "长剑", 20, 1, 0.8f, 100, 1000, "一种常见的近战武器"},
            {606, 6, "弓", 15, 6, 1, 300, 1000, "一种常见的远程武器"},
            {607, 7, "扇子", 1, 3, 1.5, 35, 100, ""},
            {608, 8, "重斧", 4, 1, 0.3f, 10, 100, ""},
        };
        std::map<int, MyWuQi> m;
        for (const Row& row : r) {
            MyWuQi w;
            w.newSerial();
            w.itemId = row.id;
            w.wQType = row.kind;
            w.itemName = row.name;
            w.wqDamage = row.damage;
            w.maxAtackDistanse = row.reach;
            w.attackSpeed = row.speed;
            w.health = row.health;
            w.itemPrice = row.price;
            w.shuoMing = row.text;
            w.pinZhi = 0;
            w.nums = 1;
            // The key comes from row, not from w, which is moved from here. A repeated id would
            // keep the first row and drop the later one.
            m.emplace(row.id, std::move(w));
        }
        return m;
    }();
    return rows;
}

// A kind missing from the table gives nullopt rather than 0, so a caller can tell "no entry" from
// a worth of nothing. One FuHuo firing gives 200, one GeDang firing 1.
std::optional<int> MyWuQi::experienceOf(WqSkillType t) {
    static const std::map<WqSkillType, int> exp = {
        {WqSkillType::GeDang, 1},         {WqSkillType::FanJi, 1},    {WqSkillType::XuanYun, 1},
        {WqSkillType::JiShaHuiFu, 5},     {WqSkillType::QuanTui, 50}, {WqSkillType::FengYin, 50},
        {WqSkillType::DuoChongGongJi, 1}, {WqSkillType::FuHuo, 200},  {WqSkillType::BeiJiXuanYun, 1},
        {WqSkillType::BaoJi, 1},
    };
    auto it = exp.find(t);
    if (it == exp.end())
        return std::nullopt;
    return it->second;
}
