#pragma once
// The agents' small map with what the computer sites' decisions read: sects with members in any
// state, relation rows, live battles whose requests the test answers, and resource points.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/ZiYuanCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "records/RoleTask.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"

namespace task_choice_test {

// Notes the moment its object is hidden (not destroyed): a battle's end hides the battle object.
class EndWatch : public engine::Component {
public:
    std::function<void()> fn;

protected:
    void onDisable() override {
        if (fn && !object().destroying())
            fn();
    }
};

class TaskChoiceWorld : public agent_test::AgentWorld {
protected:
    // A computer site of `kind` with `members` free members; a sect's ransom is not due.
    Site site(int kind, int members, bool player = false) {
        Site s = addSite(kind, player, {static_cast<float>(200 * sites_), 0});
        ++sites_;
        for (int i = 0; i < members; ++i)
            addPerson(s, "弟子" + std::to_string(i));
        s.ctrl->shuRenTimerStart = 1e9f;
        return s;
    }
    static MyRoleCtrl0* member(const Site& s, int i) { return s.ctrl->roleCtrlList[i].get(); }
    static MyRole& person(const Site& s, int i) { return *member(s, i)->role; }
    // Gives the member a task of `type` (0: a task that counts as none).
    static void busy(MyRole& r, int type) {
        RoleTask t;
        t.type = type;
        r.roleTask = RecordRef<RoleTask>(std::move(t));
    }
    static int taskType(const MyRole& r) { return r.roleTask ? r.roleTask->type : -1; }
    static engine::Object* taskTarget(const MyRole& r) {
        return r.roleTask ? r.roleTask->taskTarget.get() : nullptr;
    }

    void relation(const Site& a, const Site& b, int v) {
        ZmGuanXi2 row;
        row.zmId1 = a.zm().zmId;
        row.zmName1 = a.zm().zmName;
        row.zmId2 = b.zm().zmId;
        row.zmName2 = b.zm().zmName;
        row.guanXiZhi = v;
        row.guanXiName = ZmGuanXi2::getGuanXiName(v);
        ZmGuanXi2::gxs.push_back(RecordRef<ZmGuanXi2>(std::move(row)));
    }

    // Calls of the battle's requests, in order: "qiuYuan:<asked sect's name>", "tingZhan",
    // "touXiang", "showWin".
    std::vector<std::string> calls;
    // A live battle, `attacker` side 1; the requests answer as the flags say, help only from the
    // sect named `helper`.
    AutoZhanDouCtrl* battle(const Site& attacker, const Site& defender, int type) {
        engine::Object* o = engine.createObject("zd_" + std::to_string(++battles_));
        auto* b = o->addComponent<AutoZhanDouCtrl>();
        b->shiLi1 = engine::Ref<ZongMenCtrl>(attacker.ctrl);
        b->shiLi2 = engine::Ref<ZongMenCtrl>(defender.ctrl);
        b->zhanDouInfo.type = type;
        b->qiuYuanAnswer = [this](ZongMenCtrl*, ZongMenCtrl* s, ZongMenCtrl*) {
            calls.push_back("qiuYuan:" + s->zm()->zmName);
            return s->zm()->zmName == helper;
        };
        b->tingZhanAnswer = [this](ZongMenCtrl*, ZongMenCtrl*) {
            calls.push_back("tingZhan");
            return tingZhanYes;
        };
        b->touXiangAnswer = [this](ZongMenCtrl*, ZongMenCtrl*) {
            calls.push_back("touXiang");
            return touXiangYes;
        };
        // The end hides the battle object.
        o->addComponent<EndWatch>()->fn = [this] { calls.push_back("showWin"); };
        AutoZhanDouCtrl::zhanDouList.emplace_back(b);
        return b;
    }
    std::string helper;
    bool tingZhanYes = false;
    bool touXiangYes = false;

    // A resource point of `type` on the map, listed.
    ZiYuanCtrl* point(int type, bool abled = true) {
        engine::Object* o = engine.createObject("zy_" + std::to_string(++points_), roles);
        auto* p = o->addComponent<ZiYuanCtrl>();
        auto zy = RecordRef<ZiYuan>::make();
        zy->type = type;
        zy->zhanLiPinIsAbled = abled;
        zy->ziYuanCount = 500;
        p->zy = zy;
        ZiYuan::addToList(zy);
        p->addToList();
        return p;
    }

    static bool listed(const AutoZhanDouCtrl* b) {
        for (const auto& ref : AutoZhanDouCtrl::zhanDouList)
            if (ref.get() == b)
                return true;
        return false;
    }

private:
    int sites_ = 0;
    int battles_ = 0;
    int points_ = 0;
};

}  // namespace task_choice_test
