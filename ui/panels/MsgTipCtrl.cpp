#include "ui/panels/MsgTipCtrl.h"

#include "engine/platform/Log.h"
#include "records/Numbers.h"

std::string MsgTipCtrl::header;
std::string MsgTipCtrl::content;
int MsgTipCtrl::shownCount = 0;

void MsgTipCtrl::show(const std::string& header0, const std::string& content0) {
    header = header0;
    show(content0);
}

void MsgTipCtrl::show(const std::string& content0) {
    content = content0;
    shownCount = numbers::satAdd(shownCount, 1);
    ZM_LOG_INFO("tip", header + " / " + content);
}
