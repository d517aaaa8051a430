#pragma once
// A new world on the map: the generator that the wizard's "create" runs, and the founding of the
// player's sect on the cell the ghost was pressed on. Both work on the map's component (its scene
// parts: the wizard's count text, the placement panel).
class MapCtrl;
class ZongMenCtrl;

class NewWorld {
public:
    // The world generator: a fresh map, every site list emptied and refilled (computer sects by
    // the count text, 2 to 4 resource points, one lair, ruin, cave, city, summon lair and boss
    // den), then the relation table. Nothing happens without the count text. `map` goes with the
    // old map.
    static void initZongMen_Ai(MapCtrl& map);

    // Founds the player's sect at the ghost's click position; called by the ghost.
    static void finish(MapCtrl& map);
    // The wizard's three figures become the sect's members under its interior.
    static void moveDiZiTempUi_player(ZongMenCtrl* zmc);

    NewWorld() = delete;
};
