#pragma once
// The live controller of one site: its record, its member agents and the class-wide controller
// lists by kind. Only what the item panels need so far; the site timers, interior view, warehouse
// and pavilion windows come with the sites themselves.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "records/MyRoleRef.h"
#include "records/ZongMen.h"

class MyRoleCtrl0;

class ZongMenCtrl : public engine::Component {
public:
    RecordRef<ZongMen> myZm;
    // Member agents in join order; a captured member stays in it.
    std::vector<engine::Ref<MyRoleCtrl0>> roleCtrlList;

    // Live sects (an ended sect leaves), cities, and the player's sect. Emptied and rebuilt at
    // every start of the game scene.
    static std::vector<engine::Ref<ZongMenCtrl>> zmCtrlList;
    static std::vector<engine::Ref<ZongMenCtrl>> chengZhenList;
    static engine::Ref<ZongMenCtrl> zmc_player;

    // The member with that userId: in the sect of id `zmid0`, or in the player's sect when the id
    // is empty; null when not found.
    static MyRoleCtrl0* findRoleCtrl(const std::string& zmid0, int roleid0);
    // The same among the cities; an empty id finds nothing.
    static MyRoleCtrl0* findRoleCtrlFromChengZhen(const std::string& zmid0, int roleid0);

    // The site record while it is in the world.
    ZongMen* zm() const { return live(myZm) ? myZm.get() : nullptr; }
    bool isPlayer() const { return zm() != nullptr && zm()->isPlayer; }
    // The first member whose person has that userId, or null.
    MyRoleCtrl0* findMember(int roleid0) const;
};
