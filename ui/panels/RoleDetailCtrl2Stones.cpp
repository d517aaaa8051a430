// The two spirit-stone dialogs of an own disciple's bag: withdraw from the sect store into the
// bag, deposit from the bag into the store.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "records/MyRole.h"
#include "records/ZongMen.h"
#include "ui/items/MySliderCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/RoleDetailParts.h"

using namespace role_detail;

namespace {

// Both paths start at the bag, so each person's bag has its own pair of dialogs.
constexpr const char* kQuMb = "header/btn_qu/lingshimb";
constexpr const char* kCunMb = "header/btn_cun/lingshimb";

engine::Object* dialog(const MyRoleCtrl0& m, const char* path) {
    engine::Object* bag = m.myBag.get();
    return bag ? bag->find(path) : nullptr;
}

// The slider's range is the giver's stones now; a later change of them is checked at the confirm.
void openDialog(const char* path, const char* other, const char* confirm, void (*onConfirm)(),
                int (*maxOf)(const MyRoleCtrl0&)) {
    MyRoleCtrl0* m = RoleDetailCtrl2::shownAlive();
    if (m == nullptr || !RoleDetailCtrl2::isOwn(*m))
        return;
    // Closes the other dialog first, so the two are not open together.
    if (engine::Object* o = dialog(*m, other))
        o->setActive(false);
    engine::Object* d = dialog(*m, path);
    engine::Object* so = d ? d->find("Slider") : nullptr;
    auto* slider = so ? so->getComponent<engine::ui::Slider>() : nullptr;
    if (slider == nullptr)
        return;
    engine::Object* count = d->find("lingshicount");
    MySliderCtrl::mirror(*slider, count ? count->getComponent<engine::ui::Text>() : nullptr);
    slider->setMinValue(0);
    // A negative count would put the maximum below the minimum, so it is raised to 0.
    slider->setMaxValue(static_cast<float>(std::max(0, maxOf(*m))));
    // Set after the range; each opening starts from 0, whatever was chosen the last time.
    slider->setValue(0);
    bind(buttonAt(d, confirm), onConfirm);
    d->setActive(true);
}

// The raw pointer does not keep the record alive, so another owner must hold it while the caller
// uses it.
ZongMen* siteOf(const MyRoleCtrl0& m) {
    const std::shared_ptr<ZongMen> zm = m.person()->getZongMen();
    return zm.get();
}

// The amount chosen: the slider's value to the nearest integer, never below 0.
long long amountIn(engine::Object* d) {
    engine::Object* so = d ? d->find("Slider") : nullptr;
    const auto* slider = so ? so->getComponent<engine::ui::Slider>() : nullptr;
    const double v = slider ? static_cast<double>(slider->value()) : 0.0;
    // A half rounds up, so 2.5 gives 3. A missing slider, NaN or an infinity gives 0.
    return std::isfinite(v) && v > 0 ? std::llround(v) : 0;
}

void refreshCounts(MyRoleCtrl0& m) {
    m.refreshBagLingShi();
    if (ZongMenCtrl* site = m.zmCtrl.get())
        if (ZmCkCtrl* ck = site->zmCkCtrl.get())
            ck->refreshLingShi();
}

// Closes the dialog in any case, then reads the amount from its slider, which keeps its value
// while hidden. Without a site nothing moves.
void transfer(const char* path, bool toBag) {
    MyRoleCtrl0* m = RoleDetailCtrl2::shownAlive();
    if (m == nullptr)
        return;
    engine::Object* d = dialog(*m, path);
    if (d != nullptr)
        d->setActive(false);
    ZongMen* zm = siteOf(*m);
    if (zm == nullptr)
        return;
    MyRole& r = *m->person();
    // A reference, so moveStones changes the record itself, as it does with the bag's count.
    int& store = zm->zongMenStore.lingShi;
    const long long amount = amountIn(d);
    const bool done = toBag ? RoleDetailCtrl2::moveStones(store, r.bag.lingShi, amount)
                            : RoleDetailCtrl2::moveStones(r.bag.lingShi, store, amount);
    if (!done) {
        MsgTipCtrl::show(toBag ? std::string("宗门的灵石不足") : r.userName + "的灵石不足");
        return;
    }
    refreshCounts(*m);
}

}  // namespace

// Refuses a negative amount, or more than `from` holds, and leaves both counts alone. Otherwise it
// moves what fits into an int and still returns true: with 50 in `from`, `to` 10 below INT_MAX and
// an amount of 30, 10 move and `from` keeps 40. The sum of the two counts stays the same.
bool RoleDetailCtrl2::moveStones(int& from, int& to, long long amount) {
    if (amount < 0 || static_cast<long long>(from) < amount)
        return false;
    // Worked out in long long, because INT_MAX minus a negative `to` would overflow an int.
    const long long room = static_cast<long long>(INT_MAX) - static_cast<long long>(to);
    const long long received = std::clamp(amount, 0LL, std::max(0LL, room));
    to = static_cast<int>(static_cast<long long>(to) + received);
    from = static_cast<int>(static_cast<long long>(from) - received);
    return true;
}

// The store gives here, so its count is the slider's maximum; without a site it is 0.
void RoleDetailCtrl2::openQuLingShiMb() {
    openDialog(kQuMb, kCunMb, "quedingzhiqu", &queDingZhiQuLingShi, [](const MyRoleCtrl0& m) {
        const ZongMen* zm = siteOf(m);
        return zm ? zm->zongMenStore.lingShi : 0;
    });
}

void RoleDetailCtrl2::openCunLingShiMb() {
    openDialog(kCunMb, kQuMb, "quedingcunfang", &queDingCunLingShi,
               [](const MyRoleCtrl0& m) { return m.person()->bag.lingShi; });
}

void RoleDetailCtrl2::queDingZhiQuLingShi() {
    transfer(kQuMb, true);
}

void RoleDetailCtrl2::queDingCunLingShi() {
    transfer(kCunMb, false);
}
