#include "records/ZiYuan.h"

#include "records/MyTime.h"
#include "records/WorldState.h"

std::vector<RecordRef<ZiYuan>> ZiYuan::zyList;
int ZiYuan::idStart = 0;
ZM_WORLD_STATE(ZiYuan::zyList, Game, "ziYuanList");
ZM_WORLD_STATE(ZiYuan::idStart, Run, "ziYuanIdStart");

ZiYuan::ZiYuan() : id(++idStart), zaiShengJianGe(MyTime::oneDay) {}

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
