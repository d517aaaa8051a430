#pragma once
// The game controller of the scene's root. So far its discard holder: objects that leave a panel
// or the map wait under it, hidden, until they are destroyed. The start-up sequence, main menu and
// world timers come with the game controller itself.
#include "engine/core/Handle.h"

class GameCtrl {
public:
    static constexpr const char* kLaJiTong = "lajitong";

    // The scene object "lajitong".
    static engine::ObjectHandle laJiTong;

    // Finds the discard holder of the loaded scene; step 5 of the start-up.
    static void findLaJiTong();
};
