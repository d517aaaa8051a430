// The warehouse window's header by owner, opening and closing, and the expansion for stones.
#include <string>

#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/ItemSlots.h"
#include "records/MyBag.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MsgTipCtrl.h"

namespace {

void shown(engine::Object* o, bool on) {
    if (o != nullptr && o->activeSelf() != on)
        o->setActive(on);
}

template <class T>
void shown(const engine::Ref<T>& c, bool on) {
    if (T* t = c.get())
        shown(&t->object(), on);
}

// A button runs one operation of this panel; set-up runs again after a load, so earlier bindings go.
void bind(const engine::Ref<engine::ui::Button>& button, ZmCkCtrl* panel, void (ZmCkCtrl::*op)()) {
    engine::ui::Button* b = button.get();
    if (b == nullptr)
        return;
    b->onClick.removeAll();
    b->onClick.add([self = engine::Ref<ZmCkCtrl>(panel), op] {
        if (ZmCkCtrl* p = self.get())
            (p->*op)();
    });
}

}  // namespace

void ZmCkCtrl::setHeader() {
    const ZongMenCtrl* site = zongMenCtrl.get();
    const bool player = site != nullptr && site->isPlayer();
    bind(btnGb, this, &ZmCkCtrl::openCk);
    bind(zhengLi, this, &ZmCkCtrl::zhengLiCk);
    shown(zhengLi, true);
    if (player) {
        shown(kuoRong, true);
        bind(kuoRong, this, &ZmCkCtrl::openKuoRongMb);
        bind(btnTest, this, &ZmCkCtrl::test_addLingShi);
        if (engine::Object* mb = kuoRongMb.get()) {
            if (engine::Object* yes = mb->find("yes"))
                bind(engine::Ref<engine::ui::Button>(yes->getComponent<engine::ui::Button>()), this,
                     &ZmCkCtrl::kuoRong_yes);
        }
        // The cleanup and synthesis buttons keep what the template gives them until their panels
        // bind them.
        return;
    }
    // Another sect's window is only seen during a trade: it can be sorted, nothing more.
    shown(btnGb, false);
    shown(kuoRong, false);
    shown(heCheng, false);
    shown(qingLi, false);
    shown(kuoRongMb.get(), false);
}

void ZmCkCtrl::openCk() {
    engine::Object& window = object();
    window.setActive(!window.activeSelf());
    if (!window.activeSelf())
        return;
    if (engine::Object* grid = gzs.get()) {
        const engine::Vec3 at = grid->localPosition();
        grid->setLocalPosition({at.x, 0.0f, 0.0f});
    }
    shown(kuoRongMb.get(), false);
    const ZongMenCtrl* site = zongMenCtrl.get();
    if (const ZongMen* zm = site ? site->zm() : nullptr; zm && title)
        title->setText(zm->zmName + "的仓库");
    refreshLingShi();
}

void ZmCkCtrl::mbFuWei() {
    object().setLocalPosition({0.0f, 0.0f, 0.0f});
}

void ZmCkCtrl::openKuoRongMb() {
    if (engine::Object* mb = kuoRongMb.get())
        mb->setActive(!mb->activeSelf());
}

int ZmCkCtrl::addCkCells(int n) {
    const ZongMenCtrl* site = zongMenCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (zm == nullptr || n <= 0)
        return 0;
    ItemSlots& slots = zm->zongMenStore.slots;
    const int before = slots.size();
    const int to = MyBag::clampWarehouseSize(before + n);
    if (to <= before || !slots.resize(to))
        return 0;
    // The grid names and tags the new slots "gz_" + index, "ckgz": the count before each.
    return to - before;
}

void ZmCkCtrl::kuoRong_yes() {
    const ZongMenCtrl* site = zongMenCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (zm != nullptr) {
        MyBag& store = zm->zongMenStore;
        const int fit = MyBag::clampWarehouseSize(store.slots.size() + kKuoRongCells) - store.slots.size();
        const int price = kKuoRongPrice / kKuoRongCells * fit;
        if (fit <= 0) {
            MsgTipCtrl::show("仓库已经扩到最大了");
        } else if (store.lingShi >= price) {
            const int added = addCkCells(fit);
            store.addLingShi(-(kKuoRongPrice / kKuoRongCells * added));
            refreshLingShi();
        } else {
            MsgTipCtrl::show("宗门的灵石不足");
        }
    }
    openKuoRongMb();
}

void ZmCkCtrl::test_addLingShi() {
    const ZongMenCtrl* site = zongMenCtrl.get();
    if (ZongMen* zm = site ? site->zm() : nullptr) {
        zm->zongMenStore.addLingShi(100000);
        refreshLingShi();
    }
}
