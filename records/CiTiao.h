#pragma once
// A weapon affix: one of 41 bonus kinds in four groups, with its quality, value and display text.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct CiTiao {
    // The most affixes one call may create.
    static constexpr int maxCiTiaoCount = 4;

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
