/*
 * Forwards calls to hooks kept in one function-local static, built on first use.
 */
#include "world/ZhiYeWindow.h"

#include <utility>

namespace {

ZhiYeWindow::Hooks& installed() {
    static ZhiYeWindow::Hooks hooks;
    return hooks;
}

}  // namespace

bool ZhiYeWindow::isOpenOn(const MyRoleCtrl0* mrc) {
    const auto& shown = installed().shownMember;
    // The null test comes first because a closed window also reports null, and the two would
    // otherwise compare equal.
    return mrc != nullptr && shown && shown() == mrc;
}

void ZhiYeWindow::setMb() {
    if (installed().setMb)
        installed().setMb();
}

void ZhiYeWindow::updateJinDu() {
    if (installed().updateJinDu)
        installed().updateJinDu();
}

ZhiYeWindow::Hooks ZhiYeWindow::install(Hooks hooks) {
    return std::exchange(installed(), std::move(hooks));
}
