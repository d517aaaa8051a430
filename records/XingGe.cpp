#include "records/XingGe.h"

#include "engine/platform/Log.h"
#include "records/MyUtils.h"
#include "records/XingGeTable.h"

// The phrase table is built on first use by every lookup, getXingWei included, so no caller can
// reach it empty; the class-wide lock of its builder has nothing to guard on our one thread.

std::optional<XingGe> XingGe::getRandomOne() {
    const int id = MyUtils::getRandom(1, XingGeTable::size());
    auto row = XingGeTable::find(id);
    if (!row) {
        ZM_LOG_ERROR("XingGe", "XingGe数据缺失");
        return std::nullopt;
    }
    return XingGe(row->xgId, row->xgName, row->bengKui, row->shuShi);
}

std::string XingGe::getXingWei(int xgId0) {
    auto row = XingGeTable::find(xgId0);
    if (!row || row->dongZuo.empty() || row->yuYan.empty())
        return {};
    const auto pick = [](const std::vector<std::string>& list) {
        return list[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(list.size()) - 1))];
    };
    std::string line = pick(row->dongZuo);
    return line + pick(row->yuYan);
}
