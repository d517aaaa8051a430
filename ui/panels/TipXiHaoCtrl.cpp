/*
 * Fills and shows one shared tip window for the life-skill row under the pointer. initData must
 * run first: it finds the window and stores its texts in static fields that every row's component
 * uses. Entering a row calls showTip(true), which reads the disciple shown in the detail panel at
 * that moment, looks up the row's skill type, writes the texts, places the window and only then
 * activates it; leaving hides it. Whenever the data for a tip is lacking, the window is hidden, so
 * the previous row's texts do not stay on screen.
 */
#include "ui/panels/TipXiHaoCtrl.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "records/LiveSkill.h"
#include "records/MyRole.h"
#include "records/WorldState.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/TipWindows.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(TipXiHaoCtrl);

engine::ObjectHandle TipXiHaoCtrl::mb_tip;
engine::Ref<engine::ui::Text> TipXiHaoCtrl::t_header;
engine::Ref<engine::ui::Text> TipXiHaoCtrl::t_dengJi;
engine::Ref<engine::ui::Text> TipXiHaoCtrl::t_jieShao;
engine::Ref<engine::ui::Text> TipXiHaoCtrl::t_shuXing1;
engine::Ref<engine::ui::Text> TipXiHaoCtrl::t_shuXing2;
engine::Ref<engine::ui::Text> TipXiHaoCtrl::t_shuXing3;
engine::Ref<engine::ui::Text> TipXiHaoCtrl::t_shuXing4;
ZM_WORLD_STATE(TipXiHaoCtrl::mb_tip, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TipXiHaoCtrl::t_header, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TipXiHaoCtrl::t_dengJi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TipXiHaoCtrl::t_jieShao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TipXiHaoCtrl::t_shuXing1, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TipXiHaoCtrl::t_shuXing2, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TipXiHaoCtrl::t_shuXing3, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TipXiHaoCtrl::t_shuXing4, Scene, WorldState::kNotSaved);

namespace {

struct Kind {
    const char* name;
    const char* jieShao;
    const char* bonusLabel;
    // A pointer to member lets bonusLine read a different rate of the person for each kind with
    // the same code.
    double MyRole::*bonus;  // null for the two kinds without a rate
};

const Kind* kindOf(int type) {
    // The order is the type number: type t stands at index t - 1, so type 1 is the first entry and
    // type 8 the last. Reordering the table would give rows the wrong texts and rates.
    static const Kind kinds[8] = {
        {"炼丹", "角色炼制丹药的能力，每级有5%的速度加成", "炼丹速度:", &MyRole::lianDanSdPer},
        {"炼器", "角色炼制装备的能力，每级有5%的速度加成", "炼器速度:", &MyRole::lianQiSdPer},
        {"采药", "角色采集药草的能力，每级有5%的速度加成", "采药速度:", &MyRole::caiYaoSdPer},
        {"采矿", "角色采集矿石的能力，每级有5%的速度加成", "采矿速度:", &MyRole::caiKuangSdPer},
        {"交易", "角色经商的能力，每级有5%的灵石加成", "灵石加成:", &MyRole::jingShangHuoDePer},
        {"修炼", "角色修炼的能力，每级增加1点修炼速度", "修炼速度:", nullptr},
        {"研究", "角色研究功法的能力，每级有5%的速度加成", "研究速度:", &MyRole::yanJiuSdPer},
        {"战斗", "角色战斗的能力，每级增加3点伤害", "伤害加成:", nullptr},
    };
    return type >= 1 && type <= 8 ? &kinds[type - 1] : nullptr;
}

// Nearest whole number, halves to the even neighbour, of a single-precision value.
long long roundEven(float v) {
    // Converting an infinity or NaN to an integer is undefined in C++, so both become 0 here.
    if (!std::isfinite(v))
        return 0;
    // nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(v));
}

void put(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (engine::ui::Text* text = t.get())
        text->setText(s);
}

void hideTip() {
    if (engine::Object* tip = TipXiHaoCtrl::mb_tip.get())
        tip->setActive(false);
}

}  // namespace

