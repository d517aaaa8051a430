// The older routines of the person record: work steps that ran inside the record before the live
// agent took the work over, a weapon refit for computer-run sites, a mood reset, a debug line and
// readouts of combined statistics. Nothing in the running game calls them.
#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/platform/Log.h"
#include "records/DanYao.h"
#include "records/MyBasicData.h"
#include "records/MyMessage.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/MyWuQi.h"
#include "records/Numbers.h"
#include "records/ZongMen.h"

namespace {

// Shortest round-trip text of a double, as the debug line shows numbers.
std::string num(double v) {
    // The shortest form of a double takes at most 24 characters, so the error code needs no check.
    // to_chars() writes no closing zero; the text ends at r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

MyMessage notice(const std::string& text, int type = 10) {
    MyMessage m;
    m.mYype = type;
    m.msg = text;
    return m;
}

// Materials taken for a batch: Σ nums × pinZhi, without overflow.
int64_t materialWeight(const std::vector<AnyItem>& items) {
    int64_t sum = 0;
    for (const AnyItem& it : items) {
        // Empty entries add nothing. Three pieces of pinZhi 2 and one of pinZhi 5 weigh 3 × 2 + 1
        // × 5 = 11. The cast comes before the product, so the multiplication is done in 64 bits.
        if (it)
            sum += static_cast<int64_t>(it->nums) * it->pinZhi;
    }
    return sum;
}

int saturate(int64_t v) {
    return numbers::saturateToInt(static_cast<double>(v));
}

}  // namespace

// Notices of these routines carry no sender, so a box refuses them; the log keeps the others.
void MyRole::reportOld(const std::string& playerText, const std::string& otherText, bool otherToQueue) const {
    const auto site = getZongMen();
    if (isOfPlayerSect()) {
        site->msgManage.add1(notice(playerText));
        return;
    }
    const std::string text = (site ? site->zmName : std::string()) + otherText;
    if (otherToQueue) {
        MyMessage::addOne(notice(text));
    } else {
        ZM_LOG_INFO("MyRole", text);
    }
}

// Runs one work step and answers whether the amount is complete. A speed of 10 with a fraction of
// 0.3 adds 3; a fraction of 0 adds nothing. Without work the answer is false, so a caller that got
// true may use myWork unchecked, as caiKuang() does.
bool MyRole::advanceWork(double speedFraction) {
    if (!myWork)
        return false;
    if (myWork->currentGongZuoLiang < myWork->gongZuoLiangMax) {
        const int step = numbers::roundToInt(myWork->basicWorkSpeed * speedFraction);
        myWork->currentGongZuoLiang = numbers::satAdd(myWork->currentGongZuoLiang, step);
    }
    return myWork->currentGongZuoLiang >= myWork->gongZuoLiangMax;
}

// A new smithing or alchemy batch takes 1 to 5 materials from the store; their weight sets the
// batch's quality bonus and its amount of work. False when there was nothing to take.
bool MyRole::startCraftBatch(bool alchemy) {
    const int n = MyUtils::getRandom(1, 5);
    const auto site = getZongMen();
    std::optional<std::vector<AnyItem>> taken;
    if (site)
        taken =
            alchemy ? site->zongMenStore.getRandomForLianDan(n) : site->zongMenStore.getRandomForLianQi(n);
    if (!taken || taken->empty()) {
        const std::string text = std::string(alchemy ? "】炼丹时" : "】炼器时") + "，发现没有材料了";
        reportOld("本门弟子【" + userName + text, "弟子【" + userName + text, alchemy);
        return false;
    }
    // A weight of 11 gives a quality bonus of 1.1 and, for smithing, 11 × 70 = 770 units of work.
    // The caller must have checked myWork, which is written here without a test.
    const int64_t weight = materialWeight(*taken);
    myWork->pinZhiJiaCheng = 0.1f * static_cast<float>(weight);
    myWork->gongZuoLiangMax = saturate(weight * (alchemy ? MyWork::gongZuoLiangMax_default : 70));
    return true;
}

// Gains cultivation whether or not the person has work. Work type 6 doubles the speed, so 12
// becomes 24, and passes 15 instead of 5 to the life skill.
void MyRole::xiuLian() {
    const bool cultivating = myWork && myWork->workType == 6;
    float speed = static_cast<float>(xiuLianSd);
    if (cultivating)
        speed *= 2;
    currentXiuWei = numbers::satAdd(currentXiuWei, numbers::roundFloat(speed));
    incLiveSkill0(6, cultivating ? 15 : 5);
}

// One call is one step of the smithing cycle. Progress of 0 or less marks a batch not yet begun,
// and only then are materials taken; the same call goes on to do the first step.
void MyRole::lianQi() {
    if (!myWork)
        return;
    if (myWork->currentGongZuoLiang <= 0 && !startCraftBatch(false))
        return;
    if (advanceWork(lianQiSdPer)) {
        // The weapon is made before the reset, because daZaoZhuangBei() reads the batch's quality
        // bonus from myWork.
        daZaoZhuangBei();
        resetMyWork();
    }
}

void MyRole::daZaoZhuangBei() {
    const double quality = myWork ? myWork->pinZhiJiaCheng : 1.0;
    auto weapon = MyWuQi::createWuQiRandom(quality, lianQiCglPer);
    const auto site = getZongMen();
    if (!weapon) {
        reportOld("本门弟子【" + userName + "】炼器失败了", "弟子【" + userName + "】炼器失败了", false);
        return;
    }
    // The warehouse is tried first; the bag takes the weapon when there is no site or the
    // warehouse refuses it.
    if (!site || !site->zongMenStore.putItem(&*weapon))
        bag.putItem(&*weapon);
    // Only the player hears of a finished weapon; other sites keep no line for it.
    if (isOfPlayerSect())
        site->msgManage.add1(notice("本门弟子【" + userName + "】打造了一件" + weapon->itemName));
    if (weapon->pinZhi >= 5 && site)
        site->msgManage.add1(notice("在某个敌方有一把神器现世了", 3));
}

void MyRole::lianDan() {
    if (!myWork)
        return;
    if (myWork->currentGongZuoLiang <= 0 && !startCraftBatch(true))
        return;
    if (advanceWork(lianDanSdPer)) {
        lianZhiDaoYao();
        resetMyWork();
    }
}

void MyRole::lianZhiDaoYao() {
    const double quality = myWork ? myWork->pinZhiJiaCheng : 1.0;
    auto pill = DanYao::createDanYaoRandom(quality, lianDanCglPer);
    const auto site = getZongMen();
    std::string tail = pill ? "】炼制了一颗" + pill->itemName : std::string("】炼丹失败了");
    if (pill && site)
        site->zongMenStore.putItem(&*pill);
    // reportOld() uses only its first text for the player's sect, so the second is empty. For
    // other sites the line goes to both queue and log, which reportOld() doesn't do in one call.
    if (isOfPlayerSect()) {
        reportOld("本门弟子【" + userName + tail, "", false);
        return;
    }
    const std::string text = (site ? site->zmName : std::string()) + "弟子【" + userName + tail;
    MyMessage::addOne(notice(text));
    ZM_LOG_INFO("MyRole", text);
}

void MyRole::caiKuang() {
    if (!advanceWork(caiKuangSdPer))
        return;
    const float factor = static_cast<float>(myWork->shuLiangJiaChneg);
    bag.addLingShi(numbers::roundFloat(static_cast<float>(MyUtils::getRandom(30, 50)) * factor));
    resetMyWork();
}

void MyRole::caiYao() {
    if (advanceWork(caiYaoSdPer))
        resetMyWork();
}

// Makes nums separate draws: type 2 gives ore, type 1 herbs, and other types have no effect. A
// draw the bag refuses is dropped without a message.
void MyRole::caiJiZiYuan1111111(int ziYuanType, int nums) {
    for (int i = 0; i < nums; ++i) {
        if (ziYuanType != 1 && ziYuanType != 2)
            continue;
        MyItem item = ziYuanType == 2 ? MyBasicData::getKuangShiRandom() : MyBasicData::getCaoYaoRandom();
        if (!bag.putItem(&item))
            continue;
        const std::string what = "采集到了" + std::to_string(item.nums) + "个" + std::to_string(item.pinZhi) +
                                 "阶" + item.itemName;
        if (isOfPlayerSect()) {
            getZongMen()->msgManage.add1(notice(userName + what));
        } else {
            const auto site = getZongMen();
            const std::string text =
                "【" + (site ? site->zmName : std::string()) + "】的弟子【" + userName + "】" + what;
            ZM_LOG_INFO("MyRole", text);
            MyMessage::addOne(notice(text));
        }
    }
}

namespace {

// The stone moves shared by the two trade preparations: half of the bag into the warehouse, then
// starting money from the warehouse when the bag holds 99 or fewer. Answers false when there is
// not enough money to start; `reportShortage` decides whether that ends the step with a report.
struct TradeMoney {
    // Plain references, so the object must not outlive the call that made it. Both users test the
    // site for null first.
    MyRole& r;
    ZongMen& site;

