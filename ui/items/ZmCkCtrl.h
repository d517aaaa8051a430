#pragma once
// A sect's warehouse panel: its slot grid shows the sect's store (`zongMenStore.slots`, the live
// store; records/ItemSlots.h). The player's window opens from the main bar, sorts and expands for
// spirit stones; a computer sect's stays hidden (its agents and timers work on the store), shown
// only by a trade, and can only be sorted. Cleanup and synthesis come with their panels: until
// then the template keeps their buttons hidden.
//
// How the warehouse rules map onto the slot layer: "the first slot with no child" is the store's
// first empty slot, putItemToCk puts the record there and the grid's view makes its widget; the
// slot count is the store's size, made from `maxSize`, which is held to MyBag::kWarehouseMaxSize.
//
// Asset settings: "gzs" (the slot grid, "m1/m2/gzs": its slots sit four levels below the panel),
// "lingShi" (the text "header/lingshi/lingshicount"), "title" (the text "header/name"), the header
// buttons "kuoRong" ("header/kr"), "zhengLi" ("header/zhengli"), "qingLi" ("header/qingli"),
// "heCheng" ("header/hecheng"), "btnGb" ("header/btn_gb"), "btnTest" ("header/test_addlingshi"),
// and the expansion dialog "kuoRongMb" ("kr_mb", its confirm "kr_mb/yes").
#include "agents/SitePanels.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ZongMenCtrl;
struct MyItem;
class AnyItem;
class ItemSlots;

class ZmCkCtrl : public engine::Component, public WarehousePanel {
public:
    static constexpr const char* itemYztPath = "prefabs/myItem";
    static constexpr const char* gzyztPath = "prefabs/gzCell";
    static constexpr const char* ckyztPath = "prefabs/zmckyzt";

    // The item widget, slot and window templates, the holder of the windows
    // ("zmckscanvas/zmcks") and the shared cleanup and synthesis panels, found by initStaticData.
    static engine::ObjectHandle itemYzt;
    static engine::ObjectHandle gzYzt;
    static engine::ObjectHandle ckyzt;
    static engine::ObjectHandle zmcks;
    static engine::ObjectHandle qingLiMb;
    static engine::ObjectHandle heChengMb;

    engine::Ref<ZongMenCtrl> zongMenCtrl;
    engine::ObjectHandle gzs;
    engine::Ref<engine::ui::Text> lingShi;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Button> kuoRong;
    engine::Ref<engine::ui::Button> zhengLi;
    engine::Ref<engine::ui::Button> qingLi;
    engine::Ref<engine::ui::Button> heCheng;
    engine::Ref<engine::ui::Button> btnGb;
    engine::Ref<engine::ui::Button> btnTest;
    engine::ObjectHandle kuoRongMb;
    // Set and cleared by the trade panel (setInJiaoYi): while it is set, what is here can be
    // dragged; outside a trade only the player's own warehouse can.
    bool isInJiaoYi = false;
    void setInJiaoYi(bool on);

    // The paid expansion: 10 slots for 1000 spirit stones.
    static constexpr int kKuoRongCells = 10;
    static constexpr int kKuoRongPrice = 1000;

    static void initStaticData();
    // itemYzt, loaded now if initStaticData has not run; null when the template is missing.
    static const engine::Object* itemTemplate();

    void attachSite(ZongMenCtrl& site) override;
    // Title, spirit stones, and `maxSize` slots showing the owning sect's store.
    void initData() override;
    // The store's lists into the slots: items, weapons (their skills linked again), pills,
    // manuals. What finds no slot is dropped, with a warning naming how many.
    void initItem() override;
    // The synthesis slots come with the synthesis panel; the record's lists stay untouched.
    void initHeChengMbItem() override {}
    // Sorting and the cleanup sale (ZmCkCtrlStore.cpp): see WarehousePanel.
    bool autoZhengLi() override;
    void clearItem(int itemType0, int maxPinZhi0) override;
    // The record into the first empty slot; false when the warehouse is full.
    bool putItemToCk(AnyItem&& item);
    // Writes the store's spirit stones into the header.
    void refreshLingShi() override;

    // The item in slot `index` of `from` (or shown by an item widget of any shown grid) moves into
    // the first empty slot; false, nothing moved, when the warehouse is full or there is no item.
    // Draggable afterwards in the player's warehouse and during a trade (the grid's switch).
    bool putItem(ItemSlots& from, int index);
    bool putItem(engine::Object* widget);
    // One unit of the first stack with item0's itemId and pinZhi (the kind is not compared): a
    // stack of one leaves its slot at once. False when no slot matches.
    bool jianShaoByOne(const MyItem& item0);
    // The sort button: autoZhengLi.
    void zhengLiCk();
    // Toggles the window; when it opens, the grid scrolls to its top, the dialog hides and the
    // title and stones are written again.
    void openCk();
    // The window back to local position (0, 0, 0).
    void mbFuWei();
    // Toggles the expansion dialog.
    void openKuoRongMb();
    // The dialog's confirm: 10 slots at the end for 1000 stones of the store, else the tip
    // "宗门的灵石不足"; then the dialog closes. Slots stop at MyBag::kWarehouseMaxSize, the bound the
    // set-up holds `maxSize` to (the price is then 100 a slot for the slots that fit).
    void kuoRong_yes();
    // The header's test button: 100000 stones into the store.
    void test_addLingShi();
    // Up to `n` slots at the end, each named "gz_" + the count before it, stopping at the bound;
    // answers how many were added. The paid expansion and the computer sects' free growth use it.
    int addCkCells(int n);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("gzs", self.gzs);
        v("lingShi", self.lingShi);
        v("title", self.title);
        v("kuoRong", self.kuoRong);
        v("zhengLi", self.zhengLi);
        v("qingLi", self.qingLi);
        v("heCheng", self.heCheng);
        v("btnGb", self.btnGb);
        v("btnTest", self.btnTest);
        v("kuoRongMb", self.kuoRongMb);
    }

private:
    // The header by owner: the player's sorts, expands, tests and closes; another sect's only sorts.
    void setHeader();
};
