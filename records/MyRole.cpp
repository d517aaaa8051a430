/*
 * Creates random persons and changes their health, spirit power, rage, cultivation, life skills
 * and work settings. createOneRole() fills the innate values that differ from person to person.
 * Afterwards the change methods keep each current value within its bounds, and a gain or loss of
 * level, in the person or in a life skill, ends in resetShuXingByLevel000(), which derives the
 * statistics anew. Reports about skills go to the box of the person's site or to the log.
 */
#include "records/MyRole.h"

#include "engine/platform/Log.h"
#include "records/MyMessage.h"
#include "records/MyRoleNames.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/WorkPlan.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"

int MyRole::idStart = 0;
ZM_WORLD_STATE(MyRole::idStart, Run, "roleIdStart");

MyRole MyRole::createOneRole() {
    // The level tables are code built on first use; nothing to prepare here.
    MyRole r;
    r.sex = MyUtils::getRandom(0, 1);
    // A counter restored from a hostile save may sit at the top; saturate rather than overflow.
    idStart = numbers::satAdd(idStart, 1);
    // The counter is raised before use, so ids start at 1 and do not meet the 0 that messages use
    // for "no sender".
    r.userId = idStart;
    r.createTime = MyTime::scaledNow();
    r.ageUpTimer = MyTime::oneDay * MyTime::oneYear;

    const auto xing = MyRoleNames::xing();
    const auto zhong = MyRoleNames::zhong();
    const auto ming = MyRoleNames::ming();
    // Three separate statements: the draws must come in this order.
    const int xi = MyUtils::getRandom(0, static_cast<int>(xing.size()) - 1);
    const int zi = MyUtils::getRandom(0, static_cast<int>(zhong.size()) - 1);
    const int mi = MyUtils::getRandom(0, static_cast<int>(ming.size()) - 1);
    r.userName = xing[xi] + zhong[zi] + ming[mi];

    r.liveSkillList = LiveSkill::initLiveSkill();

    // The innate values scatter to one side of their class-wide base: health lies between 80 and
    // 120, spirit power between 60 and 100.
    r.chuShiHealth = basicHeahth - MyUtils::getRandom(0, 40);
    r.chuShiLan = basicLan - MyUtils::getRandom(0, 40);
    // Dividing by 10.0 keeps the fraction: a draw of 7 gives 3.0 - 0.7 = 2.3.
    r.chuShiMoveSpeed = basicMoveSpeed - MyUtils::getRandom(0, 10) / 10.0;
    r.chuShiAttackSpeed = basicAttackSpeed - MyUtils::getRandom(0, 10) / 10.0;
    r.chuShiDamage = basicDamage - MyUtils::getRandom(0, 5);
    // The negative divisor turns the added term into a deduction: a draw of 10 gives 1.0 - 0.5 =
    // 0.5.
    r.chuShiAtackDistanse = basicAtackDistanse + MyUtils::getRandom(0, 10) / -20.0;
    r.chuShiXiuLianSuDu = basicXiuLianSuDu - MyUtils::getRandom(0, 3);

    r.getRandomAge(r.level);

    XianTianSkill talent = XianTianSkill::getRandomSkill();
    // Unlocked before it is stored, so that both the current talent and its entry in the unlocked
    // list carry the open state.
    talent.isLock = false;
    r.zhiYe = talent;
    r.zhiYeUnlockList.push_back(*r.zhiYe);

    if (auto xg = XingGe::getRandomOne())
        r.xg = std::move(*xg);
    // Without a work record, resetMyWork() and jiaJianXinQing() would return at once.
    r.myWork = MyWork{};
    r.initWorksYouXianJi();
    return r;
}

// Draws an age from the band of the level, 15 to 30 for level 1; above level 13 the age stays as
// it was.
void MyRole::getRandomAge(int level0) {
    if (level0 <= 1) {
        age = MyUtils::getRandom(15, 30);
    } else if (level0 <= 5) {
        age = MyUtils::getRandom(50, 100);
    } else if (level0 <= 9) {
        age = MyUtils::getRandom(100, 200);
    } else if (level0 <= 13) {
        age = MyUtils::getRandom(200, 400);
    }
}

void MyRole::initWorksYouXianJi() {
    WorkPlan plan;
    worksYouXianJi = std::move(plan.initWorkPlan().wpList);
}

void MyRole::addBanYunToWorksYouXianJi() {
    for (const MyWork& w : worksYouXianJi) {
        // The slot is added at most once, so repeated calls are harmless to the list.
        if (w.workType == 22)
            return;
    }
    MyWork slot;
    slot.workType = 22;
    slot.workName = MyWork::getName(22);
    slot.workerNums = 0;
    slot.maxWorkerNums = 1;
    worksYouXianJi.push_back(std::move(slot));
}

void MyRole::resetMyWork() {
    if (!myWork)
        return;
    myWork->currentGongZuoLiang = 0;
    myWork->gongZuoLiangMax = MyWork::gongZuoLiangMax_default;
    myWork->pinZhiJiaCheng = 1.0;
    myWork->shuLiangJiaChneg = 1.0;
}