    bool move(bool timeChecked) {
        // The halving rounds down and leaves the odd stone in the bag: 301 sends 150 away and
        // keeps 151, enough to start. From 198 it keeps 99, one short, and the warehouse is asked.
        const int half = r.bag.lingShi / 2;
        r.bag.addLingShi(-half);
        site.zongMenStore.addLingShi(half);
        report("】将" + std::to_string(half) + "灵石放到了仓库中");
        if (r.bag.lingShi > 99)
            return true;
        // The store's total already includes the half just put in. From 100000 up the loan is a
        // thousandth, so 250000 gives 250; from 100 to 99999 it is 100. A poorer store leaves take
        // at 0.
        int take = 0;
        if (site.zongMenStore.lingShi >= 100000) {
            take = site.zongMenStore.lingShi / 1000;
        } else if (site.zongMenStore.lingShi > 99) {
            take = 100;
        }
        if (take > 0 && site.zongMenStore.getLingShi(take)) {
            r.bag.addLingShi(take);
            report("】因为经商需要从仓库拿了" + std::to_string(take) + "灵石");
            return true;
        }
        // With timeChecked, a shortage inside the message interval is not reported and the caller
        // goes on. Without it, each shortage is reported and ends the step.
        if (timeChecked && !timeForMessage())
            return true;
        report("】经商时，发现启动资金不足，需要至少100灵石");
        return false;
    }

