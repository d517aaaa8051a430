/*
 * Turns a click on an item widget into either a lock toggle or a filled tooltip with the action
 * buttons that fit. initData() has to run before the first click of a scene: it copies the
 * window's handles into the class-wide fields and binds the buttons. A click stores the widget in
 * currentItemObject, reads its record through item(), finds the owner from the slot's tag, and
 * lets buttonsFor() choose the buttons before showTip() fills the panel. The button handlers take
 * no arguments, so they depend on that stored widget.
 */
#include "ui/items/MyItemTipCtrl.h"

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "records/MyWuQi.h"
#include "records/WorldState.h"
#include "ui/items/LockItemCtrl.h"
#include "ui/items/MyItemTipMb.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/SlotStore.h"

ZM_REGISTER_COMPONENT(MyItemTipCtrl);

engine::ObjectHandle MyItemTipCtrl::myitemtip;
engine::ObjectHandle MyItemTipCtrl::itemClickMb;
engine::ObjectHandle MyItemTipCtrl::chongZhuBtn;
engine::ObjectHandle MyItemTipCtrl::shouLuBtn;
engine::ObjectHandle MyItemTipCtrl::xiaoHuiBtn;
engine::ObjectHandle MyItemTipCtrl::chaiFenBtn;
engine::ObjectHandle MyItemTipCtrl::guanBiBtn;
engine::ObjectHandle MyItemTipCtrl::upgradeBtn;
engine::ObjectHandle MyItemTipCtrl::mingcheng;
engine::ObjectHandle MyItemTipCtrl::jieshao;
engine::ObjectHandle MyItemTipCtrl::shuxing;
engine::ObjectHandle MyItemTipCtrl::citiao;
engine::ObjectHandle MyItemTipCtrl::wqSkill;
engine::ObjectHandle MyItemTipCtrl::jiage;
engine::ObjectHandle MyItemTipCtrl::chaiFenMb;
engine::ObjectHandle MyItemTipCtrl::currentItemObject;
engine::Ref<ZongMenCtrl> MyItemTipCtrl::itemOfZm;
std::function<void(engine::Object*)> MyItemTipCtrl::chongZhuHandler;
std::function<void(ZongMenCtrl*, engine::Object*)> MyItemTipCtrl::shouLuHandler;
std::function<void(engine::Object*)> MyItemTipCtrl::upgradeHandler;

ZM_WORLD_STATE(MyItemTipCtrl::myitemtip, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::itemClickMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::chongZhuBtn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::shouLuBtn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::xiaoHuiBtn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::chaiFenBtn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::guanBiBtn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::upgradeBtn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::mingcheng, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::jieshao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::shuxing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::citiao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::wqSkill, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::jiage, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::chaiFenMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::currentItemObject, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::itemOfZm, Scene, WorldState::kNotSaved);
// Installed by the panels' own initialisers at each scene start.
ZM_WORLD_STATE(MyItemTipCtrl::chongZhuHandler, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::shouLuHandler, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyItemTipCtrl::upgradeHandler, Scene, WorldState::kNotSaved);

namespace {

void bind(const engine::ObjectHandle& button, void (*handler)()) {
    engine::Object* o = button.get();
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (b == nullptr)
        return;
    // Cleared before adding, so running initData() again on the same window doesn't make one click
    // run the handler twice.
    b->onClick.removeAll();
    b->onClick.add(handler);
}

void show(const engine::ObjectHandle& h, bool on) {
    SlotStore::setShown(h.get(), on);
}

// A record that doesn't cast to MyWuQi is not upgradable; a weapon must both be able to grow and
// report that it is due.
bool upgradable(const MyItem& item) {
    const auto* w = itemCast<MyWuQi>(&item);
    return w != nullptr && w->isGrownAble && w->NeedUpgrade();
}

}  // namespace

