#pragma once
// The tooltip of the item widgets. Every item widget carries one MyItemTipCtrl, whose record is
// the slot's item it shows; a click on it fills the one shared tooltip ("itemtipcanvas") and sets
// its action buttons by the widget's slot and owner. The tooltip's state and the button handlers
// are class-wide.
//
// The record is the container's: a widget in a slot grid reads its slot's item (records/
// ItemSlots.h) through its view, so the widget and the record never disagree; a widget outside any
// container (the drag placeholder) holds its own.
//
// Buttons whose panel is not in the game yet (reforge, record into the pavilion, weapon upgrade)
// show only once that panel installs its handler (chongZhuHandler, shouLuHandler, upgradeHandler).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerEvent.h"
#include "records/MyItem.h"

class SlotGridView;
class ZongMenCtrl;

class MyItemTipCtrl : public engine::Component, public engine::ui::PointerClickHandler {
public:
    static constexpr engine::Color color_pz1 = engine::Color::rgba8(200, 200, 200, 255);
    static constexpr engine::Color color_pz2 = engine::Color::rgba8(0, 200, 0, 255);
    static constexpr engine::Color color_pz3 = engine::Color::rgba8(50, 50, 255, 255);
    static constexpr engine::Color color_pz4 = engine::Color::rgba8(200, 0, 200, 255);
    static constexpr engine::Color color_pz5 = engine::Color::rgba8(200, 50, 0, 255);
    // Half intensity on each colour channel, opaque.
    static constexpr engine::Color color_other{0.5f, 0.5f, 0.5f, 1.0f};

    // The tooltip's parts, taken by initData from the tooltip window ("itemtipcanvas").
    static engine::ObjectHandle myitemtip;
    static engine::ObjectHandle itemClickMb;
    static engine::ObjectHandle chongZhuBtn;
    static engine::ObjectHandle shouLuBtn;
    static engine::ObjectHandle xiaoHuiBtn;
    static engine::ObjectHandle chaiFenBtn;
    static engine::ObjectHandle guanBiBtn;
    static engine::ObjectHandle upgradeBtn;
    static engine::ObjectHandle mingcheng;
    static engine::ObjectHandle jieshao;
    static engine::ObjectHandle shuxing;
    static engine::ObjectHandle citiao;
    static engine::ObjectHandle wqSkill;
    static engine::ObjectHandle jiage;
    static engine::ObjectHandle chaiFenMb;
    // The widget last clicked, and the player's warehouse it sat in (none for any other slot).
    static engine::ObjectHandle currentItemObject;
    static engine::Ref<ZongMenCtrl> itemOfZm;

    // The panels that come later install these; their buttons stay hidden until then.
    static std::function<void(engine::Object* widget)> chongZhuHandler;
    static std::function<void(ZongMenCtrl* site, engine::Object* widget)> shouLuHandler;
    static std::function<void(engine::Object* widget)> upgradeHandler;

    // Which action buttons a click shows.
    struct Buttons {
        bool chongZhu = false;
        bool shouLu = false;
        bool xiaoHui = false;
        bool chaiFen = false;
        bool upgrade = false;
        friend bool operator==(const Buttons&, const Buttons&) = default;
    };
    // The button rule of a click on a widget tagged `widgetTag` with record `item` (may be null)
    // in a slot tagged `slotTag` whose owner is the player's (sect or disciple) or not; none when
    // the click opens no tooltip.
    static std::optional<Buttons> buttonsFor(std::string_view widgetTag, const MyItem* item,
                                             std::string_view slotTag, bool playersOwn);

    static void initData();
    static engine::Color getColor(int pinzhi0);

    // The record shown: the slot's item for a widget in a grid, else the widget's own.
    MyItem* item() const;
    // Binds the widget to slot `index` of `view` (the grid does this when it places the widget).
    void bindSlot(SlotGridView* view, int index);
    // Gives an unbound widget a record of its own.
    void setOwnItem(AnyItem item);
    SlotGridView* view() const;
    int slotIndex() const { return index_; }

    void onPointerClick(engine::ui::PointerEvent& e) override;
    // What a click does (also what onPointerClick runs).
    void click();

    void setLock();
    void lockItem();
    void unLock();
    // Fills the tooltip for this widget's record and shows it.
    void showTip();

    // The button handlers; each acts on currentItemObject.
    static void chongZhu();
    static void shouLu();
    static void xiaoHui();
    static void upgrade();
    static void chaiFen();
    // The split confirm for `source` into `target`, `n` taken from the slider.
    static void chaiFenQueDing(engine::ObjectHandle source, engine::ObjectHandle target);
    static void hideTip();

private:
    void applyLock(bool locked);

    engine::Ref<SlotGridView> view_;
    int index_ = -1;
    AnyItem own_;
};
