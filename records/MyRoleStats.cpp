// The recomputation of a person's derived statistics from level, innate values, pills, talent,
// weapon affixes, active skills and life skills.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "records/CiTiao.h"
#include "records/DanYao.h"
#include "records/MyRole.h"
#include "records/MyRoleLevelTable.h"
#include "records/Numbers.h"
#include "records/XianTianSkill.h"

namespace {

using Talent = XianTianSkill;

constexpr int kPillQi = 1020;          // 聚气丹, levels 2 to 5
constexpr int kPillZhuJi = 1021;       // 筑基丹, levels 6 to 9
constexpr int kPillJieJing = 1022;     // 结晶丹, from level 10
constexpr int kPillYanShou = 1023;     // 延寿丹, years of lifespan
constexpr int kPillHuaYing = 1024;     // 化婴丹, from level 14
constexpr int kPillChangSheng = 1025;  // 长生丹, fraction of the lifespan base
constexpr int kPillHuaShen = 1026;     // 化神丹, from level 18

constexpr int kSkillXuanWu = 2041;  // damage reduction becomes its value
constexpr int kSkillYuHuo = 2042;   // health regained per second
constexpr int kSkillXiuLuo = 2045;  // health grown by kills
constexpr int kSkillYuJian = 2061;  // walking speed doubled

int levelHealth(int level) {
    const auto row = MyRoleLevelTable::get(level);
    return row ? row->health : 0;
}

// (level - 1) × step in single precision, as the walking speed and range bases take it.
double levelStep(int level, float step) {
    // Level 6 with a step of 0.2 gives 5 × 0.2 = 1. The widening to 64 bits keeps level - 1 from
    // overflowing at the lowest int.
    return static_cast<double>(static_cast<float>(static_cast<int64_t>(level) - 1) * step);
}

// The first eaten pill of a kind, or null.
const DanYao* firstEaten(const KangYaoXing& kyx, int itemId) {
    // Later pills of the same kind add nothing to what callers read here, while sumEatenValue()
    // counts each of them. The pointer leads into the list and holds until the list changes.
    for (const DanYao& d : kyx.kangYaoList) {
        if (d.itemId == itemId)
            return &d;
    }
    return nullptr;
}

double sumEatenValue(const KangYaoXing& kyx, int itemId) {
    double sum = 0;
    for (const DanYao& d : kyx.kangYaoList) {
        if (d.itemId == itemId)
            sum += d.dyValue;
    }
    return sum;
}

}  // namespace

std::map<int, int> MyRole::xueLiangMap() {
    std::map<int, int> m;
    // rows() returns a copy, and the range-for keeps that temporary alive until the loop ends.
    for (const auto& [level, row] : MyRoleLevelTable::rows())
        m.emplace(level, row.health);
    return m;
}

std::map<int, int> MyRole::lanMap() {
    std::map<int, int> m;
    for (const auto& [level, row] : MyRoleLevelTable::rows())
        m.emplace(level, row.lan);
    return m;
}

std::map<int, int> MyRole::experienceMap() {
    std::map<int, int> m;
    for (const auto& [level, row] : MyRoleLevelTable::rows())
        m.emplace(level, row.experience);
    return m;
}

int MyRole::getMaxAge() const {
    const auto row = MyRoleLevelTable::get(level);
    // Outside the table the base lifespan is 100, the same as at level 1.
    return row ? row->lifespan : 100;
}

// Adds the value of each affix of one kind over all the weapons in wqList: 0.1 on one and 0.2 on
// another give 0.3. With no match the sum is 0, which leaves factors of the form 1 + sum
// unchanged.
double MyRole::affixSum(int kind) const {
    double sum = 0;
    for (const MyWuQi& w : recordsOf(wqList)) {
        for (const CiTiao& ct : w.ciTiaoList) {
            if (ct.ctIndex == kind)
                sum += ct.ctValue;
        }
    }
    return sum;
}

// The ids are alternatives: a person has one talent, so its value is returned once if it is among
// them. No talent or no match gives 0.
double MyRole::talentValue(std::initializer_list<int> ids) const {
    if (!zhiYe)
        return 0;
    for (int id : ids) {
        if (zhiYe->sId == id)
            return zhiYe->sValue;
    }
    return 0;
}

const LiveSkill* MyRole::liveSkillOfKind(int kind) const {
    for (const LiveSkill& s : liveSkillList) {
        if (s.skillType == kind)
            return &s;
    }
    return nullptr;
}

double MyRole::liveSkillBonus(int kind) const {
    const LiveSkill* s = liveSkillOfKind(kind);
    return s ? s->currentLevel * s->basicJiaCheng : 0.0;
}