void MyItemTipCtrl::initData() {
    const MyItemTipMb* mb = MyItemTipMb::instance.get();
    // The window's awake() must have run by now. Without an instance the handles and bindings stay
    // as they were, and the log line is the only sign.
    if (mb == nullptr) {
        ZM_LOG_ERROR("ui", "the scene has no item tooltip window (itemtipcanvas with MyItemTipMb)");
        return;
    }
    myitemtip = mb->myitemtip;
    itemClickMb = mb->itemClickMb;
    chongZhuBtn = mb->chongZhuBtn;
    shouLuBtn = mb->shouLuBtn;
    xiaoHuiBtn = mb->xiaoHuiBtn;
    chaiFenBtn = mb->chaiFenBtn;
    guanBiBtn = mb->guanBiBtn;
    upgradeBtn = mb->upgradeBtn;
    mingcheng = mb->mingcheng;
    jieshao = mb->jieshao;
    shuxing = mb->shuxing;
    citiao = mb->citiao;
    wqSkill = mb->wqSkill;
    jiage = mb->jiage;
    chaiFenMb = mb->chaiFenMb;
    // A widget or sect remembered from earlier must not be what the freshly bound buttons act on.
    currentItemObject = {};
    itemOfZm = {};
    bind(chongZhuBtn, &MyItemTipCtrl::chongZhu);
    bind(shouLuBtn, &MyItemTipCtrl::shouLu);
    bind(xiaoHuiBtn, &MyItemTipCtrl::xiaoHui);
    bind(upgradeBtn, &MyItemTipCtrl::upgrade);
    bind(chaiFenBtn, &MyItemTipCtrl::chaiFen);
    // The close button belongs to the window; the window has no code of its own to bind it.
    bind(guanBiBtn, &MyItemTipCtrl::hideTip);
}

// Grades outside 1 to 5 share color_other, so both 0 and 6 come out grey.
engine::Color MyItemTipCtrl::getColor(int pinzhi0) {
    switch (pinzhi0) {
        case 1:
            return color_pz1;
        case 2:
            return color_pz2;
        case 3:
            return color_pz3;
        case 4:
            return color_pz4;
        case 5:
            return color_pz5;
        default:
            return color_other;
    }
}

// The record is looked up on each call and not kept, so a caller should ask again after the
// container changes.
MyItem* MyItemTipCtrl::item() const {
    if (const SlotGridView* v = view_.get())
        return v->contents(index_);
    return own_.get();
}

// The view and the widget's own record exclude each other: binding drops own_, and setOwnItem()
// drops the view. Passing a null view unbinds the widget, forces the index to -1 and leaves it
// with an empty record.
void MyItemTipCtrl::bindSlot(SlotGridView* view, int index) {
    view_ = engine::Ref<SlotGridView>(view);
    index_ = view ? index : -1;
    own_ = AnyItem();
}

void MyItemTipCtrl::setOwnItem(AnyItem item) {
    view_ = {};
    index_ = -1;
    own_ = std::move(item);
}

SlotGridView* MyItemTipCtrl::view() const {
    return view_.get();
}

// Decides from its arguments and the record alone. It doesn't know which handlers are installed;
// click() adds that condition, so a button allowed here may still stay hidden.
std::optional<MyItemTipCtrl::Buttons> MyItemTipCtrl::buttonsFor(std::string_view widgetTag,
                                                                const MyItem* item, std::string_view slotTag,
                                                                bool playersOwn) {
    // Without an item record no item rule applies. A pavilion slot still offers destroy, a kNoTip
    // slot refuses the tooltip unless the widget is tagged kManual, and the remaining cases get a
    // set with no buttons.
    if (widgetTag != SlotStore::kItem || item == nullptr) {
        if (slotTag == SlotStore::kPavilion)
            return Buttons{.xiaoHui = true};
        if (widgetTag != SlotStore::kManual && slotTag == SlotStore::kNoTip)
            return std::nullopt;
        return Buttons{};
    }
    const bool weapon = item->itemType == MyItem::kWeapon;
    // Compares by the order of the type constants: whatever ranks above kSkill may be split.
    // chaiFen() makes its own test against kPill, so a new type must suit both.
    const bool stackable = item->itemType > MyItem::kSkill;
    const bool manual = item->itemType == MyItem::kSkill;
    const bool up = upgradable(*item);
    if (slotTag == SlotStore::kWarehouse) {
        // The values follow the field order of Buttons: reforge, record, destroy, split, upgrade.
        // The player's weapon with pinZhi 3 that is due for an upgrade gives true, false, true,
        // false, true; with pinZhi 1 the first turns false. A manual gets record and destroy.
        if (playersOwn)
            return Buttons{weapon && item->pinZhi > 1, manual, true, stackable, up};
        return Buttons{.chaiFen = stackable};
    }
    if (slotTag == SlotStore::kBag) {
        // A disciple's bag is the sect's as much as the warehouse: the same buttons.
        if (playersOwn)
            return Buttons{weapon && item->pinZhi > 1, manual, true, stackable, up};
        // Unlike a warehouse that isn't the player's, such a bag also keeps the upgrade button.
        return Buttons{.chaiFen = stackable, .upgrade = up};
    }
    if (slotTag == SlotStore::kEquipment)
        return Buttons{.upgrade = up};
    if (slotTag == SlotStore::kGift)
        return Buttons{.chaiFen = stackable};
    return Buttons{};
}

