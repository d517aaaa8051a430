#pragma once
// Persons, weapons, skills and pills built field by field for the person tests, so that expected
// statistics follow from the numbers written here and from nothing drawn.
#include <initializer_list>
#include <utility>

#include "records/MyRole.h"

namespace role_fixtures {

inline CiTiao affix(int kind, double value) {
    CiTiao ct;
    ct.ctIndex = kind;
    ct.ctValue = value;
    return ct;
}

inline MyWuQi weapon(int health, double attackSpeed, double wqDamage, double reach,
                     std::initializer_list<CiTiao> affixes = {}) {
    MyWuQi w;
    w.health = health;
    w.attackSpeed = attackSpeed;
    w.wqDamage = wqDamage;
    w.maxAtackDistanse = reach;
    w.ciTiaoList = affixes;
    return w;
}

inline FightSkill2 skill(int itemId, double value = 0, double cooldown = 20, int price = 0, int bonus = 0) {
    FightSkill2 s;
    s.itemId = itemId;
    s.itemType = MyItem::kSkill;
    s.value = value;
    s.lengquesj = cooldown;
    s.itemPrice = price;
    s.jiaChengShuXing = bonus;
    return s;
}

inline DanYao pill(int itemId, int pinZhi, double dyValue = 0.05f) {
    DanYao d;
    d.itemId = itemId;
    d.itemType = MyItem::kPill;
    d.pinZhi = pinZhi;
    d.dyValue = dyValue;
    d.kangYanXingMax = 1;
    return d;
}

inline XianTianSkill talent(int sId, double sValue) {
    XianTianSkill t;
    t.sId = sId;
    t.sValue = sValue;
    t.isLock = false;
    return t;
}

// Life skills of kinds 1 to 8 at the given levels (1 when not given).
inline std::vector<LiveSkill> liveSkills(std::initializer_list<std::pair<int, int>> levels = {}) {
    std::vector<LiveSkill> list;
    for (int kind = 1; kind <= 8; ++kind) {
        LiveSkill s;
        s.skillType = kind;
        s.skillName = LiveSkill::getTypeName(kind);
        for (const auto& [k, lvl] : levels) {
            if (k == kind)
                s.currentLevel = lvl;
        }
        list.push_back(s);
    }
    return list;
}

// A person of the given level with plain innate values, level-1 life skills and the plain
// talent, which acts on no statistic.
inline MyRole person(int level) {
    MyRole r;
    r.level = level;
    r.chuShiMoveSpeed = 3.0;
    r.chuShiAttackSpeed = 1.0;
    r.chuShiDamage = 10.0;
    r.chuShiAtackDistanse = 1.0;
    r.chuShiXiuLianSuDu = 5.0;
    r.liveSkillList = liveSkills();
    r.zhiYe = talent(1, 0);
    return r;
}

}  // namespace role_fixtures
