/*
 * Prepares a figure's fighter for battle and keeps its name and bars in step with the person's
 * record. setToFight drives the rest: it takes the agent from the same figure, resets the battle
 * state, tunes the route follower, finds the child parts and then calls the setters. Those read
 * the person through mrc0 and the side from shiLi, so both have to be set before them.
 * clearSwordsAndAura is the counterpart for leaving.
 */
#include "battles/RoleFightCtrl.h"

#include "agents/MyRoleCtrl0.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/Text.h"
#include "records/MyRole.h"
#include "records/WorldState.h"
#include "world/RouteCtrl.h"

ZM_REGISTER_COMPONENT(RoleFightCtrl);

engine::ObjectHandle RoleFightCtrl::xueTextGo;
ZM_WORLD_STATE(RoleFightCtrl::xueTextGo, Scene, WorldState::kNotSaved);

namespace {

// A missing child gives an empty handle, so a figure lacking a part can still be set up.
engine::ObjectHandle part(engine::Object& figure, const char* path) {
    engine::Object* o = figure.find(path);
    return o ? o->handle() : engine::ObjectHandle();
}

// Fills the bar "<holder>/bar" to `fill` and shows the holder; `sprite` replaces the bar's
// sprite when given.
void showBar(engine::Object& figure, const char* holder, float fill, const engine::Sprite* sprite = nullptr) {
    engine::Object* h = figure.find(holder);
    if (h == nullptr)
        return;
    engine::Object* bar = h->find("bar");
    if (auto* image = bar ? bar->getComponent<engine::ui::Image>() : nullptr) {
        // Without a sprite the image keeps the one it has, as the lingli and nuqi bars do.
        if (sprite != nullptr)
            image->setSprite(*sprite);
        image->setFillAmount(fill);
    }
    h->setActive(true);
}

// A share in single precision; none of a maximum of 0 or less.
float share(int value, int max) {
    // Both casts matter: 30 of 120 gives 0.25, where integer division would give 0. The result is
    // not clamped, so 150 of 100 gives 1.5.
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
}

}  // namespace

void RoleFightCtrl::setToFight() {
    // 1. The resets of an entry.
    mrc0 = engine::Ref<MyRoleCtrl0>(object().getComponent<MyRoleCtrl0>());
    // The sword list and the aura handle are not among these resets; clearSwordsAndAura empties
    // them.
    isStop = false;
    isReady = false;
    isCheTui = false;
    readyTime = 0.5;
    fengYinTimer = 3;
    quanTuiTimer = 3;
    zhaoHuanWus = {};
    fightSkill_list = {};
    zhenFaList = {};
    danYaoBuffList = {};
    yiChangList = {};
    isInitBeiDong = false;
    waitTime = 3;
    closestEnemy = nullptr;

    // Agent or person may be absent; the steps that need them are then skipped, while the resets
    // and the search for parts still happen.
    MyRoleCtrl0* agent = mrc0.get();
    const MyRole* r = agent ? agent->person() : nullptr;
    // 2. The route follower at arena speed.
    if (RouteCtrl* route = agent ? agent->routeCtrl.get() : nullptr) {
        // Drops the target the follower had before the battle, so the fighter does not keep
        // walking towards it in the arena.
        route->setTarget(nullptr);
        route->minDistanceToTarget = kArrival;
        // A person's moveSpeed of 3 becomes a route speed of 150, with speedXiShu at 50.
        if (r != nullptr)
            route->moveSpeed = static_cast<float>(r->moveSpeed) * static_cast<float>(speedXiShu);
    }

    // 3. The parts.
    engine::Object& figure = object();
    rolex = part(figure, "shentiui/ui/role");
    uiCell = part(figure, "shentiui");
    dh1_position = part(figure, "dh1_position");
    if (engine::Object* at = dh1_position.get())
        at->setActive(true);
    buffs = part(figure, "buffs");
    engine::Object* aura = figure.find("nuqiwaiyi");
    nuQi_dh = engine::Ref<engine::ui::SpriteAnimator>(aura ? aura->getComponent<engine::ui::SpriteAnimator>()
                                                           : nullptr);

    // 4. Name and bars.
    setName();
    // Takes the sprite from shiLi, which addRole has set by now.
    setXueBar();
    setLanBar();
    setNuQiBar();

    // 6. The body stands idle.
    engine::ui::SpriteAnimator* body = agent ? agent->dh_role.get() : nullptr;
    // A body without an "idle" state keeps whatever it is playing.
    if (body != nullptr && body->hasState("idle"))
        body->play("idle");
}

void RoleFightCtrl::setName() {
    const MyRoleCtrl0* agent = mrc0.get();
    const MyRole* r = agent ? agent->person() : nullptr;
    engine::Object* label = object().find("name");
    if (auto* text = label ? label->getComponent<engine::ui::Text>() : nullptr;
        text != nullptr && r != nullptr)
        text->setText(r->userName);
}

engine::Sprite RoleFightCtrl::xueBarSprite(int shili0) {
    return engine::Sprites::find(shili0 == 1 ? kXueLvPath : kXueHongPath);
}

void RoleFightCtrl::setXueBar() {
    const MyRoleCtrl0* agent = mrc0.get();
    const MyRole* r = agent ? agent->person() : nullptr;
    if (r == nullptr)
        return;
    const engine::Sprite sprite = xueBarSprite(shiLi);
    showBar(object(), "xue", share(r->currentHealth, r->maxHealth), &sprite);
}

void RoleFightCtrl::setLanBar() {
    const MyRoleCtrl0* agent = mrc0.get();
    if (const MyRole* r = agent ? agent->person() : nullptr)
        showBar(object(), "lingli", share(r->currentLan, r->maxLan));
}

void RoleFightCtrl::setNuQiBar() {
    const MyRoleCtrl0* agent = mrc0.get();
    // Rage has a fixed maximum, unlike health and spirit power: a nuQiZhi of 40 fills the bar to
    // 0.4.
    if (const MyRole* r = agent ? agent->person() : nullptr)
        showBar(object(), "nuqi", share(r->nuQiZhi, 100));
}

void RoleFightCtrl::clearSwordsAndAura() {
    for (auto it = feiJianList.rbegin(); it != feiJianList.rend(); ++it) {
        // A sword may already be gone while its handle is still listed, hence the check.
        if (engine::Object* sword = it->get())
            engine::destroy(sword);
    }
    feiJianList.clear();
    if (engine::Object* aura = siWangLingYuCtrl.get())
        engine::destroy(aura);
    // With the list and this handle emptied, a second call finds nothing to destroy.
    siWangLingYuCtrl = {};
}
