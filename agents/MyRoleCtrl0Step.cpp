// The agent's class-wide set-up, its route follower and its throttled per-frame step: ageing,
// passive cultivation, the profession target, the prisoner states, regeneration, the stop state,
// and then the task, the sect work or the route.
#include <exception>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/SpriteAnimator.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/TipNotice.h"
#include "records/WorldState.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"
#include "world/SceneHandles.h"

// One set of handles shared by all agents of the class, empty until initStaticData() fills them.
// They mix two kinds: objects already in the scene, found by path, and prefab templates meant to
// be instantiated. Registered below with Scene and kNotSaved, so a change to this list needs the
// matching registration line.
engine::ObjectHandle MyRoleCtrl0::bags;
engine::ObjectHandle MyRoleCtrl0::bagYzt;
engine::ObjectHandle MyRoleCtrl0::suoDing;
engine::ObjectHandle MyRoleCtrl0::zbgzs_all;
engine::ObjectHandle MyRoleCtrl0::zbgzsyzt;
engine::ObjectHandle MyRoleCtrl0::jiNengs_all;
engine::ObjectHandle MyRoleCtrl0::jiNengsYzt;
engine::ObjectHandle MyRoleCtrl0::tempNodeYzt;
ZM_WORLD_STATE(MyRoleCtrl0::bags, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::bagYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::suoDing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::zbgzs_all, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::zbgzsyzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::jiNengs_all, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::jiNengsYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::tempNodeYzt, Scene, WorldState::kNotSaved);

namespace {

constexpr const char* kPanels = "the person panels";

}  // namespace

// Has to run before agents use the shared handles and icons: createTempNodeInArea(), for one, logs
// an error and returns null while tempNodeYzt is unset, and gathering work then gets no point to
// walk to.
void MyRoleCtrl0::initStaticData() {
    struct Icon {
        engine::Sprite* field;
        const char* path;
    };
    // The load order is the one the icons were always loaded in.
    const Icon icons[] = {
        {&fangSongIcon, "img/ui/sucai/fangsong"}, {&zanTingIcon, "img/ui/sucai/dengdai"},
        {&lianDanIcon, "img/ui/sucai/liandan"},   {&lianQiIcon, "img/ui/sucai/lianqi"},
        {&caiYaoIcon, "img/ui/sucai/caiyao"},     {&caiKuangIcon, "img/ui/sucai/caikuang"},
        {&xiuLianIcon, "img/ui/sucai/xiulian"},   {&yanJiuIcon, "img/ui/sucai/yanjiu"},
        {&lingWuIcon, "img/ui/sucai/lingwu"},     {&jingShangIcon, "img/ui/sucai/jiaoyi"},
        {&zhanDouIcon, "img/ui/sucai/zhandou"},   {&zhuaBuIcon, "img/ui/sucai/zhuabu"},
        {&zhaoMuIcon, "img/ui/sucai/zhaomu"},     {&songLiIcon, "img/ui/sucai/liwu"},
        {&liJianIcon, "img/ui/sucai/lijian"},     {&xieHuoIcon, "img/ui/sucai/xiehuo"},
        {&naHuoIcon, "img/ui/sucai/nahuo"},
    };
    // Each row holds the address of the field it fills, so a new icon takes one more row and no
    // further code here.
    for (const Icon& icon : icons)
        *icon.field = engine::Sprites::find(icon.path);
    zbgzs_all = scene_handles::find("roledetailcanvas/detailmb/basic/zb/zbgzs_all", "agents", kPanels);
    zbgzsyzt = scene_handles::loadTemplate("prefabs/zbgzsyzt");
    jiNengs_all = scene_handles::find("roledetailcanvas/detailmb/basic/jn/jngzs_all", "agents", kPanels);
    jiNengsYzt = scene_handles::loadTemplate("prefabs/jngzsyzt");
    bags = scene_handles::find("bagscanvas/bags", "agents", kPanels);
    bagYzt = scene_handles::loadTemplate("prefabs/bagyzt");
    suoDing = scene_handles::loadTemplate("prefabs/suodingytz");
    tempNodeYzt = scene_handles::loadTemplate("prefabs/tempnode_yzt");
}

