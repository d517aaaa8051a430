// Opening and closing the detail panel, its four tabs, its upgrade buttons and which command
// window it shows.
#include <exception>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "records/MyRole.h"
#include "records/ZongMen.h"
#include "ui/items/LockItemCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/RoleDetailParts.h"

using namespace role_detail;

namespace {

// Compared with a site's zmType in showRoleDetailMb: a person of such a site who is not the
// player's gets no command window.
constexpr int kSummonLair = 5;

// The tab is the child "jnmb", not `jiNengs` itself, so showRoleDetailMb can switch the panel on
// while the list stays hidden. Null when either is absent, which the callers take as no window.
engine::Object* skillList(const MyRoleCtrl0& m) {
    engine::Object* panel = m.jiNengs.get();
    return panel ? panel->find("jnmb") : nullptr;
}

// The equipment panel "zbs_<id>" is the parent of the equipment grid.
engine::Object* equipmentPanel(const MyRoleCtrl0& m) {
    engine::Object* grid = m.zbgzs.get();
    return grid ? grid->parent() : nullptr;
}

// Reads the position of a hidden window too, so closeRoleDetailMb can call it after hiding. A
// missing window leaves the old value in `pos`.
void remember(engine::Object* window, engine::Vec3& pos) {
    if (window != nullptr)
        pos = window->position();
}

// A zero vector stands for "nothing remembered", and the window then stays where it is.
void placeAt(engine::Object* window, const engine::Vec3& pos) {
    if (window != nullptr && !(pos == engine::Vec3{}))
        window->setPosition(pos);
}

void setLocking(bool on) {
    if (LockItemCtrl* lock = LockItemCtrl::Instance.get())
        lock->setLocking(on);
}

// Reads the mode at the click instead of keeping a flag of its own, so it still flips correctly
// after closeRoleDetailMb has switched locking off.
void toggleLock() {
    if (LockItemCtrl* lock = LockItemCtrl::Instance.get())
        lock->setLocking(!lock->isLocking);
}

// The bag header: the stone dialogs and the lock for an own disciple, the tidy button for others.
void setUpBagHeader(engine::Object& bag, bool own) {
    setActive(&bag, "header/btn_qu", own);
    setActive(&bag, "header/btn_cun", own);
    setActive(&bag, "header/btn_suo", own);
    if (!own) {
        setActive(&bag, "header/zhengli", true);
        return;
    }
    bind(buttonAt(&bag, "header/btn_qu"), &RoleDetailCtrl2::openQuLingShiMb);
    bind(buttonAt(&bag, "header/btn_cun"), &RoleDetailCtrl2::openCunLingShiMb);
    // One listener whatever the number of openings: a click flips lock mode exactly once.
    bind(buttonAt(&bag, "header/btn_suo"), &toggleLock);
}

// The bag and the skill list belong to the shown person and are reached through `m`, while aiHaoMb
// and shuXingMb are shared by all persons. Each of the four may be null.
void hideTabsBut(const engine::Object* keep) {
    MyRoleCtrl0* m = RoleDetailCtrl2::shown();
    engine::Object* windows[] = {m ? m->myBag.get() : nullptr, RoleDetailCtrl2::aiHaoMb.get(),
                                 m ? skillList(*m) : nullptr, RoleDetailCtrl2::shuXingMb.get()};
    for (engine::Object* w : windows) {
        if (w != nullptr && w != keep)
            w->setActive(false);
    }
}

// Flips `window`: on hiding its position is remembered in `pos`; on showing the others hide,
// `fill` runs and it goes to `pos` when one is remembered.
template <class Fill>
void toggleTab(engine::Object* window, engine::Vec3& pos, Fill&& fill) {
    if (window == nullptr)
        return;
    if (window->activeSelf()) {
        remember(window, pos);
        window->setActive(false);
        return;
    }
    hideTabsBut(window);
    fill();
    window->setActive(true);
    // Has to follow `fill`: the bag's fill moves the bag to its parent's position, and a
    // remembered position must win over that.
    placeAt(window, pos);
}

}  // namespace

