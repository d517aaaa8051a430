// The two save files as bytes: every record's keys, their order and value kinds, the text form
// (indented, UTF-8 without byte-order mark, no null, reals bit for bit), the slot caption, and the
// reading rules for keys that are missing, unknown or out of order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "engine/platform/JsonRecord.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Paths.h"
#include "records/AutoZdRole.h"
#include "records/CangJingGe.h"
#include "records/KangYaoXing.h"
#include "records/LiveSkill.h"
#include "records/QingQiu.h"
#include "records/WorkPlan.h"
#include "records/WqSkill.h"
#include "records/XingGe.h"
#include "saves/SaveCodec.h"
#include "support/IsolatedWorld.h"
#include "support/SaveWorld.h"

namespace {

namespace json = engine::json;

// ---- the value kind of every key, as the format names it ----

template <class T>
struct Name;
// The primary Name template is declared but never defined, so a record type that has no line in
// the list below stops the build as soon as kindOf reaches it. The macro turns the type's own
// spelling into the string, and the rows of the table must use that same spelling.
#define ZM_RECORD_NAME(T)                    \
    template <>                              \
    struct Name<T> {                         \
        static constexpr const char* v = #T; \
    };
ZM_RECORD_NAME(CunDangItem)
ZM_RECORD_NAME(SaveDatas)
ZM_RECORD_NAME(PanelPos)
ZM_RECORD_NAME(MyTime)
ZM_RECORD_NAME(ZongMen)
ZM_RECORD_NAME(MuBiaoDian)
ZM_RECORD_NAME(MyNode)
ZM_RECORD_NAME(MyBag)
ZM_RECORD_NAME(MyItem)
ZM_RECORD_NAME(MyWuQi)
ZM_RECORD_NAME(CiTiao)
ZM_RECORD_NAME(WqSkill)
ZM_RECORD_NAME(DanYao)
ZM_RECORD_NAME(FightSkill2)
ZM_RECORD_NAME(MyRole)
ZM_RECORD_NAME(QingQiu)
ZM_RECORD_NAME(MyWork)
ZM_RECORD_NAME(RoleTask)
ZM_RECORD_NAME(LiveSkill)
ZM_RECORD_NAME(XianTianSkill)
ZM_RECORD_NAME(XingGe)
ZM_RECORD_NAME(KangYaoXing)
ZM_RECORD_NAME(WorkPlan)
ZM_RECORD_NAME(CangJingGe)
ZM_RECORD_NAME(MyMessage)
ZM_RECORD_NAME(ZiYuan)
ZM_RECORD_NAME(ZhanDouInfo)
ZM_RECORD_NAME(AutoZdRole)
ZM_RECORD_NAME(ZmGuanXi2)
#undef ZM_RECORD_NAME
template <class T>
struct Name<RecordRef<T>> : Name<T> {};
// A field that holds any kind of item is named after the common record. The bag's mixed list, a
// vector of AnyItem, therefore comes out as "[MyItem]", while its typed lists give "[MyWuQi]",
// "[DanYao]" and "[FightSkill2]".
template <>
struct Name<AnyItem> : Name<MyItem> {};
template <>
struct Name<engine::Vec3> {
    static constexpr const char* v = "vector";
};

// Works on the static type alone and calls itself for vectors: a vector of RecordRef<ZongMen>
// gives "[" + "ZongMen" + "]". A record held through RecordRef and one held in place get the same
// name, so the table does not tell them apart.
template <class F>
std::string kindOf() {
    // The comparisons want the exact type, which is why the caller strips qualifiers first. Enums
    // count as "int" whatever their underlying type. A type that matches no branch falls through
    // to Name<F> and must have a specialisation there, or the test does not compile.
    if constexpr (std::is_same_v<F, bool>)
        return "bool";
    else if constexpr (std::is_same_v<F, int32_t> || std::is_enum_v<F>)
        return "int";
    else if constexpr (std::is_same_v<F, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<F, float>)
        return "float";
    else if constexpr (std::is_same_v<F, double>)
        return "double";
    else if constexpr (std::is_same_v<F, std::string>)
        return "string";
    else if constexpr (std::is_same_v<F, json::InstanceRef>)
        return "ref";
    else if constexpr (json::IsVector<F>::value)
        return "[" + kindOf<typename F::value_type>() + "]";
    else
        return Name<F>::v;
}

// The visitor that a record's jsonFields calls once per field, in the order of its field list. It
// looks only at the type of the value, so the result does not depend on what the probed record
// holds.
struct KindProbe {
    std::vector<std::string> keys;
    template <class F>
    void operator()(const char* key, const F&) {
        keys.push_back(std::string(key) + ":" + kindOf<std::remove_cv_t<F>>());
    }
};

// One constant instance per record type, built on first use and then shared, so the field list and
// the written text in describe come from the same object. A type that offers blank() is built
// through it even where T{} would also compile; any other type needs to be constructible from
// empty braces.
template <class T>
const T& probe() {
    static const T p = [] {
        if constexpr (requires { T::blank(); })
            return T::blank();
        else
            return T{};
    }();
    return p;
}

// Takes the keys of the outermost object only; nested records have rows of their own. The order
// means something only because the parsed Json keeps its keys as the text has them: MyTime must
// come back as timeScale, seconds, days, years, which is not alphabetical.
std::vector<std::string> keysOfText(const std::string& text) {
    std::vector<std::string> keys;
    const json::Json j = json::parse(text);
    for (const auto& item : j.items())
        keys.push_back(item.key());
    return keys;
}

// Two separate views of one record. The first comes from the field list, the second from the text
// the writer really produced, so a writer that skips or moves a field shows up even when the list
// itself is right.
struct Described {
    std::vector<std::string> kinds;        // "key:kind" from the field list
    std::vector<std::string> writtenKeys;  // the keys of the written text, in order
};

// Ties the probe to the writer for one record type. Each instantiation has the same signature
// without arguments, which lets the table below hold all of them as plain functions.
template <class T>
Described describe() {
    KindProbe p;
    T::jsonFields(probe<T>(), p);
    return {p.keys, keysOfText(json::writeText(probe<T>()))};
}

// Splits at runs of whitespace and yields no empty words. The rows are glued together from
// adjacent string literals, so each piece needs a space before the next one; without it two
// entries would fuse into one word.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Compares the table with the code twice for each record: key and kind against the field list,
// then the bare keys against the written text. Adding, renaming, moving or retyping a saved field
// therefore needs a change to its row here. The rows sit in a vector because their order matters:
// MyItem has to come before the rows that refer to it.
TEST(SaveFormat, EveryRecordHasItsKeysInOrderWithTheirKinds) {
    // One row per record: its keys in file order with their value kinds; "@MyItem" stands for the
    // twelve keys of MyItem, which the item kinds write first.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"CunDangItem", "versionType:int version:string saveDataId:int shuoMing:string"},
        {"SaveDatas",
         "idStart:int sdId:int myTime:MyTime zmList:[ZongMen] chengZhenList:[ZongMen] "
         "guaiWuList:[ZongMen] yiZhiList:[ZongMen] dongFuList:[ZongMen] "
         "zhanHuanWuList:[ZongMen] bossList:[ZongMen] ziYuanList:[ZiYuan] "
         "zhanDouList:[ZhanDouInfo] guanXis:[ZmGuanXi2] zms_xy:[string] zmIdStart:int "
         "roleIdStart:int zdIdStart:int taskIdStart:int ziYuanIdStart:int msgIdStart:int "
         "nanDuModel:int autoTuPo:bool autoSave:bool autoAttack:bool chaoXueNums:int "
         "chaoXueRolesMax:int zmCount:int mapScale:float bossInInit:bool panelPos:PanelPos "
         "scaledTime:double"},
        {"PanelPos",
         "timerPanelPos:vector swPanelPos:vector itemTipPanelPos:vector bagPanelPos:vector "
         "xhPanelPos:vector skillPanelPos:vector sxPanelPos:vector"},
        {"MyTime", "timeScale:float seconds:int days:int years:int"},
        {"ZongMen",
         "iconIndex:int zmXy:MuBiaoDian xyInMap:string muBiaoDian:[MuBiaoDian] node:MyNode "
         "zongMenStore:MyBag diedRole:[MyRole] isDestroy:bool isAi:bool isPlayer:bool "
         "zmType:int guaiWuType:int guaiWuLevel:int zmId:string zmName:string roleNums:int "
         "abledNums:int shanE:int faZhanSd:double isInWar:bool roleList:[MyRole] "
         "workPlan:WorkPlan cjg:CangJingGe msgManage:MyMessage yesNoMsg:MyMessage"},
        {"MuBiaoDian", "x:double y:double"},
        {"MyNode", "nId:int parentId:int pos:MuBiaoDian"},
        {"MyBag",
         "lingShi:int maxSize:int autoZhengLi:bool heChengGz:[MyWuQi] jieGuoGz:[MyWuQi] "
         "list:[MyItem] wqList:[MyWuQi] dyList:[DanYao] fsList:[FightSkill2] "
         "sellMaxPrice:double"},
        {"MyItem",
         "id0:int itemId:int itemType:int sonType:int pinZhi:int itemName:string "
         "stackLimit:int nums:int shuoMing:string icoPath:string itemPrice:int isLocked:bool"},
        {"MyWuQi",
         "@MyItem wQType:int wqDamage:double maxAtackDistanse:double attackSpeed:double "
         "health:int ciTiaoList:[CiTiao] isGrownAble:bool currentLevel:int "
         "currentExperience:int maxExperience:int wqSkills:[WqSkill] maxWqSkillCount:int"},
        {"CiTiao",
         "ctIndex:int ctValue:double ctName:string ctShuoMing:string ctType:int "
         "ctTiShengFs:int ctPinZhi:int ctUse:int"},
        {"WqSkill", "wqSkillType:int wqSkillTypeSO:ref level:int value:float"},
        {"DanYao",
         "@MyItem lianZhiGongZuoLiang:int kangYanXingMax:int chiXuSj:int dyValue:double "
         "chengDanNums:int chengGonglv:double buffStartTime:float"},
        {"FightSkill2",
         "@MyItem iszhudong:bool value:double chixusi:double lengquesj:double "
         "shiJiLengQueSj:double haolan:int faDongTime:double chuFaTime:double "
         "jiaChengShuXing:int currentCount:int isLearned:bool isFightSkill:bool maxjingyan:int "
         "currentjingyan:int speed:int"},
        {"MyRole",
         "shenTiUiIndex:int showShenTiUi:bool showWorkUi:bool mb_old:MuBiaoDian "
         "mb_new:MuBiaoDian currentDiDian:MuBiaoDian isStop:bool stopEndTime:double "
         "isInJiaoYi:bool qingQiu:QingQiu fuLuState:int zmId_FuLu:string isInFight:bool "
         "zhiWei:int myWork:MyWork roleTask:RoleTask zhaoMuEndTime:double createTime:double "
         "ageUpTimer:double enemyTag:string roleType:int isPlayer:bool isDead:bool "
         "positionType:int posSonType:int targetNode:MyNode isBoss:int bossState:int sex:int "
         "userId:int userName:string age:int maxAge:int level:int jingJieName:string "
         "nuQiZhi:int nuQiState:int nuQiJianShaoTime:double maxHealth:int currentHealth:int "
         "tempHealth:int maxLan:int currentLan:int moveSpeed:double attackSpeed:double "
         "damage:double xiuWeiMax:int currentXiuWei:int maxAtackDistanse:double "
         "xiuLianSuDu:double chuShiHealth:int chuShiLan:int chuShiMoveSpeed:double "
         "chuShiAttackSpeed:double chuShiDamage:double chuShiAtackDistanse:double "
         "chuShiXiuLianSuDu:double zhanDouLi:double wuqiMaxCount:int wqList:[MyWuQi] "
         "liveSkillList:[LiveSkill] fightSkillList:[FightSkill2] maxFightSkillCount:int "
         "allSkillList:[FightSkill2] currentXueXiSkill0:FightSkill2 zhiYe:XianTianSkill "
         "zhiYeUnlockList:[XianTianSkill] zhiYe_target:XianTianSkill xg:XingGe kyx:KangYaoXing "
         "bag:MyBag worksYouXianJi:[MyWork] lastHuiXueTime:double ageDecCount:int "
         "xiuLianSd:double xiXue:double xiXuePer:double liuXue:double liuXuePer:double "
         "huiXue:double jianShang:double jianShangPer:double fanShang:double "
         "fanShangPer:double shanBiPer:double huiLing:double xiLing:double xiLingPer:double "
         "lengQue:double lengQuePer:double yanJiuSdPer:double caiKuangSdPer:double "
         "caiYaoSdPer:double quanJuSdPer:double lianDanSdPer:double lianDanCglPer:double "
         "lianQiSdPer:double lianQiCglPer:double jingShangHuoDePer:double"},
        {"QingQiu", "type:int content:string"},
        {"MyWork",
         "workType:int workName:string status:int workCount:int gongZuoLiangMax:int "
         "currentGongZuoLiang:int basicWorkSpeed:int lastSendMsgTime:double "
         "sendMsgJianGe:double shuLiangJiaChneg:double pinZhiJiaCheng:double workerNums:int "
         "maxWorkerNums:int youXianJi:int gongXus:[int]"},
        {"RoleTask",
         "id:int taskTarget:ref targetId:int type:int taskName:string targetType:int "
         "shiXiaoTime:double target2Id:int maxGongZuoLiang:int currentGongZuoLiang:int "
         "speed:int"},
        {"LiveSkill",
         "skillType:int skillName:string likeType:int currentLevel:int currentJingYan:int "
         "maxJingYan:int growSpeed:int basicJiaCheng:double"},
        {"XianTianSkill",
         "sId:int sName:string sTag:string level:int sValue:double isLock:bool pre_id:int "
         "maxJinDu:int currentJinDu:int"},
        {"XingGe", "xgId:int xgName:string xinQing:int bengKui:int shuShi:int"},
        {"KangYaoXing", "kangYaoList:[DanYao]"},
        {"WorkPlan", "wpList:[MyWork]"},
        {"CangJingGe", "list:[FightSkill2]"},
        {"MyMessage",
         "id:int mYype:int msg:string fromZmId:string fromRoleId:int toZmId:string "
         "toRoleId:int taskId:int zhanDouId:int"},
        {"ZiYuan",
         "pos:MuBiaoDian xyInMap:string id:int type:int zhanLiPinIsAbled:bool name:string "
         "shuoMing:string ziYuanMax:double ziYuanCount:double isZaiSheng:bool "
         "zaiShengSd:double zaiShengJianGe:double lastZaiShengTime:double tanSuoDu:double "
         "roles:[int] lingShiCount:int items:[MyItem] wuQis:[MyWuQi] danYaos:[DanYao] "
         "fightSkill2s:[FightSkill2]"},
        {"ZhanDouInfo",
         "zdId:int zhanLiPin:ZiYuan node:MyNode startTime:double type:int zmId_1:string "
         "zmId_2:string roleList_1:[AutoZdRole] roleList_2:[AutoZdRole] swNums_1:int "
         "swNums_2:int shiQi1:int shiQi2:int zhiYuanTime1:double zhiYuanTime2:double "
         "shengLiFang:int isStopZd:bool autoZd_isZanTing:bool zhanChang_isZanTing:bool "
         "zhanChang_isReady:bool"},
        {"AutoZdRole", "zmId:string roleId:int shiLi:int attackTime:double waitTime:double"},
        {"ZmGuanXi2",
         "zmId1:string zmName1:string guanXiZhi:int guanXiName:string zmId2:string "
         "zmName2:string"},
    };
    // Joins each name in the table to the instantiation that describes it. The string and the
    // template argument are paired by hand and must name the same type, or a row would be compared
    // with another record's fields.
    const std::map<std::string, std::function<Described()>> records = {
        {"CunDangItem", describe<CunDangItem>}, {"SaveDatas", describe<SaveDatas>},
        {"PanelPos", describe<PanelPos>},       {"MyTime", describe<MyTime>},
        {"ZongMen", describe<ZongMen>},         {"MuBiaoDian", describe<MuBiaoDian>},
        {"MyNode", describe<MyNode>},           {"MyBag", describe<MyBag>},
        {"MyItem", describe<MyItem>},           {"MyWuQi", describe<MyWuQi>},
        {"CiTiao", describe<CiTiao>},           {"WqSkill", describe<WqSkill>},
        {"DanYao", describe<DanYao>},           {"FightSkill2", describe<FightSkill2>},
        {"MyRole", describe<MyRole>},           {"QingQiu", describe<QingQiu>},
        {"MyWork", describe<MyWork>},           {"RoleTask", describe<RoleTask>},
        {"LiveSkill", describe<LiveSkill>},     {"XianTianSkill", describe<XianTianSkill>},
        {"XingGe", describe<XingGe>},           {"KangYaoXing", describe<KangYaoXing>},
        {"WorkPlan", describe<WorkPlan>},       {"CangJingGe", describe<CangJingGe>},
        {"MyMessage", describe<MyMessage>},     {"ZiYuan", describe<ZiYuan>},
        {"ZhanDouInfo", describe<ZhanDouInfo>}, {"AutoZdRole", describe<AutoZdRole>},
        {"ZmGuanXi2", describe<ZmGuanXi2>},
    };
    // Equal sizes, together with the lookup of every row's name further down, show that no record
    // in the map is left without a row, as long as no name appears twice in the rows.
    ASSERT_EQ(rows.size(), records.size());
    std::map<std::string, std::vector<std::string>> expected;
    for (const auto& [name, keys] : rows) {
        std::vector<std::string> list;
        for (const std::string& k : split(keys)) {
            // Puts MyItem's finished list in place of the marker, so DanYao becomes 12 + 7 = 19
            // entries and FightSkill2 12 + 15 = 27. The at() throws if the MyItem row has not been
            // expanded yet, where operator[] would quietly supply an empty list.
            if (k == "@MyItem")
                list.insert(list.end(), expected.at("MyItem").begin(), expected.at("MyItem").end());
            else
                list.push_back(k);
        }
        expected[name] = list;
    }
    // These two counts check the table rather than the records: a word lost or fused while a long
    // row is edited changes the total even if the same slip were made in the code.
    EXPECT_EQ(expected.at("MyItem").size(), 12u);
    EXPECT_EQ(expected.at("MyRole").size(), 99u);
    for (const auto& [name, keys] : rows) {
        SCOPED_TRACE(name);
        // Stops here with the row's name in the trace, before at() could throw for a name the map
        // does not hold.
        ASSERT_EQ(records.count(name), 1u);
        const Described d = records.at(name)();
        EXPECT_EQ(d.kinds, expected[name]);
        std::vector<std::string> names;
        // Cuts at the first colon, so "zmList:[ZongMen]" leaves "zmList". No kind contains a
        // colon.
        for (const std::string& k : expected[name])
            names.push_back(k.substr(0, k.find(':')));
        EXPECT_EQ(d.writtenKeys, names);
    }
}

