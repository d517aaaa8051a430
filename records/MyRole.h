#pragma once
// The record of one person on the map (a disciple, a city dweller, a monster, an immortal, the
// boss): identity, age, level, health, spirit power, rage, cultivation, derived statistics, gear,
// skills, talent, personality, life skills, pills, bag, work and task.
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "records/FightSkill2.h"
#include "records/KangYaoXing.h"
#include "records/LiveSkill.h"
#include "records/MuBiaoDian.h"
#include "records/MyBag.h"
#include "records/MyItem.h"
#include "records/MyNode.h"
#include "records/MyRoleRef.h"
#include "records/MyWork.h"
#include "records/MyWuQi.h"
#include "records/QingQiu.h"
#include "records/RoleTask.h"
#include "records/XianTianSkill.h"
#include "records/XingGe.h"

struct ZongMen;

// The records of a list of shared records, for reading them in a range-for.
template <class T>
auto recordsOf(const std::vector<RecordRef<T>>& list) {
    return list | std::views::filter([](const RecordRef<T>& r) { return static_cast<bool>(r); }) |
           std::views::transform([](const RecordRef<T>& r) -> T& { return *r; });
}

template <>
struct RecordBlank<RoleTask> {
    static const RoleTask& get() {
        static const RoleTask blank = RoleTask::blank();
        return blank;
    }
};

// Persons are held by reference (RecordRef<MyRole>, as the site lists hold them) and are not
// copied: a copy would share the nested records. Holders that are not the site keep RecordWeak
// (records/MyRoleRef.h). No lock: everything runs on the game thread.
struct MyRole : RecordLife {
    int shenTiUiIndex = -1;
    bool showShenTiUi = false;
    bool showWorkUi = false;
    MuBiaoDian mb_old;
    MuBiaoDian mb_new;
    RecordRef<MuBiaoDian> currentDiDian;
    bool isStop = false;
    double stopEndTime = -1.0;
    bool isInJiaoYi = false;
    RecordRef<QingQiu> qingQiu;
    // The person's site, not saved. The site lists own the site records; a person without a live
    // site (none set, or the site gone) counts as not the player's. Set by the site's member
    // builders, on joining a site and when sites are rebuilt after a load.
    std::weak_ptr<ZongMen> zongMen;
    int fuLuState = 0;
    std::string zmId_FuLu;
    bool isInFight = false;
    int zhiWei = 0;
    RecordRef<MyWork> myWork;
    RecordRef<RoleTask> roleTask;
    double zhaoMuEndTime = 0;
    double createTime = 0;
    double ageUpTimer = 0;
    std::string enemyTag = "player";
    int roleType = 1;
    bool isPlayer = false;
    bool isDead = false;
    int positionType = 0;
    int posSonType = 0;
    RecordRef<MyNode> targetNode;
    int isBoss = 0;
    int bossState = 4;
    int sex = 0;
    int userId = 0;
    std::string userName;
    int age = 18;
    int maxAge = 100;
    int level = 1;
    std::string jingJieName = "凡人";
    int nuQiZhi = 0;
    int nuQiState = 0;
    double nuQiJianShaoTime = 0;
    int maxHealth = 120;
    int currentHealth = 85;
    int tempHealth = 0;
    int maxLan = 50;
    int currentLan = 50;
    double moveSpeed = 3.0;
    double attackSpeed = 1.2f;
    double damage = 5.0;
    int xiuWeiMax = 200;
    int currentXiuWei = 0;
    double maxAtackDistanse = 0.5;
    double xiuLianSuDu = 2.0;
    int chuShiHealth = 0;
    int chuShiLan = 0;
    double chuShiMoveSpeed = 0;
    double chuShiAttackSpeed = 0;
    double chuShiDamage = 0;
    double chuShiAtackDistanse = 0;
    double chuShiXiuLianSuDu = 0;
    double zhanDouLi = 0;
    int wuqiMaxCount = 0;
    // The equipped weapons: after a rebuild (MyRoleCtrl0::resetShuXing) the very records that lie in
    // the equipment slots, so that what a battle adds to a weapon stays with the slot's item.
    // Saved as plain weapon records.
    std::vector<RecordRef<MyWuQi>> wqList;
    // The live slots (records/ItemSlots.h), not saved: equipment, active skills, the skill list
    // and the comprehension slot, shown by the person's equipment and skill panels.
    ItemSlots zbSlots;
    ItemSlots jnSlots;
    ItemSlots allJnSlots;
    ItemSlots lingWuSlot{1};
    std::vector<LiveSkill> liveSkillList;
    // The active skills; like `wqList`, the records of the active skill slots after a rebuild.
    std::vector<RecordRef<FightSkill2>> fightSkillList;
    int maxFightSkillCount = 0;
    std::vector<FightSkill2> allSkillList;
    RecordRef<FightSkill2> currentXueXiSkill0;
    RecordRef<XianTianSkill> zhiYe;
    std::vector<XianTianSkill> zhiYeUnlockList;
    RecordRef<XianTianSkill> zhiYe_target;
    RecordRef<XingGe> xg;
    KangYaoXing kyx;
    MyBag bag{MyBag::kBagSize};
    std::vector<MyWork> worksYouXianJi;
    double lastHuiXueTime = 0;
    int ageDecCount = 0;
    double xiuLianSd = 2.0;
    double xiXue = 0;
    double xiXuePer = 0;
    double liuXue = 0;
    double liuXuePer = 0;
    double huiXue = 0;
    double jianShang = 0;
    double jianShangPer = 0;
    double fanShang = 0;
    double fanShangPer = 0;
    double shanBiPer = 0.1f;
    double huiLing = 0;
    double xiLing = 0;
    double xiLingPer = 0;
    double lengQue = 0;
    double lengQuePer = 0;
    double yanJiuSdPer = 0;
    double caiKuangSdPer = 0;
    double caiYaoSdPer = 0;
    double quanJuSdPer = 0;
    double lianDanSdPer = 0;
    double lianDanCglPer = 0;
    double lianQiSdPer = 0;
    double lianQiCglPer = 0;
    double jingShangHuoDePer = 0;

