// The wizard's three starting disciples: rolling, their figures in the slots, the selection and
// the detail texts.
#include <cmath>
#include <cstdio>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "newgame/StartCtrl.h"
#include "records/MyRole.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/ZongMen.h"
#include "world/RoleUiCtrl.h"

namespace {

// Rolls the starting disciples, builds their figures and shows the details of the selected one.
// createRole puts a record into the player's roleList, createRoleUi turns that record into a
// figure under the slot's "roleui", and xuanze_dz brings it into view. One index from 0 to 2 ties
// list entry, slot and figure together, so the list's order has to hold while the wizard is in
// use. The selection is kept in the colour of the slot frames: xuanze_dz paints it and suiji_dz
// reads it back through selectedSlot.
void setText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (engine::ui::Text* text = t.get())
        text->setText(s);
}

// Takes the result of a find directly, so a missing child is passed over.
void setShown(engine::Object* o, bool on) {
    if (o != nullptr)
        o->setActive(on);
}

// At most two decimals, no trailing zeros: 1.2 shows as "1.2", 3 as "3".
std::string twoDecimals(double v) {
    const double r = std::round(v * 100.0) / 100.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    // 1.2 prints as "1.20" and loses one zero; 10 prints as "10.00" and the point stops the loop,
    // so the zero of the ten stays.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    // A value such as -0.001 rounds to negative zero, prints as "-0.00" and is cut to "-0".
    return s == "-0" ? "0" : s;
}

engine::Object* firstChild(engine::Object* o) {
    return o != nullptr && o->childCount() > 0 ? o->child(0) : nullptr;
}

}  // namespace

// Null covers a sect that is not live, an index outside the list and an empty entry, so callers
// need a single test.
MyRole* StartCtrl::member(int index0) {
    ZongMen* player = live(ZongMen::myZongMenOfPlayer) ? ZongMen::myZongMenOfPlayer.get() : nullptr;
    if (player == nullptr || index0 < 0 || index0 >= static_cast<int>(player->roleList.size()))
        return nullptr;
    return player->roleList[static_cast<size_t>(index0)].get();
}

engine::Object* StartCtrl::diziUi(int index) const {
    switch (index) {
        case 0:
            return diziUi0.get();
        case 1:
            return diziUi1.get();
        case 2:
            return diziUi2.get();
        default:
            return nullptr;
    }
}

void StartCtrl::createRole(int index0) {
    ZongMen* player = live(ZongMen::myZongMenOfPlayer) ? ZongMen::myZongMenOfPlayer.get() : nullptr;
    if (player == nullptr || index0 < 0 || index0 >= kDiZiCount) {
        ZM_LOG_ERROR("world", "no disciple " + std::to_string(index0) + " rolled: no player's sect yet");
        return;
    }
    // The first roll fills the list with blank records, so that any slot can then be assigned in
    // place; later rolls replace just their own entry.
    if (player->roleList.empty()) {
        for (int i = 0; i < kDiZiCount; ++i)
            player->roleList.push_back(RecordRef<MyRole>::make());
    }
    auto r = RecordRef<MyRole>::make(MyRole::createOneRole());
    r->level = MyUtils::getRandom(1, 5);
    // maxAge has to be set before age, whose bounds are a tenth and a fifth of it: a maxAge of 80
    // gives bounds of 8 and 16.
    r->maxAge = r->getMaxAge();
    r->age = MyUtils::getRandom(r->maxAge / 10, r->maxAge / 5);
    r->resetShuXingByLevel000();
    r->shenTiUiIndex = RoleUiCtrl::getRandomRoleUiIndex(1);
    // The record must be in the list before xianshirole runs, because that reads it through
    // member.
    player->roleList[static_cast<size_t>(index0)] = r;
    r->zongMen = ZongMen::myZongMenOfPlayer.shared();
    // Also the slot's name.
    xianshirole(index0);
}

