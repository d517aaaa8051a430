/*
 * Runs the profession window from a few class-wide handles and one shown disciple, mrc0, which
 * openZhiYeMb takes from the detail panel. initData has to come first: it finds the objects, gives
 * the grid buttons their components and hands out the callbacks that open, repaint and refresh the
 * window. A click on a grid button fills the one shared pane through showInfoMb, and the pane's
 * buttons then act on that same component. Their changes go straight into the disciple's record,
 * and setMb repaints the grid from it.
 */
#include "ui/panels/ZhiYeCtrl.h"

#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "records/MyRole.h"
#include "records/WorldState.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"
#include "world/SceneHandles.h"
#include "world/ZhiYeWindow.h"

ZM_REGISTER_COMPONENT(ZhiYeCtrl);

engine::Vec3 ZhiYeCtrl::chuShiPos;
engine::ObjectHandle ZhiYeCtrl::zhiYeMb;
engine::ObjectHandle ZhiYeCtrl::renTou;
engine::ObjectHandle ZhiYeCtrl::kaiSuo;
engine::ObjectHandle ZhiYeCtrl::infoMb;
engine::Ref<MyRoleCtrl0> ZhiYeCtrl::mrc0;
ZM_WORLD_STATE(ZhiYeCtrl::chuShiPos, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZhiYeCtrl::zhiYeMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZhiYeCtrl::renTou, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZhiYeCtrl::kaiSuo, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZhiYeCtrl::infoMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZhiYeCtrl::mrc0, Scene, WorldState::kNotSaved);

namespace {

using panel_parts::partOf;
using panel_parts::setShown;

// The two trade professions that the hell difficulty never lets a disciple aim for.
bool hellLocked(int id) {
    // Types 4 and up lock the two; showInfoMb then leaves the unlock button hidden, so neither can
    // become the target from the pane.
    return NanDuModel::getNanDuType() > 3 &&
           (id == XianTianSkill::kDaHeng || id == XianTianSkill::kJuBaoWeng);
}

engine::Object* grid() {
    engine::Object* w = ZhiYeCtrl::zhiYeMb.get();
    return w ? w->find("wangge") : nullptr;
}

// Null when the grid or the button is missing. Only a missing button is logged; the callers pass
// the null on to setBar and moveTo, which ignore it.
engine::Object* buttonOf(int id) {
    engine::Object* g = grid();
    engine::Object* b = g ? g->find("btn_" + std::to_string(id)) : nullptr;
    if (g != nullptr && b == nullptr)
        ZM_LOG_ERROR("ui", "the profession grid has no button btn_" + std::to_string(id));
    return b;
}

void setBar(engine::Object* button, float fill) {
    engine::Object* bar = button ? button->find("bar") : nullptr;
    // A fill that is not finite is drawn as an empty bar.
    if (auto* image = bar ? bar->getComponent<engine::ui::Image>() : nullptr)
        image->setFillAmount(std::isfinite(fill) ? fill : 0.0f);
}

float progressOf(const XianTianSkill& t) {
    // 30 of 120 gives 0.25. A maximum of 0 gives an empty bar instead of a division by zero.
    return t.maxJinDu > 0 ? static_cast<float>(t.currentJinDu) / static_cast<float>(t.maxJinDu) : 0.0f;
}

// Puts a marker at the button's anchor "pos".
void moveTo(const engine::ObjectHandle& marker, engine::Object* button) {
    engine::Object* m = marker.get();
    const engine::Object* pos = button ? button->find("pos") : nullptr;
    if (m != nullptr && pos != nullptr)
        m->setPosition(pos->position());
}

// Shown before it moves: a marker laid out for the first time would take the place it was moved
// to as its offset from its anchor.
void showMarker(engine::Object* marker) {
    // A marker already active has been laid out, so the layout pass runs only when it goes from
    // hidden to shown.
    if (marker == nullptr || marker->activeSelf())
        return;
    marker->setActive(true);
    engine::ui::UiSystem::ensure().layoutNow();
}

MyRole* shownPerson() {
    MyRoleCtrl0* d = ZhiYeCtrl::mrc0.get();
    return d ? d->person() : nullptr;
}

bool unlocked(const MyRole& r, int id) {
    for (const XianTianSkill& x : r.zhiYeUnlockList)
        if (x.sId == id)
            return true;
    return false;
}

engine::Sprite levelFrame(int level) {
    const auto& frames = ItemIconCtrl::btn_sprites;
    // Levels count from 1 and frames from 0: level 1 takes frames[0], and a level outside the list
    // gives no sprite.
    if (level < 1 || level > static_cast<int>(frames.size()))
        return nullptr;
    return frames[static_cast<size_t>(level - 1)];
}

engine::Sprite lockIcon(bool isUnlocked) {
    const auto& icons = ItemIconCtrl::jieSuo_sprites;
    // Icon 0 is the unlocked state, icon 1 the locked one.
    const size_t i = isUnlocked ? 0 : 1;
    return i < icons.size() ? icons[i] : nullptr;
}

// Replaces the button's listeners by one that runs `fn` on the component, while it lives.
void rebind(engine::Object& pane, const char* path, ZhiYeCtrl& c, void (ZhiYeCtrl::*fn)()) {
    auto* b = partOf<engine::ui::Button>(pane, path);
    if (b == nullptr)
        return;
    // The pane's buttons are shared by all professions. Without the removal, a click would also
    // run the action of each profession shown before.
    b->onClick.removeAll();
    const engine::Ref<ZhiYeCtrl> self(&c);
    b->onClick.add([self, fn] {
        if (ZhiYeCtrl* s = self.get())
            (s->*fn)();
    });
}

void hidePane() {
    if (engine::Object* p = ZhiYeCtrl::infoMb.get())
        p->setActive(false);
}

}  // namespace

