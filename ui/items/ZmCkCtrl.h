#pragma once
// A sect's warehouse panel: its slot grid shows the sect's store (`zongMenStore.slots`, the live
// store; records/ItemSlots.h). So far its set-up: the class-wide templates and holders, the
// title, the spirit-stone header, the slots and their refill from the store's lists; sorting,
// expansion, cleanup and synthesis come with the warehouse itself.
//
// How the warehouse rules map onto the slot layer: "the first slot with no child" is the store's
// first empty slot, putItemToCk puts the record there and the grid's view makes its widget; the
// slot count is the store's size, made from `maxSize`, which is held to MyBag::kWarehouseMaxSize.
//
// Asset settings: "gzs" (the slot grid, "m1/m2/gzs": its slots sit four levels below the panel),
// "lingShi" (the text "header/lingshi/lingshicount"), "title" (the text "header/name").
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "world/SitePanels.h"

class ZongMenCtrl;
struct MyItem;
class AnyItem;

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

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("gzs", self.gzs);
        v("lingShi", self.lingShi);
        v("title", self.title);
    }
};
