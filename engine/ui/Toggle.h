#pragma once
// An on/off switch flipped by a click; "onValueChanged" runs with the new state. Its "graphic"
// object (the check mark) is shown while it is on.
//
// Asset settings: "isOn" (false), "graphic" (object path), "interactable".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class Toggle : public Component, public PointerClickHandler {
public:
    Listeners<bool> onValueChanged;

    bool isOn() const { return on_; }
    // Listeners run only when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    void setGraphic(Object* object) {
        graphic_ = ObjectHandle(object);
        showGraphic();
    }

    void onPointerClick(PointerEvent& e) override;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("isOn", self.on_);
        v("interactable", self.interactable_);
        v("graphic", self.graphic_);
    }

protected:
    void onEnable() override { showGraphic(); }

private:
    void showGraphic();

    ObjectHandle graphic_;
    bool on_ = false;
    bool interactable_ = true;
};

}  // namespace engine::ui