std::mutex& ZhiYeCtrl::myLock() {
    // Built at the first call, which the language makes safe between threads, so it does not
    // depend on the order in which other statics are set up.
    static std::mutex lock;
    return lock;
}

void ZhiYeCtrl::initData() {
    const std::lock_guard<std::mutex> lock(myLock());
    mrc0 = nullptr;
    zhiYeMb = scene_handles::find("zhiyecanvas/zhiyemb", "ui", "the profession window");
    infoMb = scene_handles::find("zhiyecanvas/zhiyeinfomb", "ui", "the profession window");
    engine::Object* w = zhiYeMb.get();
    if (engine::Object* p = infoMb.get())
        p->setActive(false);
    // Without the window nothing below is wired: neither the grid's clicks nor the callbacks for
    // the detail panel and ZhiYeWindow.
    if (w == nullptr)
        return;
    w->setActive(false);
    engine::Object* r = w->find("rentou");
    engine::Object* k = w->find("suo");
    renTou = r ? r->handle() : engine::ObjectHandle();
    kaiSuo = k ? k->handle() : engine::ObjectHandle();
    // The head marker is active inside the hidden window and so appears along with it. The lock
    // marker stays off until setMb or updateJinDu finds an unlock target.
    if (r != nullptr)
        r->setActive(true);
    if (k != nullptr)
        k->setActive(false);
    if (r == nullptr || k == nullptr)
        ZM_LOG_ERROR("ui", "the profession window lacks rentou or suo");
    if (engine::Object* g = w->find("wangge")) {
        for (int i = 0; i < g->childCount(); ++i) {
            engine::Object* b = g->child(i);
            const std::string& name = b->name();
            const auto cut = name.find('_');
            int id = 0;
            // The id is what follows the first underscore, and all of it must be a number.
            // "btn_12" gives 12; "btn_12a" is read as 12 but uses only 2 of 3 characters, so it
            // becomes 0; a name without an underscore leaves an empty string, on which stoi
            // throws.
            try {
                size_t used = 0;
                const std::string digits = cut == std::string::npos ? std::string() : name.substr(cut + 1);
                id = std::stoi(digits, &used);
                if (name.substr(0, cut) != "btn" || used != digits.size())
                    id = 0;
            } catch (const std::exception&) {
                id = 0;
            }
            if (id <= 0) {
                ZM_LOG_ERROR("ui", "the profession grid holds " + name + ", which names no profession");
                continue;
            }
            // A component already on the button is reused, and its listeners are replaced below,
            // so a repeated start-up does not make one click act twice.
            auto* c = b->getComponent<ZhiYeCtrl>();
            if (c == nullptr)
                c = b->addComponent<ZhiYeCtrl>();
            c->zhiYe = XianTianSkill::getById(id);
            if (auto* button = b->getComponent<engine::ui::Button>()) {
                button->onClick.removeAll();
                const engine::Ref<ZhiYeCtrl> self(c);
                button->onClick.add([self] {
                    if (ZhiYeCtrl* s = self.get())
                        s->showInfoMb();
                });
            }
        }
    } else {
        ZM_LOG_ERROR("ui", "the profession window has no wangge");
    }
    // The window's close button is the detail panel's toggle; the pane's just hides it.
    if (auto* b = partOf<engine::ui::Button>(*w, "btn_gb")) {
        b->onClick.removeAll();
        b->onClick.add([] { openZhiYeMb(); });
    }
    if (engine::Object* p = infoMb.get())
        if (auto* b = partOf<engine::ui::Button>(*p, "btn_gb")) {
            b->onClick.removeAll();
            b->onClick.add([] { hidePane(); });
        }
    // The place to which mbFuWei puts the window back.
    chuShiPos = w->localPosition();
    RoleDetailCtrl2::upgradePanels.zhuanZhi = [] { openZhiYeMb(); };
    // The first callback names the shown disciple only while the window is open and gives null
    // otherwise; the other two repaint everything or just the target's progress.
    ZhiYeWindow::install({[]() -> MyRoleCtrl0* {
                              const engine::Object* win = zhiYeMb.get();
                              return win && win->activeSelf() ? mrc0.get() : nullptr;
                          },
                          [] { setMb(); }, [] { updateJinDu(); }});
}