// The gate for the panel's handlers. Closing the panel does not clear currentMrc0, so it may name
// a figure that has gone or is about to be destroyed. A non-null result has a person, which is why
// callers use person() unchecked, but that person may be dead.
MyRoleCtrl0* RoleDetailCtrl2::shown() {
    MyRoleCtrl0* m = currentMrc0.get();
    if (m == nullptr || m->isDeadAndGone() || m->person() == nullptr || m->object().destroyRequested())
        return nullptr;
    return m;
}

// For whatever needs a living person. A dead one can still pass shown(), so the bag and aiHaoMb
// can open for it while the skill list and shuXingMb do not.
MyRoleCtrl0* RoleDetailCtrl2::shownAlive() {
    MyRoleCtrl0* m = shown();
    return m != nullptr && !m->person()->isDead ? m : nullptr;
}

bool RoleDetailCtrl2::isOwn(const MyRoleCtrl0& mrc0) {
    return mrc0.isPlayers();
}

// Both windows are tested because closeRoleDetailMb hides basicMb but leaves jueseDetailMb and
// currentMrc0 as they are.
bool RoleDetailCtrl2::isShowing(const MyRoleCtrl0& mrc0) {
    return shown() == &mrc0 && isActive(basicMb) && isActive(jueseDetailMb);
}

// Notes which tab is open, closes the windows of the previous person, makes `mrc0` current and
// reopens the same tab for it. A null, dead or gone figure returns before anything changes, so the
// person shown before stays.
void RoleDetailCtrl2::showRoleDetailMb(MyRoleCtrl0* mrc0) {
    const MyRole* r = mrc0 ? mrc0->person() : nullptr;
    if (r == nullptr || r->isDead || mrc0->isDeadAndGone())
        return;
    try {
        bool bag = false, xiHao = false, jiNeng = false, shuXing = false;
        if (MyRoleCtrl0* before = shown()) {
            bag = isActive(before->myBag);
            xiHao = isActive(aiHaoMb);
            jiNeng = isActive(skillList(*before));
            shuXing = isActive(shuXingMb);
        }
        // Must run while currentMrc0 still names the previous person, whose bag, skill list and
        // equipment panel are reached through it. It also leaves the shared tabs hidden, so the
        // toggles below open them instead of closing them.
        closeRoleDetailMb();
        setActive(jueseDetailMb, true);
        // The open and show calls below take their person from currentMrc0 through shown(), so it
        // is set before them.
        currentMrc0 = engine::Ref<MyRoleCtrl0>(mrc0);
        if (bag)
            openBeiBaoMb();
        else if (xiHao)
            openXiHaoMb();
        else if (jiNeng)
            openJiNengMb();
        else if (shuXing)
            openShuXingMb();
        if (engine::Object* zb = equipmentPanel(*mrc0))
            zb->setActive(true);
        setActive(mrc0->jiNengs, true);
        showTuPoBnt();
        showYanShouBtn();
        showXiuWeiBtn();
        showHuanZhuangBtn();
        const bool own = isOwn(*mrc0);
        const std::shared_ptr<ZongMen> site = r->getZongMen();
        // An own disciple gets anpaigongzuoMb and another site's person chuzhiMb. When `quiet`
        // holds, neither shows: a person who is not the player's, from a site with zmType 5, ends
        // with both windows off.
        const bool quiet = !own && ((site && site->zmType == kSummonLair) || r->isInFight);
        setActive(anpaigongzuoMb, own);
        if (own)
            setActive(anpaigongzuoMb.get(), "baoshi", r->fuLuState != 0);
        setActive(quZhuTipMb, false);
        setActive(chuzhiMb, !own && !quiet);
        if (!own && !quiet)
            showChuZhiButtons();
        setActive(zhuanZhi_btn, own);
        showBasic();
    } catch (const std::exception& e) {
        // The exception ends here, and what was switched before it stays, so the panel can be left
        // partly filled.
        ZM_LOG_WARN("ui", std::string("the detail panel stopped filling: ") + e.what());
    }
}