const FightSkill2* MyRole::firstSkill(int itemId) const {
    for (const FightSkill2& s : recordsOf(fightSkillList)) {
        if (s.itemId == itemId)
            return &s;
    }
    return nullptr;
}

// The shared fraction that health, lan, speeds, damage, range and cultivation add to their 1. At
// level 15 the first 1024 pill and the first 1022 pill count, each as pinZhi × basicJiaCheng; from
// level 18 a 1026 pill joins them. Levels up to 1 get nothing, neither from pills nor from talent.
double MyRole::pillTalentTerm() const {
    double p = 0;
    if (level >= 18) {
        if (const DanYao* d = firstEaten(kyx, kPillHuaShen))
            p = d->pinZhi * DanYao::basicJiaCheng;
    }
    if (level >= 14) {
        if (const DanYao* d = firstEaten(kyx, kPillHuaYing))
            p += d->pinZhi * DanYao::basicJiaCheng;
    }
    // 1022 keeps counting from level 10 on; 1020 and 1021 only inside their own realm.
    const int realmPill = level >= 10 ? kPillJieJing : level >= 6 ? kPillZhuJi : level >= 2 ? kPillQi : 0;
    if (realmPill != 0) {
        if (const DanYao* d = firstEaten(kyx, realmPill))
            p += d->pinZhi * DanYao::basicJiaCheng;
    }
    if (level > 1)
        p += talentValue({Talent::kDanZu, Talent::kTaiBaiJinXing});
    return p;
}

// The order matters. Health and lan come before resetHuiXue() and resetHuiLing(), which take
// fractions of maxHealth and maxLan. resetLengQue() comes before resetJiNengLengQue(), which
// applies its results. resetZhanDouLi() combines results of earlier steps and so follows them, and
// keepFinite() goes last to catch what they left. A run also refills current health and lan.
void MyRole::resetShuXingByLevel000() {
    resetMaxAgeByLevel();
    resetMaxHealthByLevel();
    resetMaxLanByLevel();
    resetMoveSpeed();
    resetAttackSpeed();
    resetDamage();
    resetMaxAtackDistanse();
    resetXiuLianSuDu();
    resetJingJieNameByLevel();
    resetMaxXiuWeiByLevel();
    resetWuQiCountByLevel();
    resetFightSkillCountByLevel();
    resetXiXue();
    resetTiLiLiuShi();
    resetHuiXue();
    resetJianShang();
    resetFanShang();
    resetShanBi();
    resetHuiLing();
    resetXiLing();
    resetLengQue();
    resetCaiYaoSdPer();
    resetCaiKuangSdPer();
    resetLianDanSdPer();
    resetLianQiSdPer();
    resetYanJiuSdPer();
    resetJingShangHuiBaoPer();
    resetJiNengLengQue();
    resetZhanDouLi();
    keepFinite();
}

// NaN becomes 0 and an infinity the largest finite double of its sign. The fields are listed by
// hand, so a new double statistic is covered only once it is added here.
void MyRole::keepFinite() {
    auto fix = [](double& v) {
        if (std::isnan(v)) {
            v = 0;
        } else if (std::isinf(v)) {
            v = v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
        }
    };
    for (double* v : {&moveSpeed,     &attackSpeed,   &damage,       &maxAtackDistanse,
                      &xiuLianSd,     &xiXue,         &xiXuePer,     &liuXue,
                      &liuXuePer,     &huiXue,        &jianShang,    &jianShangPer,
                      &fanShang,      &fanShangPer,   &shanBiPer,    &huiLing,
                      &xiLing,        &xiLingPer,     &lengQue,      &lengQuePer,
                      &yanJiuSdPer,   &caiKuangSdPer, &caiYaoSdPer,  &lianDanSdPer,
                      &lianDanCglPer, &lianQiSdPer,   &lianQiCglPer, &jingShangHuoDePer,
                      &zhanDouLi})
        fix(*v);
    for (FightSkill2& s : recordsOf(fightSkillList))
        fix(s.shiJiLengQueSj);
}

// Pills 1023 give years and pills 1025 a fraction of the base; the two talents raise both. With
// base 400, 50 years, a fraction of 0.1 and a talent value of 0.2, y is 60 and f is 0.3, so 60 +
// 1.3 × 400 = 580. An ageDecCount of 30 leaves 550.
void MyRole::resetMaxAgeByLevel() {
    const int base = getMaxAge();
    double y = sumEatenValue(kyx, kPillYanShou);
    double f = sumEatenValue(kyx, kPillChangSheng);
    if (zhiYe && (zhiYe->sId == Talent::kDanZu || zhiYe->sId == Talent::kTaiBaiJinXing)) {
        y = y * (1 + zhiYe->sValue);
        f = f + zhiYe->sValue;
    }
    const int64_t years = static_cast<int64_t>(numbers::roundToInt(y + (1 + f) * base)) - ageDecCount;
    maxAge = numbers::saturateToInt(static_cast<double>(years));
}

