/*
 * Refuses every sender and makes a row's view do nothing.
 */
#include "ui/panels/MyMsgCtrl.h"
bool MyMsgCtrl::isAvailabled(const MyRoleCtrl0*) {
    return false;
}
void MyMsgCtrl::view() {}
