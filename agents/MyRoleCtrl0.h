#pragma once
// The live agent of one person: its record, its site controller, its step and the person's three
// slot panels (bag, equipment, skills with the comprehension slot).
//
// The panels are views of the person's containers (records/ItemSlots.h): the bag `role->bag.slots`,
// the weapon slots `role->zbSlots`, the active skill slots `role->jnSlots`, the skill list
// `role->allJnSlots` and the comprehension slot `role->lingWuSlot`. Where the rules speak of "the
// widget in the slot", read the slot's record; the panel's grid makes and moves the widgets to
// match (ui/items/SlotGridView.h). A slot beyond the person's allowance is locked in its container
// and carries the overlay "suoding" in its panel.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "records/FightSkill2.h"
#include "records/MuBiaoDian.h"
#include "records/MyItem.h"
#include "records/MyRole.h"
#include "records/MyRoleRef.h"

class ZongMenCtrl;
class RouteCtrl;
class AutoZhanDouCtrl;
namespace engine::ui {
class Image;
class SpriteAnimator;
}  // namespace engine::ui

class MyRoleCtrl0 : public engine::Component {
public:
    static constexpr const char* kLingShiText = "header/lingshi/lingshicount";

    RecordRef<MyRole> role;
    engine::Ref<ZongMenCtrl> zmCtrl;
    // The bag panel, its slot grid "gzs", and the equipment slot grid.
    engine::ObjectHandle myBag;
    engine::ObjectHandle bagGzs;
    engine::ObjectHandle zbgzs;

    // The person while it is in the world.
    MyRole* person() const { return live(role) ? role.get() : nullptr; }
    // A disciple of the player's sect: its site controller exists and its record is the player's.
    bool isPlayers() const;

    // Makes `panel` this person's bag panel: its MyBagCtrl names this agent, its grid "gzs" shows
    // the bag, and its spirit-stone text the bag's stones.
    void showBag(engine::Object* panel);
    // Makes `grid` (slots tagged "zhuangbeigz") show the person's equipment slots.
    void showEquipment(engine::Object* grid);

    // Writes the bag's spirit stones into the bag panel's header.
    void refreshBagLingShi();

    // ---- Members: the panels of initData, the bag and slot panels, the rebuild of statistics ----
    // (MyRoleCtrl0Setup.cpp, MyRoleCtrl0Bag.cpp, MyRoleCtrl0Stats.cpp)

    // The skill panel "jns_" + userId (the equipment panel is `zbgzs`'s parent "zbs_" + userId).
    engine::ObjectHandle jiNengs;

    // After `role` (and `zmCtrl`) are set: the route follower, then the bag panel "bag_" + userId
    // under `bags`, the equipment panel under `zbgzs_all` and the skill panel under `jiNengs_all`,
    // each hidden, each showing its containers; slots within the person's allowances are free,
    // the others locked. A missing template or holder is an error naming it; that panel is not
    // made. The sort button "header/zhengli" tidies the bag.
    void initData();
    // The three panels go (a dead person's, with its figure); the containers stay in the record.
    void destroyPanels();

    // A new item in the first empty bag slot: false (nothing changes, the item is handed back in
    // `item`) when the bag is full. A computer sect's person gets it unlocked and cannot drag it;
    // a locked item of a player's disciple stays locked.
    bool putItemToBag(AnyItem& item);
    bool putItemToBag(AnyItem&& item);
    // An item widget of another container: its item moves into the first empty bag slot (false
    // when full or when the widget shows no container's item), draggable while the person trades
    // or belongs to the player's sect.
    bool putItemToBag(engine::Object* widget);
    // Merges equal pill and material stacks of the same lock state (a sum past the int range
    // saturates, the rest staying in the later stack), then fills the first holes from the back.
    bool autoZhengLiBag();
    // The sort button.
    void zhengLiBag();
    // The drag switches of the panel regions (skill and manual widgets also get their tags).
    void setBagItemDragTo(bool on);
    void setZhuangBeiDragTo(bool on);
    void setJiNengDragTo(bool on);
    void setAllJiNengDragTo(bool on);
    void setLingWuJiNengDragTo(bool on);
    // Lock overlays of the active skill slots (limit `maxFightSkillCount`) and the weapon slots
    // (limit `wuqiMaxCount`): slots below the limit are freed, the others locked; items stay put.
    void resetJiNengLan();
    void resetWuQiLan();
    // The skill of a widget goes into the first active slot with nothing in it; nothing when all
    // are taken.
    void zhuangBeiJiNeng(engine::Object* widget);
    // The older merge pass over the sect warehouse, run only while the store's sort flag is on.
    bool autoZhengLiCk000();