// The shared windows hide even when no person is shown. The person's own windows and all four
// remembered positions depend on shown(), so they are skipped once that person is gone.
void RoleDetailCtrl2::closeRoleDetailMb() {
    for (const engine::ObjectHandle* w : {&basicMb, &aiHaoMb, &shuXingMb, &anpaigongzuoMb, &chuzhiMb})
        setActive(*w, false);
    if (MyRoleCtrl0* m = shown()) {
        engine::Object* bag = m->myBag.get();
        engine::Object* list = skillList(*m);
        for (engine::Object* w : {list, bag, equipmentPanel(*m), m->jiNengs.get()}) {
            if (w != nullptr)
                w->setActive(false);
        }
        remember(bag, beiBaoMbPos);
        remember(aiHaoMb.get(), xiHaoMbPos);
        remember(list, jiNengMbPos);
        remember(shuXingMb.get(), shuXingMbPos);
    }
    setLocking(false);
}

void RoleDetailCtrl2::openBeiBaoMb() {
    MyRoleCtrl0* m = shown();
    engine::Object* bag = m ? m->myBag.get() : nullptr;
    if (bag == nullptr)
        return;
    toggleTab(bag, beiBaoMbPos, [m, bag] {
        m->refreshBagLingShi();
        if (engine::Object* parent = bag->parent())
            bag->setPosition(parent->position());
        setUpBagHeader(*bag, isOwn(*m));
    });
}

void RoleDetailCtrl2::openXiHaoMb() {
    if (shown() == nullptr)
        return;
    toggleTab(aiHaoMb.get(), xiHaoMbPos, [] { fillXiHao(); });
}

void RoleDetailCtrl2::openJiNengMb() {
    MyRoleCtrl0* m = shownAlive();
    if (m == nullptr)
        return;
    toggleTab(skillList(*m), jiNengMbPos, [] {});
}

void RoleDetailCtrl2::openShuXingMb() {
    if (shownAlive() == nullptr)
        return;
    toggleTab(shuXingMb.get(), shuXingMbPos, [] { fillShuXing(); });
}

namespace {

// Calling an empty std::function throws, so a hook that was not set is skipped.
void hidePill(const std::function<void()>& hide) {
    if (hide)
        hide();
}

}  // namespace

// Without a living person the button keeps its last state. For an own disciple hideTuPo runs even
// when the button itself stays hidden.
void RoleDetailCtrl2::showTuPoBnt() {
    MyRoleCtrl0* m = shownAlive();
    if (m == nullptr)
        return;
    const MyRole& r = *m->person();
    const bool own = isOwn(*m);
    setActive(tuPo_btn, own && r.atBreakthrough());
    if (own)
        hidePill(upgradePanels.hideTuPo);
}

void RoleDetailCtrl2::showYanShouBtn() {
    MyRoleCtrl0* m = shownAlive();
    if (m == nullptr)
        return;
    const bool own = isOwn(*m);
    setActive(yanShou_btn, own);
    if (own)
        hidePill(upgradePanels.hideYanShou);
}

// The button shows only below the maximum: 80 of 100 shows it, 100 of 100 hides it. hideXiuWei
// runs only when the button shows, unlike the hooks of the two methods above, which run for an own
// disciple in either case.
void RoleDetailCtrl2::showXiuWeiBtn() {
    MyRoleCtrl0* m = shownAlive();
    if (m == nullptr)
        return;
    const MyRole& r = *m->person();
    const bool on = isOwn(*m) && r.currentXiuWei < r.xiuWeiMax;
    setActive(zengJiaXiuWei_btn, on);
    if (on)
        hidePill(upgradePanels.hideXiuWei);
}

void RoleDetailCtrl2::showHuanZhuangBtn() {
    MyRoleCtrl0* m = shownAlive();
    if (m == nullptr)
        return;
    setActive(huanZhuang_btn, isOwn(*m));
}

// Checks the person again at the click, since they may have died after the button was shown.
void RoleDetailCtrl2::huanZhuang() {
    MyRoleCtrl0* m = shownAlive();
    if (m == nullptr || !isOwn(*m))
        return;
    m->toChuanZhuangBei();
    m->toHuanZhuangBei();
}

void RoleDetailCtrl2::showChuZhiButtons() {
    // The commands against other sites' persons come later; until then the window shows without
    // its buttons rather than with buttons that open a picker for nothing.
    engine::Object* w = chuzhiMb.get();
    for (const char* b : {"gongji", "jiaoyi", "zhaomu", "zhuabu", "lveduo", "feichu", "shifang"})
        setActive(w, b, false);
}