// ---- the text ----

class SaveText : public ::testing::Test {
protected:
    // A new fixture object is built for every TEST_F, so each test gets a world of its own. That
    // matters because tests below write to static state such as SaveDatas::idStart_All.
    testing_support::IsolatedWorld world;
};

TEST_F(SaveText, IsTheLibrarysIndentedTextWithoutNullOrByteOrderMark) {
    const SaveDatas d = save_world::snapshot(11, {});
    const std::string text = writeSaveDatas(d);
    // Byte for byte the library's dump of the same record.
    EXPECT_EQ(text, json::dump(json::toJson(d)));
    ASSERT_GT(text.size(), 3u);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test
    // that does not search the rest of the text. It fixes the two-space indent, the first keys and
    // the ".0" on a whole-numbered real.
    EXPECT_EQ(text.rfind("{\n  \"idStart\": 7,\n  \"sdId\": 7,\n  \"myTime\": {\n    \"timeScale\": 1.0,", 0),
              0u);
    // The cast is needed because plain char may be signed: the byte 0xEF would then be -17 and
    // never equal 239, and the check could not fail.
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF);
    // Searches the whole text, string values included, so the snapshot's own names and messages
    // must not contain this word.
    EXPECT_EQ(text.find("null"), std::string::npos);
    EXPECT_NE(text.find("\"zhanDouList\": [],"), std::string::npos);
    EXPECT_NE(text.find("\"content\": \"请求\\\"引号\\\"\\n换行\""), std::string::npos);
    // The expected tail is 22 characters long: 14 for the quoted key, colon and space, 6 for the
    // number, then the line break and the brace. The file thus ends at the brace, without a final
    // line break.
    EXPECT_EQ(text.substr(text.size() - 22), "\"scaledTime\": 5000.0\n}");
}