void TipXiHaoCtrl::initData() {
    mb_tip = scene_handles::find("tipmsgcanvas/mb_xihaotip", "ui", "the life-skill tip");
    engine::Object* tip = mb_tip.get();
    // Without the window the texts are not looked up, and showTip later runs into null checks
    // only.
    if (tip == nullptr)
        return;
    t_header = tip_windows::textAt(*tip, "header/content");
    t_dengJi = tip_windows::textAt(*tip, "header/dengji");
    t_jieShao = tip_windows::textAt(*tip, "jieshao/content");
    t_shuXing1 = tip_windows::textAt(*tip, "shuxing/content1");
    t_shuXing2 = tip_windows::textAt(*tip, "shuxing/content2");
    t_shuXing3 = tip_windows::textAt(*tip, "shuxing/content3");
    t_shuXing4 = tip_windows::textAt(*tip, "shuxing/content4");
}

std::string TipXiHaoCtrl::bonusLine(int type, const MyRole& r, int level) {
    const Kind* k = kindOf(type);
    if (k == nullptr)
        return {};
    // Types 6 and 8 must be answered before the rate is read below, because their member pointer
    // is null and may not be dereferenced. Type 6 shows the person's own value, type 8 three
    // points per level: level 4 gives 12.
    if (type == 6)
        return k->bonusLabel + std::to_string(roundEven(static_cast<float>(r.xiuLianSd)));
    if (type == 8)
        return k->bonusLabel + std::to_string(3 * level);
    // The rate is a fraction added to a base of 100 percent: 0.25 gives 0.25 * 100 + 100 = 125,
    // shown as "125%". The level plays no part here, since the stored rate is used as it stands.
    const float p = static_cast<float>(r.*(k->bonus)) * 100.0f + 100.0f;
    return k->bonusLabel + std::to_string(roundEven(p)) + "%";
}

void TipXiHaoCtrl::showTip(bool b0) {
    if (!b0) {
        hideTip();
        return;
    }
    const MyRoleCtrl0* m = RoleDetailCtrl2::currentMrc0.get();
    const MyRole* r = m ? m->person() : nullptr;
    if (r == nullptr || r->liveSkillList.empty()) {
        hideTip();
        return;
    }
    const LiveSkill* s = nullptr;
    // The first entry of the row's type is taken; later entries of the same type are ignored.
    for (const LiveSkill& each : r->liveSkillList)
        if (each.skillType == liveSkillType) {
            s = &each;
            break;
        }
    const Kind* k = kindOf(liveSkillType);
    // Covers a disciple without this skill as well as a row whose type lies outside 1 to 8, such
    // as the default 0.
    if (s == nullptr || k == nullptr) {
        ZM_LOG_WARN("ui", r->userName + " has no life skill of type " + std::to_string(liveSkillType));
        hideTip();
        return;
    }
    put(t_header, k->name);
    put(t_dengJi, std::to_string(s->currentLevel) + "/30(" + LiveSkill::getLevelName(s->currentLevel) + ")");
    put(t_jieShao, k->jieShao);
    put(t_shuXing1, bonusLine(liveSkillType, *r, s->currentLevel));
    put(t_shuXing2, "喜爱程度:" + LiveSkill::getLikeName(s->likeType));
    // Type 6 shows ten times its stored speed: a growSpeed of 3 reads 30.
    put(t_shuXing3, "学习速度:" + std::to_string(liveSkillType == 6 ? 10 * s->growSpeed : s->growSpeed));
    put(t_shuXing4, "当前经验:" + std::to_string(s->currentJingYan) + "/" + std::to_string(s->maxJingYan));
    setPos();
    if (engine::Object* tip = mb_tip.get())
        tip->setActive(true);
}

void TipXiHaoCtrl::setPos() {
    tip_windows::toParentOrigin(mb_tip.get());
}

void TipXiHaoCtrl::onPointerEnter(engine::ui::PointerEvent&) {
    showTip(true);
}

void TipXiHaoCtrl::onPointerExit(engine::ui::PointerEvent&) {
    showTip(false);
}
