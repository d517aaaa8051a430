// The shared info panel of resource points and piles, its task buttons and the nearby-persons
// panel. The panel keeps no state of its own: every opening rebinds the buttons to the point
// opened, so they always act on the last one.
#include <charconv>
#include <functional>
#include <string>
#include <utility>

#include "agents/RoleTaskCtrl.h"
#include "agents/ZiYuanCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "records/RoleTask.h"
#include "world/MapCtrl.h"

namespace {

// Shortest round-trip form: whole amounts without a fraction ("523").
std::string shortest(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

engine::ui::Button* btn(const engine::Ref<engine::ui::Button>& b) {
    return b.get();
}

void hide(const engine::Ref<engine::ui::Button>& b) {
    if (engine::ui::Button* x = btn(b))
        x->object().setActive(false);
}

// Shown, every earlier listener gone, `run` the only one, on this point while it is still there.
void bind(const engine::Ref<engine::ui::Button>& b, ZiYuanCtrl* c, std::function<void(ZiYuanCtrl&)> run) {
    engine::ui::Button* x = btn(b);
    if (x == nullptr)
        return;
    x->object().setActive(true);
    x->onClick.removeAll();
    const engine::Ref<ZiYuanCtrl> self(c);
    x->onClick.add([self, run = std::move(run)] {
        if (ZiYuanCtrl* p = self.get())
            run(*p);
    });
}

void hideInfo() {
    if (engine::Object* info = ZiYuanCtrl::mb_info.get())
        info->setActive(false);
}

// The amount line of kinds 2 to 5.
std::string amount(const ZiYuan& z) {
    return "资源剩余：" + shortest(z.ziYuanCount) + "/" + shortest(z.ziYuanMax) + "\n";
}

// What the panel shows for a point of kind 2 to 5: the head of its text, whether the regrowth
// line follows the amount, and its task button.
struct PointKind {
    const char* head;
    bool regrows;
    const engine::Ref<engine::ui::Button>* button;
    void (ZiYuanCtrl::*task)();
};

const PointKind* pointKind(int type) {
    static const PointKind kinds[] = {
        {"灵泉\n介绍：此处灵气涌动，在此修炼时，修炼速度将会加倍\n", true, &ZiYuanCtrl::btn_xiuLian,
         &ZiYuanCtrl::toXiuLian},
        {"药园\n介绍：在此采药时，采集数量将会加倍,并且较容易采集到高品质草药\n", true,
         &ZiYuanCtrl::btn_caiYao, &ZiYuanCtrl::toCaiYao},
        {"矿脉\n介绍：在此采矿时，采集数量将会加倍,并且较容易采集到高品质矿石\n", false,
         &ZiYuanCtrl::btn_caiKuang, &ZiYuanCtrl::toCaiKuang},
        {"灵石脉\n介绍：在此采矿，可以获得大量的灵石。\n", false, &ZiYuanCtrl::btn_caiJiLingShi,
         &ZiYuanCtrl::toCaiLingShi},
    };
    return type >= ZiYuan::kLingQuan && type <= ZiYuan::kLingShiMai ? &kinds[type - ZiYuan::kLingQuan]
                                                                    : nullptr;
}

// The destroy button: the pile goes with everything in it.
void xiaoHui(ZiYuanCtrl& c) {
    hideInfo();
    c.del();
}

// The task every button of a point hands to the picker.
void pickFor(ZiYuanCtrl& c, int type, const char* name) {
    hideInfo();
    RoleTask task;
    task.type = type;
    task.taskName = name;
    task.taskTarget = c.icon;
    task.targetType = 4;
    // The picker's confirm then hands each ticked disciple its own copy.
    RoleTaskCtrl::openPicker(task, true);
}

}  // namespace

void ZiYuanCtrl::open_mb_info() {
    if (!MapCtrl::isStart)
        return;
    engine::Object* info = mb_info.get();
    if (info == nullptr)
        return;
    info->setActive(!info->activeSelf());
    const ZiYuan* z = zy.get();
    if (!info->activeSelf() || z == nullptr)
        return;
    for (const auto* b : {&btn_chaKan, &btn_banYun, &btn_quXiao, &btn_xiuLian, &btn_caiYao, &btn_caiKuang,
                          &btn_caiJiLingShi, &btn_xiaoHui})
        hide(*b);

    std::string text;
    if (z->type == ZiYuan::kZhanLiPin) {
        text = "战场上的遗物\n介绍：战死者遗留下来的物品\n";
        bind(btn_chaKan, this, &ZiYuanCtrl::open_mb_zhanLiPin);
        bind(btn_xiaoHui, this, &xiaoHui);
        bind(btn_banYun, this, [](ZiYuanCtrl& p) { p.banYun(); });
    } else if (const PointKind* k = pointKind(z->type)) {
        text = std::string(k->head) + amount(*z) + (k->regrows ? "再生速度：0.1%/天\n" : "");
        bind(btn_chaKan, this, &ZiYuanCtrl::open_mb_rolesFuJin);
        bind(*k->button, this, k->task);
    } else {
        // An unknown kind keeps the last text and shows no button.
        return;
    }
    if (engine::ui::Button* x = btn(btn_quXiao)) {
        // The scene gives cancel no listener of its own: it closes the panel.
        x->object().setActive(true);
        x->onClick.removeAll();
        x->onClick.add(&hideInfo);
    }
    if (engine::Object* o = info->find("info"))
        if (auto* t = o->getComponent<engine::ui::Text>())
            t->setText(text);
}

void ZiYuanCtrl::open_mb_rolesFuJin() {
    engine::Object* panel = mb_rolesFuJin.get();
    engine::Object* shown = mbs.get();
    engine::Object* hidden = mbs_yinCang.get();
    if (panel == nullptr || shown == nullptr || hidden == nullptr)
        return;
    if (panel->parent() == hidden) {
        panel->setParent(shown, false);
        panel->setLocalPosition({0, 0, 0});
    } else {
        panel->setParent(hidden, true);
    }
    panel->setLocalScale({1.0f, 1.0f, 1.0f});
}

void ZiYuanCtrl::banYun() {
    pickFor(*this, 22, "搬运");
}

void ZiYuanCtrl::toXiuLian() {
    pickFor(*this, 24, "修炼");
}

void ZiYuanCtrl::toCaiYao() {
    pickFor(*this, 25, "采药");
}

void ZiYuanCtrl::toCaiKuang() {
    pickFor(*this, 26, "采矿");
}

void ZiYuanCtrl::toCaiLingShi() {
    pickFor(*this, 27, "采集灵石");
}

void ZiYuanCtrl::queDing_task() {
    RoleTaskCtrl::confirmPicker();
}

void ZiYuanCtrl::quXiao_task() {
    RoleTaskCtrl::cancelPicker();
}
