#pragma once
// A combat skill a person has learned and, at the same time, the skill manual that carries it;
// every skill is a copy of a row of the class's table of 42 (records/FightSkill2Table.cpp).
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "records/MyItem.h"

struct FightSkill2 : MyItem {
    bool iszhudong = true;
    double value = 0;
    double chixusi = 8;
    double lengquesj = 20;
    double shiJiLengQueSj = 20;
    int haolan = 30;
    double faDongTime = 0;
    double chuFaTime = 0;
    int jiaChengShuXing = 0;
    int currentCount = 0;
    bool isLearned = false;
    bool isFightSkill = false;
    int maxjingyan = 200;
    int currentjingyan = 0;
    int speed = 1;
    // Learned by a person outside any sect (an immortal's or a city person's own study): its widget
    // is no drop target until the person joins a sect. Not saved: a loaded person's skills are
    // set up as a member's.
    bool selfTaught = false;

    FightSkill2() = default;
    // A row of the table: kind 2, stack limit 1, a serial of its own; the rest as the plain
    // constructor leaves it (cost 30, work 200, speed 1, effective cooldown 20).
    FightSkill2(std::string name0, int itemId0, std::string shuoming0, double value0, double lengquesj0,
                double chixusi0, bool iszhudong0, int price0, int pinzhi0, bool isFightSkill0);

    // Builds the table on first use; afterwards nothing.
    static void initSkillMap();
    // A new skill of a random row, quality rolled and scaled; none when the draw misses the table.
    static std::optional<FightSkill2> createFightSkill2();
    // A new quality-rolled copy of the row `id0` (2019 gives a 2001); none for an id not in it.
    static std::optional<FightSkill2> getByItemId(int id0);
    // An unrolled copy of a random row: 2001 to 2027 but 2019, 2001 twice as likely; none for 16 of
    // the 43 draws.
    static std::optional<FightSkill2> getRandomFs_test();
    // An unrolled copy of a row drawn from 2001 up to a drawn bound.
    static FightSkill2 getRandomFs();
    // An unrolled copy of the row `itemId`, as the draws hand them out; none for an id not in it.
    static std::optional<FightSkill2> getRow(int itemId);

    // The quality roll and what it scales: value, price, spirit-power cost, comprehension work and
    // the number in the text. Rows above 2040 only get their cost set.
    void initDetail();
    // Quality 1 to 5 by chances 66, 20, 9, 4 and 2 in 101.
    static int getChuShiPinZhi();

    // This skill becomes a copy of `f0` (its own serial kept): the effective cooldown restarts at the
    // base cooldown, progress and shot count at 0; `isLearned` and `speed` stay this skill's own.
    FightSkill2& copyFightSkill(const FightSkill2& f0);

    // The share of the comprehension still to go, as the study bar shows it: within 0 and 1, and 0
    // for a manual that needs no experience (not a division by zero).
    float studyLeft() const {
        if (maxjingyan <= 0)
            return 0.0f;
        const float left = 1.0f - static_cast<float>(currentjingyan) / static_cast<float>(maxjingyan);
        return left < 0.0f ? 0.0f : (left > 1.0f ? 1.0f : left);
    }

    static bool isKind(int itemType) { return itemType == kSkill; }
    std::unique_ptr<MyItem> clone() const override { return std::make_unique<FightSkill2>(*this); }

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        MyItem::jsonFields(self, v);
        v("iszhudong", self.iszhudong);
        v("value", self.value);
        v("chixusi", self.chixusi);
        v("lengquesj", self.lengquesj);
        v("shiJiLengQueSj", self.shiJiLengQueSj);
        v("haolan", self.haolan);
        v("faDongTime", self.faDongTime);
        v("chuFaTime", self.chuFaTime);
        v("jiaChengShuXing", self.jiaChengShuXing);
        v("currentCount", self.currentCount);
        v("isLearned", self.isLearned);
        v("isFightSkill", self.isFightSkill);
        v("maxjingyan", self.maxjingyan);
        v("currentjingyan", self.currentjingyan);
        v("speed", self.speed);
    }

private:
    // The rows themselves, built if need be; only the lookups above hand out copies of them.
    static const std::map<int, FightSkill2>& table();
};