    // The slot view on a panel's grid object (the interface layer's grid), or null.
    static SlotViewBinder* slotViewOf(const engine::Object* grid);

    // The rebuild: the weapon and active skill lists become the records of the unlocked slots that
    // hold an item (shared, not copied), every statistic is recomputed, the name colour refreshed,
    // the route speed reset outside battle, the boss den's boosts added, the open detail panel
    // redrawn.
    void resetShuXing();
    // The boss den's boosts on top of a person's statistics: health +5000000 (from the current
    // health), damage +3000, spirit and health regeneration, attack speed, lifespan.
    static void addBossBoosts(MyRole& r);

    // ---- The agent: its step, death and clearing, work choice and icons ----
    // (MyRoleCtrl0Step.cpp, MyRoleCtrl0Death.cpp, MyRoleCtrl0Work.cpp, MyRoleCtrl0Icons.cpp)
    //
    // The step runs from update() while the game runs: throttled to one run whenever more than
    // three frame times of scaled clock have passed, each run advancing the timers by three frame
    // times. It ends at once when the person dies in it. A failure inside it is logged and clears
    // the person.

    // The body's animation player ("walk", "idle") and the body display "shentiui", set by the
    // member builders.
    engine::Ref<engine::ui::SpriteAnimator> dh_role;
    engine::ObjectHandle shenTiUiCell;
    // The battle the person fights in; held weakly, so an ended battle reads as none.
    engine::Ref<AutoZhanDouCtrl> autoZdCtrl;
    engine::Ref<RouteCtrl> routeCtrl;
    bool isShow = false;
    // The sect the person garrisons.
    engine::Ref<ZongMenCtrl> zhuShouZm;
    double lastRunTime = 0;
    float taoPaoTimer = 10;
    // The comprehension slot "jnmb/lingwuing/gz" of the skill panel, the view of `role->lingWuSlot`.
    engine::ObjectHandle jnLingWuIngGz;
    float xiuLian1 = 10;
    float xiuLian2 = 10;
    float xiuLian3 = 10;
    float tipTimer_ckIsFull = 0;

    static constexpr double moveSpeedXiShu = 50;
    static constexpr float kArrival = 30;
    // Roots and templates of the persons' panels, found and loaded by initStaticData.
    static engine::ObjectHandle bags;
    static engine::ObjectHandle bagYzt;
    static engine::ObjectHandle suoDing;
    static engine::ObjectHandle zbgzs_all;
    static engine::ObjectHandle zbgzsyzt;
    static engine::ObjectHandle jiNengs_all;
    static engine::ObjectHandle jiNengsYzt;
    static engine::ObjectHandle tempNodeYzt;
    // Work and task icons; the roster shows them too. A path without a sprite leaves its field null.
    static engine::Sprite fangSongIcon;
    static engine::Sprite zanTingIcon;
    static engine::Sprite lianDanIcon;
    static engine::Sprite lianQiIcon;
    static engine::Sprite caiYaoIcon;
    static engine::Sprite caiKuangIcon;
    static engine::Sprite jingShangIcon;
    static engine::Sprite xiuLianIcon;
    static engine::Sprite yanJiuIcon;
    static engine::Sprite zhanDouIcon;
    static engine::Sprite lingWuIcon;
    static engine::Sprite zhuaBuIcon;
    static engine::Sprite zhaoMuIcon;
    static engine::Sprite songLiIcon;
    static engine::Sprite liJianIcon;
    static engine::Sprite xieHuoIcon;
    static engine::Sprite naHuoIcon;
    // Name colours by realm.
    static constexpr engine::Color color_pz1 = engine::Color::rgba8(200, 200, 200, 255);
    static constexpr engine::Color color_pz2 = engine::Color::rgba8(0, 200, 0, 255);
    static constexpr engine::Color color_pz3 = engine::Color::rgba8(50, 50, 255, 255);
    static constexpr engine::Color color_pz4 = engine::Color::rgba8(200, 0, 200, 255);
    static constexpr engine::Color color_pz5 = engine::Color::rgba8(200, 50, 0, 255);

    // Once per scene load, before any agent is built: the icons, the panels' roots and templates,
    // the temporary node template. A root or template that is missing is an error naming it.
    static void initStaticData();
    // The first step of initData: the route follower on the figure, at map speed without the map
    // scale, arriving within 30.
    void initRoute();
    // The follower's speed at the current map scale.
    void MapCtrl_OnMapScale();

