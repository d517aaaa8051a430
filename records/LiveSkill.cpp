/*
 * Creates life skills by random rolls, raises them with experience and renders them as text.
 * initLiveSkill calls getOne per kind, which fills every derived field from the rolled level and
 * like value. Later growth goes through incJingYan, which hands a full bar to upgradeSkill. Names
 * and growth speeds come from the two lookup tables, and an unknown key gives a fallback instead
 * of an error.
 */
#include "records/LiveSkill.h"

#include <algorithm>
#include <cstdint>

#include "records/LiveSkillLikeTable.h"
#include "records/LiveSkillTypeTable.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"

// The name tables are built once on first use; the class-wide lock around them and around the
// level-up guards nothing on our one game thread, so there is none.

std::vector<LiveSkill> LiveSkill::initLiveSkill() {
    std::vector<LiveSkill> list;
    list.reserve(8);
    for (int kind = 1; kind <= 8; ++kind) {
        LiveSkill skill;
        skill.getOne(kind);
        list.push_back(std::move(skill));
    }
    return list;
}

LiveSkill& LiveSkill::getOne(int skillType0) {
    // The order matters: maxJingYan is derived from the rolled level and growSpeed from the rolled
    // like value. currentJingYan is not touched, so a reused object keeps its experience.
    skillType = skillType0;
    skillName = getTypeName(skillType0);
    currentLevel = getChuShiLevel();
    maxJingYan = getMaxJingYan(currentLevel);
    likeType = getChuShiLikeType();
    growSpeed = getChuShiGrowSpeed(likeType);
    return *this;
}

int LiveSkill::getChuShiLevel() {
    // The tests run from the rarest band up, so a roll of 7 fails the first two and draws a level
    // from 16 to 20.
    const int a = MyUtils::getRandom(1, 100);
    if (a <= 1)
        return MyUtils::getRandom(26, 30);
    if (a <= 3)
        return MyUtils::getRandom(21, 25);
    if (a <= 10)
        return MyUtils::getRandom(16, 20);
    if (a <= 25)
        return MyUtils::getRandom(11, 15);
    if (a <= 60)
        return MyUtils::getRandom(6, 10);
    if (a <= 95)
        return MyUtils::getRandom(1, 5);
    return 1;
}

int LiveSkill::getChuShiLikeType() {
    const int a = MyUtils::getRandom(1, 100);
    if (a <= 20)
        return 2;
    if (a <= 40)
        return 1;
    if (a <= 60)
        return -1;
    if (a <= 80)
        return -2;
    return 0;
}

void LiveSkill::incJingYan(int jingYan0) {
    // A saved skill may carry any numbers; sum in 64 bits and never clamp against a negative top.
    const int64_t top = std::max(maxJingYan, 0);
    const int64_t sum = static_cast<int64_t>(currentJingYan) + jingYan0;
    currentJingYan = static_cast<int>(std::clamp<int64_t>(sum, 0, top));
    // Compares with the raw maxJingYan, so a zero or negative one also levels up and gets
    // recomputed. With 9000 of 10000, adding 5000 clamps to 10000 and levels up; the surplus 4000
    // is dropped.
    if (currentJingYan >= maxJingYan)
        upgradeSkill();
}

void LiveSkill::upgradeSkill() {
    currentJingYan = 0;
    // At level 30 the bar still empties but the level stays; a level above 30 comes down to 30.
    currentLevel = currentLevel < maxLevel ? currentLevel + 1 : maxLevel;
    maxJingYan = getMaxJingYan(currentLevel);
}

int LiveSkill::getRandomJy() const {
    // Level 1 needs 10000, so the draw is between 500 and 1000.
    return MyUtils::getRandom(maxJingYan / 20, maxJingYan / 10);
}

int LiveSkill::getChuShiGrowSpeed(int likeType0) {
    if (auto row = LiveSkillLikeTable::find(likeType0))
        return row->growSpeed;
    // An unknown like value grows as slowly as -2.
    return 3;
}

int LiveSkill::getMaxJingYan(int currentLevel0) {
    return numbers::satMul(currentLevel0, basicJingyan);
}

std::string LiveSkill::getTypeName(int skillType0) {
    return LiveSkillTypeTable::find(skillType0).value_or(std::string());
}

std::string LiveSkill::getLikeName(int likeType0) {
    if (auto row = LiveSkillLikeTable::find(likeType0))
        return row->word;
    return {};
}

std::string LiveSkill::getLevelName(int currentLevel0) {
    if (currentLevel0 <= 6)
        return "入门";
    if (currentLevel0 <= 12)
        return "初级";
    if (currentLevel0 <= 18)
        return "中级";
    if (currentLevel0 <= 24)
        return "高级";
    if (currentLevel0 <= 30)
        return "大师";
    return {};
}

std::string LiveSkill::toString0() const {
    // Appended piece by piece: a long chain of operator+ trips a false -Wrestrict in GCC 12.
    std::string s = "{";
    s += getLikeName(likeType);
    s += skillName;
    s += ",,等级";
    s += std::to_string(currentLevel);
    s += getLevelName(currentLevel);
    s += "级,";
    s += std::to_string(growSpeed);
    s += "}";
    return s;
}
