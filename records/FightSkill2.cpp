#include "records/FightSkill2.h"

FightSkill2& FightSkill2::copyFightSkill(const FightSkill2& f0) {
    if (&f0 == this)
        return *this;
    copyMyItem(&f0);
    iszhudong = f0.iszhudong;
    value = f0.value;
    chixusi = f0.chixusi;
    lengquesj = f0.lengquesj;
    haolan = f0.haolan;
    faDongTime = f0.faDongTime;
    chuFaTime = f0.chuFaTime;
    jiaChengShuXing = f0.jiaChengShuXing;
    isFightSkill = f0.isFightSkill;
    maxjingyan = f0.maxjingyan;
    // A copy starts its own cooldown and comprehension afresh.
    shiJiLengQueSj = f0.lengquesj;
    currentjingyan = 0;
    currentCount = 0;
    return *this;
}
