#pragma once
// The live controller of one map site, the component on the site's map icon: its record, its
// member agents, its interior view and, for sects, the warehouse and pavilion windows; the
// class-wide controller lists by kind; the builders that turn a site record into its scene objects
// (ZongMenCtrlBuild.cpp) and the end of an empty site (ZongMenCtrlEnd.cpp).
//
// Scene objects of a site, <p> the kind's prefix and <id> its zmId: the anchor "<p>empty_<id>"
// under the map's figure layer (a FixedNodeCtrl in the map area: the door of the interior), the
// icon "<p><id>" under the map's icon layer (this component; children "zm_png", "zmname",
// "Image"), the interior (ZmNeiBuCtrl) under the hidden-interiors holder, and for sects "ck_<id>"
// and "cjg_<id>" under their windows' holders. None of them is a child of the icon.
//
// A builder checks every template and named child it needs before it makes anything: when one is
// missing it logs an error naming it and answers null, leaving nothing behind. The callers, not
// the builders, add a controller to its kind's list and show its icon.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "records/FightSkill2.h"
#include "records/MyItem.h"
#include "records/MyRoleRef.h"
#include "records/ZongMen.h"

class MyRoleCtrl0;
class ZmNeiBuCtrl;
class ZmCkCtrl;
class CangJingGeCtrl;
class AreaNodeCtrl;
class WarehousePanel;
class PavilionPanel;
namespace engine {
class Object;
}

class ZongMenCtrl : public engine::Component {
public:
    static constexpr const char* iconYztPath = "prefabs/zmicon_yzt";

    // Live controllers by kind, in build order: sects (an ended sect leaves), cities, monster
    // lairs, battlefield ruins, immortal caves, summon lairs, boss dens; emptied and rebuilt at
    // every start of the game scene.
    static std::vector<engine::Ref<ZongMenCtrl>> zmCtrlList;
    static std::vector<engine::Ref<ZongMenCtrl>> chengZhenList;
    static std::vector<engine::Ref<ZongMenCtrl>> guaiWuCtrlList;
    static std::vector<engine::Ref<ZongMenCtrl>> yiZhiList;
    static std::vector<engine::Ref<ZongMenCtrl>> dongFuList;
    static std::vector<engine::Ref<ZongMenCtrl>> zhaoHuanWuList;
    static std::vector<engine::Ref<ZongMenCtrl>> bossList;
    static engine::Ref<ZongMenCtrl> zmc_player;
    // The map icon template, loaded by initData.
    static engine::ObjectHandle iconYzt;

    engine::Ref<ZmNeiBuCtrl> zmnbc;
    RecordRef<ZongMen> myZm;
    // Member agents in join order; a captured member stays in it.
    std::vector<engine::Ref<MyRoleCtrl0>> roleCtrlList;
    // Sects only; set by the windows themselves (attachSite).
    engine::Ref<ZmCkCtrl> zmCkCtrl;
    engine::Ref<CangJingGeCtrl> cangJingGeCtrl;
    // Members of other sects on garrison duty here.
    std::vector<engine::Ref<MyRoleCtrl0>> zhuShouRoles;

    // Every listed controller goes (hidden, unlisted, detached, destroyed a second later), then the
    // seven lists start empty and the icon template is loaded.
    static void initData();
    // The list of a site kind 0 to 6; null for any other kind.
    static std::vector<engine::Ref<ZongMenCtrl>>* listOfKind(int zmType);
    // The icon prefix of a site kind ("zm_", "cz_", "cx_", "yz_", "df_", "zhw_", "boss_"); "" for
    // any other kind.
    static std::string kindPrefix(int zmType);

    // The site builders, one per kind; each answers the new controller with its icon inactive, or
    // null (see the header comment).
    static ZongMenCtrl* initZongMenCtrl(const RecordRef<ZongMen>& zm);
    static ZongMenCtrl* initChengZhenCtrl(const RecordRef<ZongMen>& zm);
    static ZongMenCtrl* initChaoXue(const RecordRef<ZongMen>& zm);
    static ZongMenCtrl* initYiZhi(const RecordRef<ZongMen>& zm);
    static ZongMenCtrl* initDongFu(const RecordRef<ZongMen>& zm);
    static ZongMenCtrl* createZhaoHuanWuChaoXue(const RecordRef<ZongMen>& zm);
    static ZongMenCtrl* createBossLingDi(const RecordRef<ZongMen>& zm);

