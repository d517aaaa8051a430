// Membership on the real scene: taking a person in, disbanding into the first city or into
// nowhere, the release of prisoners when a sect ends, the end of sites by kind, the sweeps, the
// finders; both member lists agree after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agents/RosterNotice.h"
#include "agents/SiteTimersWorld.h"
#include "agents/ZmNeiBuCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "records/ZmGuanXi2.h"
#include "world/INodeCtrl.h"
#include "world/RouteCtrl.h"

namespace {

using site_test::TimerWorld;

// Cases build sites with `site(kind, member count)` and act on their controllers. They then
// compare up to three separate traces of membership: the controller's `roleCtrlList`, the record's
// `roleList` and the person's own `zmCtrl`. A change that reaches just one of these leaves the
// others contradicting it, so the helpers below look at them separately. The site lists and the
// map's occupied cells are static and shared between sites, which makes the order in which a case
// builds its sites part of its setup.
class Membership : public TimerWorld {
protected:
    // Compares what an entry resolves to at this moment. An entry whose controller has been
    // destroyed gives null, so passing null asks whether the list holds such an entry.
    static bool listed(const std::vector<engine::Ref<ZongMenCtrl>>& list, const ZongMenCtrl* c) {
        return std::any_of(list.begin(), list.end(), [c](const auto& r) { return r.get() == c; });
    }
    // The record's list holds `MyRole` records, not controllers, so the person is matched through
    // `m->role`. `inCtrl` matches the controller itself.
    static bool inRecord(const ZongMenCtrl* c, const MyRoleCtrl0* m) {
        const auto& l = c->myZm->roleList;
        return std::any_of(l.begin(), l.end(), [m](const auto& r) { return r.get() == m->role.get(); });
    }
    static bool inCtrl(const ZongMenCtrl* c, const MyRoleCtrl0* m) {
        const auto& l = c->roleCtrlList;
        return std::any_of(l.begin(), l.end(), [m](const auto& r) { return r.get() == m; });
    }
    static engine::Object* target(const MyRoleCtrl0* m) { return m->routeCtrl->targetObject.get(); }
    static engine::Object* interior(const ZongMenCtrl* c) { return &c->zmnbc->object(); }
    // The site takes a grid cell, so that its end can be seen to free it.
    static void occupy(ZongMenCtrl* c, const std::string& key) {
        // The key is written twice, into the record and into the shared list. `occupied` reads
        // just the shared list.
        c->myZm->xyInMap = key;
        MapCtrl::zms_xy.push_back(key);
    }
    static bool occupied(const std::string& key) {
        return std::find(MapCtrl::zms_xy.begin(), MapCtrl::zms_xy.end(), key) != MapCtrl::zms_xy.end();
    }
    // `m` sits in `captor`'s jail.
    static void jail(MyRoleCtrl0* m, ZongMenCtrl* captor) {
        // Captivity here is a state plus a place in the scene. The prisoner's `zmCtrl` and its own
        // site's member lists are left alone, so it still belongs to the site it came from.
        m->role->fuLuState = 1;
        m->object().setParent(&captor->zmnbc->zm_jianyu->object(), false);
    }
    void killAll(ZongMenCtrl* c) {
        // Runs from the back because a death can take the person out of the list. Going forward,
        // removing entry 0 would shift entry 1 into its place and skip it. With two members `i`
        // takes the values 1 and 0; with none the body is not entered.
        for (size_t i = c->roleCtrlList.size(); i-- > 0;)
            if (MyRoleCtrl0* m = member(c, i))
                m->die();
    }
};

TEST_F(Membership, TakingInMovesBothEntriesClearsTheTaskAndSendsThePersonToItsNewHome) {
    ZongMenCtrl* from = site(ZongMen::kSect, 2);
    ZongMenCtrl* player = site(ZongMen::kSect, 1, true);
    int rebuilt = 0;
    // `install` hands back the hooks that were set before, and the last line of the test puts them
    // back. The new hook refers to the local `rebuilt`, so it must not stay installed after the
    // test returns.
    const RosterNotice::Hooks old = RosterNotice::install({{}, {}, {}, [&] { ++rebuilt; }});
    MyRoleCtrl0* m = member(from, 0);
    // The task and a work type other than 9 are set up first, so that the clearing has something
    // to change.
    m->role->roleTask = RecordRef<RoleTask>::make();
    m->role->roleTask->type = 2;
    m->role->myWork->workType = 1;

    player->shouRuDiZi(m);
    EXPECT_FALSE(m->role->roleTask) << "work and task cleared";
    EXPECT_EQ(m->role->myWork->workType, 9);
    EXPECT_FALSE(inCtrl(from, m));
    EXPECT_FALSE(inRecord(from, m));
    EXPECT_TRUE(inCtrl(player, m));
    EXPECT_TRUE(inRecord(player, m));
    EXPECT_EQ(m->zmCtrl.get(), player);
    EXPECT_EQ(m->role->getZongMen().get(), player->myZm.get());
    EXPECT_EQ(target(m), interior(player)) << "its route follower rebuilds the route to its new home";
    EXPECT_EQ(rebuilt, 1) << "the player's roster is built again";
    EXPECT_TRUE(from->memberListsAgree());
    EXPECT_TRUE(player->memberListsAgree());

    // `from` started with two members and has lost one, so index 0 now names the second. Taking
    // that one empties both of its lists.
    ZongMenCtrl* rival = site(ZongMen::kSect, 0);
    rival->shouRuDiZi(member(from, 0));
    EXPECT_EQ(rebuilt, 1) << "a computer sect has no roster";
    EXPECT_TRUE(from->roleCtrlList.empty());
    EXPECT_TRUE(from->myZm->roleList.empty());

    // A person without a site controller joins without being cleared.
    MyRoleCtrl0* loose = ZongMenCtrl::createMyRoleCtrl0(RecordRef<MyRole>::make(MyRole::createOneRole()));
    ASSERT_NE(loose, nullptr);
    loose->role->roleTask = RecordRef<RoleTask>::make();
    rival->shouRuDiZi(loose);
    EXPECT_TRUE(loose->role->roleTask);
    EXPECT_TRUE(inCtrl(rival, loose));
    EXPECT_TRUE(inRecord(rival, loose));
    EXPECT_TRUE(rival->memberListsAgree());
    RosterNotice::install(old);
}

TEST_F(Membership, ASectThatDisbandsWithACityLosesEveryoneToTheFirstCityAndEnds) {
    // An older sect and a second city are there to be passed over: the members must go to a city,
    // and to the one built first. Swapping the two city lines would swap the expected results.
    ZongMenCtrl* other = site(ZongMen::kSect, 0);
    ZongMenCtrl* sect = site(ZongMen::kSect, 3);
    ZongMenCtrl* city = site(ZongMen::kCity, 1);
    ZongMenCtrl* city2 = site(ZongMen::kCity, 0);
    occupy(sect, "3-4");
    // Relations are created and checked here, since the later check that they are gone would prove
    // nothing if there had been none.
    ZmGuanXi2::initZmGx(*sect->myZm);
    ASSERT_FALSE(ZmGuanXi2::getByZmId1(sect->myZm->zmId).empty());
    sect->startRun();
    // The pointers are copied out beforehand because disbanding takes the members out of
    // `roleCtrlList`.
    std::vector<MyRoleCtrl0*> members;
    for (size_t i = 0; i < sect->roleCtrlList.size(); ++i)
        members.push_back(member(sect, i));
    members[0]->role->roleTask = RecordRef<RoleTask>::make();
    // Type 3 is a mark to recognise the task by. Disbanding leaves it in place, unlike
    // `shouRuDiZi`, which clears the task of a person leaving another site.
    members[0]->role->roleTask->type = 3;

    // The surrender: disbanded, then ended by the same step.
    sect->jieSanDiZi();
    sect->tryDestroy();
    for (MyRoleCtrl0* m : members) {
        EXPECT_TRUE(inCtrl(city, m));
        EXPECT_TRUE(inRecord(city, m));
        EXPECT_EQ(m->zmCtrl.get(), city);
        EXPECT_EQ(target(m), interior(city));
    }
    EXPECT_EQ(members[0]->role->roleTask->type, 3) << "work and task left as they were";
    EXPECT_TRUE(city2->roleCtrlList.empty()) << "only the first city takes them";
    EXPECT_TRUE(city->memberListsAgree());
    EXPECT_TRUE(sect->myZm->isDestroy);
    EXPECT_FALSE(listed(ZongMenCtrl::zmCtrlList, sect));
    // For a sect, the controller leaves its list while the record stays in `zongMenList`. Lairs,
    // ruins and caves lose their record entry as well, as the test of kinds shows.
    EXPECT_NE(std::find(ZongMen::zongMenList.begin(), ZongMen::zongMenList.end(), sect->myZm),
              ZongMen::zongMenList.end())
        << "an ended sect's record stays";
    EXPECT_TRUE(ZmGuanXi2::getByZmId1(sect->myZm->zmId).empty()) << "its relations go";
    EXPECT_FALSE(occupied("3-4")) << "its grid cell is free";
    EXPECT_FALSE(sect->object().activeSelf()) << "hidden";
    EXPECT_FALSE(sect->isInvoking());
    // A requested destruction would take effect during this step. The handle is therefore read
    // after it, to show that the object was merely hidden.
    engine.step(kStep);
    EXPECT_NE(sect->object().handle().get(), nullptr) << "not destroyed";
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl(sect->myZm->zmId, members[1]->role->userId), nullptr);
    (void)other;
}

