// Gathering herbs and ore near the sect, research in the scripture pavilion, and the unload work
// that carries the bag's stones and goods into the sect warehouse.
#include <algorithm>
#include <optional>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/SitePanels.h"
#include "agents/ZongMenCtrl.h"
#include "records/FightSkill2.h"
#include "records/ItemSlots.h"
#include "records/MyBag.h"
#include "records/MyBasicData.h"
#include "records/MyMessage.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"

namespace {

constexpr int kResearchAmount = 2000;
constexpr float kResearchFactor = 6;
// Computer sects this rich get warehouse room for free when unloading finds it full.
constexpr int kFreeGrowthStones = 10000;
constexpr int kGrowthSlots = 10;

// A gathering step toward the amount (icon, progress, life skill); false once it is done.
bool gathering(MyRoleCtrl0& mrc, MyRole& r, int workType, double bonus) {
    if (r.myWork->currentGongZuoLiang >= r.myWork->gongZuoLiangMax)
        return false;
    mrc.showWorkIcon(workType);
    mrc.addWorkProgress(bonus);
    r.incLiveSkill0(workType, 1);
    return true;
}

}  // namespace

void MyRoleCtrl0::caiyao2() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork || gathering(*this, *r, 3, r->caiYaoSdPer))
        return;
    r->resetMyWork();
    const BagRoom room = bagRoom();
    if (room == kNoRoom) {
        goUnload();
        return;
    }
    MyItem herb = MyBasicData::getCaoYaoRandom();
    if (herb.nums >= 1)
        putProduct(AnyItem(std::move(herb)), room);
}

void MyRoleCtrl0::caikuang2() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork || gathering(*this, *r, 4, r->caiKuangSdPer))
        return;
    r->resetMyWork();
    auto payStones = [this, r] {
        r->bag.addLingShi(MyUtils::getRandom(10, 100));
        refreshBagLingShi();
    };
    // The stones are the ore work's pay; a full bag only costs the ore, which is then not dug.
    const BagRoom room = bagRoom(r->bag.autoZhengLi);
    if (room == kNoRoom) {
        payStones();
        goUnload();
        return;
    }
    MyItem ore = MyBasicData::getKuangShiRandom();
    if (ore.nums < 1)
        return;
    payStones();
    putProduct(AnyItem(std::move(ore)), room);
}

void MyRoleCtrl0::yanJiu() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    MyWork& w = *r->myWork;
    if (w.currentGongZuoLiang <= 0)
        w.gongZuoLiangMax = kResearchAmount;
    // At normal speed and 60 frames a second a step is worth 0.4, which rounds to nothing: research
    // needs a speed bonus above 0.25 or a faster game.
    if (w.currentGongZuoLiang < w.gongZuoLiangMax) {
        showWorkIcon(7);
        addWorkProgress(r->yanJiuSdPer, kResearchFactor);
        r->incLiveSkill0(7, 1);
        return;
    }
    // The progress stays at the amount: one manual per step until the bag is full.
    const BagRoom room = bagRoom();
    if (room == kNoRoom) {
        goUnload();
        r->incLiveSkill0(7, 1);
        return;
    }
    std::optional<FightSkill2> manual = FightSkill2::createFightSkill2();
    if (!manual) {
        r->incLiveSkill0(7, 1);
        return;
    }
    if (isPlayers())
        MyMessage::addPuTongMsg(r->userName + "研究出了一本" + manual->itemName + "的" +
                                std::to_string(manual->pinZhi) + "阶功法");
    if (putProduct(AnyItem(std::move(*manual)), room))
        r->incLiveSkill0(7, 1);
}

void MyRoleCtrl0::toPutItemToCangKu() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    MyWork& w = *r->myWork;
    if (w.currentGongZuoLiang >= w.gongZuoLiangMax) {
        putLingShiToCangKu();
        putAllItemToCangKu2();
        clearWorkAndTask(this);
        return;
    }
    showWorkIcon(w.workType);
    addWorkProgress(0);
}

void MyRoleCtrl0::putLingShiToCangKu() {
    MyRole* r = person();
    ZongMenCtrl* site = zmCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (r == nullptr || zm == nullptr || r->bag.lingShi < 2)
        return;
    // Only what the store can hold moves; the rest stays in the bag rather than vanish.
    const int moved = numbers::roomFor(zm->zongMenStore.lingShi, r->bag.lingShi / 2);
    zm->zongMenStore.addLingShi(moved);
    r->bag.lingShi -= moved;
    if (WarehousePanel* ck = site->warehousePanel())
        ck->refreshLingShi();
    refreshBagLingShi();
}

void MyRoleCtrl0::putAllItemToCangKu2() {
    MyRole* r = person();
    ZongMenCtrl* site = zmCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (r == nullptr || zm == nullptr)
        return;
    ItemSlots& bag = r->bag.slots;
    MyBag& store = zm->zongMenStore;
    // The warehouse panel's own drag setting dresses the widgets that arrive there (trade mode
    // included); locked items stay with the person.
    for (int i = 0; i < bag.size(); ++i) {
        const MyItem* item = bag.itemAt(i);
        if (item == nullptr)
            continue;
        const int j = store.slots.firstEmpty();
        if (j < 0 || item->isLocked)
            continue;
        ItemSlots::move(bag, i, store.slots, j);
    }
    bool left = false;
    for (int i = 0; i < bag.size() && !left; ++i)
        left = bag.contents(i) != nullptr;
    if (!left)
        return;
    if (WarehousePanel* ck = site->warehousePanel())
        ck->autoZhengLi();
    if (isPlayers() || store.lingShi < kFreeGrowthStones)
        return;
    // Free growth stops at the bound the slot maker holds every warehouse to.
    const int n = store.slots.size();
    const int grown = std::min(n + kGrowthSlots, MyBag::kWarehouseMaxSize);
    if (grown > n && store.slots.resize(grown))
        store.maxSize = grown;
}
