#include "records/ZiYuan.h"

#include <cmath>
#include <limits>

#include "records/MyTime.h"
#include "records/MyUtils.h"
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

ZiYuan ZiYuan::blank() {
    return ZiYuan(NoSerial{});
}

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

RecordRef<ZiYuan> ZiYuan::createZiYuan(int type0) {
    // The amount's bounds by kind; a pile is made by its battle, not here.
    int lo = 0;
    int hi = 0;
    switch (type0) {
        case kLingQuan:
            lo = 50, hi = 1000;
            break;
        case kYaoYuan:
        case kKuangMai:
            lo = 100, hi = 1000;
            break;
        case kLingShiMai:
            lo = 5000, hi = 50000;
            break;
        default:
            return {};
    }
    auto zy = RecordRef<ZiYuan>::make();
    zy->type = type0;
    zy->name = getName(type0);
    zy->ziYuanCount = MyUtils::getRandom(lo, hi);
    zy->isZaiSheng = type0 == kLingQuan || type0 == kYaoYuan;
    zy->ziYuanMax = zy->ziYuanCount;
    return zy;
}

void ZiYuan::zaiSheng() {
    // The product is narrowed to single precision before the floor, as every amount rule does.
    const float grown = static_cast<float>(ziYuanCount * zaiShengSd);
    ziYuanCount += std::floor(static_cast<double>(grown));
}

void ZiYuan::saveSlots() {
    slots.writeLists(ItemLists{items, wuQis, danYaos, fightSkill2s});
}