void ZhiYeCtrl::openZhiYeMb() {
    // Taken at each toggle, so the window keeps this disciple even if the detail panel moves on to
    // another while it is open.
    mrc0 = RoleDetailCtrl2::currentMrc0;
    engine::Object* w = zhiYeMb.get();
    if (w == nullptr)
        return;
    w->setActive(!w->activeSelf());
    if (!w->activeSelf())
        return;
    // The markers go to the buttons' anchors: a window shown for the first time is laid out first.
    engine::ui::UiSystem::ensure().layoutNow();
    setMb();
}

// Repaints the whole grid from the record, and the order counts: all bars are emptied first, then
// the current profession, the target and the unlocked ones are filled. A target that is also in
// the unlocked list therefore ends with a full bar, not with its progress.
void ZhiYeCtrl::setMb() {
    const MyRole* d = shownPerson();
    engine::Object* g = grid();
    if (d == nullptr || g == nullptr)
        return;
    for (int i = 0; i < g->childCount(); ++i) {
        engine::Object* b = g->child(i);
        // Clears what an earlier disciple or state left on the buttons.
        setShown(*b, "lines", false);
        setBar(b, 0.0f);
    }
    if (d->zhiYe) {
        engine::Object* current = buttonOf(d->zhiYe->sId);
        moveTo(renTou, current);
        setBar(current, 1.0f);
    }
    engine::Object* k = kaiSuo.get();
    // A target record with id 0 counts as no target, and the lock marker is hidden.
    if (d->zhiYe_target && d->zhiYe_target->sId > 0) {
        engine::Object* target = buttonOf(d->zhiYe_target->sId);
        showMarker(k);
        moveTo(kaiSuo, target);
        setBar(target, progressOf(*d->zhiYe_target));
    } else if (k != nullptr) {
        k->setActive(false);
    }
    for (const XianTianSkill& x : d->zhiYeUnlockList)
        setBar(buttonOf(x.sId), 1.0f);
}

// The light counterpart of setMb: it touches only the target's bar and the lock marker, and does
// nothing while the map has not started, the window is closed or there is no target.
void ZhiYeCtrl::updateJinDu() {
    const engine::Object* w = zhiYeMb.get();
    const MyRole* d = shownPerson();
    if (!MapCtrl::isStart || w == nullptr || !w->activeSelf() || d == nullptr || !d->zhiYe_target)
        return;
    engine::Object* target = buttonOf(d->zhiYe_target->sId);
    setBar(target, progressOf(*d->zhiYe_target));
    showMarker(kaiSuo.get());
    moveTo(kaiSuo, target);
}

void ZhiYeCtrl::mbFuWei() {
    if (engine::Object* w = zhiYeMb.get())
        w->setLocalPosition(chuShiPos);
}