TEST_F(SaveText, ReadsBackToTheSameBytesAndLeavesEveryCounterAsItWas) {
    const SaveDatas d = save_world::snapshot(12, {3, 3, true});
    const std::string text = writeSaveDatas(d);
    // Taken after the snapshot is built and before anything is read, so a difference further down
    // can come only from the reading.
    const SaveSerials::Values before = SaveSerials::read();
    const ReadResult<SaveDatas> back = readSaveDatas(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(writeSaveDatas(*back.value), text);
    EXPECT_EQ(SaveSerials::read(), before);
    // This snapshot nests 10 deep (a person's weapon's skill's reference; a weapon in a bag would
    // reach 11): the nesting cap leaves room above that.
    json::TextLimits limits;
    // The two limits bracket the real depth: 10 is accepted and 9 throws, so the snapshot nests
    // exactly 10 deep. If a record gains a level of nesting, these numbers and the margin under
    // kMaxDepth need another look.
    limits.maxDepth = 10;
    SaveDatas probe;
    EXPECT_NO_THROW(json::readText(text, probe, limits));
    limits.maxDepth = 9;
    EXPECT_THROW(json::readText(text, probe, limits), json::JsonError);
    EXPECT_GT(SaveCodec::kMaxDepth, 11);
    // Puts back the counters taken before the first read, whatever the two direct calls of the
    // text reader did to them, one of which ends in an exception.
    SaveSerials::write(before);
    // The records read are the file's, not shared with anything.
    ASSERT_EQ(back.value->zmList.size(), 3u);
    EXPECT_NE(back.value->zmList[0].get(), d.zmList[0].get());
    EXPECT_EQ(back.value->zmList[0]->roleList.size(), 3u);
    EXPECT_EQ(back.value->scaledTime, 5000.0);
}

// Compares the stored bytes because == is too weak here: 0.0 == -0.0 is true, so a lost minus sign
// would go unnoticed. The bytes differ in the sign bit.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(SaveText, RealsReadBackBitForBit) {
    using D = std::numeric_limits<double>;
    using F = std::numeric_limits<float>;
    // Both zeros, the smallest and largest magnitudes, and values that need many digits. The last
    // literal is 2^53 + 1, which a double cannot hold; it is already rounded to 9007199254740992
    // when compiled, and that is the value that must return. 0.05000000074505806 is the float 0.05
    // widened to double.
    const double doubles[] = {0.0,
                              -0.0,
                              0.1,
                              1.0 / 3.0,
                              1e-300,
                              D::denorm_min(),
                              D::min(),
                              D::max(),
                              -D::max(),
                              123456789012345678.0,
                              1e15,
                              1e16,
                              5000.0,
                              -4321.0625,
                              0.05000000074505806,
                              9007199254740993.0};
    // The same edges for single precision. 16777216 is 2^24, the end of the range in which a float
    // holds every whole number.
    const float floats[] = {0.0f,     -0.0f,    0.05f,     0.1f,        1.0f / 3.0f, F::denorm_min(),
                            F::min(), F::max(), -F::max(), 16777216.0f, 1234567.0f,  1e-7f,
                            0.7f};
    for (const double x : doubles) {
        SaveDatas d;
        d.scaledTime = x;
        const auto back = readSaveDatas(writeSaveDatas(d));
        ASSERT_TRUE(back) << back.error;
        EXPECT_TRUE(sameBits(back.value->scaledTime, x)) << x;
    }
    for (const float x : floats) {
        SaveDatas d;
        d.mapScale = x;
        // The vector carries the value with both signs, and y is the one checked below, so for
        // 0.0f the negative zero also passes through a vector component.
        d.panelPos.sxPanelPos = {x, -x, x};
        const std::string text = writeSaveDatas(d);
        // Repeats the comparison with the library's dump for each float, since number formatting
        // is where two ways of writing the same record could part.
        EXPECT_EQ(text, json::dump(json::toJson(d))) << x;
        const auto back = readSaveDatas(text);
        ASSERT_TRUE(back) << back.error;
        EXPECT_TRUE(sameBits(back.value->mapScale, x)) << x;
        EXPECT_TRUE(sameBits(back.value->panelPos.sxPanelPos.y, -x)) << x;
    }
    // A float is written in its own shortest form, not as its widened double.
    SaveDatas d;
    // Widened to double, this value is about 0.699999988, so a writer that went through double
    // would print a long tail of digits. The comma in the expected text makes sure the number ends
    // right after the 7.
    d.mapScale = 0.7f;
    EXPECT_NE(writeSaveDatas(d).find("\"mapScale\": 0.7,"), std::string::npos);
}

