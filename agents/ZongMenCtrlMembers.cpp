// The site's member figures: figure frame, agent and panels, body, and the record's items poured
// into the person's containers once, when the figure is made. Saving writes them back from the
// containers.
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/SitePanels.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/Text.h"
#include "records/Equipment.h"
#include "records/LiveSkill.h"
#include "world/INodeCtrl.h"
#include "world/RoleUiCtrl.h"

namespace {

std::string who(const MyRole& r) {
    return r.userName + " (" + std::to_string(r.userId) + ")";
}

// A record that found no slot stays with the person: the bag's overflow is written back at the
// next save.
void keep(MyRole& r, AnyItem item, const char* where) {
    if (!item)
        return;
    ZM_LOG_WARN("world", who(r) + ": " + item->itemName + " finds no free slot in the " + where +
                             "; it stays in the record and is not shown");
    r.bag.overflow.push_back(std::move(item));
}

// The record itself as a slot entry: the slot and the person's list hold the same record.
template <class T>
AnyItem shared(const RecordRef<T>& ref) {
    return AnyItem(std::static_pointer_cast<MyItem>(ref.shared()));
}

// Each record goes into the slot of its index; a slot that is missing, taken or locked keeps it
// out.
template <class T>
void pourByIndex(MyRole& r, const std::vector<T>& list, ItemSlots& slots, const char* where) {
    for (size_t i = 0; i < list.size(); ++i) {
        AnyItem item;
        if constexpr (std::is_same_v<T, RecordRef<MyWuQi>> || std::is_same_v<T, RecordRef<FightSkill2>>) {
            // An empty reference is skipped but its index still counts, so later entries keep
            // their own slots: a list of A, empty, B fills slots 0 and 2 and leaves 1 free.
            if (!list[i])
                continue;
            item = shared(list[i]);
        } else {
            item = AnyItem(list[i]);
        }
        const int at = static_cast<int>(i);
        if (at >= slots.size() || !slots.put(at, std::move(item)))
            keep(r, std::move(item), where);
    }
}

engine::Object* frameOf(const MyRoleCtrl0& mrc) {
    return &mrc.object();
}

}  // namespace

// Types from kMonsterLair to kSummonLair serve as their own body kind, and every other type uses
// kind 1. The test is a range, so the numeric order of these constants matters: a type placed
// between them would be taken for a body kind too.
int ZongMenCtrl::bodyKindOfSite(int zmType) {
    return zmType >= ZongMen::kMonsterLair && zmType <= ZongMen::kSummonLair ? zmType : 1;
}

// The rule for persons made during play differs from the one for loaded members: lair, ruin and
// summon lair share kind 2 here, while bodyKindOfSite gives each its own number.
int ZongMenCtrl::bodyKindOfNewMember(int zmType) {
    return zmType == ZongMen::kMonsterLair || zmType == ZongMen::kRuin || zmType == ZongMen::kSummonLair ? 2
                                                                                                         : 1;
}

// Copies the figure frame under the parent and ties it to the person; the caller still has to run
// initData and attachBody. The reference must not be empty, since name and id are read from it
// even for the error messages. Null means no figure was made.
MyRoleCtrl0* ZongMenCtrl::makeFigure(const RecordRef<MyRole>& r, engine::Object* parent) {
    const engine::Object* frame = RoleUiCtrl::getRoleGuGeUi();
    if (frame == nullptr) {
        ZM_LOG_ERROR("world", "the figure frame prefabs/myrole_2 is missing; " + who(*r) + " gets no figure");
        return nullptr;
    }
    // Checked on the template before it is copied, so a frame without the controller leaves no
    // useless object in the scene, and the component can be used unchecked on the copy.
    if (frame->getComponent<MyRoleCtrl0>() == nullptr) {
        ZM_LOG_ERROR("world", "the figure frame prefabs/myrole_2 carries no MyRoleCtrl0; " + who(*r) +
                                  " gets no figure");
        return nullptr;
    }
    engine::Object* o = engine::instantiate(*frame, parent, false);
    if (o == nullptr)
        return nullptr;
    auto* mrc = o->getComponent<MyRoleCtrl0>();
    mrc->role = r;
    o->setLocalPosition({0.0f, 0.0f, 0.0f});
    o->setLocalScale({1.0f, 1.0f, 1.0f});
    o->setName("dizi_" + std::to_string(r->userId));
    o->setTag("role");
    if (engine::Object* label = o->find("name")) {
        if (auto* text = label->getComponent<engine::ui::Text>())
            text->setText(r->userName);
    }
    return mrc;
}

