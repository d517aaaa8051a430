#include "ui/panels/MsgTipCtrl.h"

#include <gtest/gtest.h>

#include "records/TipNotice.h"
#include "support/IsolatedWorld.h"

namespace {

TEST(MsgTipCtrl, TipsOfTheRecordsReachThePopup) {
    testing_support::IsolatedWorld world;
    EXPECT_EQ(MsgTipCtrl::shownCount, 0) << "the isolated world starts without tips";
    TipNotice::show("操作失败", "你已经发送过停战请求了");
    EXPECT_EQ(MsgTipCtrl::header, "操作失败");
    EXPECT_EQ(MsgTipCtrl::content, "你已经发送过停战请求了");
    EXPECT_EQ(MsgTipCtrl::shownCount, 1);
    MsgTipCtrl::show("另一条");
    EXPECT_EQ(MsgTipCtrl::header, "操作失败") << "content only keeps the header";
    EXPECT_EQ(MsgTipCtrl::shownCount, 2);
}

}  // namespace
