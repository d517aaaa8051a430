// The texts of the detail panel's windows: the basic window, the attributes and the preferences.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "records/MyRole.h"
#include "records/MyWork.h"
#include "records/Numbers.h"
#include "records/RoleTask.h"
#include "records/XianTianSkill.h"
#include "records/ZongMen.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/RoleDetailParts.h"
#include "ui/panels/WorkPlanCtrl.h"

using namespace role_detail;

namespace {

// n / 10^digits in its shortest decimal form: 150 with 2 digits is "1.5", 200 is "2".
std::string scaled(int n, int digits) {
    // Widened first, because the absolute value of the lowest int does not fit an int.
    const long long v = n;
    // Anything but 2 means tenths here, while the padding below uses digits itself, so only 1 and
    // 2 suit both.
    const long long unit = digits == 2 ? 100 : 10;
    const long long a = std::llabs(v);
    long long frac = a % unit;
    // The sign is set apart because the whole part can lose it: -5 with 2 digits has whole part 0
    // and must read "-0.05".
    std::string out = v < 0 ? "-" : "";
    out += std::to_string(a / unit);
    if (frac == 0)
        return out;
    std::string f = std::to_string(frac);
    // Restores the leading zeros that to_string drops: 105 leaves a remainder of 5, which becomes
    // "05" and gives "1.05", not "1.5".
    f.insert(0, static_cast<size_t>(digits) - f.size(), '0');
    while (!f.empty() && f.back() == '0')
        f.pop_back();
    return out + "." + f;
}

// The product is formed in float, not double; doing it in double could round values near a half to
// another last digit.
int roundScaled(double v, float factor) {
    return numbers::roundFloat(static_cast<float>(v) * factor);
}

// A flat amount followed by a share given as a fraction: 12 and 0.05 read "12+5%".
std::string intPlusPercent(double value, double per) {
    return RoleDetailCtrl2::asInteger(value) + "+" + RoleDetailCtrl2::percent(per);
}

std::string slash(long long a, long long b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

const char* sexName(int sex) {
    return sex == 0 ? "女" : sex == 1 ? "男" : "未知";
}

// One line of the attributes window: where its text goes, and a captureless function that makes
// the text from the record.
struct Row {
    const char* path;
    std::string (*text)(const MyRole&);
};

// Rows are found by path, so the order here does not affect the layout; a new attribute needs an
// entry here and a matching child in the asset.
const Row kShuXingRows[] = {
    {"gzs/xue/value", [](const MyRole& r) { return slash(r.currentHealth, r.maxHealth); }},
    {"gzs/lan/value", [](const MyRole& r) { return slash(r.currentLan, r.maxLan); }},
    {"gzs/shanghai/value", [](const MyRole& r) { return RoleDetailCtrl2::asInteger(r.damage); }},
    {"gzs/gongsu/value", [](const MyRole& r) { return RoleDetailCtrl2::twoDecimals(r.attackSpeed); }},
    {"gzs/yisu/value", [](const MyRole& r) { return RoleDetailCtrl2::twoDecimals(r.moveSpeed); }},
    {"gzs/shanbi/value", [](const MyRole& r) { return RoleDetailCtrl2::percent(r.shanBiPer); }},
    {"gzs/jianshang/value", [](const MyRole& r) { return intPlusPercent(r.jianShang, r.jianShangPer); }},
    {"gzs/fanshang/value", [](const MyRole& r) { return intPlusPercent(r.fanShang, r.fanShangPer); }},
    {"gzs/huixue/value", [](const MyRole& r) { return RoleDetailCtrl2::asInteger(r.huiXue); }},
    {"gzs/huilan/value", [](const MyRole& r) { return RoleDetailCtrl2::asInteger(r.huiLing); }},
    {"gzs/xixue/value", [](const MyRole& r) { return intPlusPercent(r.xiXue, r.xiXuePer); }},
    {"gzs/xilan/value", [](const MyRole& r) { return intPlusPercent(r.xiLing, r.xiLingPer); }},
    {"gzs/liuxue/value", [](const MyRole& r) { return intPlusPercent(r.liuXue, r.liuXuePer); }},
    {"gzs/lengque/value", [](const MyRole& r) { return intPlusPercent(r.lengQue, r.lengQuePer); }},
    {"gzs/distance/value", [](const MyRole& r) { return RoleDetailCtrl2::oneDecimal(r.maxAtackDistanse); }},
};

// The preferences rows by life-skill kind 1 to 8.
const char* const kXiHaoRows[] = {"gzs/liandan",   "gzs/lianqi",  "gzs/caiyao", "gzs/caikuang",
                                  "gzs/jingshang", "gzs/xiulian", "gzs/yanjiu", "gzs/zhandou"};

void warnMissing(engine::Object* window, const char* path) {
    ZM_LOG_WARN("ui", (window ? window->path() : std::string("the detail panel")) + " has no '" + path + "'");
}

}  // namespace

std::string RoleDetailCtrl2::asInteger(double v) {
    return std::to_string(numbers::roundToInt(v));
}

// Two decimals at most, since scaled drops trailing zeros: 1.25 becomes 125 and reads "1.25",
// while 3.0 becomes 300 and reads "3".
std::string RoleDetailCtrl2::twoDecimals(double v) {
    return scaled(roundScaled(v, 100.0f), 2);
}

// Takes a fraction. The factor 1000 is 100 for the percent times 10 for one decimal: 0.125 becomes
// 125 and reads "12.5%".
std::string RoleDetailCtrl2::percent(double v) {
    return scaled(roundScaled(v, 1000.0f), 1) + "%";
}

// Unlike the forms built on scaled, this keeps a trailing zero: 3 reads "3.0". Infinity and NaN
// read "0.0".
std::string RoleDetailCtrl2::oneDecimal(double v) {
    if (!std::isfinite(v))
        v = 0;
    char buf[64];
    // A very large double can need over 300 characters; snprintf cuts the text to 63 and the
    // terminator.
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

int RoleDetailCtrl2::realmQuality(int level) {
    // Integer division, so a quality spans four levels: 2 to 5 give 2, 6 to 9 give 3.
    return (level + 6) / 4;
}

bool RoleDetailCtrl2::hasTask(const MyRole& r) {
    // A record can be present and still stand for no task, so the pointer test alone is not
    // enough.
    return r.roleTask && !r.roleTask->isNone();
}

void RoleDetailCtrl2::setWorkRowText(const std::string& s) {
    setText(basicMb.get(), "gzs/gongzuo/gongzuo_value", s);
}

void RoleDetailCtrl2::showWorkRow(const MyRole& r) {
    // The task wins over the work; with neither, an empty text replaces what the row said before.
    setWorkRowText(hasTask(r) ? r.roleTask->taskName : r.myWork ? r.myWork->workName : std::string());
}

void RoleDetailCtrl2::showBasic() {
    MyRoleCtrl0* m = shownAlive();
    engine::Object* basic = basicMb.get();
    // With the root hidden nothing is filled, so whoever opens the panel must show the root before
    // calling this. Past this point person() is not null, as shownAlive answers only for a person
    // with a record.
    if (m == nullptr || basic == nullptr || !isActive(jueseDetailMb))
        return;
    const MyRole& r = *m->person();
    setText(basic, "gzs/name", r.userName);
    const std::shared_ptr<ZongMen> site = r.getZongMen();
    // Only a site of zmType 0 is named; any other, or none, blanks the field so that the previous
    // person's site does not remain.
    setText(basic, "gzs/zm/zm_value", site && site->zmType == 0 ? site->zmName : std::string());
    setText(basic, "gzs/xingbie/xingbie_value", sexName(r.sex));
    setText(basic, "gzs/nianling/nianling_value", slash(r.age, r.maxAge));
    setText(basic, "gzs/jingjie/jingjie_value", r.jingJieName,
            MyItemTipCtrl::getColor(realmQuality(r.level)));
    if (r.zhiYe)
        setText(basic, "gzs/zhiye/zhiye_value", r.zhiYe->sName, MyItemTipCtrl::getColor(r.zhiYe->level));
    else
        setText(basic, "gzs/zhiye/zhiye_value", "");
    setText(basic, "gzs/xiuwei/xiuwei_value", slash(r.currentXiuWei, r.xiuWeiMax));
    showWorkRow(r);
    basic->setActive(true);
}

// Uses shown, not shownAlive, so a person who has died can still be filled in. It only writes
// texts and leaves the window's visibility alone.
void RoleDetailCtrl2::fillShuXing() {
    MyRoleCtrl0* m = shown();
    engine::Object* w = shuXingMb.get();
    if (m == nullptr || w == nullptr)
        return;
    const MyRole& r = *m->person();
    setText(w, "header/name", r.userName + "的属性");
    for (const Row& row : kShuXingRows) {
        // A row missing from the asset is logged and the remaining rows are still filled.
        if (!setText(w, row.path, row.text(r)))
            warnMissing(w, row.path);
    }
}

void RoleDetailCtrl2::fillXiHao() {
    MyRoleCtrl0* m = shown();
    engine::Object* w = aiHaoMb.get();
    if (m == nullptr || w == nullptr)
        return;
    const MyRole& r = *m->person();
    setText(w, "header/name", r.userName + "的喜好");
    for (const LiveSkill& skill : r.liveSkillList) {
        // Keeps the table index within 0 to 7: kind 1 reads entry 0 and kind 8 entry 7.
        if (skill.skillType < 1 || skill.skillType > 8)
            continue;
        const char* path = kXiHaoRows[skill.skillType - 1];
        engine::Object* row = w->find(path);
        if (row == nullptr) {
            warnMissing(w, path);
            continue;
        }
        if (engine::Object* img = row->find("Image")) {
            const engine::Sprite icon = WorkPlanCtrl::getBiaoQing(skill.likeType);
            if (auto* image = img->getComponent<engine::ui::Image>())
                image->setSprite(icon);
            // Without an icon for this likeType the image is hidden, so no blank or earlier
            // picture shows.
            img->setActive(static_cast<bool>(icon));
        }
        if (engine::Object* bar = row->find("bar"))
            if (auto* image = bar->getComponent<engine::ui::Image>())
                image->setFillAmount(static_cast<float>(skill.currentLevel) / 30.0f);
        setText(row, "level", std::to_string(skill.currentLevel));
    }
}
