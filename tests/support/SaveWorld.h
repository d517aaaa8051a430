#pragma once
// World snapshots made from the record factories with a fixed seed, for the save format's tests,
// its fuzz runs and its benchmark: every kind of site and point, every record kind nested in a
// save, and, when asked, every bag, equipment, skill and warehouse slot filled. The registries are
// not touched: the snapshot holds records of its own.
#include <cstdint>
#include <string>

#include "engine/platform/Random.h"
#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/MyBasicData.h"
#include "records/MyUtils.h"
#include "records/MyWuQi.h"
#include "records/RoleTask.h"
#include "records/WqSkill.h"
#include "records/XianTianSkill.h"
#include "saves/SaveDatas.h"

namespace save_world {

struct Size {
    int sects = 2;
    int membersPerSect = 2;
    // Bags of 20, warehouses of kWarehouseFill, every equipment and skill slot.
    bool fullSlots = false;
    // Members of each site that is not a sect.
    int otherMembers = 2;
};

// The warehouse slots a full sect fills.
constexpr int kWarehouseFill = 200;

inline AnyItem anyItem(int i) {
    switch (i % 4) {
        case 0:
            return AnyItem(MyWuQi::createWuQiRandom(1 + i % 5));
        case 1:
            return AnyItem(FightSkill2::getRandomFs());
        case 2:
            return AnyItem(DanYao::getRandomDf());
        default:
            return AnyItem(MyBasicData::getCaiLiaoRandom());
    }
}

// The bag's typed lists filled with n items of the four kinds in turn.
inline void fillBag(MyBag& bag, int n) {
    for (int i = 0; i < n; ++i) {
        const AnyItem item = anyItem(i);
        if (const MyWuQi* w = item.as<MyWuQi>())
            bag.wqList.push_back(*w);
        else if (const FightSkill2* s = item.as<FightSkill2>())
            bag.fsList.push_back(*s);
        else if (const DanYao* d = item.as<DanYao>())
            bag.dyList.push_back(*d);
        else
            bag.list.push_back(item);
    }
    bag.maxSize = n;
}

inline void fillPerson(MyRole& r, int k, bool full) {
    r.zhiYeUnlockList = {XianTianSkill::getById(31), XianTianSkill::getById(129)};
    r.zhiYe_target = RecordRef<XianTianSkill>(XianTianSkill::getById(129));
    QingQiu q;
    q.type = 1;
    q.content = "请求\"引号\"\n换行";
    r.qingQiu = RecordRef<QingQiu>(q);
    r.kyx.kangYaoList = {DanYao::getRandomDf()};
    if (k % 2 == 0) {
        RoleTask t;
        t.type = 25;
        t.taskName = "药园采药";
        t.targetType = 4;
        t.shiXiaoTime = 86400.123456789;
        r.roleTask = RecordRef<RoleTask>(std::move(t));
    }
    r.nuQiJianShaoTime = 4321.0625 + k;
    r.currentXueXiSkill0 = RecordRef<FightSkill2>(FightSkill2::getRandomFs());
    const int weapons = full ? 3 : 1;
    const int skills = full ? 4 : 1;
    r.wuqiMaxCount = weapons;
    r.maxFightSkillCount = skills;
    r.wqList.clear();
    for (int i = 0; i < weapons; ++i) {
        MyWuQi w = MyWuQi::createWuQiRandom(1 + (k + i) % 5);
        // A grown weapon with a skill of its own.
        WqSkill skill;
        skill.wqSkillType = static_cast<WqSkillType>((k + i) % 4);
        skill.level = 1 + i;
        skill.value = 0.15f * static_cast<float>(1 + i);
        w.wqSkills.push_back(skill);
        r.wqList.push_back(RecordRef<MyWuQi>(std::move(w)));
    }
    r.fightSkillList.clear();
    r.allSkillList.clear();
    for (int i = 0; i < skills; ++i) {
        r.fightSkillList.push_back(RecordRef<FightSkill2>(FightSkill2::getRandomFs()));
        r.allSkillList.push_back(FightSkill2::getRandomFs());
    }
    r.bag = MyBag(MyBag::kBagSize);
    fillBag(r.bag, full ? 20 : 4);
    r.worksYouXianJi = {MyWork(), MyWork()};
}

inline void fillSite(ZongMen& zm, int members, int storeItems, bool full, int& k) {
    zm.roleList = zm.createRoles(members);
    for (auto& r : zm.roleList)
        fillPerson(*r, k++, full);
    fillBag(zm.zongMenStore, storeItems);
    for (int i = 0; i < (full ? 30 : 2); ++i)
        zm.cjg.list.push_back(FightSkill2::getRandomFs());
    zm.muBiaoDian = {MuBiaoDian(1.5, -2.25), MuBiaoDian(1e-7, 3e9)};
}

// A whole snapshot; the random draws come from `seed`.
inline SaveDatas snapshot(uint64_t seed, const Size& size) {
    // The tables behind the draws are built on first use, some with draws of their own: build
    // them before seeding, so that a seed gives the same snapshot on every call.
    static const bool warm = [] {
        for (int i = 0; i < 4; ++i)
            anyItem(i);
        ZongMen::createZmAi()->createRoles(1);
        return true;
    }();
    (void)warm;
    engine::Random::seed(seed);
    MyUtils::seed(seed);
    SaveDatas d;
    d.idStart = d.sdId = 7;
    d.myTime.timeScale = 1.0f;
    d.myTime.seconds = 7;
    d.myTime.days = 23;
    d.myTime.years = 3;
    int k = 0;
    for (int s = 0; s < size.sects; ++s) {
        auto zm = ZongMen::createZmAi();
        fillSite(*zm, size.membersPerSect, size.fullSlots ? kWarehouseFill : 6, size.fullSlots, k);
        zm->isPlayer = s == 0;
        zm->isAi = s != 0;
        zm->xyInMap = std::to_string(s) + "_" + std::to_string(s + 1);
        zm->node.nId = 100 + s;
        d.zmList.push_back(zm);
        d.zms_xy.push_back(zm->xyInMap);
    }
    const auto site = [&](RecordRef<ZongMen> zm, std::vector<RecordRef<ZongMen>>& list) {
        fillSite(*zm, size.otherMembers, 3, size.fullSlots, k);
        list.push_back(zm);
    };
    site(ZongMen::createChengZhen(), d.chengZhenList);
    site(ZongMen::createChaoXue(size.otherMembers), d.guaiWuList);
    site(ZongMen::createYiZhi(size.otherMembers), d.yiZhiList);
    site(ZongMen::createDongFu(size.otherMembers), d.dongFuList);
    site(ZongMen::createZhaoHuanWuChaoXue(), d.zhanHuanWuList);
    site(ZongMen::createBossLingDi(), d.bossList);
    for (int type = ZiYuan::kZhanLiPin; type <= ZiYuan::kLingShiMai; ++type) {
        // A pile is made by its battle; the others by the factory.
        auto zy = type == ZiYuan::kZhanLiPin ? RecordRef<ZiYuan>::make() : ZiYuan::createZiYuan(type);
        zy->type = type;
        zy->roles = {1, 2, 3};
        zy->items = {AnyItem(MyBasicData::getCaiLiaoRandom())};
        zy->wuQis = {MyWuQi::createWuQiRandom(2)};
        zy->danYaos = {DanYao::getRandomDf()};
        zy->fightSkill2s = {FightSkill2::getRandomFs()};
        d.ziYuanList.push_back(zy);
    }
    for (size_t a = 0; a < d.zmList.size(); ++a) {
        for (size_t b = a + 1; b < d.zmList.size(); ++b) {
            ZmGuanXi2 gx;
            gx.zmId1 = d.zmList[a]->zmId;
            gx.zmName1 = d.zmList[a]->zmName;
            gx.zmId2 = d.zmList[b]->zmId;
            gx.zmName2 = d.zmList[b]->zmName;
            gx.guanXiZhi = static_cast<int>(a * 7 + b) % 200 - 100;
            gx.guanXiName = ZmGuanXi2::getGuanXiName(gx.guanXiZhi);
            d.guanXis.push_back(RecordRef<ZmGuanXi2>(gx));
        }
    }
    d.zmIdStart = ZongMen::idIndexStart;
    d.roleIdStart = MyRole::idStart;
    d.zdIdStart = 3;
    d.taskIdStart = RoleTask::idStart;
    d.ziYuanIdStart = ZiYuan::idStart;
    d.msgIdStart = 12;
    d.nanDuModel = 2;
    d.autoTuPo = true;
    d.autoSave = true;
    d.chaoXueNums = 5;
    d.chaoXueRolesMax = 8;
    d.zmCount = size.sects;
    d.mapScale = 0.7f;
    d.bossInInit = true;
    d.panelPos.timerPanelPos = {12.5f, -40.0f, 0.0f};
    d.panelPos.bagPanelPos = {0.1f, 0.2f, 0.3f};
    d.scaledTime = 5000.0;
    return d;
}

}  // namespace save_world
