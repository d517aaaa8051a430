// Comprehension of skill manuals: the sect's work of fetching a manual from the pavilion and
// studying it at the training room, the instant form of immortals and the bag form of city people,
// and the select button of the comprehension slot.
#include <string>

#include "agents/BattleLinks.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "agents/SitePanels.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "records/MyMessage.h"
#include "records/MyTime.h"
#include "records/Numbers.h"
#include "records/TipNotice.h"
#include "world/RouteCtrl.h"

namespace {

FightSkill2* manualIn(const MyRole& r) {
    return r.lingWuSlot.size() > 0 ? itemCast<FightSkill2>(r.lingWuSlot.itemAt(0)) : nullptr;
}

bool hasIcon(int itemId) {
    const auto& hasIcon = BattleLinks::installed().hasSkillIcon;
    return hasIcon && hasIcon(itemId);
}

// The learned manual of an immortal or a city person becomes the skill itself: with an icon of its
// own its study starts afresh; it goes into the first free active slot, or stays where it is.
// Learned outside a sect, it is nobody's drop target until the person joins one.
void becomeSkill(MyRole& r, FightSkill2& manual) {
    if (hasIcon(manual.itemId))
        manual.currentjingyan = 0;
    manual.selfTaught = true;
    const int active = r.jnSlots.firstEmpty();
    if (active >= 0)
        ItemSlots::move(r.lingWuSlot, 0, r.jnSlots, active);
}

engine::Object* room(const ZongMenCtrl* site, engine::Ref<engine::ui::CanvasGroup> ZmNeiBuCtrl::*which) {
    const ZmNeiBuCtrl* nb = site ? site->zmnbc.get() : nullptr;
    const engine::ui::CanvasGroup* panel = nb ? (nb->*which).get() : nullptr;
    return panel ? &panel->object() : nullptr;
}

}  // namespace

void MyRoleCtrl0::setLingWuBar(const FightSkill2& manual) {
    engine::Object* skills = jiNengs.get();
    engine::Object* bar = skills ? skills->find("jnmb/lingwuing/bar") : nullptr;
    auto* image = bar ? bar->getComponent<engine::ui::Image>() : nullptr;
    if (image != nullptr)
        image->setFillAmount(manual.studyLeft());
}

void MyRoleCtrl0::lingWu2() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    switch (siteKind()) {
        case ZongMen::kCity:
            lingWu_sanXiu();
            return;
        case ZongMen::kMonsterLair:
        case ZongMen::kRuin:
            return;
        case ZongMen::kCave:
            lingWu_xianRen();
            return;
        default:
            break;
    }
    MyWork& work = *r->myWork;
    if (work.gongXus.empty())
        return;
    if (work.gongXus.front() == 54) {
        toTiaoXuanGongFa();
        return;
    }
    FightSkill2* manual = manualIn(*r);
    // A manual left learned (no room for its skill, or none in the pavilion) waits for the player.
    if (manual == nullptr || manual->isLearned)
        return;
    if (manual->currentjingyan < manual->maxjingyan) {
        if (isPlayers())
            refreshRoster();
        manual->currentjingyan = numbers::satAdd(manual->currentjingyan, manual->speed);
        showWorkIcon(10);
        work.currentGongZuoLiang = manual->currentjingyan;
        work.gongZuoLiangMax = manual->maxjingyan;
        setLingWuBar(*manual);
        return;
    }
    manual->isLearned = true;
    const int listSlot = r->allJnSlots.firstEmpty();
    if (listSlot < 0) {
        clearWorkAndTask(this);
        return;
    }
    FightSkill2 skill;
    skill.newSerial();
    skill.copyFightSkill(*manual);
    manual->currentjingyan = 0;
    r->allJnSlots.put(listSlot, AnyItem(std::move(skill)));
    const int active = r->jnSlots.firstEmpty();
    if (active >= 0)
        ItemSlots::move(r->allJnSlots, listSlot, r->jnSlots, active);
    // The manual serves the next disciple from the first free pavilion slot.
    ZongMen* zm = zmCtrl ? zmCtrl->zm() : nullptr;
    const int back = zm ? zm->cjg.slots.firstEmpty() : -1;
    if (back >= 0 && ItemSlots::move(r->lingWuSlot, 0, zm->cjg.slots, back))
        manual->isLearned = false;
    clearWorkAndTask(this);
}

