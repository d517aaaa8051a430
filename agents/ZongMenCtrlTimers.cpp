// A site's repeating timers by kind and the steps they run: a city's intake, the sects'
// professions, breakthroughs, equipment, manual filing and cleanup, the boss's wandering; and the
// two site operations other code calls, a random other sect and a summon.
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/SitePanels.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "records/GameSettings.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/TipNotice.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"
#include "world/ZhiYeWindow.h"

namespace {

constexpr float kDay = static_cast<float>(MyTime::oneDay);

// A person the step may give a new task: alive, free, not fighting.
bool freeAndAlive(const MyRole& r) {
    return !r.isDead && r.fuLuState == 0 && !r.isInFight;
}

// The member agents as they stand now; a step that hands out tasks may see one go meanwhile.
std::vector<engine::Ref<MyRoleCtrl0>> membersNow(const ZongMenCtrl& site) {
    return site.roleCtrlList;
}

// Empty references do not count: wqList is indexed by equipment slot, so it can have gaps.
int weaponCount(const MyRole& r) {
    int n = 0;
    for (const RecordRef<MyWuQi>& w : r.wqList)
        n += w ? 1 : 0;
    return n;
}

}  // namespace

// Each row holds a name, the bounds of the first delay, the unit those bounds are multiplied by,
// the period, and the step to run. The unit applies to the first delay only: autoTuPo first fires
// after 10 to 15 days and then every 6 days, while jieSuoZhiYe waits 5 to 15 plain time units and
// then runs daily.
std::vector<ZongMenCtrl::TimerRow> ZongMenCtrl::timerRows(int zmType, bool isPlayer) {
    switch (zmType) {
        case ZongMen::kMonsterLair:
            return {{"anPaiRenWuRandom_cx", 10, 15, 1.0f, kDay, &ZongMenCtrl::anPaiRenWuRandom_cx}};
        case ZongMen::kRuin:
            return {{"anPaiRenWuRandom_yz", 5, 10, 1.0f, 5 * kDay, &ZongMenCtrl::anPaiRenWuRandom_yz}};
        case ZongMen::kBossDen:
            return {{"moveBoss", 5, 10, 1.0f, 5 * kDay, &ZongMenCtrl::moveBoss}};
        case ZongMen::kCave:
        case ZongMen::kSummonLair:
            // Caves and summon lairs have no steps of their own, so startRun only marks them as
            // started.
            return {};
        default:
            break;
    }
    // Every type not named above lands here, kCity too, so a city must be started through faZhan
    // and not startRun.
    std::vector<TimerRow> rows{{"jieSuoZhiYe", 5, 15, 1.0f, kDay, &ZongMenCtrl::jieSuoZhiYe}};
    // These steps run a sect without a player: tasks, equipment, filing and clearing of manuals.
    // The player's sect gets only the professions and breakthroughs.
    if (!isPlayer) {
        rows.push_back({"anPaiRenWuRandom", 5, 10, 1.0f, 5 * kDay, &ZongMenCtrl::anPaiRenWuRandom});
        rows.push_back({"chuanZhuangBei", 150, 250, 1.0f, 5 * kDay, &ZongMenCtrl::chuanZhuangBei});
        rows.push_back({"shouLuGongFa", 13, 17, kDay, 10 * kDay, &ZongMenCtrl::shouLuGongFa});
        rows.push_back({"qingLiGongFa_All", 1, 1, kDay, kDay, &ZongMenCtrl::qingLiGongFa_All});
    }
    rows.push_back({"autoTuPo", 10, 15, kDay, 6 * kDay, &ZongMenCtrl::autoTuPo});
    return rows;
}

// Both bounds are 20, so the first intake comes after a fixed delay of 20 plain units, and the
// following ones every 20 days.
ZongMenCtrl::TimerRow ZongMenCtrl::faZhanRow() {
    return {"zengJiaRenKou", 20, 20, 1.0f, 20 * kDay, &ZongMenCtrl::zengJiaRenKou};
}

namespace {

// The random first delay spreads the sites out, so that the same step does not fire on all of them
// at once.
void startRow(ZongMenCtrl& site, const ZongMenCtrl::TimerRow& row) {
    const float first = static_cast<float>(MyUtils::getRandom(row.firstMin, row.firstMax)) * row.unit;
    const auto step = row.step;
    // The callback holds the site by reference, so the repeat must be cancelled before the
    // controller goes away.
    site.invokeRepeating(row.name, first, row.period, [&site, step] { (site.*step)(); });
}

}  // namespace

