/*
 * Moves a site's interior between two holders and opens or closes its building panels. initData
 * fills the four class-wide handles, which all interiors share, and must run before open_zongmen
 * can move anything. setBtn reads the site's record through zmc, so zmc has to be set first. No
 * separate flag records what is showing: a panel's state is read back from its alpha, the
 * interior's from its root's parent.
 */
#include "agents/ZmNeiBuCtrl.h"

#include "engine/assets/FieldReader.h"

#include "agents/ZongMenCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(ZmNeiBuCtrl);

engine::ObjectHandle ZmNeiBuCtrl::zmnbs;
engine::ObjectHandle ZmNeiBuCtrl::zmnbYzt;
engine::ObjectHandle ZmNeiBuCtrl::cxnbYzt;
engine::ObjectHandle ZmNeiBuCtrl::zms_yinCang;
ZM_WORLD_STATE(ZmNeiBuCtrl::zmnbs, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmNeiBuCtrl::zmnbYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmNeiBuCtrl::cxnbYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmNeiBuCtrl::zms_yinCang, Scene, WorldState::kNotSaved);

void ZmNeiBuCtrl::initData() {
    zmnbYzt = scene_handles::loadTemplate(zmnbYztPath);
    cxnbYzt = scene_handles::loadTemplate(cxnbYztPath);
    zmnbs = scene_handles::find("zongmencanvas/zms", "world", "the site interiors");
    zms_yinCang = scene_handles::find("zongmencanvas/zms_yincang", "world", "the site interiors");
}

engine::ui::CanvasGroup* ZmNeiBuCtrl::panel(int i) const {
    switch (i) {
        case 0:
            return zm_lingtang.get();
        case 1:
            return zm_jianyu.get();
        case 2:
            return zm_liandanfang.get();
        case 3:
            return zm_lianqifang.get();
        case 4:
            return zm_liangongfang.get();
        case 5:
            return zm_cangjingge.get();
        case 6:
            return zm_dazuoshi.get();
        case 7:
            return zm_cangku.get();
        default:
            return nullptr;
    }
}

engine::Object* ZmNeiBuCtrl::root() const {
    return object().parent();
}

bool ZmNeiBuCtrl::isShown() const {
    const engine::Object* r = root();
    // The holder is tested because a root without a parent would otherwise equal a missing holder,
    // null against null, and count as shown.
    return r != nullptr && zmnbs && r->parent() == zmnbs.get();
}

// Alpha and raycast blocking change together: isOpen looks only at alpha, so changing alpha alone
// would leave an invisible panel that still catches clicks.
void ZmNeiBuCtrl::setOpen(engine::ui::CanvasGroup* panel, bool open) {
    if (panel == nullptr)
        return;
    panel->setAlpha(open ? 1.0f : 0.0f);
    panel->setBlocksRaycasts(open);
}

void ZmNeiBuCtrl::closeAll() {
    for (int i = 0; i < kBuildings; ++i)
        setOpen(panel(i), false);
}

// Closes the other panels before flipping its own, so at most one is open afterwards. With panel 2
// open, toggle(5) closes 2 and opens 5; a second toggle(5) finds 5 open and closes it.
void ZmNeiBuCtrl::toggle(int i) {
    for (int k = 0; k < kBuildings; ++k) {
        if (k != i)
            setOpen(panel(k), false);
    }
    engine::ui::CanvasGroup* own = panel(i);
    setOpen(own, !isOpen(own));
}

void ZmNeiBuCtrl::setBtn() {
    const ZongMenCtrl* site = zmc.get();
    const ZongMen* zm = site ? site->zm() : nullptr;
    if (zm == nullptr)
        return;
    // The listeners keep a Ref and resolve it at click time, so a click after this component is
    // gone does nothing.
    engine::Ref<ZmNeiBuCtrl> self(this);
    auto bind = [&self](engine::ui::Button* b, void (ZmNeiBuCtrl::*op)()) {
        if (b == nullptr)
            return;
        b->onClick.removeAll();
        b->onClick.add([self, op] {
            if (ZmNeiBuCtrl* n = self.get())
                (n->*op)();
        });
    };
    if (zm->zmType == ZongMen::kSect) {
        // Entry i must name the method that toggles panel i, because the same index picks the
        // entry button below.
        static constexpr void (ZmNeiBuCtrl::*toggles[kBuildings])() = {
            &ZmNeiBuCtrl::open_lingtang,   &ZmNeiBuCtrl::open_jianyu,       &ZmNeiBuCtrl::open_liandanfang,
            &ZmNeiBuCtrl::open_lianqifang, &ZmNeiBuCtrl::open_liangongfang, &ZmNeiBuCtrl::open_cangjingge,
            &ZmNeiBuCtrl::open_dazuoshi,   &ZmNeiBuCtrl::open_cangku};
        for (int i = 0; i < kBuildings; ++i) {
            bind(ruBtns[static_cast<size_t>(i)].get(), toggles[i]);
            bind(gbBtns[static_cast<size_t>(i)].get(), &ZmNeiBuCtrl::closeAll);
        }
        bind(daMenBtn.get(), &ZmNeiBuCtrl::open_zongmen);
    } else if (zm->zmType == ZongMen::kCave) {
        bind(daMenBtn.get(), &ZmNeiBuCtrl::open_zongmen);
    }
}

void ZmNeiBuCtrl::open_zongmen() {
    const ZongMenCtrl* site = zmc.get();
    const ZongMen* zm = site ? site->zm() : nullptr;
    // A site without a live record is treated as a non-cave. The panels close before the holder
    // check, so they close even when the move fails.
    if (zm == nullptr || zm->zmType != ZongMen::kCave)
        closeAll();
    engine::Object* r = root();
    engine::Object* shown = zmnbs.get();
    engine::Object* hidden = zms_yinCang.get();
    if (r == nullptr || shown == nullptr || hidden == nullptr) {
        ZM_LOG_ERROR("world", "interior " + object().path() + " cannot be shown: a holder is missing");
        return;
    }
    if (r->parent() == shown) {
        r->setParent(hidden, true);
        r->setLocalScale({1.0f, 1.0f, 1.0f});
    } else {
        r->setParent(shown, true);
        r->setLocalPosition({0.0f, 0.0f, 0.0f});
        r->setLocalScale({1.0f, 1.0f, 1.0f});
    }
}
