#pragma once
// A talent that doubles as a profession: one row of the five-level talent tree, copied into the
// person who holds it, with its unlock progress.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class XianTianSkill {
public:
    // The talent ids (`sId`), named after the talents.
    static constexpr int kPingMin = 1;
    static constexpr int kDanTong = 31;
    static constexpr int kTieJiang = 32;
    static constexpr int kXiaoFan = 33;
    static constexpr int kYaoTong = 34;
    static constexpr int kZhanShi = 35;
    static constexpr int kXiaoTou = 36;
    static constexpr int kFaShi = 37;
    static constexpr int kKuangGong = 38;
    static constexpr int kDanShi = 61;
    static constexpr int kZhuZaoShi = 62;
    static constexpr int kShangRen = 63;
    static constexpr int kJianShang = 64;
    static constexpr int kYaoShi = 65;
    static constexpr int kHuLiShi = 66;
    static constexpr int kKuangZhanShi = 67;
    static constexpr int kJianShi = 68;
    static constexpr int kXiuLuo = 69;
    static constexpr int kShaShou = 70;
    static constexpr int kCiKe = 71;
    static constexpr int kSanZhiShou = 72;
    static constexpr int kDaMoFaShi = 73;
    static constexpr int kYuLingShi = 74;
    static constexpr int kZhaoHuanShi = 75;
    static constexpr int kBaoGongTou = 76;
    static constexpr int kDanSheng = 91;
    static constexpr int kDanZu = 92;
    static constexpr int kDanMo = 93;
    static constexpr int kJiangShen = 94;
    static constexpr int kLuYanSou = 95;
    static constexpr int kDaHeng = 96;
    static constexpr int kCaoYaoZhuanJia = 97;
    static constexpr int kYiSheng = 98;
    static constexpr int kMoShen = 99;
    static constexpr int kJianSheng = 100;
    static constexpr int kLeiShen = 101;
    static constexpr int kShouHuZhe = 102;
    static constexpr int kMeiLaoBan = 103;
    static constexpr int kTaiYiZhenRen = 121;
    static constexpr int kTaiBaiJinXing = 122;
    static constexpr int kJuBaoWeng = 123;
    static constexpr int kJiQi = 124;
    static constexpr int kHongGou = 125;
    static constexpr int kBaiGou = 126;
    static constexpr int kXiaZi = 127;
    static constexpr int kGangPen = 128;
    static constexpr int kBossShaShou = 129;
    static constexpr int kLanMao = 130;
    static constexpr int kZhaoLan = 131;
    static constexpr int kLingMei = 132;
    static constexpr int kWoShiChuanQi = 133;

    int sId = 0;
    std::string sName;
    std::string sTag;
    int level = 0;
    double sValue = 0;
    bool isLock = true;
    int pre_id = -1;
    int maxJinDu = 10;
    int currentJinDu = 0;

    // Nothing reads it.
    static constexpr int xiShu = 4;

    XianTianSkill() = default;
    // A table row: the unlock progress needed follows from the level.
    XianTianSkill(int id, std::string name, std::string tag, int level0, double value, int preId);

    // A copy of the row `i`, or of the level-1 row when there is none.
    static XianTianSkill getById(int i);

    // The talent of a new person; the trade talents 96 and 123 are drawn again on the hardest
    // difficulty. The first form reads the world's difficulty.
    static XianTianSkill getRandomSkill();
    static XianTianSkill getRandomSkill(int nanDuType);

    // A random talent of the next level, whatever the prerequisite; nothing above level 4.
    static std::optional<XianTianSkill> getRandomNextLevelZhiYe(const XianTianSkill& x0);
    static std::optional<XianTianSkill> getRandomNextLevelZhiYe(const XianTianSkill& x0, int nanDuType);

    // The fixed advancement of a talent; empty for most.
    static std::vector<XianTianSkill> getTuPoLuXian(int id0);
    static std::vector<XianTianSkill> getLuXians(int from, int to);
    static std::vector<XianTianSkill> getLuXians2(int id);

    // Copies everything but the progress made.
    XianTianSkill& copyFrom(const XianTianSkill& target0);

    std::string toString0() const;

    // How the draws learn the world's difficulty (1 easy to 4 hell, 0 before any choice): an
    // installed reader, else the world's own difficulty, so the hell rule never lapses silently.
    static void setNanDuReader(std::function<int()> reader);
    static int currentNanDu();

    static int maxJinDuOfLevel(int level0);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("sId", self.sId);
        v("sName", self.sName);
        v("sTag", self.sTag);
        v("level", self.level);
        v("sValue", self.sValue);
        v("isLock", self.isLock);
        v("pre_id", self.pre_id);
        v("maxJinDu", self.maxJinDu);
        v("currentJinDu", self.currentJinDu);
    }
};