    // The interior builders: the copy under the hidden-interiors holder, zmnbc with its site and
    // buttons. The sect's also gives the record a route node when it has none.
    bool createZmNeiBuCtrl();
    bool createChengZhenNeiBu();
    bool createChaoXueNeiBu();
    bool createYiZhiNeiBu();
    bool createDongFuNeiBu();
    bool createBossLingDiNeiBu();
    // The sect's warehouse and pavilion windows, inactive.
    bool createCangKu();
    bool createCangJingGe();
    // The player's sect starts with fresh message boxes; other sites keep theirs.
    void createMsgSystem();
    // The icon's "zmname" shows the site's name; nothing without the label.
    void setZmName();

    // Not called by the running game: a fresh computer sect as this controller's record, and the
    // route node of the record on the icon.
    RecordRef<ZongMen> createZmAi();
    void setZmNode();

    // Ends this site when it has no member agent left (by kind; cities, summon lairs and boss dens
    // never end). A sect first lets its prisoners of other sites go.
    void tryDestroy();
    void shiFangAllQiuFan();

    // The member with that userId: in the sect of id `zmid0`, or in the player's sect when the id
    // is empty; null when not found.
    static MyRoleCtrl0* findRoleCtrl(const std::string& zmid0, int roleid0);
    // The same among the cities; an empty id finds nothing.
    static MyRoleCtrl0* findRoleCtrlFromChengZhen(const std::string& zmid0, int roleid0);

    // The site record while it is in the world.
    ZongMen* zm() const { return live(myZm) ? myZm.get() : nullptr; }
    bool isPlayer() const { return zm() != nullptr && zm()->isPlayer; }
    // The first member whose person has that userId, or null.
    MyRoleCtrl0* findMember(int roleid0) const;
    // The interior's root object (the parent of "guangchang"), or null.
    engine::Object* interiorRoot() const;

    // ---- Members: built in ZongMenCtrlMembers.cpp ----
    // A member object under the interior for every living member of the record, in list order:
    // the figure "dizi_" + userId (tag "role") with its agent and panels, its body (the index drawn
    // once and stored in the record), the slots filled from the record, statistics rebuilt, listed,
    // given a profession and life-skill speeds, out of battle and idle. Lair and ruin members are
    // hidden. A dead member gets no figure; with the figure frame missing nobody gets one.
    void createRoles(ZongMenCtrl* zmc);
    // The figure of one new person (a city dweller, a summon): frame, agent and panels, name, body;
    // no parent, no site controller, no slot contents, in no list. Null (and an error) without the
    // figure frame.
    static MyRoleCtrl0* createMyRoleCtrl0(const RecordRef<MyRole>& mr);
    // Not called by the running game: an alchemy furnace widget, undraggable, on the first child of
    // the area that carries a FixedNodeCtrl.
    void setLianDanLu(AreaNodeCtrl* liandanfang0);
    // The body kinds of the two builders by site kind.
    static int bodyKindOfSite(int zmType);
    static int bodyKindOfNewMember(int zmType);

private:
    // The five fills, in the order createRoles runs them, each after the agent's initData. A
    // record that finds no slot stays in the record (the bag's overflow, written back by the
    // next save) and is logged.
    static void initBagItem(MyRoleCtrl0* mrc0);
    static void initLingWuGeZiSkill(MyRoleCtrl0* mrc0);
    static void initJiNengLan(MyRoleCtrl0* mrc0);
    static void initAllJiNengs(MyRoleCtrl0* mrc0);
    static void initZhuangBeiLan(MyRoleCtrl0* mrc0);
    // A computer member without a profession takes the first of the highest level it unlocked.
    void xiuFuZhiYe(MyRoleCtrl0* mrc00);
    // Each life skill grows at the starting speed of its like value.
    void tiaoZhengLiveSkill(MyRoleCtrl0* mrc00);
    // The figure frame with its agent for `r`, named and placed under `parent` (none: the root).
    static MyRoleCtrl0* makeFigure(const RecordRef<MyRole>& r, engine::Object* parent);
    // The body of kind `kind` under "shentiui"; an index no template has is logged and drawn anew.
    static void attachBody(MyRoleCtrl0& mrc, int kind);

public:
    // ---- end of the members' block ----

