#pragma once
// Battles made through createWar0 on the real scene between sites built from records, on the
// map's figure layer: what the tests of a battle's end stand on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "battles/RoleFightCtrl.h"
#include "engine/core/Object.h"
#include "support/SiteScene.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace battle_end_test {

class BattleEndWorld : public site_test::SiteScene {
protected:
    // A site of `kind` with `members` members, built, listed with its kind and shown.
    ZongMenCtrl* site(int kind, int members, bool player = false) {
        const std::string id = std::to_string(++sites_);
        auto rec = record(kind, id, members, "宗" + id, -400.0 + 150 * sites_, 100);
        rec->isPlayer = player;
        ZongMenCtrl* s = build(rec);
        EXPECT_NE(s, nullptr);
        if (auto* list = ZongMenCtrl::listOfKind(kind))
            list->emplace_back(s);
        if (player)
            ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(s);
        s->object().setActive(true);
        return s;
    }
    static AreaNodeCtrl* mapArea() { return MapCtrl::roles.get()->getComponent<AreaNodeCtrl>(); }
    AutoZhanDouCtrl* war(ZongMenCtrl* z1, ZongMenCtrl* z2, int type = 2) {
        AutoZhanDouCtrl* b = AutoZhanDouCtrl::createWar0(z1, z2, type, mapArea(), {40, -60, 0});
        EXPECT_NE(b, nullptr);
        return b;
    }
    // Every member of `s` joins side `side`; answers them in join order.
    static std::vector<MyRoleCtrl0*> join(AutoZhanDouCtrl* b, ZongMenCtrl* s, int side) {
        std::vector<MyRoleCtrl0*> out;
        for (const auto& m : std::vector<engine::Ref<MyRoleCtrl0>>(s->roleCtrlList)) {
            EXPECT_TRUE(b->addRole(m.get(), side));
            out.push_back(m.get());
        }
        return out;
    }
    static bool inFight(const MyRoleCtrl0* p) {
        const auto* f = p->object().getComponent<RoleFightCtrl>();
        return p->role->isInFight || p->autoZdCtrl.get() != nullptr || (f != nullptr && f->enabled());
    }
    static engine::Object* routeTarget(const MyRoleCtrl0* p) { return p->routeCtrl->targetObject.get(); }
    // Out of battle, on the map at `parent` / `at`, scale 1 and (unless `home` is false: a retreat
    // routes home only a person that had work) on the way home.
    static void expectReleased(const MyRoleCtrl0* p, const engine::Object* parent, engine::Vec3 at,
                               bool home = true) {
        EXPECT_FALSE(inFight(p)) << p->object().path();
        EXPECT_EQ(p->object().parent(), parent) << p->object().path();
        EXPECT_FLOAT_EQ(p->object().localPosition().x, at.x);
        EXPECT_FLOAT_EQ(p->object().localPosition().y, at.y);
        EXPECT_FLOAT_EQ(p->object().localScale().x, 1.0f);
        if (home) {
            EXPECT_EQ(routeTarget(p), &p->zmCtrl->zmnbc->object()) << p->object().path();
        }
    }
    static bool listed(const AutoZhanDouCtrl* b) {
        for (const auto& ref : AutoZhanDouCtrl::zhanDouList)
            if (ref.get() == b)
                return true;
        return false;
    }
    static bool pileListed(const ZiYuanCtrl* p) {
        for (const auto& ref : ZiYuanCtrl::zycList)
            if (ref.get() == p)
                return true;
        return false;
    }
    static bool winShown(const engine::ObjectHandle& sidePanel) {
        const engine::Object* panel = sidePanel.get();
        const engine::Object* win = panel ? panel->find("win") : nullptr;
        return win != nullptr && win->activeSelf();
    }

private:
    int sites_ = 0;
};

}  // namespace battle_end_test
