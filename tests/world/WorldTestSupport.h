#pragma once
// Shared helpers of the world tests: scripted game draws, a hand-driven scaled clock, and a guard
// that gives each test empty world registries and puts the old ones back afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/MyUtils.h"
#include "support/ScopedDraws.h"
#include "ui/panels/MsgTipCtrl.h"
#include "world/MapCtrl.h"
#include "world/MyTime.h"
#include "world/NanDuModel.h"
#include "world/WarRelation0.h"
#include "world/XuanYan.h"
#include "world/ZmGuanXi2.h"
#include "world/ZongMen.h"

namespace world_test {

using testing_support::GameDraws;

// Scaled game time that the test moves by hand.
class ScaledClock {
public:
    ScaledClock() {
        old_ = MyTime::setScaledClock([this] { return now; });
    }
    ~ScaledClock() { MyTime::setScaledClock(old_); }
    ScaledClock(const ScaledClock&) = delete;
    ScaledClock& operator=(const ScaledClock&) = delete;
    double now = 0.0;

private:
    std::function<double()> old_;
};

class WorldState {
public:
    WorldState() {
        std::swap(sects_, ZongMen::zongMenList);
        std::swap(player_, ZongMen::myZongMenOfPlayer);
        std::swap(rows_, ZmGuanXi2::gxs);
        std::swap(cells_, MapCtrl::zms_xy);
        std::swap(wars_, WarRelation0::warList);
        std::swap(declarations_, XuanYan::xuanYanList);
        isStart_ = MapCtrl::isStart;
        nanDu_ = NanDuModel::nanDuType;
        clock_ = MyTime::getTime();
        MyTime::reset();
    }
    ~WorldState() {
        std::swap(sects_, ZongMen::zongMenList);
        std::swap(player_, ZongMen::myZongMenOfPlayer);
        std::swap(rows_, ZmGuanXi2::gxs);
        std::swap(cells_, MapCtrl::zms_xy);
        std::swap(wars_, WarRelation0::warList);
        std::swap(declarations_, XuanYan::xuanYanList);
        MapCtrl::isStart = isStart_;
        NanDuModel::nanDuType = nanDu_;
        MyTime::setTime(clock_);
    }
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // A sect listed in the sect list, with a name and no members.
    static RecordRef<ZongMen> addSect(const std::string& name, bool destroyed = false) {
        auto zm = RecordRef<ZongMen>::make();
        zm->zmName = name;
        zm->isDestroy = destroyed;
        ZongMen::zongMenList.push_back(zm);
        return zm;
    }

private:
    std::vector<RecordRef<ZongMen>> sects_;
    RecordRef<ZongMen> player_;
    std::vector<RecordRef<ZmGuanXi2>> rows_;
    std::vector<std::string> cells_;
    std::vector<WarRelation0> wars_;
    std::vector<RecordRef<XuanYan>> declarations_;
    bool isStart_ = false;
    int nanDu_ = 0;
    MyTime clock_;
};

}  // namespace world_test
