// A site's work plan: one slot for each of the nine plannable work types, whatever the kind of the
// site and whoever built it (here the test world's sites, which once planned every type twice).
#include <gtest/gtest.h>

#include <map>

#include "agents/AgentWorld.h"

namespace {

class SitePlan : public agent_test::AgentWorld {};

TEST_F(SitePlan, EveryKindPlansEachWorkTypeOnce) {
    for (int kind = ZongMen::kSect; kind <= ZongMen::kBossDen; ++kind) {
        const Site s = addSite(kind, false);
        std::map<int, int> slots;
        for (const MyWork& w : s.zm().workPlan.wpList)
            ++slots[w.workType];
        const std::map<int, int> once = {{1, 1}, {2, 1}, {3, 1},  {4, 1}, {6, 1},
                                         {7, 1}, {8, 1}, {10, 1}, {22, 1}};
        EXPECT_EQ(slots, once) << "site kind " << kind;
    }
}

}  // namespace
