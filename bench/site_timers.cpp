// A full world headless on the game scene: sixteen sects of 35 members, a city, a monster lair, a
// battlefield ruin, an immortal cave and a boss den, every member with its agent. Measured: the one
// frame in which every timer of every site fires at once (each sect's six steps, the city's, the
// lair's, the ruin's and the boss's), with work for each step laid out before it (members ready
// to break through and unlock a profession, manuals and weapons to file and sell, `stock` of each
// kind per sect); and, beside
// it, an ordinary frame of the same world. The goal is printed beside the figure.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Random.h"
#include "engine/render/NullRenderer.h"
#include "records/FightSkill2.h"
#include "records/MyUtils.h"
#include "records/MyWuQi.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"

namespace {

constexpr int kSects = 16;
constexpr int kMembers = 35;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalMs = 4.0;

struct World {
    engine::Engine e;
    std::vector<ZongMenCtrl*> sites;

    World() {
        // Every repetition starts from an empty world (the class-wide lists outlive an engine).
        WorldState::resetAll();
        WorldState::reset(WorldState::Category::Scene);
        // The same world and the same choices on every run, so that runs compare.
        MyUtils::setSource(std::make_shared<engine::GeneratorSource>(20261229));
        engine::Random::seed(20261229);
        e.setRenderer(std::make_unique<engine::NullRenderer>());
        e.loadSceneNow("mainScene");
        e.step(kFrame);
        MapCtrl::isStart = true;
        int n = 0;
        auto add = [&](int kind, int members) {
            auto zm = RecordRef<ZongMen>::make();
            zm->zmType = kind;
            zm->zmId = std::string("b").append(std::to_string(++n));
            zm->zmName = "宗" + std::to_string(n);
            zm->iconIndex = 1;
            zm->zmXy = {-1200.0 + 130.0 * n, 0.0};
            zm->roleList = zm->createRoles(members);
            ZongMen::zongMenList.push_back(zm);
            ZongMenCtrl* c = nullptr;
            switch (kind) {
                case ZongMen::kSect:
                    c = ZongMenCtrl::initZongMenCtrl(zm);
                    break;
                case ZongMen::kCity:
                    c = ZongMenCtrl::initChengZhenCtrl(zm);
                    break;
                case ZongMen::kMonsterLair:
                    c = ZongMenCtrl::initChaoXue(zm);
                    break;
                case ZongMen::kRuin:
                    c = ZongMenCtrl::initYiZhi(zm);
                    break;
                case ZongMen::kCave:
                    c = ZongMenCtrl::initDongFu(zm);
                    break;
                default:
                    c = ZongMenCtrl::createBossLingDi(zm);
                    break;
            }
            if (c == nullptr)
                return;
            ZongMenCtrl::listOfKind(kind)->emplace_back(c);
            sites.push_back(c);
        };
        for (int i = 0; i < kSects; ++i)
            add(ZongMen::kSect, kMembers);
        add(ZongMen::kCity, 10);
        add(ZongMen::kMonsterLair, 20);
        add(ZongMen::kRuin, 20);
        add(ZongMen::kCave, 10);
        add(ZongMen::kBossDen, 1);
        for (int i = 0; i < 30; ++i)
            e.step(kFrame);
    }

    int members() const {
        int n = 0;
        for (const ZongMenCtrl* c : sites)
            n += static_cast<int>(c->roleCtrlList.size());
        return n;
    }

    // Every member free again, some ready for a step, the stores stocked; then every timer row of
    // every site is due in the next frame.
    void prepare(int stock) {
        for (ZongMenCtrl* c : sites) {
            for (size_t i = 0; i < c->roleCtrlList.size(); ++i) {
                MyRoleCtrl0* m = c->roleCtrlList[i].get();
                MyRole* r = m ? m->person() : nullptr;
                if (r == nullptr)
                    continue;
                r->roleTask.reset();
                r->isInFight = false;
                if (i % 5 == 0) {
                    r->level = 5;
                    r->currentXiuWei = r->xiuWeiMax;
                }
                XianTianSkill t;
                t.sId = 3;
                t.maxJinDu = i % 7 == 0 ? 1 : 1000;
                r->zhiYe_target = RecordRef<XianTianSkill>(t);
            }
            ZongMen* zm = c->zm();
            if (zm != nullptr && zm->zmType == ZongMen::kSect) {
                for (int k = 0; k < stock; ++k) {
                    FightSkill2 f;
                    f.itemType = MyItem::kSkill;
                    f.itemId = 2001 + k;
                    f.pinZhi = 1 + k % 4;
                    f.itemPrice = 100;
                    zm->zongMenStore.slots.putFirstEmpty(AnyItem(f));
                    MyWuQi w;
                    w.itemType = MyItem::kWeapon;
                    w.pinZhi = 1 + k % 4;
                    w.itemPrice = 100;
                    zm->zongMenStore.slots.putFirstEmpty(AnyItem(w));
                    zm->cjg.slots.putFirstEmpty(AnyItem(f));
                }
            }
        }
        // The new widgets start in a frame of their own, so that the measured frame is the steps'.
        e.step(kFrame);
        for (ZongMenCtrl* c : sites) {
            const ZongMen* zm = c->zm();
            const bool city = zm && zm->zmType == ZongMen::kCity;
            const std::vector<ZongMenCtrl::TimerRow> rows =
                city ? std::vector<ZongMenCtrl::TimerRow>{ZongMenCtrl::faZhanRow()}
                     : ZongMenCtrl::timerRows(zm ? zm->zmType : -1, zm && zm->isPlayer);
            for (const ZongMenCtrl::TimerRow& row : rows) {
                const auto step = row.step;
                c->invoke(row.name, 0.0f, [c, step] { (c->*step)(); });
            }
        }
    }
};

void BM_FrameWithEverySiteStep(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        state.PauseTiming();
        w.prepare(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        w.e.step(kFrame);
    }
    state.counters["stock"] = static_cast<double>(state.range(0));
    state.counters["sites"] = static_cast<double>(w.sites.size());
    state.counters["members"] = w.members();
    state.counters["goal_ms"] = kGoalMs;
}
// A day's new manuals and weapons in each sect's warehouse and pavilion (one of each), and a heavy
// stock of four of each. A fixed count of frames: the world changes as they run, so that runs
// of different lengths would not compare.
BENCHMARK(BM_FrameWithEverySiteStep)->Arg(1)->Arg(4)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_OrdinaryFrameOfTheSameWorld(benchmark::State& state) {
    World w;
    for (auto _ : state)
        w.e.step(kFrame);
    state.counters["members"] = w.members();
}
BENCHMARK(BM_OrdinaryFrameOfTheSameWorld)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