TEST_F(SaveText, UnwritableValuesFailWithTheirPath) {
    SaveDatas d;
    // JSON has no notation for NaN, so the writer has to throw. FAIL leaves the test at once,
    // which means the second half runs only if this one threw.
    d.scaledTime = std::nan("");
    try {
        writeSaveDatas(d);
        FAIL() << "a NaN was written";
    } catch (const json::JsonError& e) {
        EXPECT_EQ(e.path(), "scaledTime");
    }
    SaveDatas s = save_world::snapshot(13, {});
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is an ordinary "(" and no continuation byte.
    // The damage sits in the second sect so that the path has to show a real index, [1], and not
    // just a first element.
    s.zmList[1]->roleList[0]->userName = "\xC3\x28";
    try {
        writeSaveDatas(s);
        FAIL() << "invalid UTF-8 was written";
    } catch (const json::JsonError& e) {
        EXPECT_EQ(e.path(), "zmList[1].roleList[0].userName");
    }
}

TEST_F(SaveText, EachSnapshotTakesTheNextSaveSerial) {
    // Fixes the static counter so the expected numbers are known. make() raises it before use and
    // gives the same number to both fields: 7 becomes 8 for the first snapshot and 9 for the
    // second.
    SaveDatas::idStart_All = 7;
    const SaveDatas a = SaveDatas::make();
    const SaveDatas b = SaveDatas::make();
    EXPECT_EQ(a.idStart, 8);
    EXPECT_EQ(a.sdId, 8);
    EXPECT_EQ(b.idStart, 9);
    EXPECT_EQ(b.sdId, 9);
    // A snapshot made for reading takes none.
    EXPECT_EQ(SaveDatas().idStart, 0);
    EXPECT_EQ(SaveDatas::idStart_All, 9);
}

