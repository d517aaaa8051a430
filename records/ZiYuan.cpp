#include "records/ZiYuan.h"

#include <limits>

#include "records/MyTime.h"
#include "records/WorldState.h"

std::vector<RecordRef<ZiYuan>> ZiYuan::zyList;
int ZiYuan::idStart = 0;
ZM_WORLD_STATE(ZiYuan::zyList, Game, "ziYuanList");
ZM_WORLD_STATE(ZiYuan::idStart, Run, "ziYuanIdStart");

namespace {

// A counter at the int range starts again at 1 rather than overflow; serials are never 0.
int nextId(int& counter) {
    counter = counter >= std::numeric_limits<int>::max() || counter < 0 ? 1 : counter + 1;
    return counter;
}

}  // namespace

ZiYuan::ZiYuan() : id(nextId(idStart)), zaiShengJianGe(MyTime::oneDay) {}

std::string ZiYuan::getName(int type0) {
    switch (type0) {
        case kZhanLiPin:
            return "战力品";
        case kLingQuan:
            return "灵泉";
        case kYaoYuan:
            return "药园";
        case kKuangMai:
            return "矿脉";
        case kLingShiMai:
            return "灵石脉";
        default:
            return "";
    }
}

void ZiYuan::addToList(const RecordRef<ZiYuan>& zy0) {
    if (zy0)
        zyList.push_back(zy0);
}

RecordRef<ZiYuan> ZiYuan::createZiYuan(int) {
    return {};
}

void ZiYuan::zaiSheng() {}