    // A true answer also stamps the time, so ask only when a message will follow. With an interval
    // of 10 and the last message at 100, 105 is refused and 110 passes. Without work no interval
    // applies.
    bool timeForMessage() {
        if (!r.myWork)
            return true;
        const double now = MyTime::scaledNow();
        if (now - r.myWork->lastSendMsgTime < r.myWork->sendMsgJianGe)
            return false;
        r.myWork->lastSendMsgTime = now;
        return true;
    }

    void report(const std::string& tail) {
        if (r.isOfPlayerSect()) {
            site.msgManage.add1(notice("本门弟子【" + r.userName + tail));
        } else {
            ZM_LOG_INFO("MyRole", site.zmName + "弟子【" + r.userName + tail);
        }
    }

    void departure() {
        if (r.isOfPlayerSect()) {
            site.msgManage.add1(notice("本门弟子【" + r.userName + "】经商去了"));
        } else {
            ZM_LOG_INFO("MyRole", site.zmName + "弟子【" + r.userName + "】拿着" +
                                      std::to_string(r.bag.lingShi) + "灵石去经商去了");
        }
    }
};

}  // namespace

// Goes on only for work whose gongZuoLiangMax is exactly 6. The money moves before the goods are
// looked at, so a trip that ends for lack of goods has already shifted stones.
void MyRole::collectGoodsForJingShang() {
    const auto site = getZongMen();
    if (!site || !myWork || myWork->gongZuoLiangMax != 6)
        return;
    TradeMoney money{*this, *site};
    if (!money.move(true))
        return;
    if (bag.list.empty()) {
        // Only the player is told of a trip without goods; other sites stay silent.
        if (isOfPlayerSect() && money.timeForMessage())
            money.report("】收集经商物资时，发现没有可以用来经商的物资");
        return;
    }
    money.departure();
}

void MyRole::jingShang() {
    const auto site = getZongMen();
    if (!site)
        return;
    TradeMoney money{*this, *site};
    if (!money.move(false))
        return;
    money.departure();
}

// One trade. Of 1000 stones 50 go as cost, then 80 draws in 100 succeed. At a factor of 1.2 the
// 950 become 1140 and the report names 190, since the gain is counted after the cost. A failure
// takes a fifth of the 950, also 190, and leaves 760.
void MyRole::jingShangYiCi() {
    bag.lingShi = numbers::roundFloat(static_cast<float>(bag.lingShi) * 0.95f);
    const int r = MyUtils::getRandom(1, 100);
    const auto site = getZongMen();
    auto report = [&](const std::string& tail) {
        reportOld("本门弟子【" + userName + tail, "弟子【" + userName + tail, false);
    };
    if (r <= 80) {
        const float factor = myWork ? static_cast<float>(myWork->shuLiangJiaChneg) : 1.0f;
        const int before = bag.lingShi;
        bag.lingShi = numbers::roundFloat(static_cast<float>(bag.lingShi) * factor);
        int64_t gain = static_cast<int64_t>(bag.lingShi) - before;
        // This talent has one chance in ten of a fivefold gain. One share is already in the bag,
        // so four are added: 1140 + 4 × 190 = 1900, and the reported gain becomes 950.
        if (zhiYe && zhiYe->sId == XianTianSkill::kJianShang && MyUtils::getRandom(1, 10) == 1) {
            bag.lingShi = saturate(bag.lingShi + 4 * gain);
            gain *= 5;
        }
        report("】经商成功，赚了" + std::to_string(gain) + "灵石");
        return;
    }
    const int loss = numbers::roundFloat(0.2f * static_cast<float>(bag.lingShi));
    bag.lingShi -= loss;
    report("】经商失败，赔了" + std::to_string(loss) + "灵石");
    // Fewer than 100 stones end the trading. The reset comes first so that the type 10 set after
    // it stands.
    if (bag.lingShi < 100 && myWork) {
        resetMyWork();
        myWork->workType = 10;
        report("】经商时灵石不足，开始返回宗门");
    }
}

void MyRole::incLiveSkill00() {
    if (!myWork)
        return;
    incLiveSkill0(myWork->workType, 1);
}

// Turns the work counted so far into experience: growSpeed 3 with a workCount of 20 gives 60. The
// count then returns to 0, so no work is credited twice.
void MyRole::incLiveSkill(LiveSkill* skill0) {
    if (skill0 == nullptr || !myWork)
        return;
    const int before = skill0->currentLevel;
    skill0->incJingYan(numbers::satMul(skill0->growSpeed, myWork->workCount));
    myWork->workCount = 0;
    if (skill0->currentLevel > before && !isOfPlayerSect()) {
        const auto site = getZongMen();
        ZM_LOG_INFO("MyRole", "【" + (site ? site->zmName : std::string()) + "】的弟子【" + userName +
                                  "】将" + skill0->skillName + "提高到了" +
                                  std::to_string(skill0->currentLevel) + "级");
    }
}

// Takes the person off the first plan slot with the same work type and drops the work. If no slot
// matches, both stay unchanged.
void MyRole::resetWorkPan() {
    const auto site = getZongMen();
    if (!myWork || !site)
        return;
    for (MyWork& slot : site->workPlan.wpList) {
        if (slot.workType == myWork->workType) {
            slot.workerNums = numbers::satAdd(slot.workerNums, -1);
            // The loop test reads myWork, so the return has to follow this reset at once.
            myWork.reset();
            return;
        }
    }
}

void MyRole::resetTaskGongZuoLiang() {
    if (roleTask)
        roleTask->currentGongZuoLiang = 0;
}

void MyRole::resetXinQing() {
    if (!xg)
        return;
    xg->xinQing = 100;
    if (const auto site = getZongMen())
        site->msgManage.add1(notice("本门弟子【" + userName + "】升级到了" + jingJieName + "，心情大好"));
}

// Acts only for a computer-run site and a level0 of 2 or more. It draws up to level0 new weapons,
// adds those held and keeps the dearest: 6 draws with 2 held give at most 8, cut down to
// wuqiMaxCount.
void MyRole::resetWuQiByLevel(int level0) {
    const auto site = getZongMen();
    if (!site || site->isPlayer || !site->isAi || level0 < 2)
        return;
    std::vector<MyWuQi> pool;
    for (int i = 0; i < level0; ++i) {
        if (auto w = MyWuQi::createWuQiRandom(0.0, 0.0))
            pool.push_back(std::move(*w));
    }
    for (MyWuQi& w : recordsOf(wqList))
        pool.push_back(std::move(w));
    std::stable_sort(pool.begin(), pool.end(),
                     [](const MyWuQi& a, const MyWuQi& b) { return a.itemPrice > b.itemPrice; });
    // A negative count becomes 0 first; cast directly, it would turn into a huge size and keep the
    // whole pool.
    const size_t keep = wuqiMaxCount > 0 ? static_cast<size_t>(wuqiMaxCount) : 0;
    if (pool.size() > keep)
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(keep), pool.end());
    wqList.assign(pool.begin(), pool.end());
}

