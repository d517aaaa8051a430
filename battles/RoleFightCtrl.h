#pragma once
// The fighter beside each person's agent, on the same figure. Switched off outside battle; joining
// a side switches it on and leaving battle (MyRoleCtrl0::setToNormal) clears its swords and aura
// and switches it off again. The fighter loop itself comes with the battles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RoleFightCtrl : public engine::Component {
public:
    // The fighter's flying swords, oldest first; none until the first swords are made.
    std::vector<engine::ObjectHandle> feiJianList;
    // Its death aura, if any.
    engine::ObjectHandle siWangLingYuCtrl;

    // The swords go, last first, and the aura with them.
    void clearSwordsAndAura();

    template <class Self, class V>
    static void fields(Self&, V&) {}
};
