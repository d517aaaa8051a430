// Crafting work: alchemy and smithing, their material draws and the assignment of a city person
// who runs out of material to gathering; also the progress rule and the full-bag rule that every
// producing work step shares.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/time/Time.h"
#include "records/DanYao.h"
#include "records/ItemSlots.h"
#include "records/MyMessage.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/MyWuQi.h"
#include "records/Numbers.h"
#include "world/RouteCtrl.h"

namespace {

constexpr int kFetchAlchemy = 1000;
constexpr int kFetchSmithing = 2000;

bool isHerb(const MyItem& m) {
    return m.itemType == MyItem::kMaterial && m.sonType == MyItem::kHerb;
}

bool isOreOrPart(const MyItem& m) {
    return m.itemType == MyItem::kMaterial && (m.sonType == MyItem::kOre || m.sonType == MyItem::kBeastPart);
}

// Up to `needs` units of the first wanted stack, as a new record; the stack shrinks or goes. A
// stack with no positive count (a damaged save) gives nothing and is passed by; a stack in a
// drag is not handed out by the slots at all.
AnyItem takeFirstStack(ItemSlots& slots, int needs, bool (*wanted)(const MyItem&)) {
    if (needs < 1)
        return AnyItem();
    for (int i = 0; i < slots.size(); ++i) {
        const MyItem* stack = slots.itemAt(i);
        if (stack == nullptr || !wanted(*stack) || stack->nums < 1)
            continue;
        auto part = std::make_unique<MyItem>();
        part->newSerial();
        part->copyMyItem(stack);
        const int held = stack->nums;
        if (held > needs) {
            part->nums = needs;
            slots.setCount(i, held - needs);
        } else {
            part->nums = held;
            slots.take(i);
        }
        return AnyItem(std::move(part));
    }
    return AnyItem();
}

}  // namespace

void MyRoleCtrl0::addWorkProgress(double bonus, float factor) {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    MyWork& w = *r->myWork;
    w.currentGongZuoLiang =
        numbers::satAdd(w.currentGongZuoLiang, stepProgress(w.basicWorkSpeed, bonus, factor));
}

int MyRoleCtrl0::stepProgress(int speed, double bonus, float factor) {
    const float gain =
        static_cast<float>(speed) * engine::Time::deltaTime() * factor * static_cast<float>(1.0 + bonus);
    return numbers::roundFloat(gain);
}

MyRoleCtrl0::BagRoom MyRoleCtrl0::bagRoom(bool tidy) {
    MyRole* r = person();
    if (r == nullptr)
        return kNoRoom;
    if (r->bag.slots.firstEmpty() >= 0)
        return kRoom;
    if (tidy)
        autoZhengLiBag();
    return r->bag.slots.firstEmpty() >= 0 ? kRoomAfterTidy : kNoRoom;
}

bool MyRoleCtrl0::putProduct(AnyItem&& item, BagRoom room) {
    putItemToBag(std::move(item));
    if (room != kRoomAfterTidy)
        return false;
    goUnload();
    return true;
}

void MyRoleCtrl0::goUnload() {
    clearWorkAndTask(this);
    setWorkTo(51);
}

namespace {

// The crafting step starts on the material taken: its count and quality set the amount and the
// quality bonus; the walk goes on to the crafting room.
void startCrafting(MyRole& r, RouteCtrl* route, const MyItem& m,
                   const engine::Ref<engine::ui::CanvasGroup>* room) {
    r.resetMyWork();
    MyWork& w = *r.myWork;
    const int64_t weight = static_cast<int64_t>(m.nums) * m.pinZhi;
    w.pinZhiJiaCheng = static_cast<double>(static_cast<float>(weight) * 0.05f);
    w.gongZuoLiangMax = numbers::saturateToInt(static_cast<double>(weight) *
                                               static_cast<double>(MyWork::gongZuoLiangMax_default));
    if (!w.gongXus.empty())
        w.gongXus.erase(w.gongXus.begin());
    if (route != nullptr && room != nullptr && room->get() != nullptr)
        route->setTarget(&(*room)->object());
}

}  // namespace

void MyRoleCtrl0::liandan2() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork || r->myWork->gongXus.empty())
        return;
    MyWork& w = *r->myWork;
    const int step = w.gongXus.front();
    if (step == 52) {
        w.gongZuoLiangMax = kFetchAlchemy;
        if (w.currentGongZuoLiang < w.gongZuoLiangMax) {
            showWorkIcon(52);
            addWorkProgress(0);
            return;
        }
        const AnyItem m = getRandomForLianDan(MyUtils::getRandom(1, 5));
        if (m) {
            const ZmNeiBuCtrl* nb = zmCtrl ? zmCtrl->zmnbc.get() : nullptr;
            startCrafting(*r, routeCtrl.get(), *m, nb ? &nb->zm_liandanfang : nullptr);
            showWorkIcon(1);
        } else if (isPlayers()) {
            MyMessage::addPuTongMsg("本门弟子【" + r->userName + "】炼丹时，发现没有药材了");
            clearWorkAndTask(this);
        }
        // A computer sect's alchemist keeps the finished fetch and draws again next step.
        showWorkUi(false);
    } else if (step == 1) {
        if (w.currentGongZuoLiang >= w.gongZuoLiangMax) {
            lianZhiDaoYao2();
            return;
        }
        r->incLiveSkill0(1, 1);
        showWorkUi(true);
        addWorkProgress(r->lianDanSdPer);
    }
}

