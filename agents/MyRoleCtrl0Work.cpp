// Sect work: the weighted pick of the next work, its start (name, process steps and the building
// or map point to walk to), the dispatch of one work step on arrival after the mood check, rest,
// and the automatic level rise after a day of cultivation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/RosterNotice.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAnimator.h"
#include "records/MyMessage.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/TipNotice.h"
#include "records/ZiYuan.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace {

// Computer sects carry only from piles within this distance of their map icon.
constexpr float kCarryReach = 300;

// The member pointer picks the room, and any missing link on the way gives null. The routeTo
// helper in setWorkTo() ignores null, so the person then keeps its former target.
engine::Object* buildingOf(const ZongMenCtrl* site, engine::Ref<engine::ui::CanvasGroup> ZmNeiBuCtrl::*room) {
    const ZmNeiBuCtrl* nb = site ? site->zmnbc.get() : nullptr;
    const engine::ui::CanvasGroup* panel = nb ? (nb->*room).get() : nullptr;
    return panel ? &panel->object() : nullptr;
}

// 50 to 100 off (x, y) on each axis, each way with even chances: the distances first, then the ways.
MuBiaoDian offsetNear(double x, double y) {
    const int a = MyUtils::getRandom(50, 100);
    const int b = MyUtils::getRandom(50, 100);
    const int c = MyUtils::getRandom(1, 2);
    const int d = MyUtils::getRandom(1, 2);
    // From (0, 0) with a = 60, b = 80, c = 1 and d = 2 the result is (-60, 80). The point is never
    // closer than 50 on either axis.
    return MuBiaoDian(c == 1 ? x - a : x + a, d == 1 ? y - b : y + b);
}

}  // namespace

// Draws a work with a chance proportional to its weight. Weights of 3 for type 1, 5 for type 8 and
// 2 for type 3 sum to 10: a roll of 1 to 3 gives type 1, 4 or 5 gives type 3, and 6 to 10 gives
// nothing.
bool MyRoleCtrl0::getWork() {
    MyRole* r = person();
    if (r == nullptr)
        return false;
    // A weight below 0 (a hostile save) counts as 0, so that the shares stay shares.
    int64_t sum = 0;
    // Summed in 64 bits, since several large int weights could overflow an int; the upper bound of
    // the roll is then capped to the int range.
    for (const MyWork& w : r->worksYouXianJi)
        sum += std::max(0, w.youXianJi);
    if (sum < 1)
        return false;
    const int roll = MyUtils::getRandom(1, numbers::saturateToInt(static_cast<double>(sum)));
    int64_t total = 0;
    for (const MyWork& w : r->worksYouXianJi) {
        // The combat weight only lowers the chance of any work.
        if (w.workType == 8)
            continue;
        total += std::max(0, w.youXianJi);
        if (roll <= total) {
            const int type = w.workType;
            // Carrying is given as a task, not as a sect work, so it bypasses setWorkTo().
            if (type == 22)
                anPaiBanYunTask();
            else
                setWorkTo(type);
            // True means that a type was drawn; for carrying it doesn't tell whether a pile was
            // found.
            return true;
        }
    }
    // Reached when the roll falls into the share of the combat weight. The current work is left as
    // it was.
    return false;
}

void MyRoleCtrl0::anPaiBanYunTask() {
    try {
        const ZongMenCtrl* site = zmCtrl.get();
        const bool computer = !isPlayers();
        // A snapshot: a pile may go while the person is cleared.
        const std::vector<engine::Ref<ZiYuanCtrl>> piles = ZiYuanCtrl::zycList;
        for (const engine::Ref<ZiYuanCtrl>& ref : piles) {
            ZiYuanCtrl* pile = ref.get();
            // Skips references whose pile is gone as well as piles that aren't open for carrying.
            if (pile == nullptr || !pile->zy || pile->zy->type != 1 || !pile->zy->zhanLiPinIsAbled)
                continue;
            // The player's people may carry from any distance. A computer sect's person without a
            // site has nothing to measure from and gets no pile.
            if (computer) {
                if (site == nullptr)
                    continue;
                const engine::Vec3 a = site->object().position();
                const engine::Vec3 b = pile->object().position();
                const float dx = a.x - b.x;
                const float dy = a.y - b.y;
                // Squares are compared to spare the root: dx = 180 and dy = 240 give 90000, which
                // equals 300 * 300 and is still within reach.
                if (dx * dx + dy * dy > kCarryReach * kCarryReach)
                    continue;
            }
            // Every later pile replaces the task: the last one in the list is carried.
            clearWorkAndTask(this);
            RoleTaskCtrl::anPaiRenWu(4, 22, this, &pile->object());
        }
    } catch (const std::exception& e) {
        // The failure ends here and getWork() still reports a draw. Work and task may already have
        // been cleared by then.
        ZM_LOG_WARN("agents", std::string("carry task not given: ") + e.what());
    }
}