void ZongMenCtrl::startRun() {
    const ZongMen* site = zm();
    // Twice on one controller would run every step twice as often.
    if (site == nullptr || timersStarted_)
        return;
    // The flag is shared with faZhan: whichever of the two runs first blocks the other until
    // stopRun.
    timersStarted_ = true;
    // isPlayer is read only here. If it changes later, the rows stay as they are until stopRun and
    // a new startRun.
    for (const TimerRow& row : timerRows(site->zmType, site->isPlayer))
        startRow(*this, row);
}

void ZongMenCtrl::faZhan() {
    if (zm() == nullptr || timersStarted_)
        return;
    timersStarted_ = true;
    startRow(*this, faZhanRow());
}

// Sites already running are left alone by the flag, so this can be called again after new sites
// were added. Caves are not in the lists because they have no rows.
void ZongMenCtrl::startRunAll() {
    for (auto* list : {&zmCtrlList, &guaiWuCtrlList, &yiZhiList, &bossList}) {
        for (const engine::Ref<ZongMenCtrl>& c : std::vector<engine::Ref<ZongMenCtrl>>(*list)) {
            if (ZongMenCtrl* site = c.get())
                site->startRun();
        }
    }
    for (const engine::Ref<ZongMenCtrl>& c : chengZhenList) {
        if (ZongMenCtrl* city = c.get())
            city->faZhan();
    }
}

void ZongMenCtrl::stopRun() {
    cancelInvoke();
    // Without clearing the flag, a later startRun or faZhan would return at once and the site
    // would stay idle.
    timersStarted_ = false;
}

WarehousePanel* ZongMenCtrl::warehousePanel() const {
    engine::Object* w = ckWindow_.get();
    return w ? w->getComponent<WarehousePanel>() : nullptr;
}

PavilionPanel* ZongMenCtrl::pavilionPanel() const {
    engine::Object* w = cjgWindow_.get();
    return w ? w->getComponent<PavilionPanel>() : nullptr;
}

// Draws a sect other than this one. Empty references and this site itself use up a try, so the
// answer may be null even when another sect exists, and callers must check for it.
ZongMenCtrl* ZongMenCtrl::getRandom() const {
    const int n = static_cast<int>(zmCtrlList.size());
    if (n == 0)
        return nullptr;
    // The limit keeps the loop finite when this is the only sect left. With two sects and even
    // draws, all ten hit this one about once in 1024 calls.
    for (int i = 0; i < 10; ++i) {
        ZongMenCtrl* c = zmCtrlList[static_cast<size_t>(MyUtils::getRandom(0, n - 1))].get();
        if (c != nullptr && c != this)
            return c;
    }
    return nullptr;
}

// Sends one person of the city towards a random sect. The first live controller in the list goes;
// a new person is made only when there is none.
void ZongMenCtrl::zengJiaRenKou() {
    ZongMen* site = zm();
    if (!MapCtrl::isStart || site == nullptr)
        return;
    MyRoleCtrl0* sender = nullptr;
    for (const engine::Ref<MyRoleCtrl0>& m : roleCtrlList) {
        if ((sender = m.get()) != nullptr)
            break;
    }
    if (sender == nullptr) {
        RecordRef<MyRole> r(MyRole::createOneRole());
        // Set before the figure is made, because createMyRoleCtrl0 picks the body by the person's
        // site.
        r->zongMen = myZm.shared();
        r->level = 1;
        r->resetShuXingByLevel000();
        sender = createMyRoleCtrl0(r);
        if (sender == nullptr)
            return;
        // Enters the newcomer in both member lists. The figure was made without a parent, so it is
        // hung into the interior afterwards, if there is one.
        addMember(sender);
        if (ZmNeiBuCtrl* inner = zmnbc.get()) {
            engine::Object& o = sender->object();
            o.setParent(&inner->object(), false);
            o.setLocalPosition({0.0f, 0.0f, 0.0f});
            o.setLocalScale({1.0f, 1.0f, 1.0f});
        }
        ZM_LOG_INFO("world", site->zmName + "新增了" + std::to_string(1) + "个年轻修士");
    }
    // With no sect to go to, no task is given; the newcomer stays in the city and is the one found
    // on the next run, so no second one is made.
    if (ZongMenCtrl* r = getRandom())
        RoleTaskCtrl::anPaiRenWu(2, 30, sender, &r->object());
}