void ZongMenCtrl::attachBody(MyRoleCtrl0& mrc, int kind) {
    MyRole& r = *mrc.role;
    // -1 means no body was drawn yet. The draw is stored in the record, so the person keeps the
    // same look the next time a figure is made.
    if (r.shenTiUiIndex == -1)
        r.shenTiUiIndex = RoleUiCtrl::getRandomRoleUiIndex(kind);
    const engine::Object* body = RoleUiCtrl::getRoleUi(r.shenTiUiIndex, kind);
    if (body == nullptr) {
        // A saved index from a larger set of bodies than this game has.
        const int old = r.shenTiUiIndex;
        // The new index replaces the old one in the record, so the next figure of this person
        // finds a body at once. If the kind has no template at all, body stays null and the check
        // below ends the method.
        r.shenTiUiIndex = RoleUiCtrl::getRandomRoleUiIndex(kind);
        body = RoleUiCtrl::getRoleUi(r.shenTiUiIndex, kind);
        ZM_LOG_WARN("world", who(r) + ": no body " + std::to_string(old) + " of kind " +
                                 std::to_string(kind) + "; drawn anew: " + std::to_string(r.shenTiUiIndex));
    }
    engine::Object* holder = frameOf(mrc)->find("shentiui");
    if (holder == nullptr || body == nullptr) {
        ZM_LOG_ERROR("world",
                     who(r) + (holder == nullptr ? ": the figure has no 'shentiui'" : ": no body template"));
        return;
    }
    engine::Object* ui = engine::instantiate(*body, holder, false);
    if (ui == nullptr)
        return;
    ui->setName("ui");
    ui->setLocalPosition({0.0f, 0.0f, 0.0f});
    ui->setLocalScale({1.0f, 1.0f, 1.0f});
    // The engine has no rotation: the bodies are drawn facing the way a turned body would.
    if (engine::Object* look = ui->find("role")) {
        // A body without a "role" child or without an animator is still shown; dh_role is then
        // simply not set here.
        if (auto* animator = look->getComponent<engine::ui::SpriteAnimator>()) {
            animator->setEnabled(true);
            mrc.dh_role = engine::Ref<engine::ui::SpriteAnimator>(animator);
        }
    }
    // The handle names the holder, not the body inside it, and is set only once a body really
    // hangs there.
    mrc.shenTiUiCell = holder->handle();
}

