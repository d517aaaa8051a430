/*
 * Holds one relation row per pair of sects, found by a linear scan that accepts the two ids in
 * either order. initZmGuanXi0 fills the list for a whole world, addMissingRows adds the rows of
 * one sect later, and delGx drops a sect's rows. The value and its name are written together, in
 * makeRow and changeZmGx, and must stay in step.
 */
#include "records/ZmGuanXi2.h"

#include <algorithm>

#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"

// Everything runs on the game thread, so the registry takes no lock.
std::vector<RecordRef<ZmGuanXi2>> ZmGuanXi2::gxs;
ZM_WORLD_STATE(ZmGuanXi2::gxs, Game, "guanXis");

namespace {

bool isPair(const ZmGuanXi2& row, const std::string& id1, const std::string& id2) {
    return (row.zmId1 == id1 && row.zmId2 == id2) || (row.zmId1 == id2 && row.zmId2 == id1);
}

}  // namespace

std::string ZmGuanXi2::getGuanXiName(int ii) {
    // The first match wins, so the tests must run from high to low. Bounds are inclusive: 79 is
    // 亲密, 1 to 19 is 略有往来, -20 is 有摩擦 and -21 is 不友好.
    if (ii >= 80)
        return "盟友";
    if (ii >= 60)
        return "亲密";
    if (ii >= 40)
        return "友好";
    if (ii >= 20)
        return "一般";
    if (ii >= 1)
        return "略有往来";
    if (ii == 0)
        return "没有往来";
    if (ii >= -20)
        return "有摩擦";
    if (ii >= -40)
        return "不友好";
    if (ii >= -60)
        return "仇恨";
    if (ii >= -80)
        return "敌对";
    return "天敌";
}

bool ZmGuanXi2::changeZmGx(const std::string& id1, const std::string& id2, int nums) {
    RecordRef<ZmGuanXi2> row = getGx(id1, id2);
    if (!row)
        return false;
    row->guanXiZhi = numbers::satAdd(row->guanXiZhi, nums);
    // The name comes from the new value: 75 raised by 10 becomes 85 and turns 亲密 into 盟友.
    row->guanXiName = getGuanXiName(row->guanXiZhi);
    return true;
}

RecordRef<ZmGuanXi2> ZmGuanXi2::getGx(const std::string& id1, const std::string& id2) {
    for (const auto& row : gxs) {
        if (row && isPair(*row, id1, id2))
            return row;
    }
    return nullptr;
}

std::vector<RecordRef<ZmGuanXi2>> ZmGuanXi2::getByZmId1(const std::string& id0) {
    std::vector<RecordRef<ZmGuanXi2>> rows;
    for (const auto& row : gxs) {
        // A sect sits on either side, depending on the order its row was made in, so both ids are
        // tested.
        if (row && (row->zmId1 == id0 || row->zmId2 == id0))
            rows.push_back(row);
    }
    return rows;
}

RecordRef<ZmGuanXi2> ZmGuanXi2::makeRow(const ZongMen& a, const ZongMen& b, int value) {
    auto row = RecordRef<ZmGuanXi2>::make();
    row->zmId1 = a.zmId;
    row->zmName1 = a.zmName;
    row->guanXiZhi = value;
    row->guanXiName = getGuanXiName(value);
    row->zmId2 = b.zmId;
    row->zmName2 = b.zmName;
    return row;
}

void ZmGuanXi2::initZmGuanXi0() {
    gxs.clear();
    const auto sects = ZongMen::getListNotDestroy();
    for (size_t i = 0; i < sects.size(); ++i) {
        // Starting at i + 1 skips a sect's pair with itself and the reversed pair: 4 sects give 6
        // rows.
        for (size_t j = i + 1; j < sects.size(); ++j)
            gxs.push_back(makeRow(*sects[i], *sects[j], MyUtils::getRandom(-100, 100)));
    }
}

void ZmGuanXi2::addMissingRows(const ZongMen& zm0, bool random) {
    for (const auto& s : ZongMen::getListNotDestroy()) {
        // Pairs that already have a row keep their value, so a repeated call for the same sects
        // adds nothing.
        if (s->zmId == zm0.zmId || getGx(s->zmId, zm0.zmId))
            continue;
        gxs.push_back(makeRow(*s, zm0, random ? MyUtils::getRandom(-100, 100) : 0));
    }
}

void ZmGuanXi2::InitRandomZmGx(const ZongMen& zm0) {
    addMissingRows(zm0, true);
}

void ZmGuanXi2::initZmGx(const ZongMen& zm0) {
    addMissingRows(zm0, false);
}

void ZmGuanXi2::delGx(const std::string& id0) {
    std::erase_if(gxs, [&](const RecordRef<ZmGuanXi2>& row) {
        return row && (row->zmId1 == id0 || row->zmId2 == id0);
    });
}