// Hands task 42 to the members who are ready for it. Computer-run sects always do this, the
// player's only with the autoTuPo setting on.
void ZongMenCtrl::autoTuPo() {
    const ZongMen* site = zm();
    if (!MapCtrl::isStart || site == nullptr || (site->isPlayer && !GameSettings::autoTuPo))
        return;
    const ZmNeiBuCtrl* inner = zmnbc.get();
    engine::ui::CanvasGroup* ck = inner ? inner->zm_cangku.get() : nullptr;
    for (const engine::Ref<MyRoleCtrl0>& ref : membersNow(*this)) {
        MyRoleCtrl0* m = ref.get();
        MyRole* r = m ? m->person() : nullptr;
        // Only levels that leave 1 when divided by 4 qualify, so 1, 5 and 9 pass and 6 does not,
        // and currentXiuWei must have reached its maximum. Anyone who holds a task record is left
        // alone, whatever its type.
        if (r == nullptr || !freeAndAlive(*r) || r->roleTask || r->level % 4 != 1 ||
            r->currentXiuWei < r->xiuWeiMax)
            continue;
        m->clearWorkAndTask(m);
        RoleTaskCtrl::anPaiRenWu(5, 42, m, ck ? &ck->object() : nullptr);
    }
}

void ZongMenCtrl::chuanZhuangBei() {
    if (!MapCtrl::isStart || zm() == nullptr || roleCtrlList.empty())
        return;
    const ZmNeiBuCtrl* inner = zmnbc.get();
    engine::ui::CanvasGroup* ck = inner ? inner->zm_cangku.get() : nullptr;
    // At most five members get a task per run. The same one may be drawn twice, and a draw that
    // does not suit is not repeated. The size is read anew each time, since handing out a task can
    // change the list.
    for (int i = 0; i < 5; ++i) {
        const int n = static_cast<int>(roleCtrlList.size());
        if (n == 0)
            return;
        MyRoleCtrl0* m = roleCtrlList[static_cast<size_t>(MyUtils::getRandom(0, n - 1))].get();
        MyRole* r = m ? m->person() : nullptr;
        if (r == nullptr || !freeAndAlive(*r) || (r->roleTask && r->roleTask->type != 0))
            continue;
        const int held = weaponCount(*r);
        // Room for another weapon gives 40, full hands give 41. With a wuqiMaxCount of 3, holding
        // 2 gives 40 and holding 3 gives 41; with a maximum of 0 and nothing held there is no
        // task.
        const int task = held < r->wuqiMaxCount ? 40 : held > 0 ? 41 : 0;
        if (task == 0)
            continue;
        m->clearWorkAndTask(m);
        RoleTaskCtrl::anPaiRenWu(5, task, m, ck ? &ck->object() : nullptr);
    }
}

// Offers each skill item in the sect's store to the pavilion panel, by slot index. Without the
// pavilion window there is no panel, and the items stay in the store.
void ZongMenCtrl::shouLuGongFa() {
    ZongMen* site = zm();
    PavilionPanel* pavilion = pavilionPanel();
    if (!MapCtrl::isStart || site == nullptr || pavilion == nullptr)
        return;
    ItemSlots& ck = site->zongMenStore.slots;
    for (int i = 0; i < ck.size(); ++i) {
        const MyItem* item = ck.itemAt(i);
        if (item != nullptr && item->itemType == MyItem::kSkill)
            pavilion->shouLu(*this, ck, i);
    }
}

void ZongMenCtrl::qingLiGongFa_All() {
    if (!MapCtrl::isStart)
        return;
    // The bound rises from 1 to 4, so a pavilion item of pinZhi 3 goes in the third pass, and one
    // of 5 or more is kept.
    for (int maxPinZhi = 1; maxPinZhi <= 4; ++maxPinZhi)
        qingLiGongFa(maxPinZhi);
}

void ZongMenCtrl::qingLiGongFa(int maxPinZhi0) {
    ZongMen* site = zm();
    if (site == nullptr)
        return;
    // The pavilion's low manuals go for nothing.
    ItemSlots& cjg = site->cjg.slots;
    for (int i = 0; i < cjg.size(); ++i) {
        const MyItem* item = cjg.itemAt(i);
        if (item != nullptr && item->pinZhi <= maxPinZhi0)
            cjg.take(i);
    }
    // The warehouse is cleared through its panel, so without that window only the pavilion part
    // above takes effect.
    if (WarehousePanel* ck = warehousePanel()) {
        ck->autoZhengLi();
        ck->clearItem(MyItem::kWeapon, maxPinZhi0);
        ck->clearItem(MyItem::kSkill, maxPinZhi0);
    }
}