// Builds a figure for each living person in the site's record. The interior must exist first,
// because the figures become its children; without it nothing is built. Call it once per site:
// nothing looks for figures already made, so a second call would add a second controller for each
// person.
void ZongMenCtrl::createRoles(ZongMenCtrl*) {
    ZongMen* site = zm();
    ZmNeiBuCtrl* inner = zmnbc.get();
    if (site == nullptr || inner == nullptr)
        return;
    // A copy: a member may leave the list while the others are built (its agent's set-up).
    const std::vector<RecordRef<MyRole>> members = site->roleList;
    for (const RecordRef<MyRole>& r : members) {
        // The dead get no figure but stay in the record's list, which is why memberListsAgree
        // compares only the living.
        if (!r || r->isDead)
            continue;
        r->zongMen = myZm.shared();
        MyRoleCtrl0* mrc = makeFigure(r, &inner->object());
        // Ends the whole run, not just this member: a missing frame would fail in the same way for
        // everyone after it. Members already built stay.
        if (mrc == nullptr)
            return;
        mrc->zmCtrl = engine::Ref<ZongMenCtrl>(this);
        mrc->initData();
        mrc->resetNameColor();
        attachBody(*mrc, bodyKindOfSite(site->zmType));
        // The five calls from here fill bag, comprehension slot, skill slots and equipment from
        // the record. They come before resetShuXing, so that it runs on a person whose containers
        // are already filled.
        initBagItem(mrc);
        initLingWuGeZiSkill(mrc);
        initJiNengLan(mrc);
        initAllJiNengs(mrc);
        initZhuangBeiLan(mrc);
        mrc->resetShuXing();
        // Only the controller list grows here, since the person comes from the record's list
        // already; addMember is for persons new to both.
        roleCtrlList.emplace_back(mrc);
        r->addBanYunToWorksYouXianJi();
        xiuFuZhiYe(mrc);
        tiaoZhengLiveSkill(mrc);
        mrc->setToNormal();
        mrc->clearWorkAndTask(mrc);
        // They stay out of sight until a disciple of the player attacks their site.
        if (site->zmType == ZongMen::kMonsterLair || site->zmType == ZongMen::kRuin)
            mrc->object().setActive(false);
    }
}

// Makes a figure for a person created during play. It has no parent, no zmCtrl and no place in
// either member list, and no items are poured, so the caller must do the rest, as zengJiaRenKou
// does with addMember and setParent.
MyRoleCtrl0* ZongMenCtrl::createMyRoleCtrl0(const RecordRef<MyRole>& mr) {
    if (!mr)
        return nullptr;
    MyRoleCtrl0* mrc = makeFigure(mr, nullptr);
    if (mrc == nullptr)
        return nullptr;
    mrc->initData();
    // The body kind depends on the person's site, so zongMen has to be set before this method is
    // called. Without a site the person counts as a sect's and gets kind 1.
    const std::shared_ptr<ZongMen> site = mr->getZongMen();
    attachBody(*mrc, bodyKindOfNewMember(site ? site->zmType : ZongMen::kSect));
    return mrc;
}

// Pours the four lists of the record's bag, one after another, into the one bag the figure shows.
// What does not fit goes to bag.overflow, which is none of the lists being walked, so the loops
// are not disturbed.
void ZongMenCtrl::initBagItem(MyRoleCtrl0* mrc0) {
    MyRole& r = *mrc0->role;
    MyBag& bag = r.bag;
    // The item is handed over without a move, so that after a refusal it can still be given to
    // keep.
    auto put = [&](AnyItem item) {
        if (!mrc0->putItemToBag(item))
            keep(r, std::move(item), "bag");
    };
    for (const AnyItem& e : bag.list)
        if (e)
            put(e);
    for (const MyWuQi& w : bag.wqList) {
        // The list entry is const and stays as it is; the skills are relinked on the copy because
        // the copy is what goes into the bag.
        MyWuQi copy = w;
        copy.relinkWqSkills();
        put(AnyItem(std::move(copy)));
    }
    for (const DanYao& d : bag.dyList)
        put(AnyItem(d));
    for (const FightSkill2& f : bag.fsList)
        put(AnyItem(f));
    // The bag of anyone who is not the player's loses these three header buttons. A missing panel
    // or button is passed over.
    if (!mrc0->isPlayers()) {
        engine::Object* panel = mrc0->myBag.get();
        for (const char* path : {"header/btn_qu", "header/btn_cun", "header/btn_suo"}) {
            if (engine::Object* b = panel ? panel->find(path) : nullptr)
                b->setActive(false);
        }
    }
}

