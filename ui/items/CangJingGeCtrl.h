#pragma once
// A sect's scripture pavilion panel: its slot grid shows the sect's pavilion (`cjg.slots`, the
// live store; records/ItemSlots.h), whose widgets are manuals tagged "shoulubook". So far its
// set-up: the class-wide template and holder, the title, the refill from the saved list and the
// compaction of the sort button; filing, choosing and the manual drag come with the pavilion.
//
// Asset settings: "gzs" (the slot grid; its slot count and tag "cjggz" are the grid's), "title"
// (the text "header/name"), "btnZhengLi" (the button "header/zhengli").
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/SitePanels.h"

class ZongMenCtrl;
class ItemSlots;

class CangJingGeCtrl : public engine::Component, public PavilionPanel {
public:
    static constexpr const char* zmCjgYztPath = "prefabs/cjgyzt";

    // The holder of the windows ("cjgscanvas/zmcjgs") and the window template.
    static engine::ObjectHandle zmCjgs;
    static engine::ObjectHandle zmCjgYzt;

    engine::ObjectHandle gzs;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Button> btnZhengLi;

    static void initData();

    // The site's pavilion is shown here; the title reads zmName + "的藏经阁" and the sort button
    // compacts it.
    void attachSite(ZongMenCtrl& site) override;
    // The saved manuals into the slots in order; what finds no slot is not shown (warned).
    void initItem(ZongMenCtrl& zmc) override;
    // Filing a manual (CangJingGeCtrlShouLu.cpp): see PavilionPanel.
    bool shouLu(ZongMenCtrl& zmc0, ItemSlots& from, int index) override;
    // The last manuals move into the earliest empty slots; a slot in a drag stays as it is.
    void zhengLi();
    // The pavilion shown, or null.
    ItemSlots* store() const;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("gzs", self.gzs);
        v("title", self.title);
        v("btnZhengLi", self.btnZhengLi);
    }
};
