#pragma once
// The panels whose places a save keeps belong to the interface layer; it tells the saves where
// they are. Until it does, their places are saved as never set and a load leaves them alone.
#include <functional>

namespace engine {
class Object;
}

struct SavePanels {
    enum class Which { ItemTip, MsgList };
    using Finder = std::function<engine::Object*(Which)>;

    // The panel's object, or null.
    static engine::Object* find(Which which);
    // Installed once at program start by the interface layer; answers the one it replaces.
    static Finder install(Finder finder);

    SavePanels() = delete;
};