void ZongMenCtrl::initLingWuGeZiSkill(MyRoleCtrl0* mrc0) {
    MyRole& r = *mrc0->role;
    const RecordRef<FightSkill2>& m = r.currentXueXiSkill0;
    if (!m || m->itemId <= 0)
        return;
    // A refused record does not go to the overflow: currentXueXiSkill0 still holds it, so nothing
    // is lost.
    if (!r.lingWuSlot.put(0, shared(m)))
        ZM_LOG_WARN("world", who(r) + ": the comprehension slot is taken; " + m->itemName + " is not shown");
    engine::Object* slot = mrc0->jnLingWuIngGz.get();
    // The bar is not inside the slot but next to it, under the same parent.
    engine::Object* bar = slot && slot->parent() ? slot->parent()->find("bar") : nullptr;
    if (auto* image = bar ? bar->getComponent<engine::ui::Image>() : nullptr)
        image->setFillAmount(m->studyLeft());
}

void ZongMenCtrl::initJiNengLan(MyRoleCtrl0* mrc0) {
    MyRole& r = *mrc0->role;
    pourByIndex(r, r.fightSkillList, r.jnSlots, "active skill slots");
}

void ZongMenCtrl::initAllJiNengs(MyRoleCtrl0* mrc0) {
    MyRole& r = *mrc0->role;
    pourByIndex(r, r.allSkillList, r.allJnSlots, "skill list");
}

void ZongMenCtrl::initZhuangBeiLan(MyRoleCtrl0* mrc0) {
    MyRole& r = *mrc0->role;
    // The saved affixes stay as they are: building them again from the table would lose their
    // rolled values and the set bonus.
    for (MyWuQi& w : recordsOf(r.wqList))
        w.relinkWqSkills();
    // The slots receive the list's own records, not copies as in the bag, so the relinking above
    // already covers what they hold.
    pourByIndex(r, r.wqList, r.zbSlots, "equipment slots");
}

// Gives a person outside the player's sect a profession when none is set, or one with sId 0,
// choosing the highest level among those unlocked. With nothing unlocked the person stays without.
void ZongMenCtrl::xiuFuZhiYe(MyRoleCtrl0* mrc00) {
    MyRole& r = *mrc00->role;
    if (mrc00->isPlayers() || (r.zhiYe && r.zhiYe->sId != 0) || r.zhiYeUnlockList.empty())
        return;
    const XianTianSkill* best = &r.zhiYeUnlockList.front();
    for (const XianTianSkill& s : r.zhiYeUnlockList) {
        // Strictly greater, so the earliest entry wins a tie: levels 2, 5, 5 pick the second.
        if (s.level > best->level)
            best = &s;
    }
    // Built from the value rather than the pointer, which leads into the unlock list and would not
    // survive that vector growing in jieSuoZhiYe.
    r.zhiYe = RecordRef<XianTianSkill>(*best);
}

// Overwrites growSpeed with the starting value for the skill's likeType, whatever the record held
// before.
void ZongMenCtrl::tiaoZhengLiveSkill(MyRoleCtrl0* mrc00) {
    for (LiveSkill& s : mrc00->role->liveSkillList)
        s.growSpeed = LiveSkill::getChuShiGrowSpeed(s.likeType);
}

// Puts one item widget on the first child that carries a FixedNodeCtrl; children without one are
// passed over.
void ZongMenCtrl::setLianDanLu(AreaNodeCtrl* liandanfang0) {
    if (liandanfang0 == nullptr)
        return;
    engine::Object& area = liandanfang0->object();
    for (int i = 0; i < area.childCount(); ++i) {
        engine::Object* spot = area.child(i);
        if (spot->getComponent<FixedNodeCtrl>() == nullptr)
            continue;
        // The widget maker is installed from outside and may be unset; then the spot stays bare,
        // and the return below still ends the search.
        const auto& make = SitePanels::installed().itemWidget;
        engine::Object* w = make ? make(spot, AnyItem(Equipment::createDanLu())) : nullptr;
        if (w != nullptr)
            w->setLocalPosition({0.0f, 20.0f, 0.0f});
        return;
    }
}
