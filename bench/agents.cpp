// One headless frame of 480 person agents at fivefold game speed: 16 sects of 30 members on a small
// map, each sect with its square and eight rooms, every member choosing work by its weights,
// walking to its building or to a gathering point near the sect, resting and working there, and
// being cleared now and then as computer sects' members are. The second world stocks every sect's
// warehouse and pavilion and has its members do the producing works (alchemy, smithing, herbs,
// ore, research, cultivation) with their unloads, at working speeds that keep products coming.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "bench/RoutingWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "records/FightSkill2.h"
#include "records/ItemSlots.h"
#include "records/MyItem.h"
#include "records/MyRole.h"
#include "records/WorkPlan.h"
#include "records/XingGe.h"
#include "records/ZongMen.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace {

constexpr int kSects = 16;
constexpr int kMembers = 30;
constexpr float kFrame = 1.0f / 60.0f;

struct World {
    engine::Engine engine;
    engine::Object* roles = nullptr;
    std::vector<MyRoleCtrl0*> agents;
    std::vector<RecordRef<ZongMen>> sects;
    bool stocked = false;

    engine::Object* child(engine::Object* parent, const std::string& name, float x, float y) {
        return routing_bench::child(engine, parent, name, x, y);
    }
    engine::Object* area(const std::string& name, float x, float y, engine::Object* parentArea,
                         engine::Object* entrance) {
        return routing_bench::area(engine, name, x, y, parentArea, entrance, -100.0f);
    }

    explicit World(bool stocked0 = false) : stocked(stocked0) {
        roles = child(nullptr, "roles", 0, 0);
        roles->addComponent<AreaNodeCtrl>()->node = MyNode::rootNode;
        MapCtrl::roles = roles->handle();
        engine::Object* map = child(nullptr, "ditu", 0, 0);
        map->addComponent<engine::ui::RectTransform>()->setSize({3000, 1600});
        MapCtrl::ditu = map->handle();
        MapCtrl::isStart = true;
        MyRoleCtrl0::tempNodeYzt = engine::ObjectHandle(engine::loadTemplate("prefabs/tempnode_yzt"));
        const engine::Object* frame = engine::loadTemplate("prefabs/myrole_2");
        for (int s = 0; s < kSects; ++s)
            addSect(s, *frame);
    }

    void addSect(int s, const engine::Object& frame) {
        const float x = -1200.0f + 800.0f * static_cast<float>(s % 4);
        const float y = -600.0f + 400.0f * static_cast<float>(s / 4);
        auto zm = RecordRef<ZongMen>::make();
        zm->zmId = "zm" + std::to_string(s);
        zm->zmType = ZongMen::kSect;
        zm->isAi = true;
        ZongMen::zongMenList.push_back(zm);
        sects.push_back(zm);
        if (stocked)
            stock(*zm);
        auto* site = child(roles, zm->zmId, x, y)->addComponent<ZongMenCtrl>();
        site->myZm = zm;
        ZongMenCtrl::zmCtrlList.emplace_back(site);
        engine::Object* anchor = child(roles, "zm_empty_" + zm->zmId, x + 10, y);
        anchor->addComponent<FixedNodeCtrl>()->parent = roles->getComponent<AreaNodeCtrl>();
        engine::Object* square = area("guangchang_" + zm->zmId, 10000.0f * (s + 1), 0, roles, anchor);
        auto* nb = square->addComponent<ZmNeiBuCtrl>();
        nb->zmc = engine::Ref<ZongMenCtrl>(site);
        site->zmnbc = engine::Ref<ZmNeiBuCtrl>(nb);
        engine::Ref<engine::ui::CanvasGroup> ZmNeiBuCtrl::*const rooms[] = {
            &ZmNeiBuCtrl::zm_lingtang,   &ZmNeiBuCtrl::zm_jianyu,       &ZmNeiBuCtrl::zm_liandanfang,
            &ZmNeiBuCtrl::zm_lianqifang, &ZmNeiBuCtrl::zm_liangongfang, &ZmNeiBuCtrl::zm_cangjingge,
            &ZmNeiBuCtrl::zm_dazuoshi,   &ZmNeiBuCtrl::zm_cangku};
        float rx = -350;
        for (auto room : rooms) {
            engine::Object* door = child(square, "ru", rx, 200);
            engine::Object* o = area("room", 10000.0f * (s + 1) + rx, 3000, square, door);
            nb->*room = engine::Ref<engine::ui::CanvasGroup>(o->addComponent<engine::ui::CanvasGroup>());
            rx += 100;
        }
        for (int m = 0; m < kMembers; ++m) {
            auto role = RecordRef<MyRole>::make();
            role->userId = s * 100 + m + 1;
            role->userName = "弟子" + std::to_string(role->userId);
            role->zongMen = zm.shared();
            role->myWork = RecordRef<MyWork>::make();
            role->xg = RecordRef<XingGe>::make();
            role->worksYouXianJi = WorkPlan().initWorkPlan().wpList;
            role->ageUpTimer = 400;
            role->maxAge = 100000;
            role->xiuWeiMax = 1000000;
            if (stocked)
                producer(*role);
            zm->roleList.push_back(role);
            engine::Object* o = engine::instantiate(frame, square);
            auto* mrc = o->getComponent<MyRoleCtrl0>();
            if (mrc == nullptr)
                mrc = o->addComponent<MyRoleCtrl0>();
            mrc->role = role;
            mrc->zmCtrl = engine::Ref<ZongMenCtrl>(site);
            mrc->initRoute();
            site->roleCtrlList.emplace_back(mrc);
            agents.push_back(mrc);
        }
    }

