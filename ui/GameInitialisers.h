#pragma once
// The class-wide initialisers that the game controller's start-up runs at every load of the game
// scene, one table of 38 rows in their fixed order (ui/GameInitialisers.cpp). Each finds its
// windows by path, loads its templates and binds its buttons. A row whose owner does not exist
// yet holds no function and names its owner; the table itself says which rows are filled.
#include <span>

#include "newgame/GameCtrl.h"

namespace game_initialisers {

inline constexpr int kCount = 38;

// The table as installed into GameCtrl before main.
std::span<const GameCtrl::Initialiser> table();

}  // namespace game_initialisers
