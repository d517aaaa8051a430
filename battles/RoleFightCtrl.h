#pragma once
// The fighter beside each person's agent, on the same figure. Switched off outside battle: joining
// a side (AutoZhanDouCtrl::addRole) sets its side, switches it on and sets it up to fight; leaving
// battle (MyRoleCtrl0::setToNormal) clears its swords and aura and switches it off again. The
// fighter loop itself, the weapon visual and summons come with the fighters.
//
// Children of the figure it uses: "name" (text), "xue/bar", "lingli/bar", "nuqi/bar" (filled
// images under their shown holders), "buffs", "shentiui" with "shentiui/ui/role" (the body) and
// "shentiui/wuqi", "nuqiwaiyi" (the rage aura), "dh1_position" (where floating numbers appear).
//
// A copy of a fighter (the figure frame copied) is a fresh fighter with the defaults below.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/YiChangStatus.h"

class MyRoleCtrl0;
class WuQiCtrl;
class ZhenFaCtrl;
namespace engine::ui {
class SpriteAnimator;
}

class RoleFightCtrl : public engine::Component {
public:
    // From a person's move speed to its route speed in the arena.
    static constexpr double speedXiShu = 50;
    // Within this distance a fighter has reached its route target in the arena (30 on the map).
    static constexpr float kArrival = 10;
    // The health bar's sprites by side (side 1 green, side 2 red), the item widgets' "img/xue1"
    // and "img/xue0".
    static constexpr const char* kXueLvPath = "img/xue1";
    static constexpr const char* kXueHongPath = "img/xue0";
    // The floating-number template; loaded with the floating numbers.
    static engine::ObjectHandle xueTextGo;

    engine::Ref<MyRoleCtrl0> mrc0;
    engine::ObjectHandle buffs;
    engine::Ref<WuQiCtrl> wqCtrl;
    engine::ObjectHandle uiCell;
    engine::ObjectHandle rolex;
    engine::Ref<engine::ui::SpriteAnimator> nuQi_dh;
    bool isReady = false;
    double readyTime = 0.5;
    bool isCheTui = false;
    double huiFuXueLanTime = 0;
    bool isStop = false;
    double stopEndTime = 0;
    std::vector<YiChangStatus> yiChangList;
    engine::Ref<RoleFightCtrl> master_ZhaoHuanWu;
    bool isZhaoHuanWu = false;
    int zhaoHuanWuType = 0;
    std::vector<engine::Ref<RoleFightCtrl>> zhaoHuanWus;
    std::vector<FightSkill2> fightSkill_list;
    std::vector<engine::Ref<ZhenFaCtrl>> zhenFaList;
    double zhenFaCheckTime = -1;
    // 1 or 2; set by addRole before setToFight.
    int shiLi = 0;
    engine::Ref<RoleFightCtrl> closestEnemy;
    double xunDiCd = 0.5;
    double waitTime = 3;
    double lastGongJiTime = 0;
    engine::ObjectHandle dh1_position;
    float lastRunTime = 0;
    float chiYaoCd = 1;
    std::vector<DanYao> danYaoBuffList;
    float checkDyBuffCd = 1;
    float fengYinTimer = 3;
    float quanTuiTimer = 3;
    // The fighter's flying swords, oldest first; none until the first swords are made.
    std::vector<engine::ObjectHandle> feiJianList;
    // Its death aura, if any.
    engine::ObjectHandle siWangLingYuCtrl;
    bool isInitBeiDong = false;
    engine::Vec3 half{0.5f, 0.5f, 1.0f};

    // Entry into battle: the resets, the route follower at arena speed, the parts found, name and
    // bars written, the body idle. The weapon visual and a summon's placement come with them.
    void setToFight();
    // The person's name into "name".
    void setName();
    // The side's bar sprite on "xue/bar", filled to health over maximum; "xue" shown.
    void setXueBar();
    // "lingli/bar" filled to spirit power over maximum; "lingli" shown.
    void setLanBar();
    // "nuqi/bar" filled to rage over 100; "nuqi" shown.
    void setNuQiBar();
    // The health bar's sprite of side `shili0` (1 green, any other value red).
    static engine::Sprite xueBarSprite(int shili0);

    // The swords go, last first, and the aura with them.
    void clearSwordsAndAura();
    // Retreat (battles/RoleFightCtrlOrders.cpp): the route target becomes the own side's spawn
    // area of the arena, "chushidian1" for side 1, else "chushidian2", and the fighter retreats.
    void order_cheTui();

    template <class Self, class V>
    static void fields(Self&, V&) {}
};
