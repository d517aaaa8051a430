/*
 * Creates skill manuals from the constant skill table. getRow makes a fresh copy of a row with its
 * own serial; createFightSkill2 and getByItemId then pass it to initDetail, which rolls the
 * quality and scales the numbers, while getRandomFs returns the row as it stands. initDetail
 * multiplies fields in place, so it must run once per copy.
 */
#include "records/FightSkill2.h"

#include <string>

#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/TextFill.h"

FightSkill2& FightSkill2::copyFightSkill(const FightSkill2& f0) {
    if (&f0 == this)
        return *this;
    copyMyItem(&f0);
    iszhudong = f0.iszhudong;
    value = f0.value;
    chixusi = f0.chixusi;
    lengquesj = f0.lengquesj;
    haolan = f0.haolan;
    faDongTime = f0.faDongTime;
    chuFaTime = f0.chuFaTime;
    jiaChengShuXing = f0.jiaChengShuXing;
    isFightSkill = f0.isFightSkill;
    maxjingyan = f0.maxjingyan;
    // A copy starts its own cooldown and comprehension afresh.
    shiJiLengQueSj = f0.lengquesj;
    currentjingyan = 0;
    currentCount = 0;
    return *this;
}

namespace {

constexpr int kFirstDrawn = 2027;
constexpr int kNeverDrawn = 2019;
constexpr int kDrawnInstead = 2001;
// Manuals with ids above this keep the quality of their row; initDetail changes only their haolan.
constexpr int kRareAbove = 2040;

// Ids whose text shows the value as a whole percent, and ids whose text shows it as points.
constexpr int kPercentIds[] = {2001, 2003, 2004, 2007, 2008, 2009, 2010, 2013,
                               2014, 2015, 2016, 2019, 2021, 2022, 2024, 2027};
constexpr int kPointIds[] = {2002, 2005, 2006, 2011, 2012, 2017, 2018, 2020, 2023, 2025, 2026};

template <size_t N>
bool among(const int (&ids)[N], int id) {
    for (int x : ids) {
        if (x == id)
            return true;
    }
    return false;
}

}  // namespace

std::optional<FightSkill2> FightSkill2::getRow(int itemId) {
    const auto& rows = table();
    auto it = rows.find(itemId);
    if (it == rows.end())
        return std::nullopt;
    FightSkill2 f;
    f.newSerial();
    f.copyFightSkill(it->second);
    return f;
}

std::optional<FightSkill2> FightSkill2::getRandomFs_test() {
    const int n = static_cast<int>(table().size());
    // Counts down from the top id: a draw of 8 lands on 2019 and is turned into 2001. The range
    // follows the table's size, so the key can fall below 2001; where no row has that key, the
    // result is none.
    int key = kFirstDrawn - MyUtils::getRandom(0, n);
    if (key == kNeverDrawn)
        key = kDrawnInstead;
    return getRow(key);
}

std::optional<FightSkill2> FightSkill2::createFightSkill2() {
    std::optional<FightSkill2> f = getRandomFs_test();
    if (f)
        f->initDetail();
    return f;
}

std::optional<FightSkill2> FightSkill2::getByItemId(int id0) {
    std::optional<FightSkill2> f = getRow(id0 == kNeverDrawn ? kDrawnInstead : id0);
    if (f)
        f->initDetail();
    return f;
}

FightSkill2 FightSkill2::getRandomFs() {
    const int n = static_cast<int>(table().size());
    // Lowers the upper end of the second draw, which favours low ids: a = 20 leaves only 2001 to
    // 2007.
    const int a = MyUtils::getRandom(0, n);
    // Every key from 2001 to 2027 is a row, 2019 included.
    return *getRow(MyUtils::getRandom(kDrawnInstead, kFirstDrawn - a));
}

int FightSkill2::getChuShiPinZhi() {
    // Of the 101 possible rolls, 2 give quality 5, 4 give 4, 9 give 3, 20 give 2 and 66 give 1.
    const int r = MyUtils::getRandom(0, 100);
    if (r < 2)
        return 5;
    if (r < 6)
        return 4;
    if (r < 15)
        return 3;
    if (r < 35)
        return 2;
    return 1;
}

void FightSkill2::initDetail() {
    if (itemId > kRareAbove) {
        haolan = numbers::satMul(numbers::satMul(haolan, pinZhi), 2);
        return;
    }
    const int q = getChuShiPinZhi();
    maxjingyan = q * 1000;
    pinZhi = q;
    itemPrice = numbers::satMul(q, itemPrice);
    value = q * value;
    // For these two the scaled value is also the chixusi, taken before the value is rounded below.
    if (itemId == 2011 || itemId == 2012)
        chixusi = value;
    // A passive skill ends at 0 whatever its quality. An active one from 2014 up is doubled here
    // and multiplied by the quality at the end: 10 at quality 3 becomes 60.
    if (!iszhudong) {
        haolan = 0;
    } else if (itemId >= 2014) {
        haolan = numbers::satMul(haolan, 2);
    }
    if (among(kPercentIds, itemId)) {
        // The value is rebuilt from the rounded percentage so that it matches the text: 0.15 at
        // quality 2 is shown as 30 and stored as 0.3.
        const int p = numbers::roundToInt(value * 100);
        value = static_cast<double>(static_cast<float>(p) / 100.0f);
        text_fill::fillNumber(shuoMing, std::to_string(p));
    } else if (among(kPointIds, itemId)) {
        const int p = numbers::roundToInt(value);
        value = p;
        text_fill::fillNumber(shuoMing, std::to_string(p));
    }
    // 2028 is in neither group: nothing creates it, and its "()" stays.
    haolan = numbers::satMul(haolan, q);
}