    // Class-wide bases of the innate values.
    static constexpr int basicHeahth = 120;
    static constexpr int basicLan = 100;
    static constexpr double basicMoveSpeed = 3.0;
    static constexpr double basicAttackSpeed = 1.2f;
    static constexpr double basicDamage = 10.0;
    static constexpr double basicAtackDistanse = 1.0;
    static constexpr int basicXiuLianSuDu = 5;
    // Days a disciple pauses when its work lacks materials.
    static constexpr int stopDays = 50;
    // The last userId given; the save keeps it as roleIdStart.
    static int idStart;

    MyRole() = default;
    MyRole(const MyRole&) = delete;
    MyRole& operator=(const MyRole&) = delete;
    MyRole(MyRole&&) = default;
    MyRole& operator=(MyRole&&) = default;

    // ---- creation, work and mutators ----

    // A random level-1 person. Its derived statistics keep their construction values until the
    // caller, having set level and age, calls resetShuXingByLevel000.
    static MyRole createOneRole();

    void addBanYunToWorksYouXianJi();
    void resetMyWork();
    // Moves the mood by the like value of the life skill of the current work.
    void jiaJianXinQing();
    // Work experience for the life skills of a work type; a level change recomputes the statistics.
    void incLiveSkill0(int workT0ype, int beiLv);

    // The bounded writers of the current values; any input stays within bounds without overflow.
    void changeHealth(double count);
    void changeLan(double count);
    void changeNuqi(int count);
    void changeXiuWei(int count);

    void changeWorkYouXianJi(int workType0, int youXianJi0);
    bool autoEatDanYao(const DanYao& dy);
    void upgrade();

    // The person's site when it still exists.
    std::shared_ptr<ZongMen> getZongMen() const { return zongMen.lock(); }
    // The site is the player's sect and not computer-run; a person without a site is not.
    bool isOfPlayerSect() const;
    // At a breakthrough gate (level % 4 == 1) with full cultivation: only a gate pill lifts it.
    bool atBreakthrough() const { return level % 4 == 1 && currentXiuWei >= xiuWeiMax; }

    // ---- statistics ----

    // Recomputes every derived statistic (and refills health and spirit power).
    void resetShuXingByLevel000();
    // The health step alone, for a kill that raised the bonus of skill 2045.
    void resetMaxHealthByLevel();
    // The lifespan base of the person's level (100 outside 1 to 21).
    int getMaxAge() const;

