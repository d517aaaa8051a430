/*
 * Produces pills from the constant pill table, either by kind and quality or by the alchemy roll.
 * Both paths start from a fresh quality-1 copy of a row, then scale the effect and price by the
 * quality and fill the number into the text. The scaling works in place, so a pill that has been
 * through it must not go through it again.
 */
#include "records/DanYao.h"

#include <cstdio>

#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/TextFill.h"

namespace {

std::string whole(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// The effect size of a row at quality q; the rebirth pill grows by tenths instead of multiples.
double scaledValue(const DanYao& row, int q) {
    // For example, quality 3 adds 0.2 to the rebirth pill's value, where it would triple another
    // pill's.
    if (row.itemId == 1032) {
        return row.dyValue + static_cast<double>(static_cast<float>(q - 1) * 0.1f);
    }
    return row.dyValue * q;
}

}  // namespace

DanYao::DanYao(int itemId0, int pinZhi0, std::string itemName0, std::string shuoMing0, int itemPrice0,
               int kangYanXing0, int chiXuSj0, double dyValue0, int lianZhiShiJian0, int chengDanNums0,
               double chengGonglv0) {
    newSerial();
    itemPrice = itemPrice0;
    itemId = itemId0;
    itemName = std::move(itemName0);
    pinZhi = pinZhi0;
    shuoMing = std::move(shuoMing0);
    itemType = kPill;
    kangYanXingMax = kangYanXing0;
    chiXuSj = chiXuSj0;
    chengGonglv = chengGonglv0;
    dyValue = dyValue0;
    lianZhiGongZuoLiang = lianZhiShiJian0;
    chengDanNums = chengDanNums0;
    icoPath.clear();
}

DanYao& DanYao::CopyDanYao(const DanYao* inDy) {
    if (inDy == nullptr || inDy == this)
        return *this;
    copyMyItem(inDy);
    kangYanXingMax = inDy->kangYanXingMax;
    chengGonglv = inDy->chengGonglv;
    chiXuSj = inDy->chiXuSj;
    dyValue = inDy->dyValue;
    lianZhiGongZuoLiang = inDy->lianZhiGongZuoLiang;
    chengDanNums = inDy->chengDanNums;
    return *this;
}

std::optional<DanYao> DanYao::getByItemId(int itemId0) {
    auto it = DanYaoMap().find(itemId0);
    if (it == DanYaoMap().end())
        return std::nullopt;
    DanYao d;
    // CopyDanYao leaves the serial alone, so the new one stays with the pill.
    d.newSerial();
    d.CopyDanYao(&it->second);
    return d;
}

std::optional<DanYao> DanYao::getByItemId(int itemId0, int pinzhi) {
    auto d = getByItemId(itemId0);
    if (!d)
        return d;
    d->pinZhi = pinzhi;
    const double v = scaledValue(*d, pinzhi);
    double shown;
    // Above 1 the value is an amount and becomes a whole number. At 1 or below it is a fraction
    // kept to hundredths and shown as a percentage: 0.05 at quality 3 is stored as 0.15 and shown
    // as 15.
    if (v > 1) {
        d->dyValue = numbers::roundToInt(v);
        shown = d->dyValue;
    } else {
        const float hundredths = static_cast<float>(numbers::roundFloat(static_cast<float>(v) * 100.0f));
        d->dyValue = static_cast<double>(hundredths / 100.0f);
        shown = d->dyValue * 100;
    }
    text_fill::fillNumber(d->shuoMing, whole(shown));
    d->nums = 1;
    d->itemPrice = numbers::satMul(d->itemPrice, pinzhi);
    return d;
}

DanYao DanYao::getRandomDf() {
    // 71 to 100 picks among 1000 to 1011, 3 to 70 among 1020 to 1024, and 1 or 2 leaves 1000,
    // which can therefore come up both ways.
    const int a = MyUtils::getRandom(1, 100);
    int id = 1000;
    if (a >= 71) {
        id = MyUtils::getRandom(1000, 1011);
    } else if (a >= 3) {
        id = MyUtils::getRandom(1020, 1024);
    }
    // 1000 to 1011 and 1020 to 1024 are all rows of the table.
    return *getByItemId(id);
}

std::optional<DanYao> DanYao::createDanYaoRandom(double pinZhiJiaCheng, double chengGongLvJiaCheng) {
    DanYao d = getRandomDf();
    const int r = MyUtils::getRandom(0, 100);
    // The bonus raises the pill's own rate in proportion: a rate of 0.5 with a bonus of 0.2 gives
    // 60, so rolls of 61 to 100 fail. A roll of 0 succeeds even at a rate of 0.
    if ((1 + chengGongLvJiaCheng) * d.chengGonglv * 100 < r)
        return std::nullopt;
    const double p = pinZhiJiaCheng;
    const double r2 = MyUtils::getRandom(0, 100);
    int q = 1;
    // The limits widen from step to step, so the best quality must be tested first. With p = 1,
    // rolls of 0 and 1 give quality 5, 2 to 5 give 4, 6 to 20 give 3, 21 to 50 give 2, and the
    // rest 1. With p = 0 only a roll of 0 beats quality 1.
    if (r2 <= p) {
        q = 5;
    } else if (r2 <= 5 * p) {
        q = 4;
    } else if (r2 <= 20 * p) {
        q = 3;
    } else if (r2 <= 50 * p) {
        q = 2;
    }
    d.pinZhi = q;
    const double v = scaledValue(d, q);
    d.dyValue = v;
    text_fill::fillNumber(d.shuoMing, whole(v > 1 ? v : v * 100));
    d.nums = 1;
    d.itemPrice = numbers::satMul(d.itemPrice, q);
    return d;
}
