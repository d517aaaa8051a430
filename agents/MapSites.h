#pragma once
// The site factories of the map: a cell of the placement grid, the record, its list, the built
// controller, its icon shown (the summon lair and the den stay hidden). None starts timers; each
// answers null when the builder failed. The world generator (newgame/NewWorld.h), the daily
// spawner and the rebuild after a load make their sites through them.
class ZongMenCtrl;
namespace engine {
class Object;
}

class MapSites {
public:
    static ZongMenCtrl* initZms_Ai2();
    static engine::Object* initChengZhen();
    static engine::Object* init_guaiWuChaoXue();
    static engine::Object* init_yiZhi();
    static engine::Object* init_dongFu();
    // `takeCell` false (the rebuild after a load): the cell the world's first summon lair took
    // stays the only one, however many loads follow.
    static engine::Object* initZhaoHuanWuChaoXue(bool takeCell = true);
    // Null at once while this world already has its den.
    static ZongMenCtrl* initBoss();
    // A herb garden, ore vein or spirit-stone vein on a free cell; its cell is given back when its
    // controller cannot be made.
    static engine::Object* initZiYuan();

    // Members of a new lair or ruin in game year `years`: clamp(draw 5..10 + years, 1, 50), at
    // most GameSettings::chaoXueRolesMax (which may make it 0).
    static int chaoXueRoleNums(int years);
    struct ChaoXueGrade {
        int guaiWuLevel;
        int leaderLevel;
    };
    // The grade table by a draw e of 1 to 100.
    static ChaoXueGrade gradeOfDraw(int e);
    // From year 50 on grade 5 with a leader of 21, without a draw.
    static ChaoXueGrade drawGrade(int years);
    // A further member's level from its draw of 2 to 5: on difficulty 3 or 4 raised by 4 for every
    // 50 years, below the leader.
    static int memberLevel(int draw, int years, int nanDu, int leaderLevel);

    MapSites() = delete;
};