// Without a RouteCtrl on the object routeCtrl stays null, and travelling() then answers true on
// every step: such an agent counts as still on its way and starts neither task nor work.
void MyRoleCtrl0::initRoute() {
    routeCtrl = engine::Ref<RouteCtrl>(object().getComponent<RouteCtrl>());
    RouteCtrl* route = routeCtrl.get();
    const MyRole* r = person();
    if (route == nullptr || r == nullptr)
        return;
    route->moveSpeed = static_cast<float>(r->moveSpeed) * static_cast<float>(moveSpeedXiShu);
    route->minDistanceToTarget = kArrival;
}

// The speed is rebuilt from the person's own value instead of multiplying the route's current one,
// so repeated scale events don't pile up: a scale of 2 followed by 0.5 gives half the base speed,
// not the base speed itself.
void MyRoleCtrl0::MapCtrl_OnMapScale() {
    RouteCtrl* route = routeCtrl.get();
    const MyRole* r = person();
    if (route != nullptr && r != nullptr)
        route->moveSpeed =
            static_cast<float>(r->moveSpeed) * static_cast<float>(moveSpeedXiShu) * MapCtrl::suofang;
}

// The listener captures this, so it must not outlive the agent; the id kept in scaleListener_ is
// what onDisable() needs to take it off again.
void MyRoleCtrl0::onEnable() {
    scaleListener_ = MapCtrl::OnMapScale.add([this] { MapCtrl_OnMapScale(); });
}

void MyRoleCtrl0::onDisable() {
    MapCtrl::OnMapScale.remove(scaleListener_);
    scaleListener_ = 0;
}

// Nothing ages, heals or walks before the map has started, nor once the agent is marked gone_.
void MyRoleCtrl0::update() {
    if (gone_ || !MapCtrl::isStart)
        return;
    MyRole* r = person();
    if (r == nullptr)
        return;
    agentStep(*r, MyTime::scaledNow(), engine::Time::deltaTime());
}

// Ageing, passive cultivation and the profession target come first and so apply to captives and
// fighters too. The states after them exclude one another, each ending the step with a return; a
// person who is neither captive nor fighting reaches freeStep().
void MyRoleCtrl0::agentStep(MyRole& r, double t, float dt) {
    try {
        // Throttle: with dt = 0.02 a step needs more than 0.06 since the last one. Timers further
        // down are therefore charged 3 * dt to stand for the skipped frames, and changing the
        // factor here means changing it there as well. Written as a negated comparison, it also
        // skips the step if a time is NaN.
        if (!(t - lastRunTime > 3.0 * dt))
            return;
        lastRunTime = t;
        xiuLian1 -= 3 * dt;
        // The passive share, due once per oneDay whatever the person is doing; toWork22() runs a
        // second timer, xiuLian2, for those at cultivation work.
        if (xiuLian1 < 0) {
            xiuLian1 = MyTime::oneDay;
            xiulian2(1);
        }
        shouMingCheck();
        // A death ends the step: the figure is on its way out and its person out of every list.
        if (gone_)
            return;
        setZhiYe();
        // A held captive gets no further than this branch, so it neither regenerates nor works.
        // Whenever the timer runs out there is one chance in 20 of escape, and the timer is reset
        // before the roll, so a failed try waits a full period again.
        if (r.fuLuState == 1) {
            taoPaoTimer -= dt;
            if (taoPaoTimer > 0)
                return;
            taoPaoTimer = MyTime::oneDay;
            if (MyUtils::getRandom(1, 20) == 1)
                TaoTuo();
            return;
        }
        // A captive still being led away. Once its route ends it becomes a held one (state 1), and
        // the target is cleared so that the route doesn't set off again.
        if (r.fuLuState == 2) {
            set_dh_role();
            if (travelling())
                return;
            r.fuLuState = 1;
            if (RouteCtrl* route = routeCtrl.get())
                route->setTarget(nullptr);
            playAnimation("idle");
            if (isPlayers())
                RosterNotice::showJianYu(*this);
            return;
        }
        // Regeneration sits in freeStep(), so a fighter gains none here; the step just adds to
        // live skill 8.
        if (r.isInFight) {
            r.incLiveSkill0(8, 1);
            return;
        }
        freeStep(r, t);
    } catch (const std::exception& e) {
        // One person's failure must not stop the frame for the others. Dropping work and task
        // keeps the next step from running straight into the same failing one.
        ZM_LOG_ERROR("agents", "the step of " + r.userName + " failed: " + e.what());
        clearWorkAndTask(this);
    }
}

