/*
 * Makes level-1 skills from a kind record and derives their value from that record's base value
 * and the level. Upgrading, the text and the chance roll go through the wqSkillTypeSO link and do
 * nothing, or answer empty or false, while it is null. pickCount() needs no link, as it reads
 * value alone.
 */
#include "records/WqSkill.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/Random.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/WqSkillTypeListSO.h"

std::optional<WqSkill> WqSkill::CreateRandom(const WqSkillTypeListSO& list) {
    auto so = list.GetRandom();
    // Null for an empty list, and also when the drawn entry itself is null.
    if (!so)
        return std::nullopt;
    WqSkill s;
    s.wqSkillTypeSO = so;
    s.wqSkillType = so->wqSkillType;
    s.level = 1;
    s.value = so->value * 1;
    return s;
}

std::optional<WqSkill> WqSkill::CreateRandom() {
    const WqSkillTypeListSO* list = WqSkillTypeListSO::tryInstance();
    if (list == nullptr)
        return std::nullopt;
    return CreateRandom(*list);
}

void WqSkill::UpGrade() {
    if (!wqSkillTypeSO)
        return;
    if (level < wqSkillTypeSO->maxLevel) {
        level += 1;
        // Computed from the base each time, not added to the old value, so rounding does not pile
        // up: base 0.05 going from level 2 to 3 gives 0.05 * 3 = 0.15.
        value = wqSkillTypeSO->value * static_cast<float>(level);
    }
}

std::string WqSkill::GetDescription() const {
    if (!wqSkillTypeSO)
        return {};
    char pct[32];
    // Chance kinds hold a fraction, so 0.15 is shown as 15; the kinds that pick enemies show n,
    // the value as a whole number.
    std::snprintf(pct, sizeof pct, "%.0f", static_cast<double>(value) * 100.0);
    const std::string v = pct;
    const std::string n = std::to_string(numbers::roundToInt(value));
    switch (wqSkillTypeSO->wqSkillType) {
        case WqSkillType::GeDang:
            return "被击时，有" + v + "%的概率使该伤害无效";
        case WqSkillType::FanJi:
            return "被击时，有" + v + "%的概率触发反击";
        case WqSkillType::XuanYun:
            return "攻击时，有" + v + "%的概率使敌方眩晕1秒";
        case WqSkillType::JiShaHuiFu:
            return "击杀敌人时，回复" + v + "%的生命值";
        case WqSkillType::QuanTui:
            return "进入战斗时，随机劝退" + n + "名敌人，被劝退的敌人无法再次加入战斗，";
        case WqSkillType::FengYin:
            return "进入战斗时，随机封印" + n + "名敌人，使之在本次战斗不能再使用技能";
        case WqSkillType::DuoChongGongJi:
            return "攻击时，有" + v + "%的概率再次攻击一次";
        case WqSkillType::FuHuo:
            return "死亡时，有" + v + "%的概率复活，并回复" + v + "%的最大生命值";
        case WqSkillType::BeiJiXuanYun:
            return "被击时，有" + v + "%的概率使敌方眩晕1秒";
        case WqSkillType::BaoJi:
            return "攻击时，有" + v + "%的概率伤害加倍";
        // BuNengCheTui and JianQi have no text here and end up empty.
        default:
            return {};
    }
}

std::optional<WqSkillType> WqSkill::linkedType() const {
    if (!wqSkillTypeSO)
        return std::nullopt;
    return wqSkillTypeSO->wqSkillType;
}

bool WqSkill::rollsFire() const {
    if (!wqSkillTypeSO)
        return false;
    return engine::Random::range(0.0f, 1.0f) <= value;
}

int WqSkill::pickCount() const {
    // NaN fails the test too.
    if (!(value >= 1.0f))
        return 0;
    // 2.7 gives 2; the saturating conversion keeps a huge value within int, where a plain cast
    // would be undefined.
    return numbers::saturateToInt(std::floor(static_cast<double>(value)));
}
