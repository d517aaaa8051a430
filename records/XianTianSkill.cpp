/*
 * Draws talents for new persons and for advancement, and copies the chosen row out of
 * XianTianSkillTable. A random draw picks a tier first, then an id within that tier's continuous
 * id range, and last passes through applyNanDu, which may replace it on the hardest difficulty.
 * The overloads without a difficulty argument fetch it through currentNanDu() and forward to the
 * others. Fixed advancement uses its own list of id pairs and involves neither chance nor
 * difficulty.
 */
#include "records/XianTianSkill.h"

#include <charconv>
#include <stdexcept>

#include "records/MyUtils.h"
#include "records/WorldDifficulty.h"
#include "records/XianTianSkillTable.h"

// The table is built once on first use and never changes, so the class-wide lock the builder
// would take guards nothing on our one game thread; there is none.

namespace {

using X = XianTianSkill;

// Holds the override set by setNanDuReader; empty until then.
std::function<int()>& nanDuReader() {
    static std::function<int()> reader;
    return reader;
}

// On the hardest difficulty the trade talents are drawn again, ten times at most.
int applyNanDu(int id, int nanDuType) {
    if (nanDuType < 4)
        return id;
    if (id == X::kDaHeng) {
        // The range redrawn from, 91 to 103, contains kDaHeng itself, so a redraw may hit it
        // again. The cap keeps the loop finite, and after ten misses the talent falls back to
        // kPingMin.
        for (int i = 0; i < 10 && id == X::kDaHeng; ++i)
            id = MyUtils::getRandom(X::kDanSheng, X::kMeiLaoBan);
        if (id == X::kDaHeng)
            id = X::kPingMin;
    }
    // The same rule one tier up, over 121 to 133. The block above cannot lead into this one, as
    // its results are 91 to 103 or kPingMin.
    if (id == X::kJuBaoWeng) {
        for (int i = 0; i < 10 && id == X::kJuBaoWeng; ++i)
            id = MyUtils::getRandom(X::kTaiYiZhenRen, X::kWoShiChuanQi);
        if (id == X::kJuBaoWeng)
            id = X::kPingMin;
    }
    return id;
}

std::string numberText(double v) {
    char buf[32];
    // Writes the shortest digits that read back as the same double, so 0.1 stays "0.1". No
    // terminator is written, which is why the string is built from the end pointer.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

XianTianSkill::XianTianSkill(int id, std::string name, std::string tag, int level0, double value, int preId)
    : sId(id),
      sName(std::move(name)),
      sTag(std::move(tag)),
      level(level0),
      sValue(value),
      pre_id(preId),
      maxJinDu(maxJinDuOfLevel(level0)) {}

// Levels 1 to 5 need 5 to the power of the level, so level 3 needs 125. Other levels get 10, the
// same as the member's default.
int XianTianSkill::maxJinDuOfLevel(int level0) {
    switch (level0) {
        case 1:
            return 5;
        case 2:
            return 25;
        case 3:
            return 125;
        case 4:
            return 625;
        case 5:
            return 3125;
        default:
            return 10;
    }
}

XianTianSkill XianTianSkill::getById(int i) {
    if (auto row = XianTianSkillTable::find(i))
        return *row;
    // Dereferenced without a test: the table must hold a kPingMin row.
    return *XianTianSkillTable::find(X::kPingMin);
}

XianTianSkill XianTianSkill::getRandomSkill() {
    return getRandomSkill(currentNanDu());
}

XianTianSkill XianTianSkill::getRandomSkill(int nanDuType) {
    // Both ends count, so of 100 rolls 11 give kPingMin (90 to 100), 30 the ids from 31, 30 those
    // from 61, 20 those from 91 and 9 those from 121. A roll of 72, for example, draws from 31 to
    // 38. The branches test from the top down, so their order matters.
    const int a = MyUtils::getRandom(1, 100);
    int id = X::kPingMin;
    if (a >= 90) {
        id = X::kPingMin;
    } else if (a >= 60) {
        id = MyUtils::getRandom(X::kDanTong, X::kKuangGong);
    } else if (a >= 30) {
        id = MyUtils::getRandom(X::kDanShi, X::kBaoGongTou);
    } else if (a >= 10) {
        id = MyUtils::getRandom(X::kDanSheng, X::kMeiLaoBan);
    } else {
        id = MyUtils::getRandom(X::kTaiYiZhenRen, X::kWoShiChuanQi);
    }
    id = applyNanDu(id, nanDuType);
    if (auto row = XianTianSkillTable::find(id))
        return *row;
    // Reached when the drawn id has no row; the exception follows only if kPingMin has none
    // either.
    if (auto row = XianTianSkillTable::find(X::kPingMin))
        return *row;
    throw std::logic_error("XianTianSkill.getRandomSkill()的值为null");
}

std::optional<XianTianSkill> XianTianSkill::getRandomNextLevelZhiYe(const XianTianSkill& x0) {
    return getRandomNextLevelZhiYe(x0, currentNanDu());
}

std::optional<XianTianSkill> XianTianSkill::getRandomNextLevelZhiYe(const XianTianSkill& x0, int nanDuType) {
    int id = 0;
    // The case is the level held now and the range is the tier above it: level 2 draws from 61 to
    // 76.
    switch (x0.level) {
        case 1:
            id = MyUtils::getRandom(X::kDanTong, X::kKuangGong);
            break;
        case 2:
            id = MyUtils::getRandom(X::kDanShi, X::kBaoGongTou);
            break;
        case 3:
            id = MyUtils::getRandom(X::kDanSheng, X::kMeiLaoBan);
            break;
        case 4:
            id = MyUtils::getRandom(X::kTaiYiZhenRen, X::kWoShiChuanQi);
            break;
        default:
            // Any other level, such as 5, leaves id at 0, which applyNanDu passes through
            // unchanged and the lookup answers with nothing.
            break;
    }
    id = applyNanDu(id, nanDuType);
    return XianTianSkillTable::find(id);
}

std::vector<XianTianSkill> XianTianSkill::getTuPoLuXian(int id0) {
    switch (id0) {
        case X::kPingMin:
        case X::kXiaoFan:
        case X::kYaoTong:
        case X::kZhanShi:
        case X::kXiaoTou:
        case X::kFaShi:
        case X::kDanShi:
        case X::kZhuZaoShi:
        case X::kXiuLuo:
            // These talents have no fixed successor; getLuXians ignores its arguments and answers
            // an empty list.
            return getLuXians(0, 0);
        default:
            break;
    }
    // Pairs of a talent and its successor, each talent listed once as a source. kKuangGong leads
    // to kBaoGongTou and that to kMeiLaoBan, which has no pair, so the path ends there.
    static const std::pair<int, int> kNext[] = {
        {X::kDanTong, X::kDanShi},       {X::kTieJiang, X::kZhuZaoShi},    {X::kKuangGong, X::kBaoGongTou},
        {X::kShangRen, X::kDaHeng},      {X::kYaoShi, X::kCaoYaoZhuanJia}, {X::kHuLiShi, X::kYiSheng},
        {X::kKuangZhanShi, X::kMoShen},  {X::kJianShi, X::kJianSheng},     {X::kShaShou, X::kBossShaShou},
        {X::kCiKe, X::kLanMao},          {X::kDaMoFaShi, X::kZhaoLan},     {X::kYuLingShi, X::kLingMei},
        {X::kBaoGongTou, X::kMeiLaoBan}, {X::kDanSheng, X::kTaiYiZhenRen}, {X::kDanZu, X::kTaiBaiJinXing},
        {X::kDaHeng, X::kJuBaoWeng},     {X::kYiSheng, X::kJiQi},          {X::kMoShen, X::kHongGou},
        {X::kJianSheng, X::kBaiGou},     {X::kLeiShen, X::kXiaZi},         {X::kShouHuZhe, X::kGangPen},
    };
    for (const auto& [from, to] : kNext) {
        if (from == id0)
            return getLuXians2(to);
    }
    return {};
}

std::vector<XianTianSkill> XianTianSkill::getLuXians(int /*from*/, int /*to*/) {
    return {};
}

std::vector<XianTianSkill> XianTianSkill::getLuXians2(int id) {
    // Goes through getById, so an id without a row yields the kPingMin talent, not an empty list.
    return {getById(id)};
}

XianTianSkill& XianTianSkill::copyFrom(const XianTianSkill& target0) {
    sId = target0.sId;
    sName = target0.sName;
    sTag = target0.sTag;
    level = target0.level;
    sValue = target0.sValue;
    // The lock state comes along with the row, while currentJinDu keeps the value this object had.
    isLock = target0.isLock;
    pre_id = target0.pre_id;
    maxJinDu = target0.maxJinDu;
    return *this;
}

std::string XianTianSkill::toString0() const {
    return std::to_string(sId) + "，职业：" + sName + "，等级：" + std::to_string(level) + "，说明：" + sTag +
           ",值" + numberText(sValue);
}

void XianTianSkill::setNanDuReader(std::function<int()> reader) {
    // Passing an empty function removes the override, and currentNanDu() goes back to
    // WorldDifficulty.
    nanDuReader() = std::move(reader);
}

int XianTianSkill::currentNanDu() {
    const auto& reader = nanDuReader();
    return reader ? reader() : WorldDifficulty::current();
}
