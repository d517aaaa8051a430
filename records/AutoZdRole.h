#pragma once
// One participant of a battle as the battle record can list it per side. Nothing creates one yet;
// the record keeps its place in the battle's saved form.
#include <string>

#include "records/MyTime.h"

struct AutoZdRole {
    std::string zmId;
    // The participant's MyRole::userId.
    int roleId = 0;
    // 1 or 2.
    int shiLi = 0;
    double attackTime = 0;
    double waitTime = MyTime::oneDay;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("zmId", self.zmId);
        v("roleId", self.roleId);
        v("shiLi", self.shiLi);
        v("attackTime", self.attackTime);
        v("waitTime", self.waitTime);
    }
};