    // The level tables, copied.
    static std::map<int, int> xueLiangMap();
    static std::map<int, int> lanMap();
    static std::map<int, int> experienceMap();

    // ---- older routines and readouts ----

    void xiuLian();
    void lianQi();
    void daZaoZhuangBei();
    void lianDan();
    void lianZhiDaoYao();
    void caiKuang();
    void caiYao();
    void caiJiZiYuan1111111(int ziYuanType, int nums);
    void collectGoodsForJingShang();
    void jingShang();
    void jingShangYiCi();
    void incLiveSkill00();
    void incLiveSkill(LiveSkill* skill0);
    void resetWorkPan();
    void resetTaskGongZuoLiang();
    void resetXinQing();
    void resetWuQiByLevel(int level0);
    std::string toString0() const;

    double getShanghai() const;
    double getGongSu() const;
    double getGongJiJuli() const;
    double getShengMingSx() const;
    double huiXueMeiMiao() const;
    double getShanBi() const;
    double getLingLiSx() const;
    double getLingLiHf() const;
    double getXiuLianSd() const;
    double getYiSu() const;
    double getXiXue() const;
    double getTiLiLiuShi() const;
    double getJianShang() const;
    double getFanShang() const;
    double getXiLing() const;
    double getLengQueJs() const;
    double getWpDl() const;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("shenTiUiIndex", self.shenTiUiIndex);
        v("showShenTiUi", self.showShenTiUi);
        v("showWorkUi", self.showWorkUi);
        v("mb_old", self.mb_old);
        v("mb_new", self.mb_new);
        v("currentDiDian", self.currentDiDian);
        v("isStop", self.isStop);
        v("stopEndTime", self.stopEndTime);
        v("isInJiaoYi", self.isInJiaoYi);
        v("qingQiu", self.qingQiu);
        v("fuLuState", self.fuLuState);
        v("zmId_FuLu", self.zmId_FuLu);
        v("isInFight", self.isInFight);
        v("zhiWei", self.zhiWei);
        v("myWork", self.myWork);
        v("roleTask", self.roleTask);
        v("zhaoMuEndTime", self.zhaoMuEndTime);
        v("createTime", self.createTime);
        v("ageUpTimer", self.ageUpTimer);
        v("enemyTag", self.enemyTag);
        v("roleType", self.roleType);
        v("isPlayer", self.isPlayer);
        v("isDead", self.isDead);
        v("positionType", self.positionType);
        v("posSonType", self.posSonType);
        v("targetNode", self.targetNode);
        v("isBoss", self.isBoss);
        v("bossState", self.bossState);
        v("sex", self.sex);
        v("userId", self.userId);
        v("userName", self.userName);
        v("age", self.age);
        v("maxAge", self.maxAge);
        v("level", self.level);
        v("jingJieName", self.jingJieName);
        v("nuQiZhi", self.nuQiZhi);
        v("nuQiState", self.nuQiState);
        v("nuQiJianShaoTime", self.nuQiJianShaoTime);
        v("maxHealth", self.maxHealth);
        v("currentHealth", self.currentHealth);
        v("tempHealth", self.tempHealth);
        v("maxLan", self.maxLan);
        v("currentLan", self.currentLan);
        v("moveSpeed", self.moveSpeed);
        v("attackSpeed", self.attackSpeed);
        v("damage", self.damage);
        v("xiuWeiMax", self.xiuWeiMax);
        v("currentXiuWei", self.currentXiuWei);
        v("maxAtackDistanse", self.maxAtackDistanse);
        v("xiuLianSuDu", self.xiuLianSuDu);
        v("chuShiHealth", self.chuShiHealth);
        v("chuShiLan", self.chuShiLan);
        v("chuShiMoveSpeed", self.chuShiMoveSpeed);
        v("chuShiAttackSpeed", self.chuShiAttackSpeed);
        v("chuShiDamage", self.chuShiDamage);
        v("chuShiAtackDistanse", self.chuShiAtackDistanse);
        v("chuShiXiuLianSuDu", self.chuShiXiuLianSuDu);
        v("zhanDouLi", self.zhanDouLi);
        v("wuqiMaxCount", self.wuqiMaxCount);
        v("wqList", self.wqList);
        v("liveSkillList", self.liveSkillList);
        v("fightSkillList", self.fightSkillList);
        v("maxFightSkillCount", self.maxFightSkillCount);
        v("allSkillList", self.allSkillList);
        v("currentXueXiSkill0", self.currentXueXiSkill0);
        v("zhiYe", self.zhiYe);
        v("zhiYeUnlockList", self.zhiYeUnlockList);
        v("zhiYe_target", self.zhiYe_target);
        v("xg", self.xg);
        v("kyx", self.kyx);
        v("bag", self.bag);
        v("worksYouXianJi", self.worksYouXianJi);
        v("lastHuiXueTime", self.lastHuiXueTime);
        v("ageDecCount", self.ageDecCount);
        v("xiuLianSd", self.xiuLianSd);
        v("xiXue", self.xiXue);
        v("xiXuePer", self.xiXuePer);
        v("liuXue", self.liuXue);
        v("liuXuePer", self.liuXuePer);
        v("huiXue", self.huiXue);
        v("jianShang", self.jianShang);
        v("jianShangPer", self.jianShangPer);
        v("fanShang", self.fanShang);
        v("fanShangPer", self.fanShangPer);
        v("shanBiPer", self.shanBiPer);
        v("huiLing", self.huiLing);
        v("xiLing", self.xiLing);
        v("xiLingPer", self.xiLingPer);
        v("lengQue", self.lengQue);
        v("lengQuePer", self.lengQuePer);
        v("yanJiuSdPer", self.yanJiuSdPer);
        v("caiKuangSdPer", self.caiKuangSdPer);
        v("caiYaoSdPer", self.caiYaoSdPer);
        v("quanJuSdPer", self.quanJuSdPer);
        v("lianDanSdPer", self.lianDanSdPer);
        v("lianDanCglPer", self.lianDanCglPer);
        v("lianQiSdPer", self.lianQiSdPer);
        v("lianQiCglPer", self.lianQiCglPer);
        v("jingShangHuoDePer", self.jingShangHuoDePer);
    }