TEST_F(Membership, DisbandingWithNoCityHidesEveryoneInNoList) {
    ZongMenCtrl* sect = site(ZongMen::kSect, 2);
    std::vector<MyRoleCtrl0*> members = {member(sect, 0), member(sect, 1)};
    sect->jieSanDiZi();
    EXPECT_TRUE(sect->roleCtrlList.empty());
    EXPECT_TRUE(sect->myZm->roleList.empty());
    for (MyRoleCtrl0* m : members) {
        EXPECT_FALSE(m->object().activeSelf());
        // `zmCtrl` still points at the sect although neither list holds the person, so that link
        // alone does not prove membership.
        EXPECT_EQ(m->zmCtrl.get(), sect) << "still naming the disbanded sect";
    }
    EXPECT_FALSE(sect->myZm->isDestroy) << "it ends only when asked";
    // The sweep ends the sect because its member count is now zero; disbanding by itself did not.
    ZongMenCtrl::delZongMenByRoleCount();
    EXPECT_TRUE(sect->myZm->isDestroy);
}

TEST_F(Membership, AnEndingSectReleasesOtherSitesPrisonersHomeAndKeepsItsOwn) {
    ZongMenCtrl* captor = site(ZongMen::kSect, 2);
    ZongMenCtrl* b = site(ZongMen::kSect, 2);
    ZongMenCtrl* c = site(ZongMen::kSect, 2);
    // Four prisoners from two sites share one jail. Release moves them out from under the jail
    // object, so a walk that lost its place after a move would leave someone behind.
    std::vector<MyRoleCtrl0*> prisoners = {member(b, 0), member(b, 1), member(c, 0), member(c, 1)};
    for (MyRoleCtrl0* p : prisoners)
        jail(p, captor);
    // This one has the same state and parent as the prisoners. What sets it apart is that it
    // belongs to the captor.
    MyRoleCtrl0* own = member(captor, 0);
    jail(own, captor);

    captor->shiFangAllQiuFan();
    const auto* area = captor->zmnbc->object().getComponent<AreaNodeCtrl>();
    ASSERT_NE(area, nullptr);
    const engine::Vec3 anchor = area->entrance.get()->localPosition();
    for (MyRoleCtrl0* p : prisoners) {
        EXPECT_EQ(p->role->fuLuState, 0);
        EXPECT_EQ(p->object().parent(), MapCtrl::roles.get());
        EXPECT_EQ(p->object().localPosition().x, anchor.x);
        EXPECT_EQ(p->object().localPosition().y, anchor.y);
        // `zmCtrl` is still the home site, `b` or `c`, so the expected target differs between the
        // prisoners.
        EXPECT_EQ(target(p), interior(p->zmCtrl.get())) << "home, not into the sect that ends";
        EXPECT_TRUE(inCtrl(p->zmCtrl.get(), p)) << "a free member of its own site again";
    }
    EXPECT_EQ(own->role->fuLuState, 1) << "its own jailed member stays";
    EXPECT_EQ(own->object().parent(), &captor->zmnbc->zm_jianyu->object());

    // Through the end itself: a prisoner whose site is gone is hidden and stays.
    ZongMenCtrl* d = site(ZongMen::kSect, 1);
    MyRoleCtrl0* orphan = member(d, 0);
    jail(orphan, captor);
    jail(member(b, 0), captor);
    // Clearing the link stands for a home site that no longer exists, which leaves the release
    // with nowhere to send this person.
    orphan->zmCtrl = nullptr;
    // Both of the captor's members die, the jailed one included, and the sect ends with no call to
    // `tryDestroy` here. The prisoners are not in its member lists, so they do not hold the end
    // back.
    killAll(captor);
    EXPECT_TRUE(captor->myZm->isDestroy);
    EXPECT_EQ(member(b, 0)->role->fuLuState, 0);
    EXPECT_FALSE(orphan->object().activeSelf());
    EXPECT_EQ(orphan->object().parent(), &captor->zmnbc->zm_jianyu->object());
}