    // One day of cultivation; the step calls it with 1, the cultivation work with 0.5.
    void xiulian2(float beiShu);
    void shouMingCheck();
    void setZhiYe();
    void TaoTuo();
    void huiXueLan();

    // Ends `r0`'s task, battle, trade, stop and garrison duty and, unless idle, its work, sending it
    // home idle. Called on an agent for itself, or by an attacker or captor for another person.
    void clearWorkAndTask(MyRoleCtrl0* r0);
    // Out of battle: the fighter's swords and aura go, bars and marks hide, map speed again.
    void setToNormal();
    // The person dies: marked dead in its record (which stays in the site's list), out of its
    // site's members and of any garrison, its panels and figure destroyed.
    void die();
    // The sect that holds this prisoner, or null.
    ZongMenCtrl* getZmOfFuLu() const;
    // Stands inside another site's interior (up to five areas up); `ta` plays no part.
    bool checkIsInZmOfTargetRole(MyRoleCtrl0* ta) const;
    // The route target becomes the site's interior.
    void routeHome();
    bool isDeadAndGone() const { return gone_; }

    // Work choice by the weights of the person's priorities; true when a work was picked.
    bool getWork();
    void anPaiBanYunTask();
    void setWorkTo(int workType0);
    void toWork22();
    MuBiaoDian getRandomMuBiaoDianOfZongMen() const;
    MuBiaoDian getRandomMuBiaoDianOfZongMen2() const;
    engine::Object* createTempNodeInArea(engine::Object* area, const MuBiaoDian& mb) const;
    void moveToMbd(engine::Object* mb0);
    // Rest: mood up to the comfort threshold, then work again.
    void toSanXin();
    // The automatic level rise after a day of cultivation.
    void tuPo();

    // Routes to the task's target; on arrival runs the task (the handlers come with the tasks).
    void setTaskTarget();
    void toDoTask();
    // `lveDuoCiShu` draws of the site's warehouse slots into this person's bag, then spirit stones.
    void LveDuo(ZongMenCtrl* currentZm, int lveDuoCiShu);

    void showWorkIcon(int workType);
    void showTaskIcon(int taskType);
    void showWorkUi(bool bb);
    void showShenTiUi(bool bb);
    engine::Color getColorByLevel() const;
    void resetNameColor();
    void set_dh_role();
    // The icon of a work or task type, null for a type without one.
    static engine::Sprite workIcon(int workType);
    static engine::Sprite taskIcon(int taskType);

    // ---- Comprehension of skill manuals: MyRoleCtrl0Skills.cpp ----
    // One agent step of comprehension work (type 10) at the training room: the manual in the
    // comprehension slot gains its `speed` of experience; once full it is learned: a copy goes
    // into the first free skill-list slot (and on into the first free active slot), the manual
    // back into the first free pavilion slot, and the work ends. A full skill list ends the work
    // with the manual left learned in the slot, which blocks later comprehension until the slot is
    // emptied. Cities, caves and the wild kinds take their own forms below.
    void lingWu2();
    // The fetch step (54) at the pavilion building: the work amount first, then a manual the
    // person lacks from the sect's pavilion, then on to the training room.
    void toTiaoXuanGongFa();
    // The first bag manual of a skill the person lacks (same itemId and quality in an unlocked
    // active slot or in the skill list) moves into the comprehension slot, its experience at 0 and
    // unlearned; answers that manual, or null (nothing moves while the comprehension slot is
    // occupied: it holds one manual).
    FightSkill2* getBookFromBag();
    // The same from any container (the bag, the sect's pavilion): the first manual of `from`
    // whose skill the person lacks, into the empty comprehension slot; null for none.
    FightSkill2* takeManual(ItemSlots& from);
    // The person has the skill of `item` (same itemId and quality) in an unlocked active slot or
    // in its skill list; a skill in flight does not count.
    bool knowsSkill(const MyItem& item) const;
    // Instant comprehension of an immortal: fetches a manual as above; then, when the comprehension
    // slot holds one and the skill list has room (a capacity test only), the manual is learned at
    // once and goes into the first free active skill slot (it stays in the comprehension slot when
    // none is free): true. Otherwise false.
    bool lingWu_xianRen();
    // Comprehension of a city person from its own bag, with a stop after it.
    void lingWu_sanXiu();
    // The select button "jnmb/lingwuing/btn_xuanze": a tip on how to choose, and the sect's
    // pavilion shown or hidden.
    void xuanZeGongFa();
    // The comprehension slot's bar "jnmb/lingwuing/bar": 1 - experience / needed; 0 (finite) for a
    // manual that needs nothing.
    void setLingWuBar(const FightSkill2& manual);

