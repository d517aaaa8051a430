#pragma once
// The pill item, its table of 22 kinds, the quality-scaled lookup and the alchemy roll.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "records/MyItem.h"

struct DanYao : MyItem {
    // Bonus per quality step of a breakthrough pill.
    static constexpr double basicJiaCheng = 0.05f;

    int lianZhiGongZuoLiang = 50;
    int kangYanXingMax = 0;
    int chiXuSj = 0;
    double dyValue = 0;
    int chengDanNums = 1;
    double chengGonglv = 0.1f;
    float buffStartTime = 0;

    DanYao() = default;
    DanYao(int itemId0, int pinZhi0, std::string itemName0, std::string shuoMing0, int itemPrice0,
           int kangYanXing0, int chiXuSj0, double dyValue0, int lianZhiShiJian0, int chengDanNums0,
           double chengGonglv0);

    // The pill of that kind at that quality, value scaled and its text filled; none for an
    // unknown kind.
    static std::optional<DanYao> getByItemId(int itemId0, int pinzhi);
    // A plain copy of the row: quality 1, text unfilled.
    static std::optional<DanYao> getByItemId(int itemId0);
    // The alchemy roll; none when the batch failed.
    static std::optional<DanYao> createDanYaoRandom(double pinZhiJiaCheng, double chengGongLvJiaCheng);
    // A quality-1 copy of a row drawn the way alchemy draws its kind.
    static DanYao getRandomDf();

    // Copies the item part and the pill fields except `id0` and `buffStartTime`.
    DanYao& CopyDanYao(const DanYao* inDy);

    static bool isKind(int itemType) { return itemType == kPill; }
    std::unique_ptr<MyItem> clone() const override { return std::make_unique<DanYao>(*this); }

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        MyItem::jsonFields(self, v);
        v("lianZhiGongZuoLiang", self.lianZhiGongZuoLiang);
        v("kangYanXingMax", self.kangYanXingMax);
        v("chiXuSj", self.chiXuSj);
        v("dyValue", self.dyValue);
        v("chengDanNums", self.chengDanNums);
        v("chengGonglv", self.chengGonglv);
        v("buffStartTime", self.buffStartTime);
    }

private:
    static const std::map<int, DanYao>& DanYaoMap();
};
