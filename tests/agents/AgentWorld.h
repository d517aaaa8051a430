#pragma once
// The game scene with a small map for the agent tests: the map area "roles" with the map picture,
// and sites of any kind, each with its icon on the map, its anchor (the door of its interior), its
// interior square with the eight building rooms, and members made from the figure frame template.
// The world runs (MapCtrl::isStart); frames are stepped with a fixed frame time.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/RoleFightCtrl.h"
#include "engine/EngineTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAnimator.h"
#include "records/MyRole.h"
#include "records/WorkPlan.h"
#include "records/XingGe.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"
#include "support/StrictLog.h"
#include "support/TitleScreen.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace agent_test {

class AgentWorld : public engine_test::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    struct Site {
        ZongMenCtrl* ctrl = nullptr;
        ZmNeiBuCtrl* nb = nullptr;
        ZongMen& zm() const { return *ctrl->myZm; }
        engine::Object* room(engine::Ref<engine::ui::CanvasGroup> ZmNeiBuCtrl::*r) const {
            return &(nb->*r)->object();
        }
    };

    AgentWorld() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        testing_support::leaveTitleScreen();
        testing_support::stopWorldTimers();
        // A few frames first, so that a new agent's first step is due at once.
        for (int i = 0; i < 4; ++i)
            engine.step(kFrame);
        roles = MapCtrl::roles.get();
        MapCtrl::isStart = true;
        engine::Time::setTimeScale(1);
    }
    ~AgentWorld() override { engine::Time::setTimeScale(1); }

    // A site of `kind` built by its builder at `at` on the map, listed, without members.
    Site addSite(int kind, bool player, engine::Vec2 at = {0, 0}) {
        const int n = ++sites_;
        auto zm = RecordRef<ZongMen>::make();
        zm->zmId = std::to_string(n);
        zm->zmName = "宗" + std::to_string(n);
        zm->zmType = kind;
        zm->zmXy = {at.x, at.y};
        zm->iconIndex = 1;
        zm->isPlayer = player;
        zm->isAi = !player;
        ZongMen::zongMenList.push_back(zm);
        Site s;
        switch (kind) {
            case ZongMen::kSect:
                s.ctrl = ZongMenCtrl::initZongMenCtrl(zm);
                break;
            case ZongMen::kCity:
                s.ctrl = ZongMenCtrl::initChengZhenCtrl(zm);
                break;
            case ZongMen::kMonsterLair:
                s.ctrl = ZongMenCtrl::initChaoXue(zm);
                break;
            case ZongMen::kRuin:
                s.ctrl = ZongMenCtrl::initYiZhi(zm);
                break;
            case ZongMen::kCave:
                s.ctrl = ZongMenCtrl::initDongFu(zm);
                break;
            case ZongMen::kSummonLair:
                s.ctrl = ZongMenCtrl::createZhaoHuanWuChaoXue(zm);
                break;
            default:
                s.ctrl = ZongMenCtrl::createBossLingDi(zm);
                break;
        }
        EXPECT_NE(s.ctrl, nullptr);
        ZongMenCtrl::listOfKind(kind)->emplace_back(s.ctrl);
        if (player)
            ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(s.ctrl);
        s.nb = s.ctrl->zmnbc.get();
        return s;
    }

    // A member of `site` standing on its square: the figure frame with its agent, record set,
    // route follower set up, listed in the site.
    MyRoleCtrl0* addPerson(const Site& site, const std::string& name = "张三") {
        auto role = RecordRef<MyRole>::make();
        role->userId = ++persons_;
        role->userName = name;
        role->zongMen = site.ctrl->myZm.shared();
        role->myWork = RecordRef<MyWork>::make();
        role->xg = RecordRef<XingGe>::make();
        role->worksYouXianJi = WorkPlan().initWorkPlan().wpList;
        for (MyWork& w : role->worksYouXianJi)
            w.youXianJi = 0;
        role->ageUpTimer = 400;
        role->maxAge = 1000;
        role->currentHealth = role->maxHealth;
        role->currentLan = role->maxLan;
        site.zm().roleList.push_back(role);
        // The member builders' figure: frame, agent with its panels, body.
        MyRoleCtrl0* mrc = ZongMenCtrl::createMyRoleCtrl0(role);
        EXPECT_NE(mrc, nullptr);
        engine::Object* figure = &mrc->object();
        figure->setParent(&site.nb->object(), false);
        mrc->zmCtrl = engine::Ref<ZongMenCtrl>(site.ctrl);
        dressFigure(*mrc);
        site.ctrl->roleCtrlList.emplace_back(mrc);
        return mrc;
    }

    // Runs frames until the agent's step has run `n` more times; false when 40 frames pass without one.
    bool runSteps(MyRoleCtrl0* mrc, int n = 1) {
        for (int i = 0; i < n; ++i) {
            const double before = mrc->lastRunTime;
            int frames = 0;
            while (mrc->lastRunTime == before) {
                engine.step(kFrame);
                if (++frames > 40)
                    return false;
            }
        }
        return true;
    }

    engine::Object* child(engine::Object* parent, const std::string& name, engine::Vec2 at) {
        engine::Object* o = engine.createObject(name, parent);
        o->setLocalPosition({at.x, at.y, 0});
        return o;
    }
    engine::Object* area(const std::string& name, engine::Vec2 at, engine::Object* parentArea,
                         engine::Object* entrance) {
        engine::Object* o = engine.createObject(name);
        o->setLocalPosition({at.x, at.y, 0});
        auto* node = o->addComponent<AreaNodeCtrl>();
        node->parent = parentArea->getComponent<AreaNodeCtrl>();
        node->entrance = entrance->handle();
        node->exist = child(o, "men", {0, -100})->handle();
        return o;
    }
    static engine::Object* routeTarget(const MyRoleCtrl0* mrc) { return mrc->routeCtrl->targetObject.get(); }
    // Every line logged, at any level, while `fn` runs.
    template <class Fn>
    static std::vector<std::string> logged(Fn&& fn) {
        std::vector<std::string> lines;
        const int tap = testing_support::StrictLog::addTap(
            [&lines](engine::log::Level, std::string_view, std::string_view m) { lines.emplace_back(m); });
        fn();
        testing_support::StrictLog::removeTap(tap);
        return lines;
    }
    // A point of `type` holding `count` of `max`, built, listed and shown on the map at `at`.
    static ZiYuanCtrl* addPoint(int type, double count, double max, engine::Vec2 at) {
        auto zy = RecordRef<ZiYuan>::make();
        zy->type = type;
        zy->ziYuanCount = count;
        zy->ziYuanMax = max;
        ZiYuanCtrl* c = ZiYuanCtrl::createZiYuan(zy);
        EXPECT_NE(c, nullptr);
        ZiYuan::addToList(zy);
        c->addToList();
        c->icon->setLocalPosition({at.x, at.y, 0});
        c->icon->setActive(true);
        return c;
    }
    // Makes `o` a war-spoils pile whose map icon is `o` itself: a target of kind 4 that a task's
    // route goes to directly.
    static engine::Object* makePile(engine::Object* o) {
        auto* zy = o->addComponent<ZiYuanCtrl>();
        zy->zy = RecordRef<ZiYuan>::make();
        zy->zy->type = 1;
        zy->icon = o->handle();
        return o;
    }

    testing_support::IsolatedWorld world;
    engine::Object* roles = nullptr;

private:
    // A body without animation states (the shipped bodies have none yet) gets the two the step
    // plays, so that the tests can read which one it chose.
    void dressFigure(MyRoleCtrl0& mrc) {
        engine::Object* body = mrc.object().find("shentiui");
        mrc.shenTiUiCell = body->handle();
        auto* anim = mrc.dh_role.get();
        if (anim == nullptr) {
            anim = body->getComponent<engine::ui::SpriteAnimator>();
            if (anim == nullptr)
                anim = body->addComponent<engine::ui::SpriteAnimator>();
            mrc.dh_role = engine::Ref<engine::ui::SpriteAnimator>(anim);
        }
        if (!anim->hasState("idle"))
            anim->addState("idle", {});
        if (!anim->hasState("walk"))
            anim->addState("walk", {});
    }

    int sites_ = 0;
    int persons_ = 0;
};

}  // namespace agent_test
