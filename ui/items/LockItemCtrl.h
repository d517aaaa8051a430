#pragma once
// Lock mode: while it is on, a click on an item of the player's disciples locks or unlocks it
// instead of opening the tooltip, and the lock cursor (this object's image) follows the pointer.
//
// Asset settings: "image" (the cursor image; the object's own when not given).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class LockItemCtrl : public engine::Component {
public:
    // The scene's lock-mode object, set when it wakes.
    static engine::Ref<LockItemCtrl> Instance;

    engine::Ref<engine::ui::Image> image;
    bool isLocking = false;

    // Turns lock mode on or off; the cursor shows exactly while it is on.
    void setLocking(bool isLocking0);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("image", self.image);
    }

protected:
    void awake() override;
    void update() override;
};
