#pragma once
// The task-kind table through which the player's panels and the computer sites hand one task to
// one free person. So far the refusals every task passes and the row of resource-point tasks; the
// other rows and the disciple picker come with the tasks and panels that use them.
#include <string>

class MyRoleCtrl0;
namespace engine {
class Object;
}

class RoleTaskCtrl {
public:
    RoleTaskCtrl() = delete;

    // Gives `myDizi` a new task of `taskType` against `tar` (`targetType` 1 person, 2 site, 3
    // battle, 4 resource point, 5 own sect), expiring 30 game days from now, in place of its
    // current task. Refused (false, nothing changed) for a missing person, a prisoner, a person
    // trading, stopped or fighting, a missing target, and a kind the table does not hold.
    static bool anPaiRenWu(int targetType, int taskType, MyRoleCtrl0* myDizi, engine::Object* tar);

    // The name of a kind of the table's rows, "" for a kind outside them.
    static std::string taskName(int targetType, int taskType);
};