TEST_F(Membership, SitesEndByKindAndSomeNeverEnd) {
    for (const int kind : {ZongMen::kCity, ZongMen::kSummonLair, ZongMen::kBossDen}) {
        SCOPED_TRACE(kind);
        ZongMenCtrl* s = site(kind, 0);
        s->tryDestroy();
        EXPECT_FALSE(s->myZm->isDestroy) << "never ended, even empty";
        EXPECT_TRUE(listed(*ZongMenCtrl::listOfKind(kind), s));
    }
    struct Case {
        int kind;
        std::vector<RecordRef<ZongMen>>* records;
        // Seconds from the end of the site to the destruction of its object; 0 means the end of
        // the same frame.
        float destroyAfter;
    };
    for (const Case& k : {Case{ZongMen::kMonsterLair, &ZongMen::guaiWuList, 0.0f},
                          Case{ZongMen::kRuin, &ZongMen::yiZhiList, 0.0f},
                          Case{ZongMen::kCave, &ZongMen::dongFuList, 20.0f}}) {
        SCOPED_TRACE(k.kind);
        ZongMenCtrl* s = site(k.kind, 1);
        // The record is entered in its kind's list here, so that its removal can be seen.
        k.records->push_back(s->myZm);
        occupy(s, "1-" + std::to_string(k.kind));
        s->startRun();
        // The handle and the record are taken while the site is alive, because `s` must not be
        // dereferenced once its object is destroyed.
        const engine::ObjectHandle h = s->object().handle();
        const RecordRef<ZongMen> zm = s->myZm;
        s->tryDestroy();
        EXPECT_FALSE(zm->isDestroy) << "not while it has a member";
        member(s, 0)->die();
        EXPECT_TRUE(zm->isDestroy);
        EXPECT_EQ(std::find(k.records->begin(), k.records->end(), zm), k.records->end());
        // `s` is looked for while its object exists; after that the search is for a dead entry
        // instead.
        EXPECT_FALSE(listed(*ZongMenCtrl::listOfKind(k.kind), h.get() ? s : nullptr));
        EXPECT_FALSE(occupied("1-" + std::to_string(k.kind)));
        // For the cave this stops one step short of 20 s, and the next step crosses the limit. For
        // the other two kinds the argument is negative, and the object is still expected to be
        // there.
        advance(k.destroyAfter - kStep);
        EXPECT_NE(h.get(), nullptr) << "destroyed at the end of the frame, or 20 s later";
        engine.step(kStep);
        EXPECT_EQ(h.get(), nullptr);
    }
}