std::string MyRole::toString0() const {
    return "{id:" + std::to_string(userId) + ",性别:" + (sex != 0 ? "男" : "女") + ",名字:" + userName +
           ",年龄:" + std::to_string(age) + ",境界:" + jingJieName +
           ",最大生命值:" + std::to_string(maxHealth) + ",伤害:" + num(damage) +
           ",最大蓝量:" + std::to_string(maxLan) + ",移速:" + num(moveSpeed) + ",攻速:" + num(attackSpeed) +
           ",升级所需修为:" + std::to_string(xiuWeiMax) + ",当前修为:" + std::to_string(currentXiuWei) +
           ",攻击距离:" + num(maxAtackDistanse) + ",修炼速度:" + num(xiuLianSuDu);
}

// The factor starts at 2, so without affixes the readout is twice the field. A flat 5, a fraction
// of 0.5 and a damage of 100 give 5 + 2.5 × 100 = 255.
double MyRole::getShanghai() const {
    return numbers::roundToInt(affixSum(CiTiao::kShangHaiDian) +
                               (2 + affixSum(CiTiao::kShangHaiPer)) * damage);
}

double MyRole::getGongSu() const {
    return numbers::roundToInt(
               10 * (affixSum(CiTiao::kGongSuDian) + (2 + affixSum(CiTiao::kGongSuPer)) * attackSpeed)) /
           10;
}