// Fills in the work record and sends the person off; the work itself is done by toWork22() once
// the route has ended. gongXus takes the process steps in the order they are to be done.
void MyRoleCtrl0::setWorkTo(int workType0) {
    MyRole* r = person();
    if (r == nullptr)
        return;
    RosterNotice::changeIcon(*this);
    showWorkUi(false);
    if (!r->myWork)
        r->myWork = RecordRef<MyWork>::make();
    // A reference into the person's record. clearWorkAndTask() may drop that record, so nothing
    // may use the reference after such a call; the case for type 6 leaves the switch at once for
    // this reason.
    MyWork& work = *r->myWork;
    work.workType = workType0;
    work.workName = MyWork::getName(workType0);
    const ZongMenCtrl* site = zmCtrl.get();
    RouteCtrl* route = routeCtrl.get();
    auto routeTo = [route](engine::Object* target) {
        if (route != nullptr && target != nullptr)
            route->setTarget(target);
    };
    switch (workType0) {
        case 1:
        case 2:
            work.gongXus = {workType0 == 1 ? 52 : 53, 1};
            routeTo(buildingOf(site, &ZmNeiBuCtrl::zm_cangku));
            break;
        case 3:
        case 4: {
            const MuBiaoDian mb = getRandomMuBiaoDianOfZongMen();
            // The point is the route's to remove; without a route there is nobody to remove it.
            engine::Object* node =
                route != nullptr ? createTempNodeInArea(MapCtrl::roles.get(), mb) : nullptr;
            work.gongXus = {workType0};
            routeTo(node);
            break;
        }
        case 6:
            // With the bar already full there is nothing to gain, and xiulian2() would end the
            // work anyway, so it isn't started.
            if (r->currentXiuWei >= r->xiuWeiMax) {
                clearWorkAndTask(this);
                break;
            }
            work.gongXus = {6};
            routeTo(buildingOf(site, &ZmNeiBuCtrl::zm_dazuoshi));
            break;
        case 7:
            work.gongXus = {7};
            routeTo(buildingOf(site, &ZmNeiBuCtrl::zm_cangjingge));
            break;
        case 10: {
            // A manual being comprehended (or dragged out of the slot) keeps its steps.
            if (r->lingWuSlot.size() > 0 && !r->lingWuSlot.isEmpty(0)) {
                work.gongXus.push_back(10);
                routeTo(buildingOf(site, &ZmNeiBuCtrl::zm_liangongfang));
            } else {
                // With an empty slot a manual has to be fetched first: step 54 in the
                // zm_cangjingge room, then step 10.
                work.gongXus = {54, 10};
                routeTo(buildingOf(site, &ZmNeiBuCtrl::zm_cangjingge));
            }
            break;
        }
        case 51:
            routeTo(buildingOf(site, &ZmNeiBuCtrl::zm_cangku));
            break;
        // Other types get their type and name recorded but neither steps nor a new target.
        default:
            break;
    }
}