// Only the level's base is multiplied; weapon health, flat affixes and the skill's growth are
// added as they are. At level 6, with base 900, a pill term of 0.2, an affix fraction of 0.1 and a
// flat 100, the result is 100 + 1.3 × 900 = 1270.
void MyRole::resetMaxHealthByLevel() {
    const int base = levelHealth(level);
    double flat = 0;
    for (const MyWuQi& w : recordsOf(wqList))
        flat += w.health;
    flat += affixSum(CiTiao::kShengMingShangXianDian);
    if (const FightSkill2* s = firstSkill(kSkillXiuLuo))
        flat += s->jiaChengShuXing;
    const double frac = affixSum(CiTiao::kShengMingShangXianPer);
    maxHealth = numbers::roundToInt(flat + (1 + pillTalentTerm() + frac) * base);
    // Each recomputation heals the person to the new maximum; a caller that must keep wounds has
    // to save currentHealth first.
    currentHealth = maxHealth;
}

void MyRole::resetMaxLanByLevel() {
    const auto row = MyRoleLevelTable::get(level);
    const int base = row ? row->lan : 0;
    maxLan = numbers::roundToInt(affixSum(CiTiao::kLingLiShangXianDian) +
                                 (1 + pillTalentTerm() + affixSum(CiTiao::kLingLiShangXianPer)) * base);
    currentLan = maxLan;
}

void MyRole::resetMoveSpeed() {
    const double base = chuShiMoveSpeed + levelStep(level, 0.2f);
    double frac = affixSum(CiTiao::kYiDongSuDuPer);
    // The skill adds 1.0 to the fraction, which doubles the speed only when nothing else adds:
    // with 0.5 from elsewhere a base of 2 goes from 3 to 5.
    if (firstSkill(kSkillYuJian))
        frac += 1.0;
    moveSpeed = affixSum(CiTiao::kYiDongSuDuDian) + base * (1 + pillTalentTerm() + frac);
}

void MyRole::resetAttackSpeed() {
    // The person's own speed and its weapons' speeds are averaged; with no weapon this is the
    // person's base alone.
    const double base = chuShiAttackSpeed + levelStep(level, 0.2f);
    const double t = talentValue({Talent::kXiaoTou, Talent::kCiKe, Talent::kLanMao});
    // A base of 1.2 with weapons of 0.6 and 1.2 averages 3.0 / 3 = 1.0, so a slow weapon lowers
    // the speed. The person counts as one, so the divisor is at least 1.
    double sum = base;
    for (const MyWuQi& w : recordsOf(wqList))
        sum += w.attackSpeed;
    const double n = static_cast<double>(wqList.size());
    const double frac = t + affixSum(CiTiao::kGongSuPer);
    attackSpeed = affixSum(CiTiao::kGongSuDian) + sum / (n + 1) * (1 + pillTalentTerm() + frac);
}

void MyRole::resetDamage() {
    const double t = talentValue({Talent::kZhanShi, Talent::kJianShi, Talent::kJianSheng, Talent::kBaiGou});
    // Weapon damage adds up; it is not averaged.
    double sum = chuShiDamage + (10.0 * level - 10.0);
    for (const MyWuQi& w : recordsOf(wqList))
        sum += w.wqDamage;
    const double frac = t + affixSum(CiTiao::kShangHaiPer);
    double flat = affixSum(CiTiao::kShangHaiDian);
    // Each entry of kind 8 adds 3 per level, so level 4 adds 12, outside the percentages.
    for (const LiveSkill& s : liveSkillList) {
        if (s.skillType == 8)
            flat += 3.0 * s.currentLevel;
    }
    damage = sum * (1 + pillTalentTerm() + frac) + flat;
}

void MyRole::resetMaxAtackDistanse() {
    const double base = chuShiAtackDistanse + levelStep(level, 0.1f);
    double sum = base;
    for (const MyWuQi& w : recordsOf(wqList))
        sum += w.maxAtackDistanse;
    const double n = static_cast<double>(wqList.size());
    maxAtackDistanse = affixSum(CiTiao::kGongJiJuLiDian) +
                       sum / (n + 1) * (1 + pillTalentTerm() + affixSum(CiTiao::kGongJiJuLiPer));
}