TEST(SaveCaption, RowsOfTheCaption) {
    struct Row {
        std::string zmName;
        int nanDu;
        int years, days;
        std::string slot;
        std::string caption;
    };
    // Difficulties 1 to 4 each have a word; 0 and 5 have none and leave an empty string between
    // the fixed gaps. The three spaces before it and the four after then run together into seven.
    // The suffix in full-width brackets follows the slot name "dang6" alone, not the difficulty or
    // the date.
    const Row rows[] = {
        {"青云宗", 1, 3, 17, "dang1", "青云宗   简单    3年第17天"},
        {"青云宗", 2, 1, 1, "dang6", "青云宗   中等    1年第1天（自动）"},
        {"天剑门", 3, 12, 40, "dang2", "天剑门   困难    12年第40天"},
        {"天剑门", 4, 1, 2, "dang6", "天剑门   地狱    1年第2天（自动）"},
        {"无名", 0, 1, 1, "dang3", "无名       1年第1天"},
        {"无名", 5, 1, 1, "dang3", "无名       1年第1天"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CunDangItem::caption(r.zmName, r.nanDu, r.years, r.days, r.slot), r.caption) << r.caption;
}

TEST(SaveDescriptor, BytesAndByteOrderMark) {
    // make() is given only the save number and the caption; the version type and version string in
    // the expected text are filled in by make() itself, so this test changes with them.
    const CunDangItem item = CunDangItem::make(8, CunDangItem::caption("青云宗", 1, 3, 17, "dang6"));
    const std::string text = writeCunDangItem(item);
    EXPECT_EQ(text,
              "{\n  \"versionType\": 1,\n  \"version\": \"1.1.07\",\n  \"saveDataId\": 8,\n"
              "  \"shuoMing\": \"青云宗   简单    3年第17天（自动）\"\n}");
    // A byte-order mark is read over, never written.
    const auto withBom = readCunDangItem("\xEF\xBB\xBF" + text);
    ASSERT_TRUE(withBom) << withBom.error;
    EXPECT_EQ(withBom.value->shuoMing, item.shuoMing);
    // Writing the record again gives the text without the mark, so the reader does not keep the
    // mark as part of the data.
    EXPECT_EQ(writeCunDangItem(*withBom.value), text);
    // A descriptor of another version reads as it stands: nobody compares versions.
    const auto old = readCunDangItem(R"({"versionType": 0, "version": "0.9", "saveDataId": 3})");
    ASSERT_TRUE(old) << old.error;
    EXPECT_EQ(old.value->versionType, 0);
    EXPECT_EQ(old.value->shuoMing, "");
}

TEST(SaveDescriptor, FoldersLieUnderTheDataRoot) {
    // The closing slash is part of both expected paths.
    EXPECT_EQ(CunDangItem::dataPath(), engine::Paths::dataFolder() + "/qorvud/data/");
    EXPECT_EQ(CunDangItem::dangItemPath(), engine::Paths::dataFolder() + "/qorvud/dang/");
}

TEST_F(SaveText, EmptyFieldsAreWrittenAsDefaultRecords) {
    SaveDatas d;
    // A sect and a person as they are made, with only a bag added. The person's task and the skill
    // being learned are never set, so the text shows what the writer puts in place of an empty
    // reference.
    auto sect = RecordRef<ZongMen>::make();
    auto person = RecordRef<MyRole>::make();
    MyBag bag;
    // The pill is drawn at random, so the test keeps this copy and compares the value read back
    // with it instead of with a fixed number.
    DanYao pill = DanYao::getRandomDf();
    bag.dyList.push_back(pill);
    bag.list.push_back(AnyItem(MyBasicData::getCaiLiaoRandom()));
    person->bag = bag;
    sect->roleList.push_back(person);
    d.zmList.push_back(sect);
    const std::string text = writeSaveDatas(d);
    const json::Json j = json::parse(text);
    const json::Json& role = j["zmList"][0]["roleList"][0];
    // No task: a task of type 0 with an empty target reference.
    EXPECT_EQ(role["roleTask"]["type"], 0);
    // dump() without arguments gives compact text, hence no spaces here, unlike in the file
    // itself. An empty reference is still an object, with instance number 0.
    EXPECT_EQ(role["roleTask"]["taskTarget"].dump(), R"({"instanceID":0})");
    // Comprehending nothing: a skill record with itemId 0.
    EXPECT_EQ(role["currentXueXiSkill0"]["itemId"], 0);
    // 27 is the twelve item keys plus the fifteen that a skill adds: an empty skill is written in
    // full, not shortened.
    EXPECT_EQ(role["currentXueXiSkill0"].size(), 27u);
    // A pill with all its keys in dyList; a material with the twelve item keys in list.
    EXPECT_EQ(role["bag"]["dyList"][0].size(), 19u);
    EXPECT_EQ(role["bag"]["list"][0].size(), 12u);
    EXPECT_EQ(j["zhanDouList"].dump(), "[]");

    const auto back = readSaveDatas(text);
    ASSERT_TRUE(back) << back.error;
    const MyRole& r = *back.value->zmList[0]->roleList[0];
    // An empty reference does not come back empty: after a load it points to a default record.
    // Code that runs on loaded people must therefore ask for type 0 or itemId 0, as a null test
    // alone would take "no task" for a task.
    ASSERT_TRUE(r.roleTask);
    EXPECT_EQ(r.roleTask->type, 0);
    ASSERT_TRUE(r.currentXueXiSkill0);
    EXPECT_EQ(r.currentXueXiSkill0->itemId, 0);
    ASSERT_EQ(r.bag.dyList.size(), 1u);
    EXPECT_EQ(r.bag.dyList[0].dyValue, pill.dyValue);
    // Never-set panel positions stay unset.
    for (const engine::Vec3& p : {back.value->panelPos.timerPanelPos, back.value->panelPos.sxPanelPos})
        EXPECT_FALSE(PanelPos::isSet(p));
}

TEST(SaveReading, MissingUnknownAndReorderedKeys) {
    // Missing keys keep the start value; unknown keys (of any shape) are passed over; keys out of
    // order or escaped still find their fields.
    const auto r = readCunDangItem(
        R"({"shuoMing": "A\u9752\ud83d\ude00", "future": {"a": [1, {"b": null}], "c": -1.5e3},
           "saveDataId": 9, "vers\u0069onType": 1})");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.value->shuoMing, "A青😀");
    EXPECT_EQ(r.value->saveDataId, 9);
    EXPECT_EQ(r.value->versionType, 1);
    EXPECT_EQ(r.value->version, "");

    // This is a plain TEST without the fixture, so the world is set up here, before the sects and
    // people below are made.
    testing_support::IsolatedWorld world;
    const auto s = readSaveDatas(R"({"scaledTime": 12.5, "zmList": [{"zmName": "甲", "roleList": [{}]}],
                                     "idStart": 3, "extra": [[[]]]})");
    ASSERT_TRUE(s) << s.error;
    EXPECT_EQ(s.value->idStart, 3);
    EXPECT_EQ(s.value->scaledTime, 12.5);
    ASSERT_EQ(s.value->zmList.size(), 1u);
    EXPECT_EQ(s.value->zmList[0]->zmName, "甲");
    // A sect read without its work plan keeps the plan it is made with.
    EXPECT_EQ(s.value->zmList[0]->workPlan.wpList.size(), 9u);
    ASSERT_EQ(s.value->zmList[0]->roleList.size(), 1u);
    // The person was an empty object in the file, yet a whole person is made with the start values
    // of a new MyRole. Changing such a start value also changes what files without that key load
    // as.
    EXPECT_EQ(s.value->zmList[0]->roleList[0]->level, MyRole().level);
    // A file without the clock key leaves it unset.
    EXPECT_LT(readSaveDatas("{}").value->scaledTime, 0.0);
}

}  // namespace
