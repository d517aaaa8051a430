// The real game over game years, headless: a new world of fifteen rival sects made through the
// new-game wizard, the player's sect founded on a free cell, the clock at fivefold speed through
// its own button, stepped at a fixed 1/60 s. Each frame's thread CPU time is the world part of a
// frame (the null renderer draws nothing). Reported: mean, p99 and worst of all frames; the frames
// in which the day changes and those in which the sites' daily calls fire (every computer sect's
// cleanup among them), separately; persons, items and resident memory once a game year (printed).
// The full-world variant first brings every sect to full population. The paused map is the same
// world with the clock stopped, headless and (under Xvfb) in a real window over 30 s. Goals are
// printed beside the figures.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "NewGameWizard.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiSystem.h"
#include "newgame/NewWorld.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"
#include "world/TimeCtrl.h"

namespace {

constexpr int kRivals = 15;
constexpr int kFramesPerYear = MyTime::oneYear * MyTime::oneDay * 60 / 5;
constexpr int kFullSect = 40;  // members a sect holds at full population

double threadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int filledSlots(const ItemSlots& s) {
    int n = 0;
    for (int i = 0; i < s.size(); ++i)
        n += s.isEmpty(i) ? 0 : 1;
    return n;
}

struct Census {
    int persons = 0;
    int items = 0;
};

Census census() {
    Census c;
    for (auto* list :
         {&ZongMen::zongMenList, &ZongMen::chengZhenList, &ZongMen::guaiWuList, &ZongMen::yiZhiList,
          &ZongMen::dongFuList, &ZongMen::zhaoHuanWuList, &ZongMen::BossList}) {
        for (const RecordRef<ZongMen>& zm : *list) {
            if (!zm)
                continue;
            c.items += filledSlots(zm->zongMenStore.slots);
            for (const RecordRef<MyRole>& r : zm->roleList) {
                if (!r || r->isDead)
                    continue;
                ++c.persons;
                c.items += filledSlots(r->bag.slots);
            }
        }
    }
    return c;
}

// Members a sect gains the way a city's newcomer joins: a drawn person of level 1 in its interior.
void fillSect(ZongMenCtrl& site, int members) {
    while (static_cast<int>(site.roleCtrlList.size()) < members) {
        RecordRef<MyRole> r(MyRole::createOneRole());
        r->zongMen = site.myZm.shared();
        r->level = 1;
        r->resetShuXingByLevel000();
        MyRoleCtrl0* m = ZongMenCtrl::createMyRoleCtrl0(r);
        if (m == nullptr)
            return;
        site.addMember(m);
        if (ZmNeiBuCtrl* inner = site.zmnbc.get()) {
            m->object().setParent(&inner->object(), false);
            m->object().setLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
}

struct Stats {
    std::vector<double> all, dayChange, daily;
    void add(double ms, bool dayChanged, bool dailyCalls) {
        all.push_back(ms);
        if (dayChanged)
            dayChange.push_back(ms);
        if (dailyCalls)
            daily.push_back(ms);
    }
};

double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x;
    return v.empty() ? 0.0 : s / static_cast<double>(v.size());
}

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0.0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

double worst(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// The world made and founded, at fivefold speed; null when the founding failed. `founded` is the
// scaled time of the founding, when the sites' timers start.
std::unique_ptr<engine::Engine> newWorld(bool fullPopulation, double* founded = nullptr) {
    engine::log::setMinLevel(engine::log::Level::Error);
    auto e = std::make_unique<engine::Engine>();
    e->setRenderer(std::make_unique<engine::NullRenderer>());
    StartCtrl* wizard = wizard_bench::openWorldPanel(*e, kRivals);
    wizard->create();
    wizard_bench::aimAtFreeCell();
    NewWorld::finish(*MapCtrl::current());
    if (!MapCtrl::isStart)
        return nullptr;
    if (founded)
        *founded = e->clock().timeAsDouble();
    if (fullPopulation) {
        for (const engine::Ref<ZongMenCtrl>& c : ZongMenCtrl::zmCtrlList) {
            if (ZongMenCtrl* site = c.get())
                fillSect(*site, kFullSect);
        }
    }
    TimeCtrl::tc->speed3();
    e->step(wizard_bench::kFrame);
    return e;
}

void runYears(benchmark::State& state, int years, bool fullPopulation) {
    for (auto _ : state) {
        // The sites' daily calls (the cleanup among them) fire a whole number of days after the
        // founding's scaled time.
        double founded = 0;
        std::unique_ptr<engine::Engine> e = newWorld(fullPopulation, &founded);
        if (!e) {
            state.SkipWithError("the player's sect was not founded");
            return;
        }
        const double day = MyTime::oneDay;
        Stats stats;
        std::printf("year  persons  items  resident_MB\n");
        const Census start = census();
        std::printf("%4d  %7d  %5d  %11.1f\n", 0, start.persons, start.items, residentMb());
        for (int year = 1; year <= years; ++year) {
            for (int f = 0; f < kFramesPerYear; ++f) {
                const int days = MyTime::getTime().days;
                const double before = e->clock().timeAsDouble();
                const double t0 = threadMs();
                e->step(wizard_bench::kFrame);
                const double ms = threadMs() - t0;
                const double after = e->clock().timeAsDouble();
                const bool daily =
                    static_cast<long>((after - founded) / day) != static_cast<long>((before - founded) / day);
                stats.add(ms, MyTime::getTime().days != days, daily);
            }
            const Census c = census();
            std::printf("%4d  %7d  %5d  %11.1f\n", year, c.persons, c.items, residentMb());
        }
        std::fflush(stdout);
        state.SetIterationTime(mean(stats.all) / 1000.0);
        state.counters["mean_ms"] = mean(stats.all);
        state.counters["p99_ms"] = percentile(stats.all, 0.99);
        state.counters["max_ms"] = worst(stats.all);
        state.counters["day_mean_ms"] = mean(stats.dayChange);
        state.counters["day_max_ms"] = worst(stats.dayChange);
        state.counters["daily_mean_ms"] = mean(stats.daily);
        state.counters["daily_max_ms"] = worst(stats.daily);
        state.counters["frames"] = static_cast<double>(stats.all.size());
        state.counters["persons"] = census().persons;
        state.counters["resident_MB"] = residentMb();
        const double scale = fullPopulation ? 1.5 : 1.0;
        state.counters["goal_mean_ms"] = 0.5 * scale;
        state.counters["goal_p99_ms"] = 1.5 * scale;
        state.counters["goal_max_ms"] = 4.0 * scale;
        state.counters["goal_day_ms"] = 2.0 * scale;
        e.reset();
        engine::log::setMinLevel(engine::log::Level::Info);
    }
}

void BM_RealGameOneYear(benchmark::State& state) {
    runYears(state, 1, false);
}
BENCHMARK(BM_RealGameOneYear)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Resident memory after five game years is the figure to watch here (goal 60 MB).
void BM_RealGameFiveYears(benchmark::State& state) {
    runYears(state, 5, false);
    state.counters["goal_resident_MB"] = 60;
}
BENCHMARK(BM_RealGameFiveYears)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_RealGameFullPopulationOneYear(benchmark::State& state) {
    runYears(state, 1, true);
}
BENCHMARK(BM_RealGameFullPopulationOneYear)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The founded world with the clock paused from the clock panel: what a frame costs while the
// player looks at the map.
void BM_RealGamePausedMap(benchmark::State& state) {
    std::unique_ptr<engine::Engine> e = newWorld(false);
    if (!e) {
        state.SkipWithError("the player's sect was not founded");
        return;
    }
    for (int i = 0; i < 600; ++i)
        e->step(wizard_bench::kFrame);  // ten seconds of play first
    TimeCtrl::tc->zanTing();
    for (int i = 0; i < 60; ++i)
        e->step(wizard_bench::kFrame);
    std::vector<double> frames;
    for (auto _ : state) {
        const double t0 = threadMs();
        e->step(wizard_bench::kFrame);
        const double ms = threadMs() - t0;
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["mean_ms"] = mean(frames);
    state.counters["max_ms"] = worst(frames);
    state.counters["goal_ms"] = 0.05;
    e.reset();
    engine::log::setMinLevel(engine::log::Level::Info);
}
BENCHMARK(BM_RealGamePausedMap)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The same paused map in a real window (run under Xvfb), the frame loop of the game itself at its
// target frame rate for 30 s of real time: the process's CPU time over that span, as a share of
// one core.
void BM_RealGamePausedMapWindowCpu(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    engine::log::setMinLevel(engine::log::Level::Error);
    auto window = engine::Window::open({"宗门", 1280, 720, false});
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        auto e = std::make_unique<engine::Engine>();
        e->setRenderer(engine::SdlRenderer::create(*window));
        window->attach(engine::ui::UiSystem::ensure());
        StartCtrl* wizard = wizard_bench::openWorldPanel(*e, kRivals);
        wizard->create();
        wizard_bench::aimAtFreeCell();
        NewWorld::finish(*MapCtrl::current());
        if (!MapCtrl::isStart) {
            state.SkipWithError("the player's sect was not founded");
            return;
        }
        TimeCtrl::tc->zanTing();
        using Clock = std::chrono::steady_clock;
        const int fps = std::max(1, engine::Application::targetFrameRate());
        const auto budget = std::chrono::duration<double>(1.0 / fps);
        for (int i = 0; i < fps; ++i)
            e->step(1.0f / static_cast<float>(fps));  // the first second: everything drawn once
        const double cpu0 = processCpuSeconds();
        const auto t0 = Clock::now();
        int64_t frames = 0;
        while (Clock::now() - t0 < std::chrono::seconds(30)) {
            const auto start = Clock::now();
            e->step(1.0f / static_cast<float>(fps));
            ++frames;
            const auto spent = Clock::now() - start;
            if (spent < budget)
                std::this_thread::sleep_for(budget - spent);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        const double cpu = processCpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        state.counters["cpu_percent_of_a_core"] = 100.0 * cpu / wall;
        state.counters["frames"] = static_cast<double>(frames);
        e->setRenderer(std::make_unique<engine::NullRenderer>());
        e.reset();
    }
    engine::log::setMinLevel(engine::log::Level::Info);
}
BENCHMARK(BM_RealGamePausedMapWindowCpu)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