void MyRole::resetXiuLianSuDu() {
    const double base = chuShiXiuLianSuDu + (2.0 * level - 2.0);
    // The cultivation life skill adds its whole level, not level × 0.05.
    const LiveSkill* s = liveSkillOfKind(6);
    // With base 12, a skill of level 4 and no other bonus the result is 12 × 5 = 60.
    const double frac = affixSum(CiTiao::kXiuLianSuDuPer) + (s ? s->currentLevel : 0);
    xiuLianSd = affixSum(CiTiao::kXiuLianSuDuDian) + base * (1 + pillTalentTerm() + frac);
}

void MyRole::resetJingJieNameByLevel() {
    if (const auto row = MyRoleLevelTable::get(level))
        jingJieName = row->jingJieName;
}

void MyRole::resetMaxXiuWeiByLevel() {
    const auto row = MyRoleLevelTable::get(level);
    xiuWeiMax = row ? row->experience : 0;
}

void MyRole::resetWuQiCountByLevel() {
    // Levels 0 and below have no row, so this branch is what gives them 0; above 21 the former
    // count stays.
    if (level <= 1) {
        wuqiMaxCount = 0;
    } else if (const auto row = MyRoleLevelTable::get(level)) {
        wuqiMaxCount = row->weaponSlots;
    }
}

void MyRole::resetFightSkillCountByLevel() {
    if (level <= 1) {
        maxFightSkillCount = 0;
    } else if (const auto row = MyRoleLevelTable::get(level)) {
        maxFightSkillCount = row->skillSlots;
    }
}

void MyRole::resetXiXue() {
    xiXue = affixSum(CiTiao::kXiXueDian);
    xiXuePer =
        talentValue({Talent::kKuangZhanShi, Talent::kMoShen, Talent::kHongGou}) + affixSum(CiTiao::kXiXuePer);
}

void MyRole::resetTiLiLiuShi() {
    liuXue = talentValue({Talent::kShaShou}) * level + affixSum(CiTiao::kLiuXueDian);
    liuXuePer = talentValue({Talent::kBossShaShou}) + affixSum(CiTiao::kTiLiLiuShiPer);
}

void MyRole::resetHuiXue() {
    huiXue = affixSum(CiTiao::kHuiXueDian) + affixSum(CiTiao::kHuiXuePer) * maxHealth;
    if (const FightSkill2* s = firstSkill(kSkillYuHuo))
        huiXue += s->value * maxHealth;
}

void MyRole::resetJianShang() {
    // Cleared first so that the early return leaves no flat reduction from a former run.
    jianShang = 0;
    jianShangPer = 0;
    // The skill replaces every other reduction instead of stacking with it.
    if (const FightSkill2* s = firstSkill(kSkillXuanWu)) {
        jianShangPer = s->value;
        return;
    }
    jianShangPer = talentValue({Talent::kShouHuZhe, Talent::kGangPen}) + affixSum(CiTiao::kJianShangPer);
    jianShang = affixSum(CiTiao::kJianShangDian);
}

void MyRole::resetFanShang() {
    fanShang = affixSum(CiTiao::kFanShangDian);
    fanShangPer = affixSum(CiTiao::kFanShangPer);
}

void MyRole::resetShanBi() {
    // Only the first dodge affix of each weapon counts.
    double sum = talentValue({Talent::kXiuLuo, Talent::kLeiShen, Talent::kXiaZi});
    for (const MyWuQi& w : recordsOf(wqList)) {
        for (const CiTiao& ct : w.ciTiaoList) {
            if (ct.ctIndex == CiTiao::kShanBiPer) {
                sum += ct.ctValue;
                // The break leaves this weapon's affixes only: 0.1 and 0.2 on one weapon count as
                // 0.1, and the next weapon still adds its own first one.
                break;
            }
        }
    }
    shanBiPer = sum;
}

void MyRole::resetHuiLing() {
    huiLing = affixSum(CiTiao::kHuiLingDian) + affixSum(CiTiao::kHuiLingPer) * maxLan;
}

void MyRole::resetXiLing() {
    xiLing = affixSum(CiTiao::kXiLingDian);
    xiLingPer = affixSum(CiTiao::kXiLingPer);
}

void MyRole::resetLengQue() {
    lengQuePer = talentValue({Talent::kFaShi, Talent::kDaMoFaShi}) + affixSum(CiTiao::kLengQuePer);
    lengQue = affixSum(CiTiao::kLengQueMiao);
}

