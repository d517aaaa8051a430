/*
 * Builds the facility items as fresh Equipment objects that the caller owns; the create functions
 * differ only in the constants they pass to make.
 */
#include "records/Equipment.h"

namespace {

std::unique_ptr<MyItem> make(int itemId, int itemType, int price, const char* name, const char* text) {
    auto e = std::make_unique<Equipment>();
    e->newSerial();
    e->itemId = itemId;
    // Must be a type that Equipment::isKind accepts, or the item would not be recognised as
    // Equipment.
    e->itemType = itemType;
    e->pinZhi = 1;
    e->itemPrice = price;
    e->itemName = name;
    e->shuoMing = text;
    return e;
}

}  // namespace

std::unique_ptr<MyItem> Equipment::createDanLu() {
    return make(15001, kFurnace, 5000, "炼丹炉", "炼制丹药用的炉子");
}

std::unique_ptr<MyItem> Equipment::createDuanZaoTai() {
    return make(15051, kForge, 5000, "锻造台", "用来打造装备的工作台");
}

std::unique_ptr<MyItem> Equipment::createNongTian() {
    return make(15101, kFarmland, 1000, "农田", "。。。");
}
