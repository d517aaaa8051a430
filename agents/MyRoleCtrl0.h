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
#include "records/MyItem.h"
#include "records/MyRole.h"
#include "records/MyRoleRef.h"

class ZongMenCtrl;
class RouteCtrl;
namespace engine::ui {
class SpriteAnimator;
}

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

    // The rebuild: the weapon and active skill lists become the records of the unlocked slots that
    // hold an item (shared, not copied), every statistic is recomputed, the name colour refreshed,
    // the route speed reset outside battle, the boss den's boosts added, the open detail panel
    // redrawn.
    void resetShuXing();

    // ---- Borrowed from the agent's block until it lands (i12-agent) ----
    engine::Ref<engine::ui::SpriteAnimator> dh_role;
    engine::ObjectHandle shenTiUiCell;
    engine::Ref<RouteCtrl> routeCtrl;
    engine::ObjectHandle jnLingWuIngGz;
    static constexpr double moveSpeedXiShu = 50;
    static engine::ObjectHandle bags;
    static engine::ObjectHandle bagYzt;
    static engine::ObjectHandle suoDing;
    static engine::ObjectHandle zbgzs_all;
    static engine::ObjectHandle zbgzsyzt;
    static engine::ObjectHandle jiNengs_all;
    static engine::ObjectHandle jiNengsYzt;
    static void initStaticData();
    void initRoute();
    void clearWorkAndTask(MyRoleCtrl0* r0);
    void setToNormal();
    void resetNameColor();
    // ---- end of the borrowed block ----

private:
    // The members' helpers.
    bool isInFight() const;
    // Slots below `limit` lose their overlays and are freed; the others get one and are locked.
    void fillSlotLimit(ItemSlots& slots, engine::Object* grid, int limit);
    void setRegionDrag(ItemSlots& slots, engine::Object* grid, bool on, const char* drag, const char* tag,
                       bool skipLocked);
};
