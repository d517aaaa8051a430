// The tooltip's content and layout by item kind.
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "records/FightSkill2.h"
#include "records/MyWuQi.h"
#include "records/WqSkillTypeListSO.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/MyItemTipMb.h"
#include "ui/items/SlotStore.h"

namespace {

// The itemId whose description manualText() extends with the accumulated jiaChengShuXing.
constexpr int kRecordId2045 = 2045;

void show(const engine::ObjectHandle& h, bool on) {
    SlotStore::setShown(h.get(), on);
}

// A missing text is skipped, so the rest of the tooltip still fills.
void setText(const engine::Ref<engine::ui::Text>& t, std::string s) {
    if (engine::ui::Text* text = t.get())
        text->setText(std::move(s));
}

// Halves to the even neighbour, as every rounding of the game.
long long roundEven(double v) {
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<long long>(std::nearbyint(v));
}

// The value to two decimals, written as short as it goes ("0.5", "1.25").
std::string twoDecimals(double v) {
    // Scaled, rounded and scaled back: 1.256 becomes 125.6, then 126, then 1.26.
    const double r = std::nearbyint(v * 100.0) / 100.0;
    char buf[32];
    // to_chars picks the shortest form that reads back the same, so 0.50 prints as "0.5". It
    // writes no terminator, hence the string is built up to `end`.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, r);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(r);
}

// The block is placed `below` units under the name line (both sit in the same parent with the
// same anchors). Set as anchored positions: a block not laid out yet, or hidden while the panel
// changed height, would otherwise be moved back by the next layout pass.
void placeBelowName(const engine::ObjectHandle& block, float below) {
    const engine::Object* name = MyItemTipCtrl::mingcheng.get();
    engine::Object* o = block.get();
    auto* nameRect = name ? name->getComponent<engine::ui::RectTransform>() : nullptr;
    auto* rect = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
    if (nameRect == nullptr || rect == nullptr)
        return;
    engine::Vec2 p = rect->anchoredPosition();
    // Anchored y grows upwards, so going down means subtracting: with the name at -20 and `below`
    // at 130 the block lands at -150. Its x is kept.
    p.y = nameRect->anchoredPosition().y - below;
    rect->setAnchoredPosition(p);
}

void setHeight(float h) {
    engine::Object* panel = MyItemTipCtrl::myitemtip.get();
    auto* rt = panel ? panel->getComponent<engine::ui::RectTransform>() : nullptr;
    if (rt != nullptr)
        rt->setSize({rt->size().x, h});
}

void fillAffixes(const MyItemTipMb& mb, const MyWuQi& w) {
    engine::Object* rows = mb.citiaos.get();
    if (rows == nullptr)
        return;
    // The rows are shared by all weapons, so those of the last one shown are hidden before this
    // one's are filled.
    for (int i = 0; i < rows->childCount(); ++i)
        rows->child(i)->setActive(false);
    // Stops at the shorter of the two lists: with 5 affixes and 4 rows the fifth is not shown.
    for (size_t i = 0; i < w.ciTiaoList.size() && static_cast<int>(i) < rows->childCount(); ++i) {
        const CiTiao& ct = w.ciTiaoList[i];
        const engine::Color c = MyItemTipCtrl::getColor(ct.ctPinZhi);
        engine::Object* row = rows->child(static_cast<int>(i));
        if (engine::Object* key = row->find("key")) {
            if (auto* image = key->getComponent<engine::ui::Image>())
                image->setColor(c);
        }
        if (engine::Object* value = row->find("value")) {
            if (auto* text = value->getComponent<engine::ui::Text>()) {
                text->setText(ct.ctShuoMing);
                text->setColor(c);
            }
        }
        row->setActive(true);
    }
}

// "特性:1/3\n经验:40/100\n格挡:2 / 5," for a growable weapon; only skills whose kind the
// weapon-skill list knows are listed.
std::string weaponSkillText(const MyWuQi& w) {
    // The first number counts every skill the weapon has, including those the loop below leaves
    // out for want of a known kind.
    std::string s = "特性:" + std::to_string(w.wqSkills.size()) + "/" + std::to_string(w.maxWqSkillCount) +
                    "\n" + "经验:" + std::to_string(w.currentExperience) + "/" +
                    std::to_string(w.maxExperience) + "\n";
    const WqSkillTypeListSO* list = WqSkillTypeListSO::tryInstance();
    for (const WqSkill& skill : w.wqSkills) {
        auto type = list ? list->Get(skill.wqSkillType) : nullptr;
        if (!type)
            continue;
        s += type->wqSkillName + ":" + std::to_string(skill.level) + " / " + std::to_string(type->maxLevel) +
             ",";
    }
    return s;
}

void showWeapon(const MyItemTipMb& mb, const MyWuQi& w) {
    // Turned on again each time, because showOther() hides the attribute block in the same window.
    for (const engine::ObjectHandle* h : {&mb.mingcheng, &mb.jieshao, &mb.shuxing, &mb.jiage})
        show(*h, true);
    setText(mb.name, w.itemName);
    if (mb.name)
        mb.name->setColor(MyItemTipCtrl::getColor(w.pinZhi));
    setText(mb.type, "装备");
    setText(mb.content, w.shuoMing);
    setText(mb.shengming, "生命:" + std::to_string(w.health));
    setText(mb.shanghai, "伤害:" + std::to_string(roundEven(w.wqDamage)));
    setText(mb.gongsu, "攻速:" + twoDecimals(w.attackSpeed));
    if (w.pinZhi > 1) {
        fillAffixes(mb, w);
        show(mb.citiao, true);
    } else {
        show(mb.citiao, false);
    }
    const float q = static_cast<float>(w.pinZhi);
    // Emptied first, so a weapon that can't grow doesn't keep the text of one shown before.
    setText(mb.wqSkillContent, "");
    float extra = 0.0f;
    if (w.isGrownAble) {
        setText(mb.wqSkillContent, weaponSkillText(w));
        show(mb.wqSkill, true);
        // Each grade adds 30 units, and the skill block adds 90 more below it. At grade 3 the
        // skills sit at 310, the price at 370 and the panel is 400 high; without skills the price
        // sits at 280 and the height is 310. The price offset stays 30 short of the height, so the
        // 190 and 220 bases must change together.
        placeBelowName(mb.wqSkill, 220.0f + 30.0f * q);
        extra = 90.0f;
    }
    setHeight(220.0f + 30.0f * q + extra);
    setText(mb.lingshicount, std::to_string(w.itemPrice));
    placeBelowName(mb.jiage, 190.0f + 30.0f * q + extra);
}

std::string manualText(const FightSkill2& f) {
    // Active manuals are handled first, so the special id below matters only for one that isn't
    // active.
    if (f.iszhudong)
        return f.shuoMing + "（灵力消耗：" + std::to_string(f.haolan) + "）（冷却：" +
               std::to_string(std::llround(f.lengquesj)) + "）";
    if (f.itemId == kRecordId2045)
        return f.shuoMing + "（已累计叠加" + std::to_string(f.jiaChengShuXing) + "点生命值）";
    return f.shuoMing;
}

void showOther(const MyItemTipMb& mb, const MyItem& item) {
    show(mb.mingcheng, true);
    show(mb.jieshao, true);
    show(mb.jiage, true);
    // Attributes and affixes belong to weapons and may still be showing from the last click. The
    // skill block needs no line here, as showTip() has already hidden it.
    show(mb.shuxing, false);
    show(mb.citiao, false);
    setText(mb.name, item.itemName);
    if (mb.name)
        mb.name->setColor(MyItemTipCtrl::getColor(item.pinZhi));
    if (item.itemType == MyItem::kSkill) {
        setText(mb.type, "功法");
        const auto* f = itemCast<FightSkill2>(&item);
        // A record typed as a manual that doesn't cast to FightSkill2 falls back to its plain
        // description.
        setText(mb.content, f ? manualText(*f) : item.shuoMing);
    } else if (item.itemType == MyItem::kPill) {
        setText(mb.type, "丹药");
        setText(mb.content, item.shuoMing);
    } else if (item.sonType == MyItem::kHerb) {
        // Herbs, ores and beast parts get a fixed text for their kind in place of the record's own
        // shuoMing.
        setText(mb.type, "药材");
        setText(mb.content, "炼丹用的药材，可以通过采药来获得。药材的品质对丹药的品质有加成");
    } else if (item.sonType == MyItem::kOre) {
        setText(mb.type, "矿石");
        setText(mb.content, "炼器用的材料，可以通过采矿来获得。矿石的品质对装备的的品质有加成");
    } else if (item.sonType == MyItem::kBeastPart) {
        setText(mb.type, "杂料");
        setText(mb.content, "炼器用的材料，一般通过打怪来获得。杂料的品质对装备的的品质有加成");
    }
    setText(mb.lingshicount, std::to_string(item.itemPrice));
    // No part here grows with the grade, so the layout is fixed, with the same 30 units between
    // price offset and height as for weapons.
    placeBelowName(mb.jiage, 130.0f);
    setHeight(160.0f);
}

}  // namespace

void MyItemTipCtrl::showTip() {
    const MyItem* it = item();
    const MyItemTipMb* mb = MyItemTipMb::instance.get();
    // Leaves before the panel is opened, so clicking a widget without a record neither opens the
    // tooltip nor changes its text.
    if (it == nullptr || mb == nullptr)
        return;
    show(myitemtip, true);
    // Off by default for every kind; showWeapon() turns it back on for a weapon that can grow.
    show(wqSkill, false);
    if (it->itemType == MyItem::kWeapon) {
        if (const auto* w = itemCast<MyWuQi>(it))
            showWeapon(*mb, *w);
    } else if (it->itemType >= MyItem::kSkill && it->itemType <= MyItem::kMaterial) {
        showOther(*mb, *it);
    }
}

void MyItemTipCtrl::hideTip() {
    // Only the panel is hidden. currentItemObject keeps its widget, which is why xiaoHui() empties
    // it separately.
    show(myitemtip, false);
}