// One step of work for a person who has arrived. Status 0 means resting and hands over to
// toSanXin(), which sets status 1 once the mood has recovered.
void MyRoleCtrl0::toWork22() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    MyWork& work = *r->myWork;
    if (work.status == 0) {
        toSanXin();
        return;
    }
    // Two thresholds keep people from flickering between work and rest. With bengKui 20 and shuShi
    // 60, a mood of 19 stops the work, and 41 resting steps of +1 are needed before it resumes at
    // 60.
    if (r->xg && r->xg->xinQing < r->xg->bengKui) {
        work.status = 0;
        return;
    }
    bool moodChanges = true;
    switch (work.workType) {
        case 6:
            // Runs down only while the person is at the work, unlike xiuLian1 in agentStep(), so
            // walking and resting earn none of this extra half share.
            xiuLian2 -= 3 * engine::Time::deltaTime();
            if (xiuLian2 < 0) {
                xiuLian2 = MyTime::oneDay;
                xiulian2(0.5f);
            }
            break;
        case 9:
            getWork();
            if (isPlayers())
                refreshRoster();
            showWorkUi(false);
            break;
        case 1:
            liandan2();
            break;
        case 2:
            lianqi2();
            break;
        case 3:
            caiyao2();
            break;
        case 4:
            caikuang2();
            break;
        case 7:
            yanJiu();
            break;
        // Unloading, comprehension and its fetch leave the mood as it is.
        case 51:
            toPutItemToCangKu();
            moodChanges = false;
            break;
        case 10:
            lingWu2();
            moodChanges = false;
            break;
        case 54:
            toTiaoXuanGongFa();
            moodChanges = false;
            break;
        // These types have no step of their own here and leave the mood alone.
        case 5:
        case 8:
        case 52:
        case 53:
            moodChanges = false;
            break;
        default:
            break;
    }
    // Checked again because a handler may have cleared the work, as xiulian2() does with a full
    // bar. The reference taken above must not be used from here on for the same reason.
    if (moodChanges && r->myWork)
        r->jiaJianXinQing();
}

// Picks a point around the site's icon, or around the origin without a site, and pulls it back
// onto the map, whose centre is taken as the origin. On a map 2000 wide the limit is 1000: an x of
// 1040 becomes 900, while 990 stays. Without a map the point is returned unchecked.
MuBiaoDian MyRoleCtrl0::getRandomMuBiaoDianOfZongMen() const {
    const ZongMenCtrl* site = zmCtrl.get();
    const engine::Vec3 at = site ? site->object().localPosition() : engine::Vec3{};
    const MuBiaoDian p = offsetNear(at.x, at.y);
    double x = p.x;
    double y = p.y;
    const engine::Object* map = MapCtrl::ditu.get();
    const auto* rect = map ? map->getComponent<engine::ui::RectTransform>() : nullptr;
    if (rect != nullptr) {
        const double w = rect->size().x / 2.0;
        const double h = rect->size().y / 2.0;
        if (x < -w)
            x = -w + 100;
        else if (x > w)
            x = w - 100;
        if (y < -h)
            y = -h + 100;
        else if (y > h)
            y = h - 100;
    }
    return MuBiaoDian(x, y);
}

// Starts from the position stored in the site's record, not from the icon, and applies no map
// limits.
MuBiaoDian MyRoleCtrl0::getRandomMuBiaoDianOfZongMen2() const {
    const ZongMenCtrl* site = zmCtrl.get();
    const MuBiaoDian at = site && site->zm() ? site->zm()->zmXy : MuBiaoDian();
    return offsetNear(at.x, at.y);
}

// The new node belongs to the area it is placed in, and nothing here removes it: whoever calls
// this must pass it to something that will, as setWorkTo() does with the route. Returns null if
// the template or the area is missing.
engine::Object* MyRoleCtrl0::createTempNodeInArea(engine::Object* area, const MuBiaoDian& mb) const {
    const engine::Object* yzt = tempNodeYzt.get();
    if (yzt == nullptr || area == nullptr) {
        ZM_LOG_ERROR("agents", yzt ? "a work point needs an area" : "the temporary node template is missing");
        return nullptr;
    }
    engine::Object* node = engine::instantiate(*yzt, area);
    const MyRole* r = person();
    node->setName("TempNodeCtrl_" + std::to_string(r ? r->userId : 0));
    // Local coordinates, so the point is read relative to the area and must be given in its frame.
    node->setLocalPosition({static_cast<float>(mb.x), static_cast<float>(mb.y), 0});
    node->setLocalScale({1, 1, 1});
    return node;
}