TEST_F(Membership, ASweepEndsNeighbouringEmptySitesAndSkipsOnesGoneMeanwhile) {
    struct Case {
        int kind;
        void (*sweep)();
    };
    for (const Case& k : {Case{ZongMen::kSect, &ZongMenCtrl::delZongMenByRoleCount},
                          Case{ZongMen::kMonsterLair, &ZongMenCtrl::delYeGuaiByRoleCount},
                          Case{ZongMen::kRuin, &ZongMenCtrl::delYiZhiByRoleCount},
                          Case{ZongMen::kCave, &ZongMenCtrl::delDongFuByRoleCount}}) {
        SCOPED_TRACE(k.kind);
        std::vector<engine::Ref<ZongMenCtrl>>& list = *ZongMenCtrl::listOfKind(k.kind);
        // Starts from an empty list, so that the count at the end covers just the sites of this
        // case.
        list.clear();
        // The order matters: the empty `b` and `c` stand side by side between two sites with
        // members. If ending `b` erased its entry and the sweep then moved on by one, `c` would
        // slide into the free place and be missed.
        ZongMenCtrl* a = site(k.kind, 1);
        ZongMenCtrl* b = site(k.kind, 0);
        ZongMenCtrl* c = site(k.kind, 0);
        ZongMenCtrl* d = site(k.kind, 1);
        ZongMenCtrl* gone = site(k.kind, 0);
        const RecordRef<ZongMen> goneZm = gone->myZm;
        // After the step the list's reference to `gone` resolves to null. Its record was kept
        // above, as it can no longer be reached through the controller.
        engine::destroy(&gone->object());
        engine.step(kStep);
        k.sweep();
        EXPECT_FALSE(a->myZm->isDestroy);
        EXPECT_TRUE(b->myZm->isDestroy) << "the second";
        EXPECT_TRUE(c->myZm->isDestroy) << "and the third, next to it";
        EXPECT_FALSE(d->myZm->isDestroy);
        EXPECT_FALSE(goneZm->isDestroy) << "a controller gone meanwhile is skipped";
        EXPECT_TRUE(listed(list, a));
        EXPECT_TRUE(listed(list, d));
        // Counts live controllers, leaving `a` and `d`. A dead entry still in the list would not
        // upset the result.
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& r) { return r.get() != nullptr; }),
                  2);
    }
}

TEST_F(Membership, FindersSearchThePlayersSectForAnEmptyIdAndNoEndedSect) {
    ZongMenCtrl* player = site(ZongMen::kSect, 1, true);
    ZongMenCtrl* rival = site(ZongMen::kSect, 1);
    ZongMenCtrl* city = site(ZongMen::kCity, 1);
    const int p = member(player, 0)->role->userId;
    const int r = member(rival, 0)->role->userId;
    const int c = member(city, 0)->role->userId;
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl("", p), member(player, 0));
    // `r` is a real person's id, but in a computer's sect, so the empty id must not widen the
    // search to other sects.
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl("", r), nullptr) << "an empty id searches only the player's sect";
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl(rival->myZm->zmId, r), member(rival, 0));
    EXPECT_EQ(ZongMenCtrl::findRoleCtrlFromChengZhen(city->myZm->zmId, c), member(city, 0));
    EXPECT_EQ(ZongMenCtrl::findRoleCtrlFromChengZhen("", c), nullptr);
    // The ids are copied first, because the death of the rival's one member also ends the sect.
    const std::string id = rival->myZm->zmId;
    member(rival, 0)->die();
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl(id, r), nullptr) << "an ended sect is not searched";
}

}  // namespace
