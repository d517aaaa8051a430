// The saved form of the small records: keys in the save's order, and a write-read round trip that
// keeps every value bit for bit.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/JsonRecord.h"
#include "records/LiveSkill.h"
#include "records/MuBiaoDian.h"
#include "records/MyWork.h"
#include "records/QingQiu.h"
#include "records/RoleTask.h"
#include "records/WorkPlan.h"
#include "records/XianTianSkill.h"
#include "records/XingGe.h"

namespace {

namespace json = engine::json;
using Keys = std::vector<std::string>;

// Equality on the result checks order as well as presence. That works because the Json type
// iterates in the order the keys were written, not sorted: workType comes before workName and
// status in the list expected below.
Keys keysOf(const json::Json& j) {
    Keys keys;
    for (const auto& item : j.items())
        keys.push_back(item.key());
    return keys;
}

// Goes through text instead of handing the Json value straight over, so number printing and
// parsing are exercised too. The result starts as a default-constructed record, so a field the
// reader skips keeps its default and differs from the input wherever the test set something else.
template <class T>
T roundTrip(const T& in) {
    const std::string text = json::dump(json::toJson(in));
    // The search covers the whole text, string values included, so records passed here must not
    // hold the word themselves.
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    T out;
    json::fromJson(json::parse(text), out);
    return out;
}

// Stands in for an equality operator: one comparison covers every saved field, but says nothing
// about fields the save leaves out.
template <class T>
std::string textOf(const T& r) {
    return json::dump(json::toJson(r));
}

// Stricter than ==, which treats 0.0 and -0.0 as equal. Float arguments widen to double without
// loss, so the same helper serves both widths.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

const Keys kMuBiaoDian = {"x", "y"};
// The spelling is part of the format, so shuLiangJiaChneg and sendMsgJianGe must match letter for
// letter.
const Keys kMyWork = {"workType",         "workName",        "status",
                      "workCount",        "gongZuoLiangMax", "currentGongZuoLiang",
                      "basicWorkSpeed",   "lastSendMsgTime", "sendMsgJianGe",
                      "shuLiangJiaChneg", "pinZhiJiaCheng",  "workerNums",
                      "maxWorkerNums",    "youXianJi",       "gongXus"};
// The target reference sits second, well apart from targetId and target2Id. There is no target2
// key, since only the number of the second target is written.
const Keys kRoleTask = {"id",
                        "taskTarget",
                        "targetId",
                        "type",
                        "taskName",
                        "targetType",
                        "shiXiaoTime",
                        "target2Id",
                        "maxGongZuoLiang",
                        "currentGongZuoLiang",
                        "speed"};
const Keys kLiveSkill = {"skillType",      "skillName",  "likeType",  "currentLevel",
                         "currentJingYan", "maxJingYan", "growSpeed", "basicJiaCheng"};
const Keys kXianTianSkill = {"sId",    "sName",  "sTag",     "level",       "sValue",
                             "isLock", "pre_id", "maxJinDu", "currentJinDu"};
const Keys kXingGe = {"xgId", "xgName", "xinQing", "bengKui", "shuShi"};

TEST(RecordJson, KeysInSaveOrder) {
    EXPECT_EQ(keysOf(json::toJson(MuBiaoDian())), kMuBiaoDian);
    EXPECT_EQ(keysOf(json::toJson(MyWork())), kMyWork);
    // blank() keeps this test from drawing a task serial, which the default constructor would do.
    EXPECT_EQ(keysOf(json::toJson(RoleTask::blank())), kRoleTask);
    EXPECT_EQ(keysOf(json::toJson(QingQiu())), (Keys{"type", "content"}));
    EXPECT_EQ(keysOf(json::toJson(XianTianSkill())), kXianTianSkill);
    EXPECT_EQ(keysOf(json::toJson(XingGe())), kXingGe);
    EXPECT_EQ(keysOf(json::toJson(LiveSkill())), kLiveSkill);

    WorkPlan plan;
    plan.initWorkPlan();
    const json::Json j = json::toJson(plan);
    EXPECT_EQ(keysOf(j), (Keys{"wpList"}));
    // Stops the test on a wrong count, because the loop below would pass without checking anything
    // if the list were empty.
    ASSERT_EQ(j["wpList"].size(), 9u);
    for (const auto& slot : j["wpList"])
        EXPECT_EQ(keysOf(slot), kMyWork);

    // The field lists are the same ones the save code reads.
    EXPECT_EQ(json::fieldNames<MyWork>(), kMyWork);
    EXPECT_EQ(json::fieldNames<LiveSkill>(), kLiveSkill);
}

TEST(RecordJson, ValueForms) {
    const json::Json task = json::toJson(RoleTask::blank());
    // A task is written with a target reference, never with the unsaved second target.
    EXPECT_EQ(task["taskTarget"].dump(), R"({"instanceID":0})");
    EXPECT_FALSE(task.contains("target2"));
    EXPECT_EQ(task["type"], 0);
    // An empty list is still written as an array.
    EXPECT_TRUE(json::toJson(MyWork())["gongXus"].is_array());
    // A float is printed as the double it widens to: 0.05f becomes 0.05000000074505806, not 0.05.
    // Those extra digits are what lets the same float bits come back. The search text also fixes
    // one space after the colon.
    EXPECT_NE(textOf(LiveSkill()).find("\"basicJiaCheng\": 0.05000000074505806"), std::string::npos);
    EXPECT_NE(textOf(XianTianSkill::getById(31)).find("\"sValue\": 0.20000000298023224"), std::string::npos);
}

TEST(RecordJson, RoundTripsKeepEveryValue) {
    // Chosen to defeat shortened output: the first needs about seventeen significant digits, and
    // the second would turn into 0 in any fixed-point form of ordinary length.
    const MuBiaoDian p(-1234.5678901234567, 1e-300);
    const MuBiaoDian p2 = roundTrip(p);
    EXPECT_TRUE(sameBits(p2.x, p.x));
    EXPECT_TRUE(sameBits(p2.y, p.y));

    MyWork w;
    w.workType = 22;
    w.workName = MyWork::getName(22);
    w.status = 1;
    w.workCount = 3;
    w.gongZuoLiangMax = 700;
    w.currentGongZuoLiang = 12;
    w.basicWorkSpeed = 9;
    w.lastSendMsgTime = 1234.0625;
    // Neither 0.1 nor 1.2 has an exact binary form, so the bit checks below would notice any
    // rounding on the way out or back.
    w.sendMsgJianGe = 0.1f;
    w.shuLiangJiaChneg = 1.2f;
    w.pinZhiJiaCheng = 2.0000001;
    w.workerNums = 2;
    w.maxWorkerNums = 5;
    w.youXianJi = 3;
    // Deliberately unsorted, so a reader that reordered the list would fail.
    w.gongXus = {51, 4, 22};
    const MyWork w2 = roundTrip(w);
    EXPECT_EQ(textOf(w2), textOf(w));
    EXPECT_TRUE(sameBits(w2.sendMsgJianGe, w.sendMsgJianGe));
    EXPECT_TRUE(sameBits(w2.shuLiangJiaChneg, w.shuLiangJiaChneg));
    EXPECT_EQ(w2.gongXus, w.gongXus);

    WorkPlan plan;
    plan.initWorkPlan();
    // Makes one slot differ from a freshly initialised plan. Without this, a reader that ignored
    // the text and rebuilt the defaults could go unnoticed.
    plan.wpList[4].workerNums = 7;
    EXPECT_EQ(textOf(roundTrip(plan)), textOf(plan));

    // The counter is shared by all tasks in the process. Both t and the record built inside
    // roundTrip take a serial from it, so it is put back at the end of the block.
    const int savedCounter = RoleTask::idStart;
    RoleTask t;
    t.type = 25;
    t.taskName = "药园采药";
    t.targetType = 4;
    t.shiXiaoTime = 86400.123456789;
    t.targetId = 3;
    t.target2Id = 4;
    t.maxGongZuoLiang = 250;
    t.currentGongZuoLiang = 17;
    t.speed = 6;
    const RoleTask t2 = roundTrip(t);
    // The record read into had drawn a later serial of its own, so equal ids show that the saved
    // id replaced it.
    EXPECT_EQ(t2.id, t.id);
    EXPECT_EQ(textOf(t2), textOf(t));
    EXPECT_TRUE(sameBits(t2.shiXiaoTime, t.shiXiaoTime));
    RoleTask::idStart = savedCounter;

    QingQiu q;
    q.type = 2;
    q.content = "请求";
    EXPECT_EQ(textOf(roundTrip(q)), textOf(q));

    XianTianSkill s = XianTianSkill::getById(129);
    s.isLock = false;
    s.currentJinDu = 321;
    const XianTianSkill s2 = roundTrip(s);
    EXPECT_EQ(textOf(s2), textOf(s));
    EXPECT_TRUE(sameBits(s2.sValue, 0.015f));

    XingGe g;
    g.xgId = 9;
    g.xgName = "敏感";
    g.xinQing = -40;
    g.bengKui = 80;
    g.shuShi = 925;
    EXPECT_EQ(textOf(roundTrip(g)), textOf(g));

    LiveSkill l;
    l.skillType = 8;
    l.skillName = "战斗";
    l.likeType = -2;
    l.currentLevel = 29;
    l.currentJingYan = 28999;
    l.maxJingYan = 290000;
    l.growSpeed = 3;
    // basicJiaCheng was left at its default, so the bit check below covers a default value making
    // the trip.
    const LiveSkill l2 = roundTrip(l);
    EXPECT_EQ(textOf(l2), textOf(l));
    EXPECT_TRUE(sameBits(l2.basicJiaCheng, 0.05f));
}

TEST(RecordJson, ReadingKeepsDefaultsForMissingKeysAndIgnoresUnknownOnes) {
    LiveSkill l;
    json::fromJson(json::parse(R"({"currentLevel": 12, "futureKey": [1, 2], "skillName": "采矿"})"), l);
    EXPECT_EQ(l.currentLevel, 12);
    EXPECT_EQ(l.skillName, "采矿");
    EXPECT_EQ(l.maxJingYan, 10000);
    EXPECT_TRUE(sameBits(l.basicJiaCheng, 0.05f));

    XianTianSkill s;
    json::fromJson(json::parse(R"({"sId": 31})"), s);
    EXPECT_EQ(s.sId, 31);
    EXPECT_TRUE(s.isLock);
    EXPECT_EQ(s.pre_id, -1);
    EXPECT_EQ(s.maxJinDu, 10);

    // A reference read back names nothing.
    RoleTask t = RoleTask::blank();
    // The instance number 991 is accepted as input without any object of that number existing
    // here. shiXiaoTime is absent from the text and so keeps the 30.0 that blank() gave it.
    json::fromJson(json::parse(R"({"id": 57, "taskTarget": {"instanceID": 991}, "type": 2})"), t);
    EXPECT_EQ(t.id, 57);
    EXPECT_EQ(t.type, 2);
    EXPECT_EQ(t.shiXiaoTime, 30.0);
}

TEST(RecordJson, BadValuesAreRefusedWithTheirPath) {
    MyWork w;
    // Written as try and catch because the path inside the exception is checked, not just its
    // type. Indexes in the path count from 0, so the second element is gongXus[1].
    try {
        json::fromJson(json::parse(R"({"gongXus": [1, "two"]})"), w);
        FAIL() << "accepted a string in a list of numbers";
    } catch (const json::JsonError& e) {
        EXPECT_EQ(e.path(), "gongXus[1]");
    }
    XingGe g;
    // 3000000000 is above 2147483647, the largest 32-bit int, and must raise an error instead of
    // wrapping to a negative number.
    EXPECT_THROW(json::fromJson(json::parse(R"({"xinQing": 3000000000})"), g), json::JsonError);
    // A record has to be read from an object. An array is an error, not an object whose keys all
    // happen to be missing.
    EXPECT_THROW(json::fromJson(json::parse(R"([1, 2])"), g), json::JsonError);
}

}  // namespace
