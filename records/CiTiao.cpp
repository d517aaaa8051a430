/*
 * Creates weapon affixes from the rows of a constant table. A creator picks a kind, copies its
 * row, and has the copy scaled by a quality and its text filled in. The rows hold the values for
 * quality 1 and are shared, so the work is done on copies. Scaling multiplies the value in place,
 * so it must run once per copy.
 */
#include "records/CiTiao.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/TextFill.h"

namespace {

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Thousandths in single precision, as the affix values are kept.
double toThousandths(double v) {
    // Rounding in float keeps the result equal to the nearest float of the decimal: 0.03 at
    // quality 3 gives 90 thousandths, stored as 0.09f widened to double.
    const float scaled = static_cast<float>(v) * 1000.0f;
    return static_cast<double>(static_cast<float>(numbers::roundFloat(scaled)) / 1000.0f);
}

}  // namespace

// The form the table uses. It fixes ctType at 1 and leaves the name empty and the quality at 1;
// the table's group goes into ctUse.
CiTiao::CiTiao(int index0, int ctUse0, int tiShengFs0, std::string shuom, double value)
    : ctIndex(index0),
      ctValue(value),
      ctShuoMing(std::move(shuom)),
      ctType(1),
      ctTiShengFs(tiShengFs0),
      ctUse(ctUse0) {}

CiTiao::CiTiao(int index0, int ctType0, int ctUse0, int tiShengFs0, std::string ctName0,
               std::string ctShuoMing0, double value0, int ctPinZhi0)
    : ctIndex(index0),
      ctValue(value0),
      ctName(std::move(ctName0)),
      ctShuoMing(std::move(ctShuoMing0)),
      ctType(ctType0),
      ctTiShengFs(tiShengFs0),
      ctPinZhi(ctPinZhi0),
      ctUse(ctUse0) {}

std::vector<int> CiTiao::allKinds() {
    std::vector<int> kinds;
    for (const auto& [kind, row] : table())
        kinds.push_back(kind);
    return kinds;
}

std::string CiTiao::colorName(int pinZhi) {
    static const std::map<int, std::string> names = {
        {1, "白色"}, {2, "绿色"}, {3, "蓝色"}, {4, "粉色"}, {5, "史诗"}};
    auto it = names.find(pinZhi);
    return it == names.end() ? std::string() : it->second;
}

int CiTiao::drawKind() {
    // The group is drawn first, then a kind within it, so with even draws a kind's chance depends
    // on its group's size: 1 in 40 for attack and work, 1 in 36 for defence, 1 in 48 for spirit.
    // Each range must be free of gaps, because callers look the result up with at(), which throws
    // for a missing row.
    switch (MyUtils::getRandom(1, 4)) {
        case 1:
            return MyUtils::getRandom(kShangHaiDian, kGongJiJuLiPer);
        case 2:
            return MyUtils::getRandom(kShengMingShangXianDian, kShanBiPer);
        case 3:
            return MyUtils::getRandom(kLingLiShangXianDian, kYiDongSuDuPer);
        default:
            return MyUtils::getRandom(kDiaoLuoLvPer, kLianQiChengGongLvPer);
    }
}

void CiTiao::scaleAndFill(CiTiao& ct, int pinzhi) {
    ct.ctPinZhi = pinzhi;
    const double v = static_cast<double>(pinzhi) * ct.ctValue;
    std::string shown;
    const int k = ct.ctIndex;
    // These kinds need their own branch: cooldown seconds of 0.3 at quality 5 make 1.5, which the
    // last branch would round to a whole number, and an attack range of 0.2 at quality 2 would be
    // shown as 40.0 instead of 0.4.
    if (k == kGongSuDian || k == kGongJiJuLiDian || k == kLengQueMiao || k == kYiDongSuDuDian) {
        // Point kinds with fractional values keep tenths in their text.
        ct.ctValue = toThousandths(v);
        shown = fixed(ct.ctValue, 1);
    } else if (v < 1) {
        // Below 1 the value is a fraction shown as a percentage: 0.005 at quality 3 is stored as
        // 0.015 and shown as 1.5.
        ct.ctValue = toThousandths(v);
        shown = fixed(ct.ctValue * 100, 1);
    } else {
        // Whole points: a base of 3 at quality 4 is stored as 12 and shown as 12.
        ct.ctValue = numbers::roundToInt(v);
        shown = fixed(ct.ctValue, 0);
    }
    text_fill::fillNumber(ct.ctShuoMing, shown);
}

void CiTiao::rollAndFill(CiTiao& ct) {
    scaleAndFill(ct, MyUtils::getRandom(1, 5));
}

std::optional<std::vector<CiTiao>> CiTiao::createCiTiao(int nums) {
    if (nums <= 0)
        return std::nullopt;
    if (nums > maxCiTiaoCount) {
        throw std::invalid_argument("词条数量必须在1到" + std::to_string(maxCiTiaoCount) + "之间");
    }
    std::vector<CiTiao> out;
    std::set<int> used;
    while (static_cast<int>(out.size()) < nums) {
        const int kind = drawKind();
        // A repeated kind is drawn again. With at most 4 affixes out of 41 kinds, a free one is
        // always left.
        if (used.count(kind))
            continue;
        CiTiao ct = table().at(kind);
        rollAndFill(ct);
        out.push_back(std::move(ct));
        used.insert(kind);
    }
    return out;
}

std::optional<CiTiao> CiTiao::createOneCiTiao(const std::map<int, int>& ct_lock_Indexs,
                                              const std::map<int, int>& ctTempMap) {
    // With every kind excluded the draw could never end.
    bool anyFree = false;
    for (const auto& [kind, row] : table()) {
        if (!ct_lock_Indexs.count(kind) && !ctTempMap.count(kind)) {
            anyFree = true;
            break;
        }
    }
    if (!anyFree)
        return std::nullopt;
    int kind = drawKind();
    // Only the keys of the two maps count; their values are not read. The loop relies on drawKind
    // being able to reach each row of the table.
    while (ct_lock_Indexs.count(kind) || ctTempMap.count(kind))
        kind = drawKind();
    CiTiao ct = table().at(kind);
    rollAndFill(ct);
    return ct;
}

CiTiao CiTiao::getCiTiao(int index, int pinzhi0) {
    auto it = table().find(index);
    // The fallback row skips scaling, so its text still has the empty brackets. The overload
    // without a quality rolls and fills its fallback instead.
    if (it == table().end())
        return table().at(kShangHaiDian);
    CiTiao ct = it->second;
    scaleAndFill(ct, pinzhi0);
    return ct;
}

CiTiao CiTiao::getCiTiao(int index) {
    auto it = table().find(index);
    CiTiao ct = it == table().end() ? table().at(kShangHaiDian) : it->second;
    rollAndFill(ct);
    return ct;
}

CiTiao* CiTiao::copyCiTiao(const CiTiao* target) {
    if (target == nullptr)
        return nullptr;
    *this = *target;
    return this;
}

std::string CiTiao::toString0() const {
    std::ostringstream s;
    s << ctType << "," << ctValue << "," << ctShuoMing << "," << ctPinZhi;
    return s.str();
}