void MyRoleCtrl0::toTiaoXuanGongFa() {
    MyRole* r = person();
    if (r == nullptr || !r->myWork)
        return;
    MyWork& work = *r->myWork;
    if (work.currentGongZuoLiang < work.gongZuoLiangMax) {
        showWorkIcon(52);
        addWorkProgress(0);
        return;
    }
    r->resetMyWork();
    if (r->lingWuSlot.size() > 0 && r->lingWuSlot.isEmpty(0)) {
        const auto& getOne = SitePanels::installed().getOneManual;
        const FightSkill2* manual = getOne ? getOne(*this) : nullptr;
        if (manual == nullptr) {
            if (isPlayers())
                MyMessage::addPuTongMsg("本门弟子" + r->userName + "在藏经阁没有找到合适的功法");
            clearWorkAndTask(this);
            return;
        }
        if (isPlayers())
            MyMessage::addPuTongMsg("本门弟子" + r->userName + "在藏经阁挑选了一本功法【" + manual->itemName +
                                    "】");
    } else if (work.gongXus.empty() || work.gongXus.front() != 54) {
        clearWorkAndTask(this);
        return;
    }
    showWorkUi(false);
    if (!work.gongXus.empty())
        work.gongXus.erase(work.gongXus.begin());
    if (RouteCtrl* route = routeCtrl.get()) {
        if (engine::Object* target = room(zmCtrl.get(), &ZmNeiBuCtrl::zm_liangongfang))
            route->setTarget(target);
    }
}

FightSkill2* MyRoleCtrl0::getBookFromBag() {
    MyRole* r = person();
    return r ? takeManual(r->bag.slots) : nullptr;
}

FightSkill2* MyRoleCtrl0::takeManual(ItemSlots& from) {
    MyRole* r = person();
    // The slot holds one manual: nothing moves while it is taken.
    if (r == nullptr || !r->lingWuSlot.isEmpty(0))
        return nullptr;
    for (int i = 0; i < from.size(); ++i) {
        const auto* manual = itemCast<FightSkill2>(from.itemAt(i));
        if (manual == nullptr || knowsSkill(*manual))
            continue;
        if (!ItemSlots::move(from, i, r->lingWuSlot, 0))
            return nullptr;
        FightSkill2* moved = manualIn(*r);
        moved->currentjingyan = 0;
        moved->isLearned = false;
        return moved;
    }
    return nullptr;
}

bool MyRoleCtrl0::knowsSkill(const MyItem& item) const {
    const MyRole* r = person();
    if (r == nullptr)
        return false;
    for (const ItemSlots* slots : {&r->jnSlots, &r->allJnSlots}) {
        for (int i = 0; i < slots->size(); ++i) {
            const MyItem* s = slots->itemAt(i);
            if (s != nullptr && s->itemType == MyItem::kSkill && s->itemId == item.itemId &&
                s->pinZhi == item.pinZhi)
                return true;
        }
    }
    return false;
}

bool MyRoleCtrl0::lingWu_xianRen() {
    getBookFromBag();
    MyRole* r = person();
    FightSkill2* manual = r ? manualIn(*r) : nullptr;
    if (manual == nullptr)
        return false;
    manual->currentjingyan = manual->maxjingyan;
    // The skill list must have room, although the learned skill does not go there.
    if (r->allJnSlots.firstEmpty() < 0)
        return false;
    becomeSkill(*r, *manual);
    return true;
}

void MyRoleCtrl0::lingWu_sanXiu() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    FightSkill2* manual = manualIn(*r);
    if (manual == nullptr && r->lingWuSlot.isEmpty(0)) {
        routeHome();
        if (getBookFromBag() != nullptr)
            return;
        clearWorkAndTask(this);
        r->isStop = true;
        r->stopEndTime = MyTime::scaledNow() + 5.0 * MyTime::oneDay;
        return;
    }
    if (manual == nullptr)
        return;
    if (manual->currentjingyan < manual->maxjingyan) {
        if (isPlayers())
            refreshRoster();
        manual->currentjingyan = numbers::satAdd(manual->currentjingyan, manual->speed);
        return;
    }
    if (r->allJnSlots.firstEmpty() >= 0)
        becomeSkill(*r, *manual);
    clearWorkAndTask(this);
    r->isStop = true;
    r->stopEndTime = MyTime::scaledNow() + static_cast<double>(MyRole::stopDays) * MyTime::oneDay;
}

void MyRoleCtrl0::xuanZeGongFa() {
    TipNotice::show("操作提示", "把要学习的技能书拖动到“正在领悟”的格子里");
    if (const auto& show = SitePanels::installed().showPavilion)
        show(zmCtrl.get());
}
