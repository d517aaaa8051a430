#pragma once
// The clock panel: advances the game clock once a second of scaled time while a game runs, shows
// the date, and offers the four speed buttons (pause, normal, triple, fivefold).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

class TimeCtrl : public engine::Component {
public:
    // The clock panel ("timecanvas/timemb") and its local position when the scene was set up.
    static engine::ObjectHandle mb;
    static engine::Vec3 chuShiPos;

    static void initData();
    // Puts the clock panel back at its home position.
    static void mbFuWei();

    // "3年第17天" for year 3, day 17.
    static std::string dateText(int years, int days);

    // One timer call: a tick of the current clock while the game runs.
    void updateTime();
};