// Runs on the component of one grid button, so zhiYe is that button's profession, while the
// disciple is the window's. An unlocked profession offers to become the current one, a locked one
// to become the target.
void ZhiYeCtrl::showInfoMb() {
    engine::Object* paneRoot = infoMb.get();
    engine::Object* pane = paneRoot ? paneRoot->find("info") : nullptr;
    const MyRole* d = shownPerson();
    if (pane == nullptr || d == nullptr)
        return;
    const XianTianSkill& p = zhiYe;
    // Both buttons start hidden and a branch below shows at most one. The current profession and
    // one locked by the difficulty show neither.
    setShown(*pane, "btns/btn_setcurrent", false);
    setShown(*pane, "btns/btn_unlock", false);
    if (auto* t = partOf<engine::ui::Text>(*pane, "btn_current/Text"))
        t->setText(p.sName);
    if (auto* bar = partOf<engine::ui::Image>(*pane, "btn_current/bar"))
        bar->setSprite(levelFrame(p.level));
    auto* state = partOf<engine::ui::Image>(*pane, "jiesuostate");
    const bool isCurrent = d->zhiYe && d->zhiYe->sId == p.sId;
    if (unlocked(*d, p.sId)) {
        // The current profession gets the head icon in place of the open lock.
        if (state != nullptr)
            state->setSprite(isCurrent ? ItemIconCtrl::renTou : lockIcon(true));
        if (!isCurrent) {
            setShown(*pane, "btns/btn_setcurrent", true);
            rebind(*pane, "btns/btn_setcurrent", *this, &ZhiYeCtrl::setToCurrentZhiYe);
        }
    } else {
        if (state != nullptr)
            state->setSprite(lockIcon(false));
        if (!hellLocked(p.sId)) {
            setShown(*pane, "btns/btn_unlock", true);
            rebind(*pane, "btns/btn_unlock", *this, &ZhiYeCtrl::unlockZhiYe);
        }
    }
    if (auto* t = partOf<engine::ui::Text>(*pane, "jieshao"))
        t->setText(p.sTag + "（前置职业解锁后，该职业解锁时间减半）");
    const XianTianSkill q = XianTianSkill::getById(p.pre_id);
    ZM_LOG_DEBUG("ui", "showInfoMb:" + std::to_string(p.sId) + "-" + std::to_string(p.pre_id));
    // Both the link and the record it leads to must be valid before the prerequisite's part is
    // filled in.
    const bool hasPre = q.sId > 0 && p.pre_id > 0;
    if (hasPre) {
        if (auto* t = partOf<engine::ui::Text>(*pane, "btn_pre/Text"))
            t->setText(q.sName);
        if (auto* bar = partOf<engine::ui::Image>(*pane, "btn_pre/bar"))
            bar->setSprite(levelFrame(q.level));
        if (auto* preState = partOf<engine::ui::Image>(*pane, "prejiesuostate")) {
            const bool preCurrent = d->zhiYe && d->zhiYe->sId == q.sId;
            preState->setSprite(preCurrent ? ItemIconCtrl::renTou : lockIcon(unlocked(*d, q.sId)));
        }
        rebind(*pane, "btn_pre", *this, &ZhiYeCtrl::showPreInfo);
    }
    // Set in both directions, because the pane may still show the prerequisite of the profession
    // viewed before.
    setShown(*pane, "btn_pre", hasPre);
    setShown(*pane, "prejiesuostate", hasPre);
    // Shown last, once its contents belong to this profession.
    paneRoot->setActive(true);
}

// Moves the pane to the prerequisite by calling showInfoMb on that profession's own grid button,
// so the pane's buttons are bound to that component too. If no button holds it, the pane stays as
// it is.
void ZhiYeCtrl::showPreInfo() {
    const XianTianSkill q = XianTianSkill::getById(zhiYe.pre_id);
    engine::Object* g = grid();
    if (g == nullptr)
        return;
    for (int i = 0; i < g->childCount(); ++i) {
        auto* c = g->child(i)->getComponent<ZhiYeCtrl>();
        if (c != nullptr && c->zhiYe.sId == q.sId) {
            c->showInfoMb();
            return;
        }
    }
}

// Does not add to zhiYeUnlockList; it only replaces the disciple's target, and the former target
// record with its progress is dropped.
void ZhiYeCtrl::unlockZhiYe() {
    MyRole* d = shownPerson();
    if (d == nullptr)
        return;
    XianTianSkill target;
    // The target is a record of its own, so progress counted on it leaves the button's zhiYe as it
    // was.
    target.copyFrom(zhiYe);
    d->zhiYe_target = RecordRef<XianTianSkill>::make(std::move(target));
    hidePane();
    setMb();
}

void ZhiYeCtrl::setToCurrentZhiYe() {
    MyRoleCtrl0* m = mrc0.get();
    MyRole* d = shownPerson();
    if (d == nullptr)
        return;
    for (const XianTianSkill& x : d->zhiYeUnlockList) {
        if (x.sId != zhiYe.sId)
            continue;
        // Made from the disciple's own unlocked entry, not from the button's table copy. A
        // profession missing from that list changes nothing.
        d->zhiYe = RecordRef<XianTianSkill>::make(x);
        // Comes after the assignment, so that it works with the new profession in place.
        d->resetShuXingByLevel000();
        const engine::Object* basic = RoleDetailCtrl2::basicMb.get();
        // The detail panel is redrawn only if it is visible and still shows this disciple; it may
        // have moved on since the window was opened.
        if (basic != nullptr && basic->activeInHierarchy() && RoleDetailCtrl2::currentMrc0.get() == m)
            RoleDetailCtrl2::showRoleDetailMb(m);
        break;
    }
    hidePane();
    setMb();
}
