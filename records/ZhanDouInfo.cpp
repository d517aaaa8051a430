#include "records/ZhanDouInfo.h"

#include <limits>

#include "records/WorldState.h"

int ZhanDouInfo::idStart = 0;
ZM_WORLD_STATE(ZhanDouInfo::idStart, Run, "zdIdStart");

namespace {

constexpr int kShiQiStep = 10;
constexpr int kShiQiMax = 100;

}  // namespace

ZhanDouInfo::ZhanDouInfo() {
    // A counter read from a save may be negative or at the top of the range; start again at 1
    // rather than overflow or hand out 0, the id of no battle.
    idStart = (idStart >= 0 && idStart < std::numeric_limits<int>::max()) ? idStart + 1 : 1;
    zdId = idStart;
}

ZhanDouInfo ZhanDouInfo::blank() {
    return ZhanDouInfo(NoId{});
}

void ZhanDouInfo::incSwmunsBy1(int shili0) {
    const bool side1 = shili0 == 1;
    int& deaths = side1 ? swNums_1 : swNums_2;
    if (deaths < std::numeric_limits<int>::max())
        ++deaths;
    incShiQi(1, !side1);
    incShiQi(2, side1);
}

void ZhanDouInfo::incShiQi(int shili0, bool inc) {
    int& shiQi = shili0 == 1 ? shiQi1 : shiQi2;
    // Written so that a value set out of range from outside cannot overflow.
    if (inc)
        shiQi = shiQi >= kShiQiMax - kShiQiStep ? kShiQiMax : shiQi + kShiQiStep;
    else
        shiQi = shiQi <= kShiQiStep ? 0 : shiQi - kShiQiStep;
}