    // ---- Computer task choice: ZongMenCtrlTasks.cpp ----
    // Every step tests MapCtrl::isStart first and ends quietly where a list is empty, a relation
    // row or a battle side is missing. The part a site plays in its battles is the battles' own
    // (battles/SiteBattleChoice.h), reached through BattleLinks.

    // Earliest scaled time at which the site may next try a ransom; not saved.
    float shuRenTimerStart = 0.0f;

    // The last member (scanning from the back) that is alive, free, not fighting and without a
    // task (a type-0 task counts as none); null when there is none.
    MyRoleCtrl0* getDiZiRandom() const;
    // The last member that is free and not fighting, whatever its task; null when none.
    MyRoleCtrl0* getDiZiNotInFight() const;
    // A computer sect's step (every 5 game days): its battles first (support, help, truce,
    // surrender), in peace a ransom, a resource task or one envoy by the relation with a random
    // other sect.
    void anPaiRenWuRandom();
    // Ransom of the first captured member, at most one try every 20 to 40 game days; true when a
    // ransom task went out.
    bool anPaiShuRenRenWu();
    // A free member to a random resource point; true when a task was handed out.
    bool anPaiZiYuanRenWu();
    // A monster lair's daily step: its decision while the setting autoAttack is on.
    void anPaiRenWuRandom_cx();
    // About one day in ten: a raid on a random sect, or groups to its battles.
    void anPaiRenWuRandom_cx_1();
    // A battlefield ruin's step: every free member defends it in the battles against it.
    void anPaiRenWuRandom_yz();

private:
    // The envoy of the peace branch.
    void paiShiZhe();
    // The lair's group: k members, each shown and given the task against `tar`.
    void paiQunTi(int cap, int targetType, int taskType, engine::Object* tar);

public:
    // ---- end of the computer task choice ----

    // A site of an earlier world that a new one replaces (ZongMenCtrlDiscard.cpp): its members'
    // panels, its interior with the members in it, its windows and its icon go, and its record
    // and members read as gone.
    void discardSite();

    // ---- Site timers: ZongMenCtrlTimers.cpp ----
    // A site's repeating timers belong to its controller and end with it; an ended sect's stop at
    // its end. Every step tests MapCtrl::isStart first.

    // One repeating timer: its name (the step's name), the first delay drawn from `firstMin` to
    // `firstMax` (both inclusive) times `unit` seconds, then every `period` seconds.
    struct TimerRow {
        const char* name;
        int firstMin;
        int firstMax;
        float unit;
        float period;
        void (ZongMenCtrl::*step)();
    };
    // The timers startRun starts for a site of kind `zmType`, in start order; a sect that is the
    // player's (`isPlayer`) has no computer-only rows. Caves and summon lairs have none.
    static std::vector<TimerRow> timerRows(int zmType, bool isPlayer);
    // The city's one timer (faZhan).
    static TimerRow faZhanRow();
    // Starts the site's timers by kind; a second call on one controller adds none.
    void startRun();
    // Starts a city's timer; a second call adds none.
    void faZhan();
    // The world starts running: startRun on every sect, monster lair, ruin and boss den, faZhan on
    // every city (caves and summon lairs have no timers).
    static void startRunAll();
    // Cancels every timer startRun or faZhan started (a sect's end).
    void stopRun();
    bool timersStarted() const { return timersStarted_; }

