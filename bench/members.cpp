// Building the thirty member figures of one sect (createRoles): frame, agent, the three panels,
// body, the fills of a filled bag, equipment and skills, and the rebuild of statistics, headless on
// the game scene. The sites' benchmark builds sixteen such sects with their interiors on top.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/NullRenderer.h"
#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/MyWuQi.h"
#include "records/ZongMen.h"

namespace {

constexpr int kMembers = 30;
constexpr float kFrame = 1.0f / 60.0f;

// Thirty level-10 persons, each with six bag items, three weapons and three skills.
std::vector<RecordRef<MyRole>> members() {
    std::vector<RecordRef<MyRole>> out;
    for (int i = 0; i < kMembers; ++i) {
        auto r = RecordRef<MyRole>::make(MyRole::createOneRole());
        r->level = 10;
        r->resetShuXingByLevel000();
        for (int k = 0; k < 3; ++k) {
            DanYao d;
            d.itemType = MyItem::kPill;
            d.itemId = 1000 + k;
            d.pinZhi = 1;
            d.nums = 3;
            r->bag.dyList.push_back(d);
            r->bag.wqList.push_back(MyWuQi::createWuQiRandom(2));
            r->wqList.push_back(MyWuQi::createWuQiRandom(3));
            FightSkill2 f;
            f.itemType = MyItem::kSkill;
            f.itemId = 2001 + k;
            f.pinZhi = 1;
            r->fightSkillList.push_back(f);
        }
        out.push_back(r);
    }
    return out;
}

void BM_CreateRolesOfASect(benchmark::State& state) {
    engine::Engine e;
    e.setRenderer(std::make_unique<engine::NullRenderer>());
    e.loadSceneNow("mainScene");
    e.step(kFrame);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto zm = RecordRef<ZongMen>::make();
        zm->zmType = ZongMen::kSect;
        // Appended rather than prefixed: GCC 12 warns falsely (-Wrestrict) on "m" + to_string(n).
        zm->zmId = std::string("m").append(std::to_string(++n));
        zm->zmName = "宗" + std::to_string(n);
        zm->isAi = true;
        zm->iconIndex = 1;
        ZongMenCtrl* c = ZongMenCtrl::initZongMenCtrl(zm);
        zm->roleList = members();
        state.ResumeTiming();
        c->createRoles(c);
        state.PauseTiming();
        if (static_cast<int>(c->roleCtrlList.size()) != kMembers)
            state.SkipWithError("not every member was built");
        engine::destroy(&c->object());
        if (engine::Object* inner = c->interiorRoot())
            engine::destroy(inner);
        for (const auto& m : c->roleCtrlList)
            if (MyRoleCtrl0* a = m.get())
                a->destroyPanels();
        e.step(kFrame);
        state.ResumeTiming();
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_CreateRolesOfASect)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
