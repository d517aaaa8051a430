// The dispatch table from target kind and task type to the handler that runs on arrival, the first
// step of sowing discord (which the dispatcher performs itself), and the goods and money a
// computer trader takes from its sect.
#include <algorithm>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/MyMessage.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/ZmGuanXi2.h"

namespace {

struct Row {
    int targetType;
    int type;
    MyRoleCtrl0::TaskHandler run;
};

// The live rows. A task whose handler has not arrived yet has no row: it stays on its person and
// the dispatcher tries again on the next step.
constexpr Row kRows[] = {
    {2, 3, &MyRoleCtrl0::liJianStart},
    {4, 22, &MyRoleCtrl0::toBanYun},               // 搬运
    {4, 24, &MyRoleCtrl0::toXiuLianInLingQuan},    // 灵泉修炼
    {4, 25, &MyRoleCtrl0::toCaiYaoInYaoYuan},      // 药园采药
    {4, 26, &MyRoleCtrl0::toCaiKuangInKuangMai},   // 矿脉采矿
    {4, 27, &MyRoleCtrl0::toCaiLingShiInLingMai},  // 采集灵石
    {5, 40, &MyRoleCtrl0::zhuangBeiTask},
    {5, 41, &MyRoleCtrl0::huanZhuangBeiTask},
    {5, 42, &MyRoleCtrl0::autoFindDyToToPoInCk_AI},
};

}  // namespace

MyRoleCtrl0::TaskHandler MyRoleCtrl0::taskHandler(int targetType, int type) {
    for (const Row& row : kRows) {
        if (row.targetType == targetType && row.type == type)
            return row.run;
    }
    return nullptr;
}

void MyRoleCtrl0::liJianStart() {
    MyRole* r = person();
    engine::Object* target = liveTaskTarget();
    ZongMenCtrl* site = target ? target->getComponent<ZongMenCtrl>() : nullptr;
    if (r == nullptr || site == nullptr || site->zm() == nullptr)
        return;
    const double now = MyTime::scaledNow();
    r->isStop = true;
    r->stopEndTime = now + 20.0 * MyTime::oneDay;
    const ZongMen& tar = *site->zm();

    if (isPlayers()) {
        // The player chooses the sect to set against the target in the discord panel.
        if (const auto own = r->getZongMen()) {
            MyMessage m;
            m.msg = "弟子" + r->userName + "已经到达" + tar.zmName + "，该进行离间的下一步了";
            m.mYype = 16;
            m.fromRoleId = r->userId;
            m.taskId = r->roleTask->id;
            own->yesNoMsg.add1(m);
        }
        return;
    }

    const ZongMen* mine = zmCtrl ? zmCtrl->zm() : nullptr;
    const std::string ownId = mine ? mine->zmId : std::string();
    const auto rows = ZmGuanXi2::getByZmId1(tar.zmId);
    std::string third;
    // A target with no relation rows has nobody to be set against.
    for (int i = 0; i < 5 && !rows.empty() && third.empty(); ++i) {
        const auto& row = rows[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(rows.size()) - 1))];
        if (!row || row->zmId1 == ownId || row->zmId2 == ownId)
            continue;
        third = row->zmId1 == tar.zmId ? row->zmId2 : row->zmId1;
    }
    ZongMenCtrl* thirdCtrl = nullptr;
    for (const engine::Ref<ZongMenCtrl>& ref : ZongMenCtrl::zmCtrlList) {
        ZongMenCtrl* c = ref.get();
        if (!third.empty() && c != nullptr && c->zm() != nullptr && c->zm()->zmId == third) {
            thirdCtrl = c;
            break;
        }
    }
    if (thirdCtrl == nullptr) {
        stopTask("");
        return;
    }
    RoleTask next;
    next.taskTarget = site->object().handle();
    next.target2 = thirdCtrl->object().handle();
    next.type = 5;
    next.targetType = 2;
    next.taskName = "离间";
    next.shiXiaoTime = now + 30.0 * MyTime::oneDay;
    r->roleTask = RecordRef<RoleTask>(std::move(next));
    // Standing at the target already, the next step dispatches the second step.
    r->isStop = false;
}

int MyRoleCtrl0::getItemForJiaoYi(int* moved) {
    int visited = 0;
    int took = 0;
    MyRole* r = person();
    ZongMen* zm = zmCtrl ? zmCtrl->zm() : nullptr;
    if (r != nullptr && zm != nullptr) {
        ItemSlots& store = zm->zongMenStore.slots;
        ItemSlots& bag = r->bag.slots;
        for (int i = 0; i < store.size() && visited < 10; ++i) {
            const MyItem* item = store.itemAt(i);
            if (item == nullptr)
                continue;
            ++visited;
            const int n = store.count(i);
            // A record without a quality counts as the lowest, not as a division by zero.
            const float pinZhi = static_cast<float>(std::max(item->pinZhi, 1));
            const float roll = static_cast<float>(MyUtils::getRandom(50, 100));
            const int share = std::min(numbers::roundFloat(roll / (pinZhi * 5.0f)), n);
            const int free = bag.firstEmpty();
            if (share <= 0 || free < 0)
                continue;
            const bool ok = share == n ? ItemSlots::move(store, i, bag, free)
                                       : ItemSlots::split(store, i, bag, free, share);
            if (!ok)
                continue;
            if (!isPlayers()) {
                if (MyItem* carried = bag.itemAt(free))
                    carried->isLocked = false;
            }
            ++took;
        }
    }
    if (moved != nullptr)
        *moved = took;
    return visited;
}

void MyRoleCtrl0::getLingShiForJiaoYi() {
    MyRole* r = person();
    ZongMen* zm = zmCtrl ? zmCtrl->zm() : nullptr;
    if (r == nullptr || zm == nullptr)
        return;
    const int amount =
        numbers::roomFor(r->bag.lingShi, std::min(std::max(zm->zongMenStore.lingShi, 0), 10000));
    zm->zongMenStore.lingShi -= amount;
    r->bag.lingShi += amount;
    refreshBagLingShi();
}