void MyRole::jiaJianXinQing() {
    // A person without a personality has no mood to move.
    if (!myWork || !xg || myWork->workType == 9)
        return;
    for (const LiveSkill& skill : liveSkillList) {
        if (skill.skillType != myWork->workType)
            continue;
        // The cap is tested before the change, so the mood may stand 2 above 1000 for one call.
        if (xg->xinQing > 1000) {
            xg->xinQing = 1000;
        } else {
            xg->xinQing = numbers::satAdd(xg->xinQing, skill.likeType);
        }
        // Only the first life skill of the work type moves the mood, whereas incLiveSkill0() feeds
        // every matching one.
        return;
    }
}

// The site is held weakly, so a site that is gone gives a null pointer here and counts as not the
// player's.
bool MyRole::isOfPlayerSect() const {
    const auto site = getZongMen();
    return site && site->isPlayer && !site->isAi;
}

void MyRole::reportLiveSkillLevel(const LiveSkill& skill) {
    const auto site = getZongMen();
    const std::string tail = "弟子【" + userName + "】将" + skill.skillName + "提高到了" +
                             std::to_string(skill.currentLevel) + "级";
    if (!isOfPlayerSect()) {
        ZM_LOG_INFO("MyRole", (site ? site->zmName : std::string()) + tail);
        return;
    }
    // The notice carries no sender, and boxes refuse those: the player never sees it.
    MyMessage notice;
    notice.mYype = 10;
    notice.msg = "本宗" + tail;
    // The site cannot be null here: isOfPlayerSect() is true only for a live one, and the local
    // pointer keeps it alive.
    site->msgManage.add1(notice);
}

void MyRole::incLiveSkill0(int workT0ype, int beiLv) {
    // Index walk: the recomputation below does not touch the list, but keep no reference across it.
    for (size_t i = 0; i < liveSkillList.size(); ++i) {
        if (liveSkillList[i].skillType != workT0ype)
            continue;
        const int before = liveSkillList[i].currentLevel;
        // The experience is the multiplier times the skill's own growth: 3 with a growth of 2 adds
        // 6.
        liveSkillList[i].incJingYan(numbers::satMul(beiLv, liveSkillList[i].growSpeed));
        const int after = liveSkillList[i].currentLevel;
        if (after > before) {
            reportLiveSkillLevel(liveSkillList[i]);
            resetShuXingByLevel000();
        } else if (after < before) {
            // A lost level also changes the statistics, but it is not reported.
            resetShuXingByLevel000();
        }
    }
}

void MyRole::changeHealth(double count) {
    // The amount is rounded before it is added, so a change of 0.2 has no effect on its own.
    currentHealth = numbers::satAdd(currentHealth, numbers::roundToInt(count));
    if (currentHealth <= 0) {
        currentHealth = 0;
        // Nothing here clears the flag again: healing a person from 0 to 10 raises the health but
        // leaves isDead set.
        isDead = true;
    } else if (currentHealth > maxHealth) {
        currentHealth = maxHealth;
    }
}

void MyRole::changeLan(double count) {
    currentLan = numbers::satAdd(currentLan, numbers::roundToInt(count));
    if (currentLan <= 0) {
        currentLan = 0;
    } else if (currentLan > maxLan) {
        currentLan = maxLan;
    }
}

// Rage stays between 0 and 100: at 95, a gain of 10 ends at 100.
void MyRole::changeNuqi(int count) {
    nuQiZhi = numbers::satAdd(nuQiZhi, count);
    if (nuQiZhi <= 0) {
        nuQiZhi = 0;
    } else if (nuQiZhi > 100) {
        nuQiZhi = 100;
    }
}

void MyRole::changeXiuWei(int count) {
    currentXiuWei = numbers::satAdd(currentXiuWei, count);
    if (currentXiuWei > xiuWeiMax)
        currentXiuWei = xiuWeiMax;
    // The lower bound is tested last, so the result is not negative even if the maximum is.
    if (currentXiuWei < 0)
        currentXiuWei = 0;
}

// Sets the priority of the first entry of that work type; a type missing from the list changes
// nothing.
void MyRole::changeWorkYouXianJi(int workType0, int youXianJi0) {
    for (MyWork& w : worksYouXianJi) {
        if (w.workType == workType0) {
            w.youXianJi = youXianJi0;
            return;
        }
    }
}

bool MyRole::autoEatDanYao(const DanYao& dy) {
    // Only pills with a resistance limit are counted, and only while the person can still take
    // them; the result is true either way.
    if (dy.kangYanXingMax > 0 && kyx.isCanEat(dy))
        kyx.incKangYaoXing(dy);
    return true;
}

void MyRole::upgrade() {
    if (currentXiuWei < xiuWeiMax)
        return;
    // Cultivation starts again from zero, with no surplus carried over.
    currentXiuWei = 0;
    level = numbers::satAdd(level, 1);
    // Must follow the new level, because the recomputation reads it for the limits of the next
    // stage.
    resetShuXingByLevel000();
}
