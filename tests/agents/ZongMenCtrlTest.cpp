/*
 * Searches for agents by site id and user id on bare controllers, without loading a scene. A site
 * is put into one of two static lists and agents are added to its roleCtrlList, which is the path
 * the finders have to follow.
 */
#include "agents/ZongMenCtrl.h"

#include <gtest/gtest.h>

#include "agents/MyRoleCtrl0.h"
#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "support/IsolatedWorld.h"

namespace {

class FindRoleCtrl : public engine_test::EngineTest {
protected:
    // The list passed in decides which finder reaches the site: zmCtrlList for findRoleCtrl,
    // chengZhenList for findRoleCtrlFromChengZhen.
    ZongMenCtrl* site(const std::string& id, std::vector<engine::Ref<ZongMenCtrl>>& list) {
        auto* c = engine.createObject("zmc_" + id)->addComponent<ZongMenCtrl>();
        c->myZm = RecordRef<ZongMen>::make();
        c->myZm->zmId = id;
        list.emplace_back(c);
        return c;
    }
    MyRoleCtrl0* member(ZongMenCtrl* site, int userId) {
        auto* m = engine.createObject("role")->addComponent<MyRoleCtrl0>();
        m->role = RecordRef<MyRole>::make();
        m->role->userId = userId;
        site->roleCtrlList.emplace_back(m);
        return m;
    }
    testing_support::IsolatedWorld world;
};

TEST_F(FindRoleCtrl, BySiteIdAndUserIdInEachList) {
    ZongMenCtrl* a = site("a", ZongMenCtrl::zmCtrlList);
    ZongMenCtrl* b = site("b", ZongMenCtrl::zmCtrlList);
    ZongMenCtrl* city = site("c", ZongMenCtrl::chengZhenList);
    // An empty site id stands for this site, so {"", 7} must give b7 although a, listed earlier,
    // also has a user 7.
    ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(b);
    MyRoleCtrl0* a7 = member(a, 7);
    MyRoleCtrl0* b7 = member(b, 7);
    MyRoleCtrl0* b8 = member(b, 8);
    MyRoleCtrl0* c7 = member(city, 7);

    struct Row {
        const char* zmid;
        int userId;
        MyRoleCtrl0* sect;
        MyRoleCtrl0* city;
    };
    // Every row goes through both finders, so a hit in one list must be a miss in the other. User
    // 8 exists only in b, so {"a", 8} finds nothing.
    for (const Row& r : {Row{"a", 7, a7, nullptr}, Row{"b", 8, b8, nullptr}, Row{"", 7, b7, nullptr},
                         Row{"", 9, nullptr, nullptr}, Row{"c", 7, nullptr, c7},
                         Row{"x", 7, nullptr, nullptr}, Row{"a", 8, nullptr, nullptr}}) {
        EXPECT_EQ(ZongMenCtrl::findRoleCtrl(r.zmid, r.userId), r.sect) << r.zmid << " " << r.userId;
        EXPECT_EQ(ZongMenCtrl::findRoleCtrlFromChengZhen(r.zmid, r.userId), r.city)
            << r.zmid << " " << r.userId;
    }
}

TEST_F(FindRoleCtrl, GoneControllersAndEndedSitesAreNotFound) {
    ZongMenCtrl* a = site("a", ZongMenCtrl::zmCtrlList);
    MyRoleCtrl0* a7 = member(a, 7);
    MyRoleCtrl0* a8 = member(a, 8);
    // The test leaves a7's entry in roleCtrlList ahead of a8's, so the search for 8 must get past
    // a destroyed agent.
    engine::destroy(&a7->object());
    engine.step(0.01f);
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl("a", 7), nullptr) << "a destroyed agent answers as missing";
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl("a", 8), a8);
    // a8 is still alive and listed here, so only the record's removal can make the next search
    // fail.
    a->myZm->markRemoved();
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl("a", 8), nullptr) << "a removed site is searched no more";
    EXPECT_EQ(ZongMenCtrl::findRoleCtrl("", 8), nullptr) << "no player sect: nothing";
}

}  // namespace
