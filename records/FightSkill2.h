#pragma once
// A combat skill a person has learned and, at the same time, the skill manual that carries it.
#include <memory>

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

    FightSkill2() = default;

    // This skill becomes a copy of `f0` (its own serial kept): the effective cooldown restarts at the
    // base cooldown, progress and shot count at 0; `isLearned` and `speed` stay this skill's own.
    FightSkill2& copyFightSkill(const FightSkill2& f0);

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
};