void MyRole::resetCaiYaoSdPer() {
    // The general work affix kGongZuoXiaoLvPer enters the gathering, mining, alchemy and smithing
    // speeds, but not research, trade or the two success rates.
    caiYaoSdPer = liveSkillBonus(3) +
                  talentValue({Talent::kYaoTong, Talent::kYaoShi, Talent::kCaoYaoZhuanJia}) +
                  affixSum(CiTiao::kCaiYaoSuDuPer) + affixSum(CiTiao::kGongZuoXiaoLvPer);
}

void MyRole::resetCaiKuangSdPer() {
    caiKuangSdPer = liveSkillBonus(4) +
                    talentValue({Talent::kKuangGong, Talent::kBaoGongTou, Talent::kMeiLaoBan}) +
                    affixSum(CiTiao::kCaiKuangSuDuPer) + affixSum(CiTiao::kGongZuoXiaoLvPer);
}

void MyRole::resetLianDanSdPer() {
    lianDanSdPer = affixSum(CiTiao::kGongZuoXiaoLvPer) + affixSum(CiTiao::kLianDanSuDuPer) +
                   talentValue({Talent::kDanTong, Talent::kDanShi, Talent::kDanMo}) + liveSkillBonus(1);
    lianDanCglPer = affixSum(CiTiao::kLianDanChengGongLvPer) +
                    talentValue({Talent::kDanSheng, Talent::kTaiYiZhenRen}) + liveSkillBonus(1);
}

void MyRole::resetLianQiSdPer() {
    // The smithing talents add their value plus one, unlike the alchemy talents.
    double smith = 0;
    // talentValue() can't serve here: it answers 0 for a person without these talents, and the
    // plus one would then go to everyone. A value of 0.5 counts as 1.5.
    if (zhiYe && (zhiYe->sId == Talent::kTieJiang || zhiYe->sId == Talent::kZhuZaoShi ||
                  zhiYe->sId == Talent::kJiangShen))
        smith = zhiYe->sValue + 1;
    lianQiSdPer =
        affixSum(CiTiao::kGongZuoXiaoLvPer) + affixSum(CiTiao::kLianQiSuDuPer) + smith + liveSkillBonus(2);
    lianQiCglPer =
        affixSum(CiTiao::kLianQiChengGongLvPer) + talentValue({Talent::kLuYanSou}) + liveSkillBonus(2);
}

void MyRole::resetYanJiuSdPer() {
    yanJiuSdPer = liveSkillBonus(7);
}

void MyRole::resetJingShangHuiBaoPer() {
    jingShangHuoDePer =
        liveSkillBonus(5) +
        talentValue({Talent::kXiaoFan, Talent::kShangRen, Talent::kDaHeng, Talent::kJuBaoWeng}) +
        affixSum(CiTiao::kJingShangHuiBaoPer);
}

void MyRole::resetJiNengLengQue() {
    const bool fixedOneSecond = zhiYe && zhiYe->sId == Talent::kZhaoLan;
    for (FightSkill2& s : recordsOf(fightSkillList)) {
        if (fixedOneSecond) {
            s.shiJiLengQueSj = 1.0;
        } else {
            // The fraction is taken off before the seconds: 10 with 0.2 and 1 gives 10 × 0.8 - 1 =
            // 7. Larger reductions stop at 0.
            const double cd = s.lengquesj * (1 - lengQuePer) - lengQue;
            s.shiJiLengQueSj = cd > 0 ? cd : 0;
        }
    }
}

void MyRole::resetZhanDouLi() {
    int64_t s = 0;
    for (const FightSkill2& f : recordsOf(fightSkillList)) {
        // These three ids are left out of the price sum. For the others the division drops the
        // rest per skill: a price of 104 adds 20.
        if (f.itemId == 2062 || f.itemId == 2063 || f.itemId == 2064)
            continue;
        s += f.itemPrice / 5;
    }
    // Whole division again: 1270 / 10 + 603 / 5 = 127 + 120 = 247.
    const int whole = maxHealth / 10 + maxLan / 5;
    const double q = whole + damage * 20 + xiXue * 10 + liuXue * 10 + huiXue * 5 + jianShang * 5 +
                     fanShang * 5 + huiLing * 5 + lengQue * 10;
    // Skill prices stay outside the product. Each fraction is its own factor and attackSpeed
    // scales the whole of q, so at an attack speed of 0 only the prices remain. With the fractions
    // at 0, an attack speed of 2 and a q of 1447, 2894 is added.
    zhanDouLi = static_cast<double>(s) + (1 + lengQuePer) * (1 + xiLingPer) * (1 + shanBiPer) *
                                             (1 + fanShangPer) * (1 + jianShangPer) * (1 + liuXuePer) *
                                             (1 + xiXuePer) * attackSpeed * q;
}
