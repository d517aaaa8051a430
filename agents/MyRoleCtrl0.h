#pragma once
// The live agent of one person: its record, its site controller and the panels of its bag and
// equipment slots. Only what the item panels need so far; the per-frame step, work and tasks come
// with the agents themselves.
//
// The bag and equipment panels are views of the person's containers (`role->bag.slots`,
// `role->zbSlots`): showBag and showEquipment hand the container to the panel's slot grid.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "records/MyRole.h"
#include "records/MyRoleRef.h"

class ZongMenCtrl;

class MyRoleCtrl0 : public engine::Component {
public:
    static constexpr const char* kLingShiText = "header/lingshi/lingshicount";

    RecordRef<MyRole> role;
    engine::Ref<ZongMenCtrl> zmCtrl;
    // The bag panel, its slot grid "gzs", and the equipment slot grid.
    engine::ObjectHandle myBag;
    engine::ObjectHandle bagGzs;
    engine::ObjectHandle zbgzs;

    // The person while it is in the world.
    MyRole* person() const { return live(role) ? role.get() : nullptr; }
    // A disciple of the player's sect: its site controller exists and its record is the player's.
    bool isPlayers() const;

    // Makes `panel` this person's bag panel: its MyBagCtrl names this agent, its grid "gzs" shows
    // the bag, and its spirit-stone text the bag's stones.
    void showBag(engine::Object* panel);
    // Makes `grid` (slots tagged "zhuangbeigz") show the person's equipment slots.
    void showEquipment(engine::Object* grid);

    // Writes the bag's spirit stones into the bag panel's header.
    void refreshBagLingShi();
    // The equipped weapons become what the equipment slots hold (a weapon being dragged out
    // counts where it came from), then every derived statistic is recomputed.
    void resetShuXing();
};
