#pragma once
// The click handler on a site icon's picture "zm_png": enabled, a click makes the icon's site the
// one the site menu acts on. The menu itself comes with the diplomacy panels. Enabled, it takes
// the press too, from the map below, so that the click is its own.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

class ZongMenCtrl;

class ZmClickCtrl : public engine::Component,
                    public engine::ui::PointerClickHandler,
                    public engine::ui::PointerDownHandler {
public:
    // The site last clicked, and the site menu.
    static engine::Ref<ZongMenCtrl> zmc;
    static engine::ObjectHandle mb1;

    static void initData();
    void onPointerClick(engine::ui::PointerEvent& e) override;
    void onPointerDown(engine::ui::PointerEvent&) override {}
};
