/*
 * Makes weapons from template rows and lets some of them grow. A factory draws a row, copies it
 * into a weapon with a new serial, scales the damage by quality, sets the affixes and ends in
 * finishCreation, which prices the weapon and so needs the affixes in place. Experience comes from
 * skills that fire and stops at maxExperience; Upgrade then resets it in return for a new or
 * higher skill. Skills point at shared type objects, which relinkWqSkills finds again from their
 * kind codes.
 */
#include "records/MyWuQi.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>

#include "engine/platform/Log.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/WqSkillTypeListSO.h"

namespace {

// The rows that every factory draws from; the fan and the axe are never made.
constexpr int kFirstDrawn = 601;
// Both ends are included in the draw, so a row must exist for each id from 601 to 606: the
// factories look it up with at().
constexpr int kLastDrawn = 606;

// A missing list asset is logged by the loader; growth then offers nothing.
const WqSkillTypeListSO* gameList() {
    return WqSkillTypeListSO::tryInstance();
}

}  // namespace

MyWuQi::MyWuQi() {
    itemType = kWeapon;
}

// Does nothing on a null pointer or when both are the same weapon. The skills and affixes are not
// among the fields assigned here; the factories set the affixes themselves.
void MyWuQi::copyWuQi(MyWuQi* newWq, const MyWuQi* target) {
    if (newWq == nullptr || target == nullptr || newWq == target)
        return;
    newWq->copyMyItem(target);
    newWq->attackSpeed = target->attackSpeed;
    newWq->maxAtackDistanse = target->maxAtackDistanse;
    newWq->wqDamage = target->wqDamage;
    newWq->wQType = target->wQType;
    newWq->health = target->health;
    newWq->isGrownAble = target->isGrownAble;
    newWq->currentLevel = target->currentLevel;
    newWq->currentExperience = target->currentExperience;
    newWq->maxExperience = target->maxExperience;
    newWq->maxWqSkillCount = target->maxWqSkillCount;
}

// Hands out a copy, so changes to the result never reach the shared row.
std::optional<MyWuQi> MyWuQi::getRow(int itemId) {
    auto it = wuQiMap().find(itemId);
    if (it == wuQiMap().end())
        return std::nullopt;
    MyWuQi w;
    w.newSerial();
    copyWuQi(&w, &it->second);
    return w;
}

// The roll has 101 values, 0 to 100, and the rarest quality is tested first. With p = 1, rolls 0-2
// give 5, 3-8 give 4, 9-26 give 3, 27-53 give 2 and 54-100 give 1. With p = 2 the last bound is
// 108, so quality 1 cannot occur; with p = 0 nothing else can.
int MyWuQi::getChuShiPinZhi(double p) {
    const double r = MyUtils::getRandom(0, 100);
    if (r < 3 * p)
        return 5;
    if (r < 9 * p)
        return 4;
    if (r < 27 * p)
        return 3;
    if (r < 54 * p)
        return 2;
    return 1;
}

double MyWuQi::getWqJiaGeZjPer(int pinZhi) {
    switch (pinZhi) {
        case 2:
            // The float literals widen to double and carry float rounding; double literals would
            // change the results slightly.
            return 0.05f;
        case 3:
            return 0.1f;
        case 4:
            return 0.15f;
        case 5:
            return 0.2f;
        default:
            return 0;
    }
}

// Price is the row price times q, plus 1000 per point of affix quality and 5000 per skill slot. A
// row price of 1000 at q = 3 with affixes of quality 2 and 3 gives 3000 + 5000 = 8000; growable
// with 4 slots, 28000.
void MyWuQi::finishCreation(const MyWuQi& row, int q) {
    health = numbers::satMul(row.health, q);
    float price = static_cast<float>(row.itemPrice) * static_cast<float>(q);
    for (const CiTiao& ct : ciTiaoList)
        price += 1000.0f * static_cast<float>(ct.ctPinZhi);
    // One weapon in ten is made growable here. The slot count is drawn only then, so the number of
    // draws used depends on this roll.
    if (MyUtils::getRandom(1, 10) == 1) {
        isGrownAble = true;
        maxWqSkillCount = MyUtils::getRandom(1, 4);
        currentLevel = 0;
        // With a maximum of 0, a weapon at 0 experience meets NeedUpgrade at once: the first
        // upgrade costs nothing.
        maxExperience = 0;
        price += 5000.0f * static_cast<float>(maxWqSkillCount);
    }
    itemPrice = numbers::roundFloat(price);
    createAndSetWqNameByPz(q);
    nums = 1;
}

