// The computer sites' task choice when all of them decide in one frame: sixteen sects of 35
// members (each sends an envoy by its relation with a random other sect, or works a resource
// point), a monster lair raiding and a battlefield ruin defending itself, headless on the game
// scene. Between rounds every task is taken back so that each round decides afresh.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/NullRenderer.h"
#include "records/MyUtils.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "saves/GameSetCtrl.h"
#include "world/MapCtrl.h"

namespace {

constexpr int kSects = 16;
constexpr int kMembers = 35;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalMs = 4.0;

// Returns the finished controller, or null when the builder gives none. The record joins the
// shared lists only after the builder has succeeded, so a failed site leaves no entry in them.
// Members come last: the record gets its role list, and createRoles(c) then runs on the built
// controller.
ZongMenCtrl* site(int kind, int n, int members) {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmType = kind;
    zm->zmId = std::string("s").append(std::to_string(n));
    zm->zmName = "宗" + std::to_string(n);
    zm->isAi = true;
    zm->iconIndex = 1;
    // Sites stand in a row 60 apart: n = 0 gives x = -500, and n = 17, the ruin, gives 520.
    zm->zmXy = {static_cast<double>(60 * n - 500), 0};
    // Any kind other than the first two goes to the ruin builder, so a further kind needs its own
    // branch here.
    ZongMenCtrl* c = kind == ZongMen::kSect          ? ZongMenCtrl::initZongMenCtrl(zm)
                     : kind == ZongMen::kMonsterLair ? ZongMenCtrl::initChaoXue(zm)
                                                     : ZongMenCtrl::initYiZhi(zm);
    if (c == nullptr)
        return nullptr;
    ZongMen::zongMenList.push_back(zm);
    ZongMenCtrl::listOfKind(kind)->emplace_back(c);
    zm->roleList = zm->createRoles(members);
    c->createRoles(c);
    return c;
}

void BM_EverySitesTaskChoiceAtOnce(benchmark::State& state) {
    engine::Engine e;
    e.setRenderer(std::make_unique<engine::NullRenderer>());
    e.loadSceneNow("mainScene");
    e.step(kFrame);
    // Seeded before any site is built, so that each repetition starts MyUtils' random source from
    // the same point.
    MyUtils::seed(7);
    std::vector<ZongMenCtrl*> sects;
    for (int i = 0; i < kSects; ++i)
        sects.push_back(site(ZongMen::kSect, i, kMembers));
    ZmGuanXi2::initZmGuanXi0();
    // The numbering goes on at 16 and 17, so the ids s16 and s17 stay distinct from the sects' s0
    // to s15.
    ZongMenCtrl* lair = site(ZongMen::kMonsterLair, kSects, 30);
    ZongMenCtrl* ruin = site(ZongMen::kRuin, kSects + 1, 30);
    for (ZongMenCtrl* c : sects)
        if (c == nullptr || c->roleCtrlList.size() != kMembers)
            state.SkipWithError("a sect was not built");
    if (lair == nullptr || ruin == nullptr) {
        state.SkipWithError("a wild site was not built");
        return;
    }
    for (int type : {ZiYuan::kYaoYuan, ZiYuan::kKuangMai, ZiYuan::kLingShiMai}) {
        auto* p = e.createObject("zy")->addComponent<ZiYuanCtrl>();
        auto zy = RecordRef<ZiYuan>::make();
        zy->type = type;
        p->zy = zy;
        p->addToList();
    }
    auto* zd = e.createObject("zd")->addComponent<AutoZhanDouCtrl>();
    zd->shiLi1 = engine::Ref<ZongMenCtrl>(sects[0]);
    zd->shiLi2 = engine::Ref<ZongMenCtrl>(ruin);
    zd->zhanDouInfo.type = 2;
    AutoZhanDouCtrl::zhanDouList.emplace_back(zd);
    MapCtrl::isStart = true;
    GameSetCtrl::autoAttack = true;
    // Resetting and counting treat all sites alike; the sects keep their own list because the
    // timed part calls a different chooser for each kind.
    std::vector<ZongMenCtrl*> all = sects;
    all.push_back(lair);
    all.push_back(ruin);
    int64_t handedOut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (ZongMenCtrl* c : all) {
            for (const auto& m : c->roleCtrlList)
                if (MyRoleCtrl0* a = m.get())
                    a->clearWorkAndTask(a);
            // Refilled every round, so that stones spent in one round cannot change the choices of
            // the next.
            c->zm()->zongMenStore.lingShi = 100000;
        }
        state.ResumeTiming();
        // Only the choosers are timed. The engine is not stepped inside the loop, so no frame work
        // enters the figure.
        for (ZongMenCtrl* c : sects)
            c->anPaiRenWuRandom();
        lair->anPaiRenWuRandom_cx();
        ruin->anPaiRenWuRandom_yz();
        state.PauseTiming();
        // Each agent adds at most one, so with full sites a round counts at most 16 * 35 + 30 + 30
        // = 620.
        for (ZongMenCtrl* c : all)
            for (const auto& m : c->roleCtrlList)
                if (MyRoleCtrl0* a = m.get())
                    handedOut += a->person() && a->person()->roleTask ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["sites"] = static_cast<double>(all.size());
    // The sum runs over all rounds, so it is divided by them: 15000 tasks in 50 rounds show as
    // 300.
    state.counters["tasks_per_round"] =
        benchmark::Counter(static_cast<double>(handedOut) / static_cast<double>(state.iterations()));
    state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_EverySitesTaskChoiceAtOnce)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
