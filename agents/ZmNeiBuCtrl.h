#pragma once
// A site's interior view, on the interior's square "guangchang": shows and hides the interior as a
// whole and opens and closes the building panels of a sect. A closed panel stays active: its
// CanvasGroup is at alpha 0 and lets the pointer through (a panel is open while its alpha is not
// 0). A hidden interior stays active too, moved under the hidden holder "zongmencanvas/zms_yincang"
// (itself drawn at alpha 0), so that its members go on stepping and working in its rooms.
//
// Asset settings (paths from the interior's root, the parent of "guangchang"): the eight panels
// "zm_lingtang" ... "zm_cangku", the gate "zm_daMen", the eight entry buttons "ru_lingtang" ...
// (inside "zmditu"), the eight close buttons "gb_lingtang" ... and the gate button "btn_daMen"
// ("damen/png" of a sect, "damen/Image" of a cave).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class ZongMenCtrl;

class ZmNeiBuCtrl : public engine::Component {
public:
    static constexpr const char* zmnbYztPath = "prefabs/zmnbyzt";
    static constexpr const char* cxnbYztPath = "prefabs/cxnbyzt";
    static constexpr int kBuildings = 8;

    // Shown interiors stand in "zongmencanvas/zms", hidden ones in "zongmencanvas/zms_yincang".
    static engine::ObjectHandle zmnbs;
    static engine::ObjectHandle zmnbYzt;
    static engine::ObjectHandle cxnbYzt;
    static engine::ObjectHandle zms_yinCang;

    engine::Ref<ZongMenCtrl> zmc;
    engine::Ref<engine::ui::CanvasGroup> zm_lingtang;
    engine::Ref<engine::ui::CanvasGroup> zm_jianyu;
    engine::Ref<engine::ui::CanvasGroup> zm_liandanfang;
    engine::Ref<engine::ui::CanvasGroup> zm_lianqifang;
    engine::Ref<engine::ui::CanvasGroup> zm_liangongfang;
    engine::Ref<engine::ui::CanvasGroup> zm_cangjingge;
    engine::Ref<engine::ui::CanvasGroup> zm_dazuoshi;
    engine::Ref<engine::ui::CanvasGroup> zm_cangku;
    engine::ObjectHandle zm_daMen;
    // The buttons setBtn binds, in the order of the panels above.
    std::array<engine::Ref<engine::ui::Button>, kBuildings> ruBtns;
    std::array<engine::Ref<engine::ui::Button>, kBuildings> gbBtns;
    engine::Ref<engine::ui::Button> daMenBtn;

    // Loads both templates and finds both holders.
    static void initData();

    // Binds the buttons by the site's kind (each losing its old listeners first): a sect's entry
    // buttons to their toggles, close buttons to closeAll and gate to open_zongmen; a cave's gate to
    // open_zongmen; nothing for the other kinds.
    void setBtn();
    void closeAll();
    void open_lingtang() { toggle(0); }
    void open_jianyu() { toggle(1); }
    void open_liandanfang() { toggle(2); }
    void open_lianqifang() { toggle(3); }
    void open_liangongfang() { toggle(4); }
    void open_cangjingge() { toggle(5); }
    void open_dazuoshi() { toggle(6); }
    void open_cangku() { toggle(7); }
    // Shows the interior when hidden, hides it when shown; a non-cave closes its panels first.
    void open_zongmen();

    // The panel of building `i` (0 memorial hall ... 7 warehouse), or null.
    engine::ui::CanvasGroup* panel(int i) const;
    static bool isOpen(const engine::ui::CanvasGroup* panel) { return panel && panel->alpha() != 0.0f; }
    // The interior's root stands in the shown holder.
    bool isShown() const;
    engine::Object* root() const;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("zm_lingtang", self.zm_lingtang);
        v("zm_jianyu", self.zm_jianyu);
        v("zm_liandanfang", self.zm_liandanfang);
        v("zm_lianqifang", self.zm_lianqifang);
        v("zm_liangongfang", self.zm_liangongfang);
        v("zm_cangjingge", self.zm_cangjingge);
        v("zm_dazuoshi", self.zm_dazuoshi);
        v("zm_cangku", self.zm_cangku);
        v("zm_daMen", self.zm_daMen);
        static constexpr const char* ru[kBuildings] = {"ru_lingtang",   "ru_jianyu",       "ru_liandanfang",
                                                       "ru_lianqifang", "ru_liangongfang", "ru_cangjingge",
                                                       "ru_dazuoshi",   "ru_cangku"};
        static constexpr const char* gb[kBuildings] = {"gb_lingtang",   "gb_jianyu",       "gb_liandanfang",
                                                       "gb_lianqifang", "gb_liangongfang", "gb_cangjingge",
                                                       "gb_dazuoshi",   "gb_cangku"};
        for (int i = 0; i < kBuildings; ++i) {
            v(ru[i], self.ruBtns[static_cast<size_t>(i)]);
            v(gb[i], self.gbBtns[static_cast<size_t>(i)]);
        }
        v("btn_daMen", self.daMenBtn);
    }

private:
    static void setOpen(engine::ui::CanvasGroup* panel, bool open);
    void toggle(int i);
};
