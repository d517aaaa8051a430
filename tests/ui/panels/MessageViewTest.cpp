/*
 * Clicks the go button of rows in the message list and checks, type by type, whether a panel
 * opens, a tip appears or nothing happens. The fixture puts recording callbacks into the static
 * MyMsgCtrl::panels and builds a rival sect, a city and members whose tasks the messages refer to.
 * view() carries one message through the whole path: it posts the row, clicks it, and returns the
 * panels noted and the tip shown. A typical test starts from a message that is accepted and then
 * alters one condition at a time, so a stale tip can be traced to that condition.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "records/MyRole.h"
#include "records/RoleTask.h"
#include "records/ZongMen.h"
#include "support/MessageTestSupport.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "world/MapCtrl.h"

namespace {

using engine::ui::Pointer;
using msg_test::message;

// Both texts have the "header / content" form that view() assembles, so a comparison covers the
// header and the content of the tip together.
constexpr const char* kStale = "操作失败 / 消息已过时";
constexpr const char* kWarOver = "操作失败 / 战争已结束";

// The player's sect, a computer sect and a city with members, and panels that note what they
// were asked to open.
class MessageView : public msg_test::MessageScene {
protected:
    // The list passed to site() decides which lookup can find the site: the rival goes among the
    // sects and cz1 among the cities. The join request test depends on zm2 being absent from the
    // city list.
    MessageView() {
        auto other = RecordRef<ZongMen>::make();
        other->zmId = "zm2";
        rival = site("rival", other, ZongMenCtrl::zmCtrlList);
        auto town = RecordRef<ZongMen>::make();
        town->zmId = "cz1";
        town->zmType = ZongMen::kCity;
        city = site("city", town, ZongMenCtrl::chengZhenList);

        // Each callback stored in the static panels holds a copy of this lambda and through it the
        // fixture pointer, so the callbacks may run only while the fixture is alive.
        auto note = [this](std::string what) { opened.push_back(std::move(what)); };
        auto& p = MyMsgCtrl::panels;
        p.joinRequest = [note](MyRoleCtrl0& s) { note("join " + name(s)); };
        p.tradeWithRole = [note](MyRoleCtrl0& s, MyRoleCtrl0& o) {
            note("trade " + name(s) + " with " + name(o));
        };
        p.tradeWithWarehouse = [note](MyRoleCtrl0& s, ZongMenCtrl& z) {
            note("trade " + name(s) + " at " + z.zm()->zmId);
        };
        p.gift = [note](MyRoleCtrl0& s, ZongMenCtrl& z) { note("gift " + name(s) + " to " + z.zm()->zmId); };
        p.sowDiscord = [note](MyRoleCtrl0& s, ZongMenCtrl& z) {
            note("discord " + name(s) + " at " + z.zm()->zmId);
        };
        p.warehouseWithRole = [note](MyRoleCtrl0& s) { note("warehouse with " + name(s)); };
        p.roleDetail = [note](MyRoleCtrl0& s) { note("detail " + name(s)); };
        p.ransom = [note](MyRoleCtrl0& s) { note("ransom " + name(s)); };
        // The list must be open before view() can click its rows. EXPECT is used because a fatal
        // gtest assertion cannot stand in a constructor.
        EXPECT_TRUE(Pointer::click("msgcanvas/msgbtn"));
    }

    static std::string name(const MyRoleCtrl0& a) { return a.person()->userName; }

    // Creates the site's object, attaches the record and registers the controller in the given
    // list; the returned pointer is for the tests' convenience and does not own the site.
    ZongMenCtrl* site(const std::string& objectName, RecordRef<ZongMen> zm,
                      std::vector<engine::Ref<ZongMenCtrl>>& list) {
        auto* c = engine.createObject(objectName)->addComponent<ZongMenCtrl>();
        c->myZm = zm;
        list.emplace_back(c);
        return c;
    }
    // A member of `home` with a task (serial `taskId`) aimed at `target`.
    MyRoleCtrl0* member(ZongMenCtrl* home, int userId, const std::string& userName,
                        engine::Object* target = nullptr) {
        engine::Object* o = engine.createObject(userName, &home->object());
        auto* agent = o->addComponent<MyRoleCtrl0>();
        agent->role = RecordRef<MyRole>::make();
        agent->role->userId = userId;
        agent->role->userName = userName;
        // The task record is created here so that taskOf() can read its serial; a test that sets
        // roleTask to null must not call taskOf() for that person afterwards.
        agent->role->roleTask = RecordRef<RoleTask>::make();
        agent->role->roleTask->type = 1;
        if (target)
            agent->role->roleTask->taskTarget = target->handle();
        // The link is made in both directions: the agent refers to its site, and the site lists
        // the agent among its members.
        agent->zmCtrl = engine::Ref<ZongMenCtrl>(home);
        home->roleCtrlList.emplace_back(agent);
        return agent;
    }
    static int taskOf(const MyRoleCtrl0* a) { return a->role->roleTask->id; }

    // Views m through its row's button; what opened and the tips, and whether the row went away
    // with the sender's throttle lifted.
    struct Seen {
        std::vector<std::string> opened;
        std::string tip;
    };
    Seen view(MyMessage m) {
        // Clearing first makes the result describe this one view, whatever earlier views opened.
        opened.clear();
        // The header and content are static and keep the text of the last tip. Comparing the count
        // is what tells a new tip from an old one still stored there.
        const int tipsBefore = MsgTipCtrl::shownCount;
        // An entry for this sender and type is planted before the click, so that its absence
        // afterwards shows that the view removed it, not that it was missing from the start.
        MyMessage::pinlvKongZhi[m.fromRoleId][m.mYype] = 0.0;
        MyMsgCtrl::createMsg(m);
        EXPECT_TRUE(Pointer::click(rowPath(m.id) + "/go"));
        EXPECT_FALSE(row(m.id)->activeSelf()) << "every view ends as a delete";
        EXPECT_FALSE(MyMessage::pinlvKongZhi[m.fromRoleId].contains(m.mYype)) << "and lifts the throttle";
        // The notes are copied out, because the next view clears the member they come from.
        Seen seen{opened, ""};
        if (MsgTipCtrl::shownCount > tipsBefore)
            seen.tip = MsgTipCtrl::header + " / " + MsgTipCtrl::content;
        return seen;
    }
    // Builds a message from a sender's user id and a chosen task serial; passing a serial other
    // than taskOf(sender) imitates a task that has since changed. The zmId stays empty for members
    // of the player's own sect and names the site for members of the rival or the city.
    static MyMessage from(int type, const MyRoleCtrl0* sender, int taskId, const std::string& zmId = "") {
        MyMessage m = message(type, sender ? sender->role->userId : 999, "m", taskId);
        m.fromZmId = zmId;
        return m;
    }

    ZongMenCtrl* rival = nullptr;
    ZongMenCtrl* city = nullptr;
    // Filled by the panel callbacks and emptied at the start of each view, so a check of it after
    // several views speaks of the last one.
    std::vector<std::string> opened;
};

// No person is created for sender 5, yet these views do not end as stale: types 37 and 18 are
// decided by zhanDouId alone.
TEST_F(MessageView, TruceRequestsLookOnlyAtTheirBattle) {
    MyMessage m = message(37, 5, "某宗向你发送了停战请求");
    m.zhanDouId = 0;
    Seen s = view(m);
    EXPECT_EQ(s.opened, (std::vector<std::string>{}));
    EXPECT_EQ(s.tip, "") << "no battle named: nothing";

    for (int type : {37, 18}) {
        MyMessage t = message(type, 5, "停战");
        t.zhanDouId = 12;
        // The fixture leaves panels.battle unset and the end of the loop body resets it, so both
        // types pass here without a callback and get the war-over tip.
        EXPECT_EQ(view(t).tip, kWarOver) << type << ": with no battles in the world, none runs";
        std::vector<int> asked;
        // The callback's result decides the tip: true for battle 12 means it opened and no tip
        // follows, false for 13 gives the war-over tip. The list of ids also shows that each view
        // asks exactly once.
        MyMsgCtrl::panels.battle = [&](int id) {
            asked.push_back(id);
            return id == 12;
        };
        EXPECT_EQ(view(t).tip, "") << type << ": its battle opened";
        t.zhanDouId = 13;
        EXPECT_EQ(view(t).tip, kWarOver) << type;
        EXPECT_EQ(asked, (std::vector<int>{12, 13}));
        // The callback refers to `asked`, which is local to this pass of the loop, so it has to be
        // removed before the pass ends. This also gives the next type a start without a callback.
        MyMsgCtrl::panels.battle = nullptr;
    }
}

// The sender lives in the city and the message names cz1. The later views change the serial or the
// site id one at a time, and the last ones remove the task itself.
TEST_F(MessageView, AJoinRequestIsFoundAmongTheCities) {
    MyRoleCtrl0* dweller = member(city, 41, "乙");
    Seen s = view(from(41, dweller, taskOf(dweller), "cz1"));
    EXPECT_EQ(s.opened, (std::vector<std::string>{"join 乙"}));
    EXPECT_EQ(s.tip, "");
    EXPECT_EQ(view(from(41, dweller, taskOf(dweller) + 1, "cz1")).tip, kStale) << "another task";
    EXPECT_EQ(view(from(41, dweller, taskOf(dweller), "")).tip, kStale) << "no city named";
    EXPECT_EQ(view(from(41, dweller, taskOf(dweller), "zm2")).tip, kStale) << "a sect is no city";
    // With the task record gone there is no serial to read, so the next message carries a literal
    // 0.
    dweller->role->roleTask = nullptr;
    EXPECT_EQ(view(from(41, dweller, 0, "cz1")).tip, kStale) << "no task at all";
    EXPECT_TRUE(opened.empty());
}

// Nine types run against five conditions each. The sender's task serial matches and its target
// exists, so the altered state is the one thing that can make the message stale; even 30 and 99,
// which otherwise do nothing, are refused.
TEST_F(MessageView, ASenderGoneDeadFightingOrCapturedMakesEveryOtherTypeStale) {
    struct Case {
        const char* what;
        std::function<void(MyRole&)> change;
    };
    const Case cases[] = {
        {"dead", [](MyRole& r) { r.isDead = true; }},
        {"fighting", [](MyRole& r) { r.isInFight = true; }},
        {"jailed", [](MyRole& r) { r.fuLuState = 1; }},
        {"escorted", [](MyRole& r) { r.fuLuState = 2; }},
        {"removed from the world", [](MyRole& r) { r.markRemoved(); }},
    };
    for (int type : {13, 14, 15, 16, 30, 31, 32, 36, 99}) {
        for (const Case& c : cases) {
            MyRoleCtrl0* sender = member(player, 1000 + type, "丙", &rival->object());
            c.change(*sender->role);
            EXPECT_EQ(view(from(type, sender, taskOf(sender))).tip, kStale) << type << " " << c.what;
            // The next case creates a sender with the same user id. Destroying this figure first
            // keeps the lookup from meeting two people with one id.
            engine.destroyImmediate(&sender->object());
        }
        // The ids created in this test run from 1013 to 1099, so 4242 belongs to nobody here.
        EXPECT_EQ(view(message(type, 4242, "no such sender")).tip, kStale) << type << " not found";
    }
    EXPECT_TRUE(opened.empty());
}

// The first view is the accepted case; each later one spoils a single link between message, task
// and target.
TEST_F(MessageView, ATradeWithAPersonNeedsTheSameTaskAndATargetStillThere) {
    MyRoleCtrl0* target = member(rival, 7, "丁");
    MyRoleCtrl0* trader = member(player, 13, "戊", &target->object());
    Seen s = view(from(13, trader, taskOf(trader)));
    EXPECT_EQ(s.opened, (std::vector<std::string>{"trade 戊 with 丁"}));
    EXPECT_EQ(s.tip, "");

    EXPECT_EQ(view(from(13, trader, taskOf(trader) - 1)).tip, kStale) << "the task was replaced";
    trader->role->roleTask->taskTarget = rival->object().handle();
    EXPECT_EQ(view(from(13, trader, taskOf(trader))).tip, kStale) << "the target is a site, not a person";
    // The valid target is put back before its record is marked removed, so the next refusal comes
    // from the record and not from the site used above.
    trader->role->roleTask->taskTarget = target->object().handle();
    target->role->markRemoved();
    EXPECT_EQ(view(from(13, trader, taskOf(trader))).tip, kStale) << "the target person left the world";
    // The task keeps the handle of the destroyed figure, which now leads to no object.
    engine.destroyImmediate(&target->object());
    EXPECT_EQ(view(from(13, trader, taskOf(trader))).tip, kStale) << "the target's figure is gone";
    EXPECT_EQ(opened.size(), 0u);
}

// Three types share the same checks and differ in the panel they open, so one loop walks them all
// and restores the envoy's state before moving on.
TEST_F(MessageView, SiteMessagesNeedTheSameTaskAndASiteStillStanding) {
    MyRoleCtrl0* envoy = member(player, 14, "己", &rival->object());
    const std::pair<int, const char*> rows[] = {
        {14, "trade 己 at zm2"}, {15, "gift 己 to zm2"}, {16, "discord 己 at zm2"}};
    for (const auto& [type, panel] : rows) {
        EXPECT_EQ(view(from(type, envoy, taskOf(envoy))).opened, (std::vector<std::string>{panel})) << type;
        EXPECT_EQ(view(from(type, envoy, taskOf(envoy) + 1)).tip, kStale) << type << " another task";
        rival->myZm->isDestroy = true;
        EXPECT_EQ(view(from(type, envoy, taskOf(envoy))).tip, kStale) << type << " the site fell";
        // The site is restored at once, otherwise the checks below would fail for the fallen site
        // and not for the target under test.
        rival->myZm->isDestroy = false;
        // Adding the type gives ids 84, 85 and 86, so the persons left over from earlier passes do
        // not share an id.
        MyRoleCtrl0* someone = member(rival, 70 + type, "庚");
        envoy->role->roleTask->taskTarget = someone->object().handle();
        EXPECT_EQ(view(from(type, envoy, taskOf(envoy))).tip, kStale) << type << " a person is no site";
        envoy->role->roleTask->taskTarget = {};
        EXPECT_EQ(view(from(type, envoy, taskOf(envoy))).tip, kStale) << type << " no target";
        // The next type begins with an accepted view, which needs the task aimed at the site
        // again.
        envoy->role->roleTask->taskTarget = rival->object().handle();
    }
}

// The visitor belongs to the rival sect, so these messages name zm2 to be found. Types 31 and 32
// compare the task serial, while 30 and 36 accept a serial that does not match.
TEST_F(MessageView, ForeignVisitorsAndRansomByTheirOwnRules) {
    MyRoleCtrl0* visitor = member(rival, 30, "辛", &player->object());
    // 30: nothing more, whatever its task.
    for (int task : {taskOf(visitor), taskOf(visitor) + 5}) {
        Seen s = view(from(30, visitor, task, "zm2"));
        EXPECT_TRUE(s.opened.empty());
        EXPECT_EQ(s.tip, "");
    }
    EXPECT_EQ(view(from(31, visitor, taskOf(visitor), "zm2")).opened,
              (std::vector<std::string>{"warehouse with 辛"}));
    EXPECT_EQ(view(from(31, visitor, taskOf(visitor) + 1, "zm2")).tip, kStale);
    EXPECT_EQ(view(from(32, visitor, taskOf(visitor), "zm2")).opened,
              (std::vector<std::string>{"detail 辛"}));
    EXPECT_EQ(view(from(32, visitor, taskOf(visitor) + 1, "zm2")).tip, kStale);
    // 36: the ransom panel, whatever its task.
    EXPECT_EQ(view(from(36, visitor, taskOf(visitor) + 1, "zm2")).opened,
              (std::vector<std::string>{"ransom 辛"}));
    // An unknown type: nothing more.
    Seen other = view(from(99, visitor, taskOf(visitor), "zm2"));
    EXPECT_TRUE(other.opened.empty());
    EXPECT_EQ(other.tip, "");
    // The sect's id is the sender's: the same person is not found under the player's sect.
    EXPECT_EQ(view(from(32, visitor, taskOf(visitor), "")).tip, kStale);
}

TEST_F(MessageView, APanelNotThereYetEndsTheRowAfterItsChecks) {
    // Drops the callbacks installed by the constructor, which leaves a type 13 message with no
    // panel to open.
    MyMsgCtrl::panels = {};
    MyRoleCtrl0* target = member(rival, 8, "壬");
    MyRoleCtrl0* trader = member(player, 9, "癸", &target->object());
    Seen s = view(from(13, trader, taskOf(trader)));
    // A matching message without a panel ends silently, while the wrong serial below still gives
    // the stale tip, so the serial is checked even when nothing could open.
    EXPECT_EQ(s.tip, "");
    EXPECT_EQ(view(from(13, trader, taskOf(trader) + 1)).tip, kStale) << "the checks still run";
}

}  // namespace