// Moves each member's chosen profession forward by one step and, once it is complete, makes it the
// current one. Members without a target, or with an sId below 1, are passed over.
void ZongMenCtrl::jieSuoZhiYe() {
    if (!MapCtrl::isStart || zm() == nullptr)
        return;
    for (const engine::Ref<MyRoleCtrl0>& ref : membersNow(*this)) {
        MyRoleCtrl0* m = ref.get();
        MyRole* r = m ? m->person() : nullptr;
        if (r == nullptr || !r->zhiYe_target || r->zhiYe_target->sId < 1)
            continue;
        XianTianSkill& t = *r->zhiYe_target;
        bool preUnlocked = false;
        // A pre_id of -1 means there is no prerequisite and earns no bonus. With a maxJinDu of 10,
        // a target takes ten runs, or five if its prerequisite is already unlocked.
        for (const XianTianSkill& s : r->zhiYeUnlockList)
            preUnlocked = preUnlocked || (t.pre_id != -1 && s.sId == t.pre_id);
        t.currentJinDu += preUnlocked ? 2 : 1;
        const bool shown = ZhiYeWindow::isOpenOn(m);
        if (t.currentJinDu < t.maxJinDu) {
            if (shown)
                ZhiYeWindow::updateJinDu();
            continue;
        }
        // Unlocked before it is copied into the list below, so that the copy carries the open
        // state too.
        t.isLock = false;
        // zhiYe takes over the record before zhiYe_target lets go of it, which keeps the reference
        // t valid for the copy.
        r->zhiYe = r->zhiYe_target;
        r->zhiYeUnlockList.push_back(t);
        r->zhiYe_target.reset();
        r->resetShuXingByLevel000();
        if (!shown)
            continue;
        ZhiYeWindow::setMb();
        if (m->isPlayers())
            TipNotice::show("职业解锁",
                            "本门弟子【" + r->userName + "】解锁了职业【" + r->zhiYe->sName + "】");
    }
}

// Sends the front member of the first den in bossList to a new random point. Without a den, a
// member or a route nothing moves.
void ZongMenCtrl::moveBoss() {
    if (!MapCtrl::isStart || bossList.empty())
        return;
    ZongMenCtrl* den = bossList.front().get();
    if (den == nullptr || den->roleCtrlList.empty())
        return;
    MyRoleCtrl0* boss = den->roleCtrlList.front().get();
    RouteCtrl* route = boss ? boss->routeCtrl.get() : nullptr;
    if (route == nullptr)
        return;
    engine::Object* node =
        boss->createTempNodeInArea(MapCtrl::roles.get(), boss->getRandomMuBiaoDianOfZongMen());
    if (node == nullptr)
        return;
    // Read before setTarget replaces it. Only a target with a TempNodeCtrl is destroyed
    // afterwards; any other object the boss was heading for must survive.
    engine::Object* old = route->targetObject.get();
    route->setTarget(node);
    // The point of the last wander serves nobody any more: without this one would pile up every
    // five days.
    if (old != nullptr && old != node && old->getComponent<TempNodeCtrl>() != nullptr)
        old->destroy();
}

// Hands out a summon, reusing a waiting member when the lair has at least two and making a new one
// otherwise. Any site that is not a summon lair gets null.
MyRoleCtrl0* ZongMenCtrl::getZhaoHuanWu() {
    const ZongMen* site = zm();
    if (site == nullptr || site->zmType != ZongMen::kSummonLair)
        return nullptr;
    if (roleCtrlList.size() >= 2) {
        MyRoleCtrl0* first = roleCtrlList.front().get();
        // Takes the member out of both lists, so the caller owns its further placement. If the
        // front reference is dead, this drops the dead entries and a new summon is made below.
        removeMember(first);
        if (first != nullptr)
            return first;
    }
    RecordRef<MyRole> r(MyRole::createOneRole());
    r->zongMen = myZm.shared();
    r->level = 1;
    r->resetShuXingByLevel000();
    // Must be set before the figure is made, because makeFigure copies the name onto the label.
    r->userName = "召唤物";
    MyRoleCtrl0* summon = createMyRoleCtrl0(r);
    // The new summon names this lair as its site but is entered in neither member list here.
    if (summon != nullptr)
        summon->zmCtrl = engine::Ref<ZongMenCtrl>(this);
    return summon;
}