    // The steps.
    void zengJiaRenKou();
    void autoTuPo();
    void chuanZhuangBei();
    void shouLuGongFa();
    void qingLiGongFa_All();
    void qingLiGongFa(int maxPinZhi0);
    void jieSuoZhiYe();
    void moveBoss();
    // Up to ten draws in zmCtrlList; the first sect drawn that is not this one, or null.
    ZongMenCtrl* getRandom() const;
    // A summon lair's summon: its first member when it has two or more (it leaves both lists),
    // else a new level-1 "召唤物" in no list; null for any other kind.
    MyRoleCtrl0* getZhaoHuanWu();
    // The sect's warehouse and pavilion windows, or null.
    WarehousePanel* warehousePanel() const;
    PavilionPanel* pavilionPanel() const;

private:
    bool timersStarted_ = false;

public:
    // ---- end of the site timers ----

    // ---- Membership: ZongMenCtrlMembership.cpp ----
    // The controller's roleCtrlList and the record's roleList move together: a person joins or
    // leaves both, never one.

    // Takes r0 in: out of its old site's lists (its work and task cleared, routed to this
    // site's interior), into this site's; the player's roster is rebuilt when this is the
    // player's sect.
    void shouRuDiZi(MyRoleCtrl0* r0);
    // Every member leaves: to the first city (sent to its interior, work and task kept), or, with
    // no city, hidden and in no list.
    void jieSanDiZi();
    // After a save was read into the record lists (controller lists empty): every record not
    // marked ended gets its controller and its kind's timers, ended ones leave their lists, a new
    // summon lair is made, and each captive of a sect is jailed by its captor again, or, its
    // captor gone, taken in by the first city (freed at home without one) and sent back.
    static void loadZongMenS();
    // The sweeps: tryDestroy on every controller of the kind's list, on a snapshot, skipping
    // entries gone meanwhile.
    static void delZongMenByRoleCount();
    static void delYeGuaiByRoleCount();
    static void delYiZhiByRoleCount();
    static void delDongFuByRoleCount();
    // r0 joins both lists of this site (its controller and record name this site).
    void addMember(MyRoleCtrl0* r0);
    // r0 leaves both lists of this site (entries gone meanwhile go too); its names stay.
    void removeMember(MyRoleCtrl0* r0);
    // Every living member of the record has exactly one controller in roleCtrlList, and every
    // controller's person is a living member of the record (checks for tests and the world run).
    bool memberListsAgree() const;
    // ---- end of the membership ----

    // ---- Wild sites' equipment: ZongMenCtrlItems.cpp ----
    // Once, when a monster lair, battlefield ruin, immortal cave or boss den is created, after its
    // members are built: the leader's profession and weapons, weapons, manuals, pills and spirit
    // stones by kind, the members' strength scaled by the game year (and for lairs and ruins by
    // the difficulty). Any other kind, or a site without members, gets nothing. Weapons go into
    // the first free weapon slots, manuals and pills into the bag; an item that finds no free
    // slot is dropped.
    void initItems();
    // A top-quality weapon whose affixes follow build number `liuPai`.
    static AnyItem getWuQi3(int liuPai);
    // A smithed weapon with quality bonus 2 and success bonus 10 (the smithing always succeeds).
    static AnyItem getWuQi2();
    // The manual of a combat skill, a fresh quality-rolled copy from the skill table (2019 gives a
    // 2001); none for an id it lacks.
    static std::optional<FightSkill2> getFightSkill(int itemId);
    // The leader's profession row of a draw r of 1 to 29: the profession id and the range of the
    // weapon build number; {0, 0, 0} outside the table.
    struct ZhiYeRow {
        int zhiYeId;
        int liuPaiMin;
        int liuPaiMax;
    };
    static ZhiYeRow zhiYeRowOf(int r);
    // The year factors: (years div 10) × 0.1 + 1, and + 0.8 for an immortal, in single precision.
    static float yearFactor(int years);
    static float caveYearFactor(int years);

private:
    struct Kind;
    static ZongMenCtrl* build(const RecordRef<ZongMen>& zm, const Kind& kind);
    bool createNeiBu(const engine::Object* yzt, const std::string& name);

    // The windows createCangKu and createCangJingGe made, so that a failed build takes them too.
    engine::ObjectHandle ckWindow_;
    engine::ObjectHandle cjgWindow_;
};
