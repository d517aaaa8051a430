#pragma once
// What the site timers use of the profession window, which lies in the interface layer above the
// world: whether it is open and on whom, and its two redraws. The window installs its operations
// when it exists; until then it reads as closed and the redraws do nothing.
#include <functional>

class MyRoleCtrl0;

class ZhiYeWindow {
public:
    struct Hooks {
        // The member the open window shows; null while the window is closed.
        std::function<MyRoleCtrl0*()> shownMember;
        // ZhiYeCtrl.setMb: the whole grid for the shown member.
        std::function<void()> setMb;
        // ZhiYeCtrl.updateJinDu: the target profession's progress bar.
        std::function<void()> updateJinDu;
    };

    ZhiYeWindow() = delete;

    // The window is open (ZhiYeCtrl.zhiYeMb active) on `mrc` (ZhiYeCtrl.mrc0).
    static bool isOpenOn(const MyRoleCtrl0* mrc);
    static void setMb();
    static void updateJinDu();
    // Answers the hooks it replaces, so that a caller can put them back.
    static Hooks install(Hooks hooks);
};