std::optional<MyWuQi> MyWuQi::createWuQiRandom(double pinZhiLvJiaCheng, double chengGongLvJiaCheng) {
    const int r = MyUtils::getRandom(0, 100);
    // The roll is made first, and a failure returns before any other draw or a new serial. A roll
    // equal to the chance succeeds: at a chance of 50, rolls 0 to 50 pass.
    if ((1 + chengGongLvJiaCheng) * basicSucess * 100 < r)
        return std::nullopt;
    const MyWuQi& row = wuQiMap().at(MyUtils::getRandom(kFirstDrawn, kLastDrawn));
    MyWuQi w;
    w.newSerial();
    copyWuQi(&w, &row);
    const int q = getChuShiPinZhi(pinZhiLvJiaCheng);
    w.pinZhi = q;
    w.wqDamage = numbers::roundToInt(q * row.wqDamage);
    w.ciTiaoList = CiTiao::createCiTiao(q - 1).value_or(std::vector<CiTiao>{});
    w.finishCreation(row, q);
    return w;
}

MyWuQi MyWuQi::createWuQiRandom(int pinZhi0) {
    const MyWuQi& row = wuQiMap().at(MyUtils::getRandom(kFirstDrawn, kLastDrawn));
    MyWuQi w;
    w.newSerial();
    copyWuQi(&w, &row);
    // Qualities beyond 1 to 5 have no names and more affixes than a weapon can carry.
    const int q = std::clamp(pinZhi0, 1, 5);
    w.pinZhi = q;
    w.wqDamage = numbers::roundToInt(q * row.wqDamage);
    w.ciTiaoList = CiTiao::createCiTiao(q - 1).value_or(std::vector<CiTiao>{});
    w.finishCreation(row, q);
    return w;
}

// The row is still random; only the quality, 5, and the four affix kinds are fixed by liuPai.
MyWuQi MyWuQi::createWuQi_maxPinZhi(int liuPai) {
    using C = CiTiao;
    static const std::map<int, std::vector<int>> builds = {
        {1, {C::kShengMingShangXianDian, C::kShengMingShangXianPer, C::kHuiXueDian, C::kHuiXuePer}},
        {2, {C::kShengMingShangXianDian, C::kShengMingShangXianPer, C::kJianShangDian, C::kJianShangPer}},
        {3, {C::kShengMingShangXianDian, C::kShengMingShangXianPer, C::kFanShangDian, C::kFanShangPer}},
        {4, {C::kShengMingShangXianDian, C::kShengMingShangXianPer, C::kShanBiPer, C::kJianShangPer}},
        {5, {C::kHuiXueDian, C::kHuiXuePer, C::kJianShangDian, C::kJianShangPer}},
        {6, {C::kHuiXueDian, C::kHuiXuePer, C::kFanShangDian, C::kFanShangPer}},
        {7, {C::kHuiXueDian, C::kHuiXuePer, C::kJianShangPer, C::kShanBiPer}},
        {8, {C::kJianShangDian, C::kJianShangPer, C::kFanShangDian, C::kShanBiPer}},
        {9, {C::kShangHaiDian, C::kShangHaiPer, C::kGongSuDian, C::kGongSuPer}},
        {10, {C::kShangHaiDian, C::kShangHaiPer, C::kXiXueDian, C::kXiXuePer}},
        {11, {C::kShangHaiDian, C::kShangHaiPer, C::kLiuXueDian, C::kTiLiLiuShiPer}},
        {12, {C::kGongSuDian, C::kGongSuPer, C::kXiXueDian, C::kXiXuePer}},
        {13, {C::kGongSuDian, C::kGongSuPer, C::kLiuXueDian, C::kTiLiLiuShiPer}},
        {14, {C::kLingLiShangXianDian, C::kLingLiShangXianPer, C::kGongSuDian, C::kGongSuPer}},
        {15, {C::kLingLiShangXianDian, C::kLingLiShangXianPer, C::kLengQueMiao, C::kLengQuePer}},
    };
    const MyWuQi& row = wuQiMap().at(MyUtils::getRandom(kFirstDrawn, kLastDrawn));
    MyWuQi w;
    w.newSerial();
    copyWuQi(&w, &row);
    const int q = 5;
    w.pinZhi = q;
    w.wqDamage = numbers::roundToInt(q * row.wqDamage);
    w.ciTiaoList.clear();
    // A liuPai outside 1 to 15 still yields a quality 5 weapon, but with no affixes and no affix
    // share in its price.
    if (auto it = builds.find(liuPai); it != builds.end()) {
        for (int kind : it->second)
            w.ciTiaoList.push_back(CiTiao::getCiTiao(kind));
    }
    w.finishCreation(row, q);
    return w;
}