void MyItemTipCtrl::onPointerClick(engine::ui::PointerEvent&) {
    click();
}

void MyItemTipCtrl::click() {
    // Emptied first, so a warehouse from an earlier click can't be passed on by shouLu().
    itemOfZm = {};
    engine::Object& widget = object();
    currentItemObject = widget.handle();
    const engine::Object* slot = widget.parent();
    const std::string_view slotTag = slot ? std::string_view(slot->tag()) : std::string_view();
    MyItem* record = item();
    bool playersOwn = false;
    // Ownership is worked out only for a real item; otherwise playersOwn stays false, and
    // buttonsFor() doesn't read it in that case.
    if (widget.tag() == SlotStore::kItem && record != nullptr) {
        if (slotTag == SlotStore::kWarehouse) {
            ZongMenCtrl* site = SlotStore::warehouseOwner(slot);
            playersOwn = site != nullptr && site->isPlayer();
            // Set for the player's warehouse only. For a bag it stays empty, which is what makes
            // shouLu() look up the disciple's own sect.
            if (playersOwn)
                itemOfZm = engine::Ref<ZongMenCtrl>(site);
        } else if (slotTag == SlotStore::kBag) {
            const MyRoleCtrl0* owner = SlotStore::bagOwner(slot);
            playersOwn = owner != nullptr && owner->isPlayers();
            // Lock mode locks the player's own items only; anywhere else the click is a plain one.
            const LockItemCtrl* lock = LockItemCtrl::Instance.get();
            if (playersOwn && lock != nullptr && lock->isLocking) {
                // The click ends here, so the tooltip and its buttons are left as they were.
                setLock();
                return;
            }
        }
    }
    std::optional<Buttons> b = buttonsFor(widget.tag(), record, slotTag, playersOwn);
    if (!b)
        return;
    // Reforge, record and upgrade need both the rule and an installed handler; destroy and split
    // are handled by this class and need the rule alone.
    show(chongZhuBtn, b->chongZhu && chongZhuHandler != nullptr);
    show(shouLuBtn, b->shouLu && shouLuHandler != nullptr);
    show(xiaoHuiBtn, b->xiaoHui);
    show(chaiFenBtn, b->chaiFen);
    show(upgradeBtn, b->upgrade && upgradeHandler != nullptr);
    showTip();
}

// The one place where the lock changes, so the record's flag, the kSuo marker and dragging stay in
// step: locked means marker on and dragging off. With no record nothing is touched, and a widget
// lacking the marker is still locked.
void MyItemTipCtrl::applyLock(bool locked) {
    MyItem* record = item();
    if (record == nullptr)
        return;
    record->isLocked = locked;
    if (engine::Object* suo = object().find(SlotStore::kSuo))
        suo->setActive(locked);
    SlotStore::setDragEnabled(&object(), !locked);
}

void MyItemTipCtrl::setLock() {
    // Checked here as well as in applyLock(), because the current flag must be read before it can
    // be flipped.
    if (const MyItem* record = item())
        applyLock(!record->isLocked);
}

void MyItemTipCtrl::lockItem() {
    applyLock(true);
}

void MyItemTipCtrl::unLock() {
    applyLock(false);
}