void MyRoleCtrl0::lianqi2() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork || r->myWork->gongXus.empty())
        return;
    MyWork& w = *r->myWork;
    const int step = w.gongXus.front();
    if (step == 53) {
        w.gongZuoLiangMax = kFetchSmithing;
        if (w.currentGongZuoLiang < w.gongZuoLiangMax) {
            addWorkProgress(0);
            showWorkIcon(53);
            return;
        }
        showWorkIcon(2);
        showWorkUi(false);
        const AnyItem m = getRandomForLianQi(MyUtils::getRandom(1, 5));
        if (!m) {
            clearWorkAndTask(this);
            return;
        }
        const ZmNeiBuCtrl* nb = zmCtrl ? zmCtrl->zmnbc.get() : nullptr;
        startCrafting(*r, routeCtrl.get(), *m, nb ? &nb->zm_lianqifang : nullptr);
    } else if (step == 1) {
        if (w.currentGongZuoLiang >= 1)
            showWorkUi(true);
        if (w.currentGongZuoLiang < w.gongZuoLiangMax)
            addWorkProgress(r->lianQiSdPer);
        else
            daZaoZhuangBei2();
        r->incLiveSkill0(2, 1);
    }
}

namespace {

// One product of a finished crafting step, made by `make` (none when its roll fails) once the bag
// has room; `made` builds the player's notice from it. A failed smithing roll ends the work.
template <class Make, class Made>
void craftOne(MyRoleCtrl0& mrc, MyRole& r, Make make, Made made, const char* failed, bool failureEnds) {
    const MyRoleCtrl0::BagRoom room = mrc.bagRoom();
    if (room == MyRoleCtrl0::kNoRoom) {
        mrc.goUnload();
        return;
    }
    auto product = make();
    if (!product) {
        if (mrc.isPlayers())
            MyMessage::addPuTongMsg("本门弟子【" + r.userName + failed);
        if (failureEnds)
            mrc.clearWorkAndTask(&mrc);
        return;
    }
    if (mrc.isPlayers())
        MyMessage::addPuTongMsg("本门弟子【" + r.userName + made(*product));
    mrc.putProduct(AnyItem(std::move(*product)), room);
}

}  // namespace

void MyRoleCtrl0::lianZhiDaoYao2() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    craftOne(
        *this, *r,
        [r] { return DanYao::createDanYaoRandom(r->myWork->pinZhiJiaCheng + 1, r->lianDanCglPer + 1); },
        [](const DanYao& d) { return "】炼制了一颗" + d.itemName; }, "】炼丹失败了", false);
}

void MyRoleCtrl0::daZaoZhuangBei2() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    craftOne(
        *this, *r,
        [r] { return MyWuQi::createWuQiRandom(r->myWork->pinZhiJiaCheng + 1, r->lianQiCglPer + 1); },
        [](const MyWuQi&) { return std::string("】打造了一件武器"); }, "】炼器失败了", true);
}

namespace {

// A draw of `wanted` material: a sect person takes from the sect's warehouse, a city person from
// its own bag; a city person who finds none waits and is sent to gather it (work `gatherWork`).
AnyItem drawMaterial(MyRoleCtrl0& mrc, int needs, bool (*wanted)(const MyItem&), int gatherWork) {
    MyRole* r = mrc.person();
    const ZongMenCtrl* site = mrc.zmCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (r == nullptr || zm == nullptr)
        return AnyItem();
    if (zm->zmType == ZongMen::kSect)
        return takeFirstStack(zm->zongMenStore.slots, needs, wanted);
    if (zm->zmType != ZongMen::kCity)
        return AnyItem();
    AnyItem m = takeFirstStack(r->bag.slots, needs, wanted);
    if (!m) {
        r->isStop = true;
        r->stopEndTime = MyTime::scaledNow() + static_cast<double>(MyRole::stopDays) * MyTime::oneDay;
        mrc.anPaiGongZuo(gatherWork, true);
    }
    return m;
}

}  // namespace

AnyItem MyRoleCtrl0::getRandomForLianDan(int needs) {
    return drawMaterial(*this, needs, isHerb, 3);
}

AnyItem MyRoleCtrl0::getRandomForLianQi(int needs) {
    return drawMaterial(*this, needs, isOreOrPart, 4);
}

bool MyRoleCtrl0::anPaiGongZuo(int workType, bool tiShengWorkerMaxNums) {
    const ZongMenCtrl* site = zmCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (zm == nullptr)
        return false;
    for (MyWork& e : zm->workPlan.wpList) {
        if (e.workType != workType)
            continue;
        if (e.workerNums < e.maxWorkerNums) {
            e.workerNums += 1;
            setWorkTo(workType);
            return true;
        }
        if (!tiShengWorkerMaxNums)
            return false;
        setWorkTo(workType);
        e.workerNums = numbers::satAdd(e.workerNums, 1);
        e.maxWorkerNums = e.workerNums;
        return true;
    }
    return false;
}