// Moves the figure one frame's distance straight towards the target, without the route. Persons,
// sites, resource points and fixed nodes are accepted; anything else is ignored.
void MyRoleCtrl0::moveToMbd(engine::Object* mb0) {
    MyRole* r = person();
    if (r == nullptr || mb0 == nullptr)
        return;
    if (auto* target = mb0->getComponent<MyRoleCtrl0>()) {
        MyRole* tr = target->person();
        // A dead target, or a figure without a person, ends the task and sends the agent home. The
        // notice needs the person's name, so it is shown only if there still is one.
        if (tr == nullptr || tr->isDead) {
            clearWorkAndTask(this);
            routeHome();
            if (isPlayers() && tr != nullptr)
                TipNotice::show("目标失效", "目标人物" + tr->userName + "已死亡");
            return;
        }
        const engine::Object* body = target->shenTiUiCell.get();
        // A target whose body is hidden isn't followed, except in a fight, where the body's
        // visibility doesn't matter.
        if (!tr->isInFight && (body == nullptr || !body->activeInHierarchy()))
            return;
    } else if (mb0->getComponent<ZongMenCtrl>() == nullptr && mb0->getComponent<ZiYuanCtrl>() == nullptr &&
               mb0->getComponent<FixedNodeCtrl>() == nullptr) {
        return;
    }
    engine::Vec3 d = mb0->position() - object().position();
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const float step =
        static_cast<float>(r->moveSpeed) * engine::Time::deltaTime() * static_cast<float>(moveSpeedXiShu);
    // Dividing by the length makes the speed independent of direction: an offset of (3, 4) has
    // length 5, so a step of 1 moves (0.6, 0.8). Standing exactly on the target would divide by
    // zero, hence the test.
    if (len > 0) {
        object().setPosition(object().position() + engine::Vec3{d.x / len * step, d.y / len * step, 0});
        playAnimation("walk");
    } else {
        playAnimation("idle");
    }
    // The sign of the x scale mirrors the figure. Taking the absolute value first keeps the
    // direction stable over repeated steps: -1.2 becomes 1.2 when moving right and stays 1.2
    // afterwards. A purely vertical move keeps the present facing.
    if (engine::Object* body = shenTiUiCell.get(); body != nullptr && d.x != 0) {
        const engine::Vec3 s = body->localScale();
        body->setLocalScale({d.x > 0 ? std::fabs(s.x) : -std::fabs(s.x), s.y, s.z});
    }
}

void MyRoleCtrl0::toSanXin() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    showWorkUi(false);
    if (const engine::Object* body = shenTiUiCell.get(); body != nullptr && body->activeInHierarchy())
        playAnimation("idle");
    if (!r->xg)
        return;
    XingGe& xg = *r->xg;
    // The rise comes before the test, so a mood of 59 with shuShi at 60 reaches 60 and returns to
    // work in the same call.
    if (xg.xinQing <= xg.shuShi)
        xg.xinQing = numbers::satAdd(xg.xinQing, 1);
    if (xg.xinQing >= xg.shuShi)
        r->myWork->status = 1;
}

// Does nothing until the bar is full, and nothing in a city.
void MyRoleCtrl0::tuPo() {
    MyRole* r = person();
    if (r == nullptr || siteKind() == ZongMen::kCity || r->currentXiuWei < r->xiuWeiMax)
        return;
    // Levels that leave remainder 1 when divided by 4 (1, 5, 9) aren't passed automatically: 4
    // rises to 5 by itself, but 5 stays with a full bar, and for the player's people the roster is
    // refreshed.
    if (r->level % 4 != 1) {
        r->level += 1;
        // Cultivation beyond the maximum is not carried over. Level and bar are set before
        // resetShuXing(), which recomputes the values from them, and the message comes last so
        // that it names the stage as it stands after the rebuild.
        r->currentXiuWei = 0;
        resetShuXing();
        if (isPlayers())
            MyMessage::addPuTongMsg("本门弟子【" + r->userName + "】突破到了" + r->jingJieName);
    } else if (isPlayers()) {
        refreshRoster();
    }
}
