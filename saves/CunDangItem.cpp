/*
 * Builds the save folder paths, the slot caption and the descriptor from the values passed in and
 * the current data root, keeping no state of its own.
 */
#include "saves/CunDangItem.h"

#include "engine/platform/Paths.h"
#include "world/NanDuModel.h"

std::string CunDangItem::dataPath() {
    return engine::Paths::dataFolder() + "/qorvud/data/";
}

std::string CunDangItem::dangItemPath() {
    return engine::Paths::dataFolder() + "/qorvud/dang/";
}

// Year 3 and day 12 end the caption with "3年第12天", or "3年第12天（自动）" for the autosave slot.
std::string CunDangItem::caption(const std::string& zmName, int nanDuType, int years, int days,
                                 const std::string& slotName) {
    return zmName + "   " + NanDuModel::getNanDu(nanDuType) + "    " + std::to_string(years) + "年第" +
           std::to_string(days) + (slotName == autoSaveSlot ? "天（自动）" : "天");
}

CunDangItem CunDangItem::make(int saveDataId, std::string shuoMing) {
    CunDangItem item;
    item.versionType = versionType_0;
    item.version = version_0;
    item.saveDataId = saveDataId;
    item.shuoMing = std::move(shuoMing);
    return item;
}
