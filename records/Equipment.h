#pragma once
// Facility items: the alchemy furnace, the forge and the farmland. Not among the saved records.
#include <memory>

#include "records/MyItem.h"

struct Equipment : MyItem {
    int roleId = -1;
    // Nothing reads it.
    std::shared_ptr<MyItem> item;

    Equipment() = default;

    static std::unique_ptr<MyItem> createDanLu();
    static std::unique_ptr<MyItem> createDuanZaoTai();
    static std::unique_ptr<MyItem> createNongTian();

    static bool isKind(int itemType) {
        return itemType == kFurnace || itemType == kForge || itemType == kFarmland;
    }
    std::unique_ptr<MyItem> clone() const override { return std::make_unique<Equipment>(*this); }
};