    static AnyItem material(int sonType, int nums, int pinZhi) {
        MyItem m;
        m.newSerial();
        m.itemType = MyItem::kMaterial;
        m.sonType = sonType;
        m.itemId = sonType == MyItem::kHerb ? 1 : 201;
        m.pinZhi = pinZhi;
        m.nums = nums;
        return AnyItem(std::move(m));
    }
    // Herbs, ores and beast parts in most of the 20 slots, stones enough for free growth, a
    // pavilion of manuals.
    static void stock(ZongMen& zm) {
        zm.zongMenStore.lingShi = 20000;
        for (int i = 0; i < 16; ++i)
            zm.zongMenStore.slots.put(i, material(1 + i % 3, 50, 1 + i % 5));
        for (int id = 2001; id <= 2010; ++id)
            zm.cjg.slots.putFirstEmpty(AnyItem(*FightSkill2::getByItemId(id)));
    }
    static void producer(MyRole& r) {
        for (MyWork& w : r.worksYouXianJi) {
            const int t = w.workType;
            w.youXianJi = t == 1 || t == 2 || t == 3 || t == 4 || t == 6 || t == 7 ? 1 : 0;
        }
        r.lianDanSdPer = r.lianQiSdPer = r.caiYaoSdPer = r.caiKuangSdPer = r.yanJiuSdPer = 4;
        r.lianDanCglPer = r.lianQiCglPer = 2;
    }
};

int stored(const ItemSlots& s) {
    int n = 0;
    for (int i = 0; i < s.size(); ++i)
        n += s.contents(i) != nullptr ? 1 : 0;
    return n;
}

void runFrames(benchmark::State& state, bool stocked) {
    auto world = std::make_unique<World>(stocked);
    world->engine.clock().setTimeScale(5.0f);
    // A second in, everybody has picked work and most have reached it; from then on about one in
    // ten a game day is cleared, walks home and picks again.
    const int warmUp = static_cast<int>(state.range(0));
    for (int i = 0; i < warmUp; ++i)
        world->engine.step(kFrame);
    for (auto _ : state)
        world->engine.step(kFrame);
    int working = 0;
    int goods = 0;
    for (const MyRoleCtrl0* a : world->agents) {
        working += a->role->myWork && a->role->myWork->workType != 9 ? 1 : 0;
        goods += stored(a->role->bag.slots);
    }
    for (const RecordRef<ZongMen>& zm : world->sects)
        goods += stored(zm->zongMenStore.slots);
    state.counters["agents"] = static_cast<double>(world->agents.size());
    state.counters["not_idle"] = working;
    state.counters["stacks_held"] = goods;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world->agents.size()));
}

void BM_AgentsFrame(benchmark::State& state) {
    runFrames(state, false);
}
BENCHMARK(BM_AgentsFrame)
    ->Arg(60)
    ->Arg(600)
    ->ArgName("warmUpFrames")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Every sect stocked and producing; the counters tell how many goods were made by the end.
void BM_AgentsWorkFrame(benchmark::State& state) {
    runFrames(state, true);
}
BENCHMARK(BM_AgentsWorkFrame)
    ->Arg(600)
    ->Arg(6000)
    ->ArgName("warmUpFrames")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