void MyWuQi::IncExpierientce(WqSkillType wqSkillType_) {
    const auto e = experienceOf(wqSkillType_);
    if (!e)
        return;
    int64_t next = static_cast<int64_t>(currentExperience) + *e;
    // The sum is held between 0 and maxExperience, and the surplus is lost: 990 + 25 with a
    // maximum of 1000 stays at 1000. The 64-bit sum keeps the addition from overflowing before the
    // clamp.
    next = std::min<int64_t>(std::max<int64_t>(next, 0), maxExperience);
    currentExperience = static_cast<int>(next);
}

bool MyWuQi::procWqSkill(const WqSkill& s) {
    if (!s.rollsFire())
        return false;
    // The type is dereferenced unchecked, which relies on rollsFire being true only for a linked
    // skill.
    IncExpierientce(*s.linkedType());
    return true;
}

// Links each skill to the type object of its kind and drops those the list does not know. Returns
// the number dropped: 1 when one of three is unknown.
int MyWuQi::relinkWqSkills(const WqSkillTypeListSO& list) {
    if (!isGrownAble || wqSkills.empty())
        return 0;
    const size_t before = wqSkills.size();
    std::erase_if(wqSkills, [&](WqSkill& s) {
        s.wqSkillTypeSO = list.Get(s.wqSkillType);
        if (s.wqSkillTypeSO)
            return false;
        ZM_LOG_WARN("records", "weapon " + itemName + " (" + std::to_string(id0) +
                                   ") drops a weapon skill of unknown kind " +
                                   std::to_string(static_cast<int>(s.wqSkillType)));
        return true;
    });
    return static_cast<int>(before - wqSkills.size());
}

int MyWuQi::relinkWqSkills() {
    if (!isGrownAble || wqSkills.empty())
        return 0;
    const WqSkillTypeListSO* list = gameList();
    // With no list the skills are kept unlinked. Passing an empty list instead, as UpgradeRandom
    // does, would make the other overload drop the skills it cannot find.
    if (list == nullptr) {
        ZM_LOG_WARN("records", "no weapon-skill list: the skills of " + itemName + " stay unlinked");
        return 0;
    }
    return relinkWqSkills(*list);
}

// Compares experience only and does not look at isGrownAble.
bool MyWuQi::NeedUpgrade() const {
    return currentExperience >= maxExperience;
}

// Offers the weapon's own linked skills below their top level first, then new kinds for the free
// slots. With 4 slots and 2 skills, at most 2 new kinds are added; a full weapon gets its own
// skills alone.
std::vector<std::shared_ptr<WqSkillTypeSO>> MyWuQi::GetUpgradeXuanXiang(const WqSkillTypeListSO& list) const {
    std::vector<std::shared_ptr<WqSkillTypeSO>> choices;
    // Own skills that are not yet linked again after a load cannot be offered.
    for (const WqSkill& s : wqSkills) {
        if (s.wqSkillTypeSO && s.level < s.wqSkillTypeSO->maxLevel)
            choices.push_back(s.wqSkillTypeSO);
    }
    const int own = static_cast<int>(wqSkills.size());
    if (own >= maxWqSkillCount)
        return choices;
    // Holds own skills at top level too, so that a draw cannot offer them again as new. Types are
    // told apart by object address.
    std::set<const WqSkillTypeSO*> taken;
    for (const WqSkill& s : wqSkills) {
        if (s.wqSkillTypeSO)
            taken.insert(s.wqSkillTypeSO.get());
    }
    const int wanted = maxWqSkillCount - own;
    int appended = 0;
    // Repeated draws are skipped but still count towards the ten, so the loop ends even when the
    // list has too few different kinds; fewer than wanted may come back.
    for (int draw = 0; draw < 10 && appended < wanted; ++draw) {
        auto so = list.GetRandom();
        if (!so)
            break;
        if (taken.insert(so.get()).second) {
            choices.push_back(so);
            ++appended;
        }
    }
    return choices;
}

