#include "agents/RosterNotice.h"

#include <utility>

namespace {

RosterNotice::Hooks& installed() {
    static RosterNotice::Hooks hooks;
    return hooks;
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

RosterNotice::Hooks RosterNotice::install(Hooks hooks) {
    return std::exchange(installed(), std::move(hooks));
}
