#pragma once
// A weapon affix: one of 41 bonus kinds in four groups, with its quality, value and display text.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct CiTiao {
    // The most affixes one call may create.
    static constexpr int maxCiTiaoCount = 4;

    // The affix kinds (`ctIndex`), named after their texts: Dian adds points, Per a fraction.
    static constexpr int kShangHaiDian = 1;
    static constexpr int kShangHaiPer = 2;
    static constexpr int kGongSuDian = 3;
    static constexpr int kGongSuPer = 4;
    static constexpr int kXiXueDian = 5;
    static constexpr int kXiXuePer = 6;
    static constexpr int kLiuXueDian = 7;
    static constexpr int kTiLiLiuShiPer = 8;
    static constexpr int kGongJiJuLiDian = 9;
    static constexpr int kGongJiJuLiPer = 10;
    static constexpr int kShengMingShangXianDian = 21;
    static constexpr int kShengMingShangXianPer = 22;
    static constexpr int kHuiXueDian = 23;
    static constexpr int kHuiXuePer = 24;
    static constexpr int kJianShangDian = 25;
    static constexpr int kJianShangPer = 26;
    static constexpr int kFanShangDian = 27;
    static constexpr int kFanShangPer = 28;
    static constexpr int kShanBiPer = 29;
    static constexpr int kLingLiShangXianDian = 41;
    static constexpr int kLingLiShangXianPer = 42;
    static constexpr int kHuiLingDian = 43;
    static constexpr int kHuiLingPer = 44;
    static constexpr int kXiLingDian = 45;
    static constexpr int kXiLingPer = 46;
    static constexpr int kLengQueMiao = 47;
    static constexpr int kLengQuePer = 48;
    static constexpr int kXiuLianSuDuDian = 49;
    static constexpr int kXiuLianSuDuPer = 50;
    static constexpr int kYiDongSuDuDian = 51;
    static constexpr int kYiDongSuDuPer = 52;
    static constexpr int kDiaoLuoLvPer = 61;
    static constexpr int kCaiKuangSuDuPer = 62;
    static constexpr int kCaiYaoSuDuPer = 63;
    static constexpr int kGongZuoXiaoLvPer = 64;
    static constexpr int kLianDanSuDuPer = 65;
    static constexpr int kLianQiSuDuPer = 66;
    static constexpr int kJingShangHuiBaoPer = 67;
    static constexpr int kJiNengXueXiSuDuPer = 68;
    static constexpr int kLianDanChengGongLvPer = 69;
    static constexpr int kLianQiChengGongLvPer = 70;

    int ctIndex = 0;
    double ctValue = 0;
    std::string ctName;
    std::string ctShuoMing;
    int ctType = 0;
    int ctTiShengFs = 0;
    int ctPinZhi = 1;
    int ctUse = 0;

    CiTiao() = default;
    CiTiao(int index0, int ctUse0, int tiShengFs0, std::string shuom, double value);
    CiTiao(int index0, int ctType0, int ctUse0, int tiShengFs0, std::string ctName0, std::string ctShuoMing0,
           double value0, int ctPinZhi0);

    // `nums` affixes of different kinds; none when `nums` is 0 or less; more than 4 throws
    // std::invalid_argument.
    static std::optional<std::vector<CiTiao>> createCiTiao(int nums);
    // One affix whose kind is a key of neither map; none when the two maps exclude every kind.
    static std::optional<CiTiao> createOneCiTiao(const std::map<int, int>& ct_lock_Indexs,
                                                 const std::map<int, int>& ctTempMap);
    // The affix of that kind at that quality; an unknown kind gives row 1 unscaled.
    static CiTiao getCiTiao(int index, int pinzhi0);
    // The affix of that kind at a rolled quality.
    static CiTiao getCiTiao(int index);

    // This record, or null (nothing copied) for a null source.
    CiTiao* copyCiTiao(const CiTiao* target);
    std::string toString0() const;

    // The table's quality names (nothing in the game reads them).
    static std::string colorName(int pinZhi);
    // Every kind of the table, in table order.
    static std::vector<int> allKinds();

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("ctIndex", self.ctIndex);
        v("ctValue", self.ctValue);
        v("ctName", self.ctName);
        v("ctShuoMing", self.ctShuoMing);
        v("ctType", self.ctType);
        v("ctTiShengFs", self.ctTiShengFs);
        v("ctPinZhi", self.ctPinZhi);
        v("ctUse", self.ctUse);
    }

private:
    static const std::map<int, CiTiao>& table();
    static int drawKind();
    // Quality roll, scaling and text of a fresh copy of a row.
    static void rollAndFill(CiTiao& ct);
    static void scaleAndFill(CiTiao& ct, int pinzhi);
};
