#pragma once
// The figure templates: the common figure frame (agent, name label, body holder) and the bodies
// that give a figure its look, handed out by body kind. Class-wide state only, filled once per
// load of the game scene by initData.
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Object;
}

class RoleUiCtrl {
public:
    RoleUiCtrl() = delete;

    // Person bodies ("prefabs/roles"), the figure frame ("prefabs/myrole_2"), beast bodies
    // ("prefabs/guaiwus": 0 to 4 monster-lair beasts, 5 to 7 ruin beasts) and immortal bodies
    // ("prefabs/xianren", only the first is used). A folder's templates stand in file-name order,
    // the order that saved body indices refer to; a file that fails to load keeps its place empty.
    static std::vector<engine::ObjectHandle> roleYzts;
    static engine::ObjectHandle roleGuGe;
    static std::vector<engine::ObjectHandle> guaiWusYzts;
    static std::vector<engine::ObjectHandle> xianRensYzts;

    // Replaces whatever an earlier load put into the four fields.
    static void initData();

    // A body index for body kind `type0`: 4 the immortal (0, no draw), 3 a ruin beast (5 to 7), 2 a
    // monster-lair beast (0 to 4), 5 any beast, any other kind any person.
    static int getRandomRoleUiIndex(int type0);
    // The body template, or null when there is none for the index: kinds 2 and 3 take the beast of
    // that index, else the person of that index; kind 4 the first immortal; kind 5 the beast; any
    // other kind the person.
    static const engine::Object* getRoleUi(int index0, int type0);
    static const engine::Object* getRoleGuGeUi();
    // getRandomRoleUiIndex followed by getRoleUi; stores no index.
    static const engine::Object* getRandomRoleUi(int type0);
};
