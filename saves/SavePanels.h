#pragma once
// The panels whose places a save keeps belong to the interface layer; it tells the saves where
// they are: two panels by their objects, the detail panel's four windows by the places it
// remembers for them. Until it does, their places are saved as never set and a load leaves them.
#include <functional>

#include "engine/core/Vector.h"

namespace engine {
class Object;
}

struct SavePanels {
    enum class Which { ItemTip, MsgList };
    enum class Remembered { Bag, XiHao, JiNeng, ShuXing };
    struct Hooks {
        std::function<engine::Object*(Which)> panel;
        std::function<engine::Vec3*(Remembered)> place;
    };

    // The panel's object, or null.
    static engine::Object* find(Which which);
    // The remembered place itself, or null.
    static engine::Vec3* remembered(Remembered which);
    // Installed once at program start by the interface layer; answers the hooks it replaces.
    static Hooks install(Hooks hooks);

    SavePanels() = delete;
};