private:
    void initWorksYouXianJi();
    void getRandomAge(int level0);
    // Reports a life skill's new level: a notice for the player's sect, a log line elsewhere.
    void reportLiveSkillLevel(const LiveSkill& skill);

    // The statistic steps, in the order resetShuXingByLevel000 runs them.
    void resetMaxAgeByLevel();
    void resetMaxLanByLevel();
    void resetMoveSpeed();
    void resetAttackSpeed();
    void resetDamage();
    void resetMaxAtackDistanse();
    void resetXiuLianSuDu();
    void resetJingJieNameByLevel();
    void resetMaxXiuWeiByLevel();
    void resetWuQiCountByLevel();
    void resetFightSkillCountByLevel();
    void resetXiXue();
    void resetTiLiLiuShi();
    void resetHuiXue();
    void resetJianShang();
    void resetFanShang();
    void resetShanBi();
    void resetHuiLing();
    void resetXiLing();
    void resetLengQue();
    void resetCaiYaoSdPer();
    void resetCaiKuangSdPer();
    void resetLianDanSdPer();
    void resetLianQiSdPer();
    void resetYanJiuSdPer();
    void resetJingShangHuiBaoPer();
    void resetJiNengLengQue();
    void resetZhanDouLi();
    // Absurd inputs (a hostile save) may overflow a product; keep every result finite so that the
    // person stays saveable.
    void keepFinite();

    // The pill-and-talent term of the base statistics.
    double pillTalentTerm() const;
    // The sum of affix values of one kind over the worn weapons, in list order.
    double affixSum(int kind) const;
    // The talent's value when its id is one of `ids`, else 0.
    double talentValue(std::initializer_list<int> ids) const;
    // currentLevel × per-level bonus of the first life skill of that kind, 0 without one.
    double liveSkillBonus(int kind) const;
    const LiveSkill* liveSkillOfKind(int kind) const;
    const FightSkill2* firstSkill(int itemId) const;
    // The work step of the older routines: progress by the nearest integer of the base speed
    // times the fraction; true when the piece is finished.
    bool advanceWork(double speedFraction);
    bool startCraftBatch(bool alchemy);
    // Sends an older routine's report: a notice to the player's box or a line elsewhere.
    void reportOld(const std::string& playerText, const std::string& otherText, bool otherToQueue) const;
};
