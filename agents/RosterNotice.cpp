/*
 * Passes an agent's notice on to whatever function a panel has installed for it, and does nothing
 * while that slot is empty. The roster's hooks and the detail panel's single hook sit in two
 * separate function-local statics, each created on first use, so replacing one leaves the other in
 * place.
 */
#include "agents/RosterNotice.h"

#include <utility>

namespace {

RosterNotice::Hooks& installed() {
    static RosterNotice::Hooks hooks;
    return hooks;
}

std::function<void(MyRoleCtrl0&)>& detailHook() {
    static std::function<void(MyRoleCtrl0&)> hook;
    return hook;
}

}  // namespace

void RosterNotice::changeIcon(MyRoleCtrl0& mrc) {
    if (installed().changeIcon)
        installed().changeIcon(mrc);
}

void RosterNotice::showJianYu(MyRoleCtrl0& mrc) {
    if (installed().showJianYu)
        installed().showJianYu(mrc);
}

void RosterNotice::removePlayerFromList(MyRoleCtrl0& mrc) {
    if (installed().removePlayerFromList)
        installed().removePlayerFromList(mrc);
}

void RosterNotice::getMainRoleList() {
    if (installed().getMainRoleList)
        installed().getMainRoleList();
}

// Swaps the whole set at once: a member left empty in `hooks` silences its notice even if the
// earlier set had one.
RosterNotice::Hooks RosterNotice::install(Hooks hooks) {
    return std::exchange(installed(), std::move(hooks));
}

void RosterNotice::showRoleDetailMb(MyRoleCtrl0& mrc) {
    if (detailHook())
        detailHook()(mrc);
}

std::function<void(MyRoleCtrl0&)> RosterNotice::installDetail(std::function<void(MyRoleCtrl0&)> hook) {
    return std::exchange(detailHook(), std::move(hook));
}
