// The temporary route point a person walks to for herb or ore work: it lasts as long as the walk
// to it, and goes when the person is sent elsewhere, dies, or its figure goes with its site.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "agents/AgentWorld.h"

namespace {

class WorkPointNode : public agent_test::AgentWorld {
protected:
    int points() { return static_cast<int>(engine.scene().findComponents<TempNodeCtrl>(true).size()); }
};

TEST_F(WorkPointNode, ThePointGoesWhenTheWalkEndsHoweverItEnds) {
    struct Row {
        const char* how;
        std::function<void(MyRoleCtrl0&, ZongMenCtrl&)> end;
    };
    const std::vector<Row> rows = {
        {"sent to other work", [](MyRoleCtrl0& m, ZongMenCtrl&) { m.setWorkTo(7); }},
        {"sent home", [](MyRoleCtrl0& m, ZongMenCtrl&) { m.routeHome(); }},
        {"dead", [](MyRoleCtrl0& m, ZongMenCtrl&) { m.die(); }},
        {"its figure destroyed with its site", [](MyRoleCtrl0& m, ZongMenCtrl&) { m.object().destroy(); }},
        {"its site discarded", [](MyRoleCtrl0&, ZongMenCtrl& site) { site.discardSite(); }},
    };
    const int before = points();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.how);
        Site sect = addSite(ZongMen::kSect, false);
        MyRoleCtrl0* m = addPerson(sect);
        m->setWorkTo(3);
        engine::Object* point = routeTarget(m);
        ASSERT_NE(point, nullptr);
        ASSERT_NE(point->getComponent<TempNodeCtrl>(), nullptr);
        const engine::ObjectHandle handle = point->handle();
        engine.step(kFrame);
        EXPECT_EQ(points(), before + 1) << "one point for the walk";
        r.end(*m, *sect.ctrl);
        engine.step(kFrame);
        EXPECT_EQ(handle.get(), nullptr);
        EXPECT_EQ(points(), before);
    }
}

TEST_F(WorkPointNode, AWalkerWithoutARouteGetsNoPoint) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* m = addPerson(sect);
    const int before = points();
    m->routeCtrl = {};
    m->setWorkTo(4);
    engine.step(kFrame);
    EXPECT_EQ(points(), before);
    EXPECT_EQ(m->person()->myWork->workType, 4) << "the work itself is taken";
}

}  // namespace
