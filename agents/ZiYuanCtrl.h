#pragma once
// The live controller of one resource point or war-spoils pile, on the point's map icon; the
// class-wide list of live controllers, the sprites, templates and info-panel parts every point
// shares; the daily regrowth, taking an amount, and the removal of exhausted points.
//
// Scene objects of a point, <id> its record's id: the icon under the map's figure layer ("zlp_",
// "lingquan_", "yaoyuan_", "kuangmai_", "lingmai_" + id, this component and a button); a
// pile's slot panel "mb_zlp_<id>" under the shown-panels holder (hidden; its contents come with
// the piles themselves), or the nearby-persons panel "mb_fujin_<kind>_<id>" of a point of kind 2
// to 5 under the hidden-panels holder, whose child "roles" is the area where work there happens.
// The icon's click opens the shared info panel (`open_mb_info`, ZiYuanCtrlPanel.cpp), the nearby-
// persons panel's close button toggles that panel (`open_mb_rolesFuJin`).
//
// A pile's contents live in its record (`ZiYuan::slots`); the slot grid "m1/m2/gzs" of its panel is
// their view, so every move below is a move between containers and the widgets follow
// (ZiYuanCtrlPiles.cpp). Slots never shift when an item leaves one, so a walk by index over a
// grid that is being emptied neither skips nor repeats an item.
//
// A builder checks every template and part it needs before it makes anything: when one is
// missing it logs an error naming it and answers null, leaving nothing behind.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "records/ItemSlots.h"
#include "records/MyItem.h"
#include "records/MyRoleRef.h"
#include "records/ZiYuan.h"

class MyRoleCtrl0;

class ZiYuanCtrl : public engine::Component {
public:
    static constexpr const char* iconYztPath = "prefabs/ziyuan/icon_zy";
    static constexpr const char* mbZhanLiPinYztPath = "prefabs/ziyuan/mb_zhanlipin";
    static constexpr const char* mbRolesFuJinYztPath = "prefabs/ziyuan/mb_fujin";
    static constexpr const char* canvasPath = "ziyuancanvas";
    // Name of the regrowth timer.
    static constexpr const char* kZaiSheng = "zaiSheng";

    // The point's record, shared with ZiYuan::zyList.
    RecordRef<ZiYuan> zy;
    // The map icon (a pile's route target), a pile's slot panel and its grid "m1/m2/gzs", and the
    // area beside a point of kind 2 to 5 (its child "roles" is where work there happens).
    engine::ObjectHandle icon;
    engine::ObjectHandle mb_zlp;
    engine::ObjectHandle gzs_zlp;
    engine::ObjectHandle mb_rolesFuJin;

    // Live controllers, each at most once.
    static std::vector<engine::Ref<ZiYuanCtrl>> zycList;

    // Sprites by kind (icon_1 is loaded and never read), the three templates, the two side-panel
    // holders and the shared info panel with its ten buttons; found by initData.
    static engine::Sprite icon_1;
    static engine::Sprite icon_zhanLiPin;
    static engine::Sprite icon_yaoYuan;
    static engine::Sprite icon_kuangMai;
    static engine::Sprite icon_lingQuan;
    static engine::Sprite icon_lingShiMai;
    static engine::ObjectHandle iconYzt;
    static engine::ObjectHandle mb_zhanLiPin_Yzt;
    static engine::ObjectHandle mb_rolesFuJin_yzt;
    static engine::ObjectHandle mbs;
    static engine::ObjectHandle mbs_yinCang;
    static engine::ObjectHandle mb_info;
    static engine::Ref<engine::ui::Button> btn_chaKan;
    static engine::Ref<engine::ui::Button> btn_jiaoMie;
    static engine::Ref<engine::ui::Button> btn_banYun;
    static engine::Ref<engine::ui::Button> btn_xiaoHui;
    static engine::Ref<engine::ui::Button> btn_quXiao;
    static engine::Ref<engine::ui::Button> btn_xiuLian;
    static engine::Ref<engine::ui::Button> btn_rolesFuJin;
    static engine::Ref<engine::ui::Button> btn_caiYao;
    static engine::Ref<engine::ui::Button> btn_caiKuang;
    static engine::Ref<engine::ui::Button> btn_caiJiLingShi;

