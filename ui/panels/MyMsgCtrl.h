#pragma once
// The message list ("msgcanvas/msgmb"): one row per message the player may act on, the newest
// last, at most 11 rows kept (hidden ones included, the oldest goes first). A row's "go" button
// checks that the message is still current and opens the panel that answers it; "del" lifts the
// sender's throttle and hides the row. Every view ends as a delete, so a row is acted on once.
//
// The component stands for both: on "msgcanvas" it names the list's parts (the list's class-wide
// state is taken from it at start-up); on each row it holds that row's message.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "records/MyMessage.h"

class MyRoleCtrl0;
class ZongMenCtrl;

class MyMsgCtrl : public engine::Component {
public:
    // Rows kept beyond this many make room by dropping the oldest.
    static constexpr int kMaxRows = 10;
    static constexpr const char* kRowTemplate = "prefabs/msgyzt";

    static engine::ObjectHandle msgmb;
    static engine::ObjectHandle msggzs;
    // The row template's resource path; empty when it could not be loaded.
    static std::string msgyzt;
    // The panel's local position at set-up.
    static engine::Vec3 chiShiPos;
    // The component on "msgcanvas", set when it wakes.
    static engine::Ref<MyMsgCtrl> instance;

    // The panels a message opens. Each belongs to a later part of the game and is empty until
    // that part installs it; a row whose panel is not there ends after its checks, as a row of a
    // type without a panel does.
    struct Panels {
        // The battle of that id: opens its panel and answers true; false when no such battle
        // runs (with no battles in the world yet, none does).
        std::function<bool(int zhanDouId)> battle;
        std::function<void(MyRoleCtrl0& sender)> joinRequest;
        std::function<void(MyRoleCtrl0& sender, MyRoleCtrl0& other)> tradeWithRole;
        std::function<void(MyRoleCtrl0& sender, ZongMenCtrl& site)> tradeWithWarehouse;
        std::function<void(MyRoleCtrl0& sender, ZongMenCtrl& site)> gift;
        std::function<void(MyRoleCtrl0& sender, ZongMenCtrl& site)> sowDiscord;
        std::function<void(MyRoleCtrl0& sender)> warehouseWithRole;
        std::function<void(MyRoleCtrl0& sender)> roleDetail;
        std::function<void(MyRoleCtrl0& sender)> ransom;
    };
    static Panels panels;

    // Parts of the list, named in the asset file (on "msgcanvas" only).
    engine::ObjectHandle panel;
    engine::ObjectHandle rows;
    engine::ObjectHandle showButton;

    // The row's message (on a row only).
    MyMessage msg;

    // Start-up: takes the list's parts, checks the row template, notes the panel's position and
    // binds the show button.
    static void initData();
    // Adds a row for m, dropping the oldest beyond kMaxRows + 1.
    static void createMsg(const MyMessage& m);
    static void show();
    static void mbFuWei();
    // Start-up again, then the panel's right edge onto the screen's right edge.
    static void tiaoZhengPostion();
    // True when the sender is there and free to act (alive, not fighting, not captured); else
    // the tip "操作失败" / "消息已过时".
    static bool isAvailabled(const MyRoleCtrl0* sender);

    // The row's buttons.
    void chaKanMsg();
    void del();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("msgmb", self.panel);
        v("msggzs", self.rows);
        v("show", self.showButton);
        v("msg", self.msg, engine::state);
    }

protected:
    void awake() override;

private:
    void view();
};