// Joins two templates: a frame that carries the MyRoleCtrl0 agent and a body placed in its
// "shentiui". The frame is checked before the old figure is removed, so a failure there leaves the
// slot as it was. A missing body is logged but the frame stays.
void StartCtrl::createRoleUi(int index) {
    engine::Object* slot = diziUi(index);
    const MyRole* r = member(index);
    if (slot == nullptr || r == nullptr)
        return;
    engine::Object* holder = slot->find("roleui");
    const engine::Object* frame = RoleUiCtrl::getRoleGuGeUi();
    const engine::Object* body = RoleUiCtrl::getRoleUi(r->shenTiUiIndex, 1);
    if (holder == nullptr || frame == nullptr || frame->getComponent<MyRoleCtrl0>() == nullptr) {
        ZM_LOG_ERROR("world", holder == nullptr
                                  ? slot->path() + " has no 'roleui'"
                                  : std::string("the figure frame prefabs/myrole_2 is missing"));
        return;
    }
    if (engine::Object* old = firstChild(holder)) {
        // Out of the holder at once: the founding takes the holder's first child as the figure.
        old->setActive(false);
        old->setParent(GameCtrl::laJiTong.get(), false);
        old->destroy();
    }
    engine::Object* figure = engine::instantiate(*frame, holder, false);
    figure->setLocalPosition({0.0f, 0.0f, 0.0f});
    figure->setLocalScale({1.0f, 1.0f, 1.0f});
    // A name by slot number for now; the founding renames the figure by the disciple's userId.
    figure->setName("dizi_" + std::to_string(index));
    auto* agent = figure->getComponent<MyRoleCtrl0>();
    engine::Object* cell = figure->find("shentiui");
    if (body != nullptr && cell != nullptr) {
        engine::Object* ui = engine::instantiate(*body, cell, false);
        ui->setName("ui");
        ui->setLocalPosition({0.0f, 0.0f, 0.0f});
        ui->setLocalScale({1.0f, 1.0f, 1.0f});
        ui->setActive(true);
        // The engine has no rotation: the bodies are drawn facing the way a turned body would.
        if (engine::Object* look = ui->find("role")) {
            if (auto* animator = look->getComponent<engine::ui::SpriteAnimator>()) {
                animator->setEnabled(true);
                agent->dh_role = engine::Ref<engine::ui::SpriteAnimator>(animator);
            }
        }
    } else {
        ZM_LOG_ERROR("world", "disciple " + std::to_string(index) + " of the wizard has no body " +
                                  std::to_string(r->shenTiUiIndex));
    }
    // The wizard shows the name on the slot's own label, so the figure's label stays hidden until
    // the founding fills it.
    setShown(figure->find("workui"), false);
    setShown(figure->find("name"), false);
    agent->shenTiUiCell = cell ? cell->handle() : engine::ObjectHandle();
}

// The detail texts are shared by the three slots, so the latest call decides what they show; the
// name goes to the label of slot index0.
void StartCtrl::xianshirole(int index0) {
    const MyRole* r = member(index0);
    if (r == nullptr)
        return;
    setText(jingjiename, r->jingJieName);
    setText(xingbie, r->sex != 0 ? "男" : "女");
    setText(age, std::to_string(r->age));
    setText(shouming, std::to_string(r->maxAge));
    if (engine::Object* slot = diziUi(index0)) {
        if (engine::Object* label = slot->find("name"))
            if (auto* text = label->getComponent<engine::ui::Text>())
                text->setText(r->userName);
    }
    setText(shengming, std::to_string(r->maxHealth));
    setText(lingli, std::to_string(r->maxLan));
    setText(shanghai, std::to_string(numbers::roundToInt(r->damage)));
    setText(gongsu, twoDecimals(r->attackSpeed));
    setText(yisu, twoDecimals(r->moveSpeed));
    for (const LiveSkill& skill : r->liveSkillList) {
        // Skill types run from 1 to 8 and the arrays from 0, so type 3 goes to index 2; another
        // type would index outside them.
        if (skill.skillType < 1 || skill.skillType > 8)
            continue;
        const size_t i = static_cast<size_t>(skill.skillType - 1);
        setText(skillLevel[i], std::to_string(skill.currentLevel) + "/30");
        if (engine::ui::Image* like = skillLike[i].get()) {
            engine::Sprite icon = getBiaoQing ? getBiaoQing(skill.likeType) : nullptr;
            // The null test comes before the move on the next line, which takes the sprite out of
            // icon.
            like->object().setActive(icon != nullptr);
            like->setSprite(std::move(icon));
        }
    }
    // With no talent both texts are emptied, so those of the disciple shown before do not remain.
    const XianTianSkill* talent = r->zhiYe.get();
    setText(zhiye, talent ? talent->sName : "");
    setText(zhiyeshuoming, talent ? talent->sTag : "");
}

// An index outside the slots changes nothing. For n = 1 the frame of slot 1 turns invisible and
// its figure shows, while slots 0 and 2 get opaque frames and hidden figures.
void StartCtrl::xuanze_dz(int n) {
    if (n < 0 || n >= kDiZiCount)
        return;
    xianshirole(n);
    for (int i = 0; i < kDiZiCount; ++i) {
        engine::Object* slot = diziUi(i);
        if (slot == nullptr)
            continue;
        if (auto* frame = slot->getComponent<engine::ui::Image>())
            frame->setColor(i == n ? btn_xuanZhong : btn_moRen);
        engine::Object* holder = slot->find("roleui");
        setShown(holder, i == n);
        if (i != n)
            continue;
        if (engine::Object* figure = firstChild(holder)) {
            setShown(figure->find("shentiui"), true);
            setShown(figure->find("workui"), false);
            setShown(figure->find("name"), false);
        }
    }
}

// Compares for equality with the colour xuanze_dz sets, so a frame tinted elsewhere no longer
// counts as selected.
int StartCtrl::selectedSlot() const {
    for (int i = 0; i < kDiZiCount; ++i) {
        const engine::Object* slot = diziUi(i);
        const auto* frame = slot ? slot->getComponent<engine::ui::Image>() : nullptr;
        if (frame != nullptr && frame->color() == btn_xuanZhong)
            return i;
    }
    return -1;
}

// The order matters: the figure is built from the new record, and the selection then shows the new
// figure. With no slot selected nothing is rolled.
void StartCtrl::suiji_dz() {
    const int n = selectedSlot();
    if (n < 0)
        return;
    createRole(n);
    createRoleUi(n);
    xuanze_dz(n);
}