// The order sets the priority: death, regeneration, the stop state, a task, and sect work last. A
// person with a live task never reaches the work part.
void MyRoleCtrl0::freeStep(MyRole& r, double t) {
    if (r.isDead) {
        die();
        return;
    }
    // Placed ahead of the site and stop checks, so people without a site and stopped people
    // recover as well.
    huiXueLan();
    if (zmCtrl.get() == nullptr)
        return;
    if (r.isStop) {
        playAnimation("idle");
        // Released only long after the stored end: the flows that stop a person end it themselves.
        if (t >= r.stopEndTime + 10000) {
            // With stopEndTime at 500 this is reached from 10500 on. There is no return here: the
            // released person goes on with its task or work in the same step.
            r.isStop = false;
        } else {
            showWorkUi(false);
            if (isPlayers())
                refreshRoster();
            return;
        }
    }
    set_dh_role();
    const int kind = siteKind();
    if (!hasTask() && (kind == ZongMen::kMonsterLair || kind == ZongMen::kRuin))
        object().setActive(false);
    // hasTask() is asked again after this block, so a person whose target has vanished can fall
    // through to the work part instead of acting on a dead target.
    if (hasTask() && liveTaskTarget() == nullptr) {
        clearWorkAndTask(this);
        routeHome();
    }
    if (hasTask()) {
        setTaskTarget();
        if (!travelling())
            toDoTask();
        return;
    }
    // These kinds of site have no sect work. The result of travelling() is dropped on purpose: the
    // call is made for what autoRouting() does to the route.
    if (kind >= ZongMen::kCity) {
        travelling();
        return;
    }
    r.roleTask.reset();
    if (!r.myWork)
        return;
    // Type 9 asks for a new work, drawn here at once so that the person needn't finish a walk
    // first. A draw that yields nothing leaves type 9 in place, and the next step tries again.
    if (r.myWork->workType == 9) {
        getWork();
        if (isPlayers())
            refreshRoster();
        showWorkUi(false);
    }
    if (!travelling())
        toWork22();
}

// beiShu scales the gain for cultivation work (type 6) alone; other people get the plain speed.
// With xiuLianSd at 40, a person at that work asks for 40 from the daily call and 20 from the call
// with 0.5 in toWork22().
void MyRoleCtrl0::xiulian2(float beiShu) {
    MyRole* r = person();
    if (r == nullptr || siteKind() != ZongMen::kSect)
        return;
    if (r->myWork && r->myWork->workType == 6) {
        r->incLiveSkill0(6, 10);
        r->changeXiuWei(numbers::roundFloat(static_cast<float>(r->xiuLianSd) * beiShu));
        // The icon appears only when the figure's parent node is the sitting room itself, not
        // while it is still walking there. A full bar ends the work instead.
        if (r->currentXiuWei < r->xiuWeiMax) {
            const ZmNeiBuCtrl* nb = zmCtrl ? zmCtrl->zmnbc.get() : nullptr;
            const engine::ui::CanvasGroup* room = nb ? nb->zm_dazuoshi.get() : nullptr;
            const auto* node = object().getComponent<AliveNodeCtrl>();
            if (room != nullptr && node != nullptr && node->getParentNode() != nullptr &&
                node->getParentNode() == room->object().getComponent<AreaNodeCtrl>())
                showWorkIcon(6);
        } else {
            clearWorkAndTask(this);
        }
    } else {
        r->changeXiuWei(numbers::roundToInt(r->xiuLianSd));
        r->incLiveSkill0(6, 10);
    }
    // Comes after both branches, so a gain that fills the bar can raise the level in the same
    // call.
    tuPo();
    if (!isPlayers() && MyUtils::getRandom(1, 10) == 5)
        clearWorkAndTask(this);
}

