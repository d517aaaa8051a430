#pragma once
// The two ways a task reaches a disciple. The task-kind table `anPaiRenWu`, through which the
// computer sites, the agents and the battles give one free person a new task of a known kind; and
// the disciple picker's protocol, through which the player's panels hand one prepared task to the
// disciples ticked in the picker. The picker's window lives in the interface layer
// (ui/panels/RoleTaskCtrlPicker.h, the same subsystem): it keeps the selection here and installs
// its show and hide operations, so that panels of every layer open it through this class.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "records/MyRoleRef.h"
#include "records/RoleTask.h"

class MyRoleCtrl0;
namespace engine {
class Object;
}

class RoleTaskCtrl {
public:
    RoleTaskCtrl() = delete;

    // ---- The task-kind table ----

    // Gives `myDizi` a new task of `taskType` against `tar` (`targetType` 1 person, 2 site, 3
    // battle, 4 resource point, 5 area node), replacing its current task; its work is left alone.
    // Refused (false, nothing changed, nothing shown) for a missing or dead person, a prisoner, a
    // person trading, stopped or fighting, a missing target, a target without the kind's component
    // and a combination the table refuses. A trade with a site loads goods and stones from the
    // sect first (refused when no stack moved); a befriend task puts k × 1000 of the sect's stones
    // into the envoy's bag (refused when the store holds fewer).
    static bool anPaiRenWu(int targetType, int taskType, MyRoleCtrl0* myDizi, engine::Object* tar);

    // The table's name of a combination; "" for one it refuses.
    static std::string taskName(int targetType, int taskType);

    // ---- The disciple picker ----

    // The pending task: the template the opening panel waits to hand out; none when no panel waits.
    static RecordRef<RoleTask> roleTaskSelect;
    // Whether the pending task's confirm refreshes the disciples' roster cells (every opener but the
    // site menu, which leaves it to the agents).
    static bool roleTaskSelectRefreshes;
    // The selection: the ticked disciples in ticking order; handles, so a disciple gone meanwhile
    // reads as none.
    static std::vector<engine::Ref<MyRoleCtrl0>> roleList;

    // What the picker window installs (all empty until it does).
    struct Window {
        // Binds the window's confirm and cancel buttons to confirmPicker and cancelPicker (every
        // earlier listener removed), then toggles the window (showing it empties the selection).
        std::function<void()> open;
        std::function<void()> hide;
    };
    // Answers the window it replaces.
    static Window installWindow(Window window);

    // The protocol of every panel that opens the picker: `task` becomes the pending template and
    // the picker toggles. `refreshRoster`: see roleTaskSelectRefreshes.
    static void openPicker(const RoleTask& task, bool refreshRoster = true);
    // The confirm: each ticked disciple, in ticking order, that is still there, alive, of the
    // player's sect, free and not fighting is cleared and gets its own copy of the template (same
    // serial, own target handle, own progress); its roster cell is refreshed when the opener asks.
    // A template whose target has gone is handed to nobody and clears no one. Then the selection
    // empties, the pending task is dropped and the window hides. Answers how many got the task.
    static int confirmPicker();
    // The cancel: selection emptied, pending task dropped, window hidden.
    static void cancelPicker();
    // Whether the picker may still hand a task to `mrc` (the confirm's check).
    static bool canTakePickedTask(const MyRoleCtrl0* mrc);
};