    // Destroys every listed controller's object that still exists, starts an empty list and finds
    // the sprites, templates, holders and the info panel.
    static void initData();
    // The icon, controller and side panel of a record of kind 1 to 5; null (nothing made) for a
    // missing record, another kind or a missing template. Not listed, placed or shown.
    static ZiYuanCtrl* createZiYuan(const RecordRef<ZiYuan>& zy0);
    // Appends this controller unless it is listed already.
    void addToList();
    // Takes up to `count0` from the amount and answers what was taken; the person is not used.
    int changeCount(MyRoleCtrl0* a, int count0);
    // Removes the point when nothing is left in it and, for kinds 2 to 5, nobody is inside.
    void tryDelThis();
    // Removes the point at once: both lists, its grid cell, its icon and side panel. A second call
    // does nothing.
    void del();
    // Offers every exhausted point of kind 2 to 5 for removal, walking a snapshot of the list.
    static void delZyByCount();
    // Builds a controller for every record of ZiYuan::zyList after a load; a record of an unknown
    // kind is dropped and its cell freed.
    static void loadZiYuanS();
    // The regrowth timer's step: a point of kind 2 or 3 below its maximum grows; any other kind
    // cancels the timer for good.
    void zaiSheng();

    // Someone stands in the nearby-persons area (a figure's route node under its "roles").
    bool hasRolesInside() const;

    // ---- The info panel and its task buttons (ZiYuanCtrlPanel.cpp) ----

    // The icon's click: nothing before the game runs; toggles the shared panel and, when it
    // opens, writes the point's text and shows and binds the buttons of its kind to this point.
    void open_mb_info();
    // Moves the nearby-persons panel between the hidden and the shown holder.
    void open_mb_rolesFuJin();
    // The task buttons: the panel hides, a task of kind 22, 24, 25, 26, 27 against this icon
    // becomes the picker's pending task, and the picker toggles. Its confirm and cancel buttons
    // run the picker's own routines, which queDing_task and quXiao_task name here.
    void banYun();
    void toXiuLian();
    void toCaiYao();
    void toCaiKuang();
    void toCaiLingShi();
    // The picker's confirm and cancel (RoleTaskCtrl::confirmPicker, cancelPicker): each ticked
    // disciple that may still take it gets its own copy of the pending task.
    static void queDing_task();
    static void quXiao_task();

    // ---- War-spoils piles (ZiYuanCtrlPiles.cpp) ----

    // Slots a pile grows by when full.
    static constexpr int kKuoRong = 10;

    // Fills the pile's slots from its record's lists (growing by 10 where they are full), then
    // empties the lists: from here on the slots are the pile's contents. Shows the pile's grid.
    void initZhanLiPin_duDang();
    // Writes the pile's stones into "header/lingshi/lingshicount".
    void refreshLingShi();
    // A record into the first empty slot; false (the item stays with the caller) when full.
    bool putItemToZhanLiPin(AnyItem& item);
    bool putItemToZhanLiPin(AnyItem&& item);
    // Ten more empty slots.
    static void kuoRongZhanLiPinGz(ItemSlots& gzs);
    // The item of slot `index` of another container moves into the pile's first empty slot,
    // unlocked; false (nothing moves) when the pile is full or the slot hands out no item.
    bool putToZhanLiPin(ItemSlots& from, int index);
    // The same for an item widget shown by another container's grid.
    bool putToZhanLiPin(engine::Object* widget);
    // A fallen fighter's stones, bag and equipment go into the pile, which grows as needed; a
    // slot in flight or locked keeps its item. Stones saturate: what the pile cannot count stays.
    void shouJiZhanLiPin(MyRoleCtrl0* a);
    // The same without the equipment (a fallen monster-lair member).
    void shouJiZhanLiPin_inBag(MyRoleCtrl0* a);
    // Toggles the pile's slot panel; on showing, binds its tidy button.
    void open_mb_zhanLiPin();
    // Merges equal pill and material stacks (a sum past the int range saturates), then fills the
    // gaps from the back: last item first into the first gap.
    void zhengliZhanLiPin();
    // The end of its battle: a pile that holds anything is shown and listed, an empty one removed.
    void showZhanLiPinIcon();
    // The carrier takes the stones (as many as its bag can count) and the items that fit into its
    // bag; then the pile goes if nothing is left.
    void banYun(MyRoleCtrl0* a);
    // Items of `gzsFrom0`, in slot order, into the first empty slots of `gzsTo0` until it is full;
    // slots in flight stay. The person is not used. Answers how many moved.
    static int moveItemFormTo(ItemSlots& gzsFrom0, ItemSlots& gzsTo0, MyRoleCtrl0* r0To);
    // Whether the pile holds stones or any item (one in flight included).
    bool pileHoldsSomething() const;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("zy", self.zy, engine::state);
        v("icon", self.icon, engine::state);
        v("mb_zlp", self.mb_zlp, engine::state);
        v("gzs_zlp", self.gzs_zlp, engine::state);
        v("mb_rolesFuJin", self.mb_rolesFuJin, engine::state);
    }

protected:
    // Starts the regrowth timer: first after a game day, then every game day, on scaled time.
    void start() override;

private:
    // The icon and both side panels go; figures still in the nearby area step out onto the map.
    void destroyObjects();
    bool deleted_ = false;
};
