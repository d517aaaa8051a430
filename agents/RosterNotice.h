#pragma once
// How an agent tells the player's roster of a change to one of its disciples without knowing the
// roster panel: the panel installs its operations when it exists; until then each call does
// nothing, as for a person without a roster cell.
#include <functional>

class MyRoleCtrl0;

class RosterNotice {
public:
    struct Hooks {
        // The cell's breakthrough marker and work icon.
        std::function<void(MyRoleCtrl0&)> changeIcon;
        // The prison marker on the cell.
        std::function<void(MyRoleCtrl0&)> showJianYu;
        // A dead disciple's cell goes.
        std::function<void(MyRoleCtrl0&)> removePlayerFromList;
        // The whole roster is built again (a disciple joined the player's sect).
        std::function<void()> getMainRoleList;
    };

    RosterNotice() = delete;

    static void changeIcon(MyRoleCtrl0& mrc);
    static void showJianYu(MyRoleCtrl0& mrc);
    static void removePlayerFromList(MyRoleCtrl0& mrc);
    static void getMainRoleList();
    // Answers the hooks it replaces, so that a caller can put them back.
    static Hooks install(Hooks hooks);

    // A person's statistics changed: the detail panel redraws when it shows that person. Installed
    // by the detail panel, apart from the roster's hooks; answers the one it replaces.
    static void showRoleDetailMb(MyRoleCtrl0& mrc);
    static std::function<void(MyRoleCtrl0&)> installDetail(std::function<void(MyRoleCtrl0&)> hook);
};
