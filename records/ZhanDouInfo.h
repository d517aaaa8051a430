#pragma once
// The record of one live battle: its kind, the morale of both sides, the pacing of the computer
// sects' support, the winner and the stop flag. The battle's other bookkeeping (ids, sides' ids,
// deaths, request cooldowns) comes with the battles themselves.

struct ZhanDouInfo {
    // 1: a person attacked a person; 2: a person attacked a site.
    int type = 0;
    // Morale of side 1 and side 2, 0 to 100.
    int shiQi1 = 0;
    int shiQi2 = 0;
    // Scaled time of the last support a computer sect sent to side 1 or side 2.
    double zhiYuanTime1 = 0;
    double zhiYuanTime2 = 0;
    // 0 none, 1 side 1, 2 side 2.
    int shengLiFang = 0;
    // Set once, when the battle ends; nobody may join a stopped battle.
    bool isStopZd = false;
};
