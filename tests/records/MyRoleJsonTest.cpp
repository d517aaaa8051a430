/*
 * Checks that a person survives being saved as JSON and loaded again. One test fills a person with
 * nested records and awkward numbers, writes it, reads it into a fresh MyRole and compares the
 * texts of both. The others cover absent nested records, which are written as defaults without
 * drawing serials, and malformed input, which must be refused with the path of the offending
 * value. The key list fixes the names and order of the save format.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "records/MyRole.h"
#include "records/ZongMen.h"
#include "tests/records/MyRoleFixtures.h"

namespace {

using namespace role_fixtures;
using engine::json::Json;

// Both the written object and the field list of MyRole are compared with this, order included. A
// field added, renamed or moved there needs the same change here.
const std::vector<std::string> kPersonKeys = {
    "shenTiUiIndex",
    "showShenTiUi",
    "showWorkUi",
    "mb_old",
    "mb_new",
    "currentDiDian",
    "isStop",
    "stopEndTime",
    "isInJiaoYi",
    "qingQiu",
    "fuLuState",
    "zmId_FuLu",
    "isInFight",
    "zhiWei",
    "myWork",
    "roleTask",
    "zhaoMuEndTime",
    "createTime",
    "ageUpTimer",
    "enemyTag",
    "roleType",
    "isPlayer",
    "isDead",
    "positionType",
    "posSonType",
    "targetNode",
    "isBoss",
    "bossState",
    "sex",
    "userId",
    "userName",
    "age",
    "maxAge",
    "level",
    "jingJieName",
    "nuQiZhi",
    "nuQiState",
    "nuQiJianShaoTime",
    "maxHealth",
    "currentHealth",
    "tempHealth",
    "maxLan",
    "currentLan",
    "moveSpeed",
    "attackSpeed",
    "damage",
    "xiuWeiMax",
    "currentXiuWei",
    "maxAtackDistanse",
    "xiuLianSuDu",
    "chuShiHealth",
    "chuShiLan",
    "chuShiMoveSpeed",
    "chuShiAttackSpeed",
    "chuShiDamage",
    "chuShiAtackDistanse",
    "chuShiXiuLianSuDu",
    "zhanDouLi",
    "wuqiMaxCount",
    "wqList",
    "liveSkillList",
    "fightSkillList",
    "maxFightSkillCount",
    "allSkillList",
    "currentXueXiSkill0",
    "zhiYe",
    "zhiYeUnlockList",
    "zhiYe_target",
    "xg",
    "kyx",
    "bag",
    "worksYouXianJi",
    "lastHuiXueTime",
    "ageDecCount",
    "xiuLianSd",
    "xiXue",
    "xiXuePer",
    "liuXue",
    "liuXuePer",
    "huiXue",
    "jianShang",
    "jianShangPer",
    "fanShang",
    "fanShangPer",
    "shanBiPer",
    "huiLing",
    "xiLing",
    "xiLingPer",
    "lengQue",
    "lengQuePer",
    "yanJiuSdPer",
    "caiKuangSdPer",
    "caiYaoSdPer",
    "quanJuSdPer",
    "lianDanSdPer",
    "lianDanCglPer",
    "lianQiSdPer",
    "lianQiCglPer",
    "jingShangHuoDePer",
};

// The keys come in the object's own iteration order, so a comparison notices a changed order too.
std::vector<std::string> keysOf(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items())
        keys.push_back(k);
    return keys;
}

// A level-12 disciple with everything filled: weapons with affixes and a weapon skill, active and
// learnt skills, a manual being comprehended, pills, a talent, a target profession, a personality,
// a task, work, a bag with one item of every list, and odd values that must survive the trip.
MyRole fullyEquippedPerson() {
    // createOneRole also supplies the work record, which is dereferenced below without being set
    // here.
    MyRole r = MyRole::createOneRole();
    r.level = 12;
    r.ageDecCount = 10;
    // The float literal widens to the double 0.10000000149011612, so the text needs many digits to
    // bring the same value back.
    r.zhiYe = talent(68, 0.1f);
    r.zhiYeUnlockList.push_back(*r.zhiYe);
    r.zhiYe_target = talent(100, 0.15f);
    r.zhiYe_target->currentJinDu = 17;
    r.kyx.kangYaoList = {pill(1020, 2), pill(1021, 4), pill(1022, 5), pill(1023, 3, 15)};
    MyWuQi sword = weapon(100, 0.800000011920929, 60, 1, {affix(1, 30), affix(2, 0.12f), affix(29, 0.09f)});
    sword.itemName = "美杜莎的凝视";
    sword.pinZhi = 5;
    sword.isGrownAble = true;
    sword.maxWqSkillCount = 2;
    WqSkill ws;
    ws.wqSkillType = static_cast<WqSkillType>(3);
    ws.level = 2;
    ws.value = 0.3f;
    sword.wqSkills.push_back(ws);
    r.wqList = {sword, weapon(500, 0.5, 15, 0.5, {affix(22, 0.15f), affix(44, 0.015f), affix(47, 1.2f)}),
                weapon(300, 1, 45, 6, {affix(63, 0.3f)})};
    r.fightSkillList = {skill(2042, 0.05f, 25, 4000), skill(2045, 0.01, 30, 6000, 1234)};
    // The active skills are entered among the learnt ones as well, and 2061 is then added to the
    // learnt list alone, so mixing up the two lists would show.
    for (const FightSkill2& s : recordsOf(r.fightSkillList))
        r.allSkillList.push_back(s);
    r.allSkillList.push_back(skill(2061, 1, 15, 3000));
    r.currentXueXiSkill0 = skill(2041, 0.5, 40, 9000);
    r.currentXueXiSkill0->currentjingyan = 77;
    RoleTask task;
    task.type = 25;
    task.taskName = "药园采药";
    task.targetType = 4;
    task.shiXiaoTime = 1234.5678901234;
    task.currentGongZuoLiang = 33;
    r.roleTask = task;
    r.myWork->workType = 3;
    r.myWork->workName = "采药";
    r.myWork->gongXus = {51, 3};
    r.myWork->lastSendMsgTime = 0.1;
    r.qingQiu = QingQiu{2, "求助"};
    // 1e-310 lies below the smallest normal double, about 2.2e-308, and a reader that flushes such
    // values to zero would lose it.
    r.currentDiDian = MuBiaoDian(-12.5, 1e-310);
    r.targetNode = MyNode(1, MuBiaoDian(3, 4));
    // The negative zero compares equal to 0.0, so a lost sign would show only in the written text.
    r.mb_old = MuBiaoDian(0.30000000000000004, -0.0);
    r.bag.lingShi = 12345;
    r.bag.wqList.push_back(weapon(1, 2, 3, 4, {affix(9, 0.3f)}));
    r.bag.dyList.push_back(*DanYao::getByItemId(1022, 3));
    r.bag.fsList.push_back(skill(2050, 3, 60, 7000));
    MyItem herb;
    herb.itemId = 1;
    herb.itemType = MyItem::kMaterial;
    herb.sonType = MyItem::kHerb;
    herb.nums = 7;
    r.bag.list.emplace_back(herb);
    r.fuLuState = 2;
    r.zmId_FuLu = "7";
    r.stopEndTime = 987654.321;
    r.nuQiJianShaoTime = 1.0 / 3;
    // The recomputation comes after the weapons, pills and talent are in place, and the changes
    // come after it, so the current values differ from what the computation left.
    r.resetShuXingByLevel000();
    r.changeHealth(-123.5);
    r.changeLan(-7);
    r.changeNuqi(66);
    r.changeXiuWei(4321);
    return r;
}

TEST(MyRoleJson, FullyEquippedPersonRoundTripsBitExact) {
    auto zm = RecordRef<ZongMen>::make();
    MyRole r = fullyEquippedPerson();
    r.zongMen = zm.shared();

    const Json j = engine::json::toJson(r);
    EXPECT_EQ(keysOf(j), kPersonKeys);
    EXPECT_EQ(engine::json::fieldNames<MyRole>(), kPersonKeys);
    // The person's link to the site is set above, yet it must not appear among the saved keys.
    EXPECT_FALSE(j.contains("zongMen"));
    EXPECT_EQ(keysOf(j["wqList"][0]).front(), "id0") << "the item keys come first";

    const std::string text = engine::json::dump(j);
    MyRole back;
    engine::json::fromJson(engine::json::parse(text, "person"), back);
    // Comparing texts reaches each nested record at once and tells -0.0 from 0.0, which comparing
    // numbers would not.
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text) << "every value back bit-exact";
    EXPECT_TRUE(back.getZongMen() == nullptr) << "the site link is not saved";
    // Two texts would also agree if a list were dropped from both, so some sizes and values are
    // checked on the loaded record itself.
    ASSERT_EQ(back.wqList.size(), 3u);
    EXPECT_EQ(back.wqList[0]->ciTiaoList.size(), 3u);
    EXPECT_EQ(back.wqList[0]->wqSkills.size(), 1u);
    EXPECT_EQ(back.bag.list.size(), 1u);
    EXPECT_EQ(back.roleTask->shiXiaoTime, 1234.5678901234);
    EXPECT_EQ(back.currentDiDian->y, 1e-310);

    // The same statistics after a recomputation of both.
    r.resetShuXingByLevel000();
    back.resetShuXingByLevel000();
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), engine::json::dump(engine::json::toJson(r)));
    EXPECT_EQ(back.maxHealth, r.maxHealth);
    EXPECT_EQ(back.zhanDouLi, r.zhanDouLi);
}

TEST(MyRoleJson, EmptyNestedRecordsAreWrittenAsDefaultsWithoutTakingSerials) {
    MyRole plain;
    // The counters are read after the person exists, so that only serials drawn by the writing
    // itself would count.
    const int tasks = RoleTask::idStart;
    const int items = MyItem::idStart;
    const int nodes = MyNode::idStart;
    const Json j = engine::json::toJson(plain);
    EXPECT_EQ(RoleTask::idStart, tasks);
    EXPECT_EQ(MyItem::idStart, items);
    EXPECT_EQ(MyNode::idStart, nodes);
    EXPECT_EQ(engine::json::dump(j).find("null"), std::string::npos);
    EXPECT_EQ(j["roleTask"]["type"], 0);
    EXPECT_EQ(j["roleTask"]["id"], 0);
    EXPECT_EQ(j["roleTask"]["taskTarget"].dump(), R"({"instanceID":0})");
    EXPECT_EQ(j["currentXueXiSkill0"]["itemId"], 0);
    EXPECT_EQ(j["targetNode"]["nId"], 0);
    // The default for work is not zero: its type is written as 9, where the task's is 0.
    EXPECT_EQ(j["myWork"]["workType"], 9);
    EXPECT_TRUE(j["liveSkillList"].is_array());

    MyRole back;
    engine::json::fromJson(j, back);
    // Presence no longer tells whether there is a task once a person has been loaded. Code has to
    // ask isNone, and for the skill look for item id 0.
    ASSERT_TRUE(back.roleTask) << "a task record comes back, not an absent one";
    EXPECT_TRUE(back.roleTask->isNone());
    ASSERT_TRUE(back.currentXueXiSkill0);
    EXPECT_EQ(back.currentXueXiSkill0->itemId, 0);
}

TEST(MyRoleJson, HostileValuesAreRefusedWithTheirPath) {
    // The cases cover a string in place of a number, a number that is too large, a wrong value
    // deep inside nested lists, an array in place of a record, and a fraction where whole stones
    // are counted. List positions in the path count from 0.
    struct Case {
        const char* text;
        const char* path;
    } cases[] = {
        {R"({"level": "12"})", "level"},
        {R"({"maxHealth": 1e20})", "maxHealth"},
        {R"({"wqList": [{"ciTiaoList": [{"ctValue": "x"}]}]})", "wqList[0].ciTiaoList[0].ctValue"},
        {R"({"roleTask": []})", "roleTask"},
        {R"({"bag": {"lingShi": 2.5}})", "bag.lingShi"},
    };
    for (const auto& c : cases) {
        // Each case starts with a fresh person, so nothing half loaded reaches the next one.
        MyRole r;
        try {
            engine::json::fromJson(engine::json::parse(c.text), r);
            // Reaching this line means the input was accepted. The failure is recorded without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::json::JsonError& e) {
            EXPECT_EQ(e.path(), c.path);
        }
    }
}

}  // namespace