    // ---- Loadout tasks: MyRoleCtrl0Loadout.cpp ----
    // Weapons of the sect warehouse into the free weapon slots, in warehouse order, until as many
    // weapons as the person has weapon slots were seen.
    void toChuanZhuangBei();
    // Each warehouse weapon replaces the first equipped weapon that is cheaper (the two swap).
    void toHuanZhuangBei();
    // At most one skill of the skill list trades places with the first cheaper active skill.
    void toTiaoZhengGongFa();
    // The pill breakthrough task (42): its progress, then the gate pill from the warehouse.
    void autoFindDyToToPoInCk_AI();
    // The first bag weapon into the first free weapon slot; false when none moved.
    bool toChuanZhuangBeiFromBag();
    // The task handlers of kinds 40 and 41: the moves, the rebuild, the clearing.
    void zhuangBeiTask();
    void huanZhuangBeiTask();
    // ---- end of comprehension and loadout ----

    // ---- Crafting, gathering, research and unloading: MyRoleCtrl0Craft.cpp, MyRoleCtrl0Gather.cpp ----
    //
    // The work steps the dispatcher runs on arrival (work types 1, 2, 3, 4, 7 and 51). Progress per
    // step is speed × frame time (scaled) × 60, research 6, × (1 + the work's speed bonus), in single
    // precision, halves to even. Products go into the bag, which is looked at first (bagRoom), so
    // that nothing made is lost: a full bag is tidied, and with no room the person makes nothing
    // and goes to unload.

    // Alchemy: fetch (step 52, 1000 of work at the warehouse), a draw of 1 to 5 herbs, crafting
    // (step 1) until count × quality × 100, then one pill per step until the bag is full.
    void liandan2();
    // Smithing: the same with step 53, 2000, ores or beast parts, one weapon per step; a failed
    // roll ends the work.
    void lianqi2();
    // Up to `needs` units of the first usable herb stack (ore or beast-part stack) of the sect
    // warehouse, or of the bag for a city person, as a new record; a stack whose count is not a
    // positive number gives nothing and is passed by. Locked stacks are taken like others. None
    // found: null; a city person is then stopped for MyRole::stopDays days and sent to gather.
    AnyItem getRandomForLianDan(int needs);
    AnyItem getRandomForLianQi(int needs);
    // One product of a finished crafting step.
    void lianZhiDaoYao2();
    void daZaoZhuangBei2();
    // Puts the person on the site plan's work `workType` when the plan has room, or, with
    // `tiShengWorkerMaxNums`, raises the plan's limit to make room; false when the plan lacks
    // the type or is full.
    bool anPaiGongZuo(int workType, bool tiShengWorkerMaxNums);
    // Herb work: one herb per 100 of work. Ore work: one ore and 10 to 100 spirit stones per 100
    // (the stones are paid also when the bag has no room). Research: 2000 of work, then one
    // manual per step until the bag is full.
    void caiyao2();
    void caikuang2();
    void yanJiu();
    // Unloading at the warehouse: after 100 of work half the bag's stones and every unlocked
    // item that finds a free warehouse slot go in; then the person is idle.
    void toPutItemToCangKu();
    void putLingShiToCangKu();
    // Locked items stay; when anything stays, the warehouse is sorted and a computer sect with
    // 10000 stones or more gets 10 more slots for free, up to MyBag::kWarehouseMaxSize.
    void putAllItemToCangKu2();
    // The progress of one step: speed × frame time × factor × (1 + bonus), rounded as the game
    // rounds, added to the work's progress.
    void addWorkProgress(double bonus, float factor = 60);
    // The bag's room for one product: kRoom a free slot; kRoomAfterTidy a slot that only the tidy
    // (when `tidy` is on) freed: the product goes in and the person then unloads, as whenever
    // the bag fills; kNoRoom: no product is made and the person unloads.
    enum BagRoom { kNoRoom, kRoomAfterTidy, kRoom };
    BagRoom bagRoom(bool tidy = true);
    // A product into the bag, whose room bagRoom found; true when the person now goes to unload.
    bool putProduct(AnyItem&& item, BagRoom room);
    // The work ends and the unload work starts.
    void goUnload();
    // The gain of one step: `speed` × frame time (scaled) × `factor` × (1 + `bonus`), in single
    // precision, halves to even.
    static int stepProgress(int speed, double bonus, float factor = 60);
    // ---- end of crafting, gathering, research and unloading ----