double MyRole::getGongJiJuli() const {
    return numbers::roundToInt(10 * (affixSum(CiTiao::kGongJiJuLiDian) +
                                     (2 + affixSum(CiTiao::kGongJiJuLiPer)) * maxAtackDistanse)) /
           10;
}

double MyRole::getShengMingSx() const {
    return numbers::roundToInt(affixSum(CiTiao::kShengMingShangXianDian) +
                               (2 + affixSum(CiTiao::kShengMingShangXianPer)) * maxHealth);
}

// Works on the health still missing from getShengMingSx(), and the factor starts at 1. With no
// affixes, a readout maximum of 200 and a current health of 150 give 50.
double MyRole::huiXueMeiMiao() const {
    return numbers::roundToInt(affixSum(CiTiao::kHuiXueDian) +
                               (1 + affixSum(CiTiao::kHuiXuePer)) * (getShengMingSx() - currentHealth));
}

// Adds up each dodge affix, unlike resetShanBi(), which takes one per weapon and adds talents.
double MyRole::getShanBi() const {
    return affixSum(CiTiao::kShanBiPer);
}

double MyRole::getLingLiSx() const {
    return numbers::roundToInt(affixSum(CiTiao::kLingLiShangXianDian) +
                               (2 + affixSum(CiTiao::kLingLiShangXianPer)) * maxLan);
}

double MyRole::getLingLiHf() const {
    return numbers::roundToInt(affixSum(CiTiao::kHuiLingDian) +
                               (1 + affixSum(CiTiao::kHuiLingPer)) * (getLingLiSx() - currentLan));
}

double MyRole::getXiuLianSd() const {
    return numbers::roundToInt(affixSum(CiTiao::kXiuLianSuDuDian) +
                               (2 + affixSum(CiTiao::kXiuLianSuDuPer)) * xiuLianSd);
}

double MyRole::getYiSu() const {
    return numbers::roundToInt(affixSum(CiTiao::kYiDongSuDuDian) +
                               (2 + affixSum(CiTiao::kYiDongSuDuPer)) * moveSpeed);
}

double MyRole::getXiXue() const {
    return 0;
}
double MyRole::getTiLiLiuShi() const {
    return 0;
}
double MyRole::getJianShang() const {
    return 0;
}
double MyRole::getFanShang() const {
    return 0;
}
double MyRole::getXiLing() const {
    return 0;
}

double MyRole::getLengQueJs() const {
    return 0;
}
double MyRole::getWpDl() const {
    return 0;
}
