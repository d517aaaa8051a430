/*
 * Puts the class-wide filter list under world state, marked kNotSaved.
 */
#include "records/QingQiu.h"

#include "records/WorldState.h"

ZM_WORLD_STATE(QingQiu::filter, Game, WorldState::kNotSaved);
