#pragma once
// A sect's scripture pavilion panel: its slot grid shows the sect's pavilion (`cjg.slots`, the
// live store; records/ItemSlots.h), whose widgets are manuals tagged "shoulubook". Manuals come in
// by filing (shouLu: the tooltip's record action, the computer sects' filing timer) and go out to
// a disciple's comprehension slot, by the player's drag (DragShouLuCtrl) or the disciple's own
// choice (getOne).
//
// Asset settings: "gzs" (the slot grid; its slot count and tag "cjggz" are the grid's), "title"
// (the text "header/name"), "btnZhengLi" (the button "header/zhengli"), "btnGb" (the close button
// "header/btn_gb").
#include "agents/SitePanels.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ZongMenCtrl;
class ItemSlots;
class MyRoleCtrl0;
struct FightSkill2;

class CangJingGeCtrl : public engine::Component, public PavilionPanel {
public:
    static constexpr const char* zmCjgYztPath = "prefabs/cjgyzt";

    // The holder of the windows ("cjgscanvas/zmcjgs") and the window template.
    static engine::ObjectHandle zmCjgs;
    static engine::ObjectHandle zmCjgYzt;

    engine::ObjectHandle gzs;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Button> btnZhengLi;
    engine::Ref<engine::ui::Button> btnGb;

    static void initData();

    // The site's pavilion is shown here; the title reads zmName + "的藏经阁" and the sort button
    // compacts it.
    void attachSite(ZongMenCtrl& site) override;
    // The saved manuals into the slots in order; what finds no slot is not shown (warned).
    void initItem(ZongMenCtrl& zmc) override;
    // Filing a manual (CangJingGeCtrlShouLu.cpp): see PavilionPanel. Any window's component files
    // into zmc0's own pavilion.
    bool shouLu(ZongMenCtrl& zmc0, ItemSlots& from, int index) override;
    // The same for the manual a widget of a shown grid holds (the tooltip's record action); false
    // without a sect or widget, and, for the player, the tip when the pavilion is full.
    static bool shouLu(ZongMenCtrl* zmc0, engine::Object* skill0);
    // Toggles the sect's pavilion window.
    static void show(ZongMenCtrl* zmcc);
    // For a disciple whose comprehension slot is empty: the first manual of its own sect's pavilion
    // that it lacks (no skill with that itemId and pinZhi in an unlocked active slot or the skill
    // list) moves into the comprehension slot, progress 0, unlearned, the bar full. Answers that
    // manual (the record in the comprehension slot), or null.
    static FightSkill2* getOne(MyRoleCtrl0& m0);
    // The bar "bar" beside a comprehension slot object gets `fill`.
    static void setBar(engine::Object* studySlot, float fill);
    // The share of a manual still to study, 1 - currentjingyan / maxjingyan within 0 to 1; 0 for no
    // manual, and for one with maxjingyan 0 or less (nothing to study).
    static float barFill(const FightSkill2* manual);
    // The last manuals move into the earliest empty slots; a slot in a drag stays as it is.
    void zhengLi();
    // The pavilion shown, or null.
    ItemSlots* store() const;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("gzs", self.gzs);
        v("title", self.title);
        v("btnZhengLi", self.btnZhengLi);
        v("btnGb", self.btnGb);
    }
};
