#pragma once
// The agent world with what the work-step tests share: material stacks, a ready worker (mood
// high, working), plain notices caught from the debug log, and a walk to the work's place.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "agents/AgentWorld.h"
#include "engine/platform/Log.h"
#include "records/ItemSlots.h"
#include "records/MyItem.h"
#include "support/StrictLog.h"

namespace agent_test {

class CraftWorld : public AgentWorld {
protected:
    static AnyItem material(int nums, int pinZhi = 1, int sonType = MyItem::kHerb, bool locked = false) {
        MyItem m;
        m.newSerial();
        m.itemType = MyItem::kMaterial;
        m.sonType = sonType;
        m.itemId = sonType == MyItem::kHerb ? 1 : sonType == MyItem::kOre ? 201 : 401;
        m.itemName = sonType == MyItem::kHerb ? "药草" : sonType == MyItem::kOre ? "矿石" : "碎骨";
        m.pinZhi = pinZhi;
        m.nums = nums;
        m.isLocked = locked;
        return AnyItem(std::move(m));
    }
    static AnyItem weapon() {
        MyWuQi w;
        w.newSerial();
        return AnyItem(std::move(w));
    }

    // A member who works at once: no rest, no mood loss, no daily clearing during the test.
    MyRoleCtrl0* addWorker(const Site& site, const std::string& name = "张三") {
        MyRoleCtrl0* mrc = addPerson(site, name);
        MyRole& r = *mrc->role;
        r.xg->xinQing = 1000;
        r.xg->shuShi = 500;
        r.xg->bengKui = 0;
        r.xiuWeiMax = 1000000000;
        mrc->xiuLian1 = 1e9f;
        return mrc;
    }
    static void startWork(MyRoleCtrl0* mrc, int type) {
        mrc->setWorkTo(type);
        mrc->role->myWork->status = 1;
    }
    // Frames until the route reports arrival; false after `limit` frames.
    bool walkThere(MyRoleCtrl0* mrc, int limit = 4000) {
        for (int i = 0; i < limit; ++i) {
            if (mrc->routeCtrl->arrived())
                return true;
            engine.step(kFrame);
        }
        return mrc->routeCtrl->arrived();
    }
    static int itemsIn(const ItemSlots& s) {
        int n = 0;
        for (int i = 0; i < s.size(); ++i)
            n += s.contents(i) != nullptr ? 1 : 0;
        return n;
    }

    // The plain notices posted while `fn` runs.
    template <class Fn>
    static std::vector<std::string> notices(Fn&& fn) {
        std::vector<std::string> lines;
        const engine::log::Level before = engine::log::minLevel();
        engine::log::setMinLevel(engine::log::Level::Debug);
        const int tap = testing_support::StrictLog::addTap(
            [&lines](engine::log::Level, std::string_view category, std::string_view m) {
                if (category == "messages")
                    lines.emplace_back(m);
            });
        fn();
        testing_support::StrictLog::removeTap(tap);
        engine::log::setMinLevel(before);
        return lines;
    }
};

}  // namespace agent_test
