/*
 * Gives the site's member pickers and assignment methods neutral results: the pickers return null,
 * the bool methods return false, and the void methods change nothing, whatever arguments they get.
 */
#include "world/ZongMenCtrl.h"

MyRoleCtrl0* ZongMenCtrl::getDiZiRandom() const {
    return nullptr;
}
MyRoleCtrl0* ZongMenCtrl::getDiZiNotInFight() const {
    return nullptr;
}
void ZongMenCtrl::anPaiRenWuRandom() {}
bool ZongMenCtrl::anPaiShuRenRenWu() {
    return false;
}
bool ZongMenCtrl::anPaiZiYuanRenWu() {
    return false;
}
void ZongMenCtrl::anPaiRenWuRandom_cx() {}
void ZongMenCtrl::anPaiRenWuRandom_cx_1() {}
void ZongMenCtrl::anPaiRenWuRandom_yz() {}
void ZongMenCtrl::anPaiZhanDou(bool, bool) {}
void ZongMenCtrl::fangShou(AutoZhanDouCtrl&, bool) {}
void ZongMenCtrl::paiShiZhe() {}
void ZongMenCtrl::paiQunTi(int, int, int, engine::Object*) {}