// Monster lairs, ruins and caves are exempt: their people neither grow older nor die of age.
void MyRoleCtrl0::shouMingCheck() {
    MyRole* r = person();
    const int kind = siteKind();
    if (r == nullptr || kind == ZongMen::kMonsterLair || kind == ZongMen::kRuin || kind == ZongMen::kCave)
        return;
    r->ageUpTimer -= 3 * engine::Time::deltaTime();
    if (r->ageUpTimer <= 0) {
        r->age = numbers::satAdd(r->age, 1);
        // Adding the year instead of assigning it keeps the overshoot: a timer at -0.02 makes the
        // next year 0.02 shorter, so rounding to steps doesn't slow ageing. Death needs age above
        // maxAge, so with a maximum of 80 it comes at 81.
        r->ageUpTimer += MyTime::oneDay * MyTime::oneYear;
    }
    if (r->age > r->maxAge)
        die();
}

void MyRoleCtrl0::setZhiYe() {
    MyRole* r = person();
    const int kind = siteKind();
    if (r == nullptr || (kind >= ZongMen::kMonsterLair && kind <= ZongMen::kSummonLair) || !r->zhiYe)
        return;
    // A missing target and one with sId of 0 or less both count as unset; an existing target is
    // kept. If no next level is offered, the following step asks again.
    if (r->zhiYe->level <= 4 && (!r->zhiYe_target || r->zhiYe_target->sId <= 0)) {
        if (auto next = XianTianSkill::getRandomNextLevelZhiYe(*r->zhiYe))
            r->zhiYe_target = RecordRef<XianTianSkill>(std::move(*next));
    }
}

// Without a captor nothing changes and the person stays a captive. The state is set back to 0
// before routeHome(), so the walk home is made as a free person.
void MyRoleCtrl0::TaoTuo() {
    MyRole* r = person();
    ZongMenCtrl* captor = getZmOfFuLu();
    if (r == nullptr || captor == nullptr)
        return;
    LveDuo(captor, MyUtils::getRandom(1, 10));
    r->fuLuState = 0;
    routeHome();
    if (captor->isPlayer())
        TipNotice::show("囚犯逃脱", r->userName + "从牢房中逃走了");
}

// Regeneration is the person's own rate plus 1% of the maximum, per second, times 3 for the
// throttle. With maxHealth 1000, huiXue 5 and dt 0.02 a step gives 0.02 * (5 + 10) * 3 = 0.9.
void MyRoleCtrl0::huiXueLan() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    const double dt = engine::Time::deltaTime();
    if (r->currentHealth < r->maxHealth)
        r->changeHealth(dt * (r->huiXue + r->maxHealth * static_cast<double>(0.01f)) * 3);
    if (r->currentLan < r->maxLan)
        r->changeLan(dt * (r->huiLing + r->maxLan * static_cast<double>(0.01f)) * 3);
}

bool MyRoleCtrl0::travelling() {
    RouteCtrl* route = routeCtrl.get();
    return route == nullptr || route->autoRouting();
}

// The site the agent is attached to wins over the one in the person's record; -1 means neither is
// known.
int MyRoleCtrl0::siteKind() const {
    if (const ZongMenCtrl* site = zmCtrl.get(); site != nullptr && site->zm() != nullptr)
        return site->zm()->zmType;
    const MyRole* r = person();
    const auto zm = r ? r->getZongMen() : nullptr;
    return zm ? zm->zmType : -1;
}

// A task record may exist and still be empty, so testing the pointer alone is not enough.
bool MyRoleCtrl0::hasTask() const {
    const MyRole* r = person();
    return r != nullptr && r->roleTask && !r->roleTask->isNone();
}

// A hidden figure or one lacking the state keeps its current animation, so callers may ask for any
// state without checking.
void MyRoleCtrl0::playAnimation(const char* state) {
    engine::ui::SpriteAnimator* animator = dh_role.get();
    if (animator != nullptr && animator->object().activeInHierarchy() && animator->hasState(state))
        animator->play(state);
}

void MyRoleCtrl0::refreshRoster() {
    RosterNotice::changeIcon(*this);
}