    // ---- Work at resource points and war-spoils piles: MyRoleCtrl0ZiYuan.cpp ----
    //
    // The handlers of the tasks against a point (target kind 4), run on every step once the
    // person stands there. Each first leaves (task and work cleared, sent home) when the target is
    // gone or is no point; the spring, garden and veins also when the point is exhausted, which
    // is then offered for removal. A task's progress per step is its speed × frame time (scaled)
    // × 60 × (1 + bonus), as the work's.

    // Type 22: after 100 of work the pile's stones and what fits of its items go into the bag,
    // and the person unloads.
    void toBanYun();
    // Type 24: one more day of cultivation whenever the own countdown `xiuLian3` runs out; a
    // person at a breakthrough gate with full cultivation leaves, the spring cannot lift it. The
    // spring is never reduced.
    void toXiuLianInLingQuan();
    // Types 25 and 26: after 100 of work up to 10 units of one drawn herb (ore, and 1 to 10
    // stones) come out of the point, but only when the bag has room, a tidy included; without
    // room nothing is taken and the person unloads. A computer sect's person whose bag needed
    // the tidy ends the visit with chance 1 in 5.
    void toCaiYaoInYaoYuan();
    void toCaiKuangInKuangMai();
    // Type 27: after 100 of work 500 to 1500 stones, as many as the bag can count, come out of the
    // vein; a take of nothing sends the person to unload.
    void toCaiLingShiInLingMai();
    // ---- end of the resource-point work ----

    // ---- Task targeting and dispatch: MyRoleCtrl0Task.cpp, MyRoleCtrl0Dispatch.cpp ----

    // The handler of a task on arrival, by target kind and task type (the dispatch table of
    // MyRoleCtrl0Dispatch.cpp; each task adds its row as its handler arrives). A handler ends its
    // task itself; a combination without a row leaves the task as it is.
    using TaskHandler = void (MyRoleCtrl0::*)();
    // The row's handler, null for a combination without one.
    static TaskHandler taskHandler(int targetType, int type);
    // The first step of sowing discord at a site (target kind 2, type 3).
    void liJianStart();
    // The task's target object while it is in the world: null once the object is destroyed, its
    // person gone or dead, or its site ended.
    engine::Object* liveTaskTarget() const;
    // Clears the person and sends it home; for the player's sect, with the tip "任务终止" and
    // `tip` as content unless `tip` is empty.
    void stopTask(const std::string& tip);

    // Trade goods for a computer disciple about to trade with a site: shares of the first ten
    // occupied warehouse stacks go into its bag. Answers the number of stacks visited (0 to 10)
    // and, in `moved`, the number of stacks that put anything into the bag.
    int getItemForJiaoYi(int* moved = nullptr);
    // Trade money: the lesser of the sect's store and 10000 stones moves into the bag.
    void getLingShiForJiaoYi();
    // ---- end of targeting and dispatch ----

protected:
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    void agentStep(MyRole& r, double t, float dt);
    void freeStep(MyRole& r, double t);
    // The route follower's step; true while travelling (also without a follower).
    bool travelling();
    int siteKind() const;
    bool hasTask() const;
    void playAnimation(const char* state);
    void refreshRoster();
    void showIcon(const engine::Sprite& icon, float fill);
    // The fighter beside the agent: its swords and aura go; then it is switched off.
    void endFighter();
    void disableFighter();

    bool gone_ = false;
    int scaleListener_ = 0;
    // The work display's parts, found once: the icon is shown every frame of a work.
    struct WorkDisplay {
        engine::ObjectHandle ui, u1, u2;
        engine::Ref<engine::ui::Image> icon, bar;
    };
    WorkDisplay workDisplay_;
    // ---- end of the agent's block ----

    // The members' helpers.
    bool isInFight() const;
    // A click on the button of `o` (none: nothing) runs `fn` on this agent while it lives.
    void bindButton(engine::Object* o, void (MyRoleCtrl0::*fn)());
    // Slots below `limit` lose their overlays and are freed; the others get one and are locked.
    void fillSlotLimit(ItemSlots& slots, engine::Object* grid, int limit);
    void setRegionDrag(ItemSlots& slots, engine::Object* grid, bool on, const char* drag, const char* tag,
                       bool skipLocked);
};