std::vector<std::shared_ptr<WqSkillTypeSO>> MyWuQi::GetUpgradeXuanXiang() const {
    static const WqSkillTypeListSO empty;
    const WqSkillTypeListSO* list = gameList();
    return GetUpgradeXuanXiang(list ? *list : empty);
}

// Ignored for a null type or while experience is short. Going from level 0 to 1 sets the next goal
// to 1000, from 1 to 2 to 2000, and each upgrade adds 2000 to the price. Free slots are not
// checked here, so the type should come from GetUpgradeXuanXiang.
void MyWuQi::Upgrade(const std::shared_ptr<WqSkillTypeSO>& so) {
    if (!so || currentExperience < maxExperience)
        return;
    currentLevel = numbers::satAdd(currentLevel, 1);
    currentExperience = 0;
    maxExperience = numbers::satMul(currentLevel, 1000);
    itemPrice = numbers::satAdd(itemPrice, 2000);
    for (WqSkill& s : wqSkills) {
        if (s.wqSkillTypeSO == so) {
            s.UpGrade();
            return;
        }
    }
    WqSkill s;
    s.wqSkillTypeSO = so;
    // The kind code is stored beside the pointer because relinkWqSkills looks the type up by it.
    s.wqSkillType = so->wqSkillType;
    s.level = 1;
    s.value = so->value * 1;
    wqSkills.push_back(std::move(s));
}

void MyWuQi::UpgradeRandom(const WqSkillTypeListSO& list) {
    const auto choices = GetUpgradeXuanXiang(list);
    if (choices.empty())
        return;
    // getRandom includes its upper bound, hence size - 1; a single choice is taken without a draw.
    Upgrade(choices[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(choices.size()) - 1))]);
}

void MyWuQi::UpgradeRandom() {
    static const WqSkillTypeListSO empty;
    const WqSkillTypeListSO* list = gameList();
    UpgradeRandom(list ? *list : empty);
}

// Rolls new affixes and prices the weapon afresh from its row and those affixes. Quality 1 is left
// as it is. If the row is gone, the new affixes stay and so does the old price.
void MyWuQi::resetCiTiao() {
    if (pinZhi < 2)
        return;
    ciTiaoList = CiTiao::createCiTiao(std::min(pinZhi, 5) - 1).value_or(std::vector<CiTiao>{});
    auto row = wuQiMap().find(itemId);
    if (row == wuQiMap().end())
        return;
    float price = static_cast<float>(row->second.itemPrice) * static_cast<float>(pinZhi);
    for (const CiTiao& ct : ciTiaoList)
        price += 1000.0f * static_cast<float>(ct.ctPinZhi);
    itemPrice = numbers::roundFloat(price);
}

std::string MyWuQi::toString0() const {
    std::ostringstream s;
    s << "id:" << itemId << "名字:" << itemName << ",类型:" << wQType << ",伤害:" << wqDamage
      << ",品质:" << pinZhi << ",攻击距离:" << maxAtackDistanse << ",价格:" << itemPrice << "词条:";
    for (const CiTiao& ct : ciTiaoList) {
        s << "{" << ct.ctIndex << ",说明:" << ct.ctShuoMing << ",品质" << ct.ctPinZhi << "," << ct.ctValue;
        // A ctTiShengFs of 1 prints the bare value; other settings print it as a percentage.
        if (ct.ctTiShengFs != 1)
            s << "%";
        s << "},";
    }
    return s.str();
}
