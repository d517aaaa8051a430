// What the figure shows of the person: the work display (progress bar and work or task icon), the
// name's colour by realm, the walk and idle animation with the body's facing.
#include <cmath>

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/Text.h"
#include "records/WorldState.h"

// Turns a person's record into what is drawn on the figure. showWorkIcon and showTaskIcon pick a
// sprite by type number and work out a fill, then hand both to showIcon, which drives the one
// workui object that work and tasks share. The parts it finds are kept in workDisplay_ between
// calls. Name colour comes from the level, animation and facing from the distance moved since the
// last call. The sprites are static, so one set serves all figures.
engine::Sprite MyRoleCtrl0::fangSongIcon;
engine::Sprite MyRoleCtrl0::zanTingIcon;
engine::Sprite MyRoleCtrl0::lianDanIcon;
engine::Sprite MyRoleCtrl0::lianQiIcon;
engine::Sprite MyRoleCtrl0::caiYaoIcon;
engine::Sprite MyRoleCtrl0::caiKuangIcon;
engine::Sprite MyRoleCtrl0::jingShangIcon;
engine::Sprite MyRoleCtrl0::xiuLianIcon;
engine::Sprite MyRoleCtrl0::yanJiuIcon;
engine::Sprite MyRoleCtrl0::zhanDouIcon;
engine::Sprite MyRoleCtrl0::lingWuIcon;
engine::Sprite MyRoleCtrl0::zhuaBuIcon;
engine::Sprite MyRoleCtrl0::zhaoMuIcon;
engine::Sprite MyRoleCtrl0::songLiIcon;
engine::Sprite MyRoleCtrl0::liJianIcon;
engine::Sprite MyRoleCtrl0::xieHuoIcon;
engine::Sprite MyRoleCtrl0::naHuoIcon;
ZM_WORLD_STATE(MyRoleCtrl0::fangSongIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::zanTingIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::lianDanIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::lianQiIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::caiYaoIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::caiKuangIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::jingShangIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::xiuLianIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::yanJiuIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::zhanDouIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::lingWuIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::zhuaBuIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::zhaoMuIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::songLiIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::liJianIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::xieHuoIcon, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::naHuoIcon, Scene, WorldState::kNotSaved);

namespace {

// Accepts null, so callers can pass the result of find directly and a figure lacking that part is
// left as it is.
void setShown(engine::Object* o, bool shown) {
    if (o != nullptr)
        o->setActive(shown);
}

}  // namespace

// Several numbers may share a picture: 52, 53 and 54 all give naHuoIcon. A number without a case,
// such as 8, gives an empty sprite, which showIcon answers by hiding the icon.
engine::Sprite MyRoleCtrl0::workIcon(int workType) {
    switch (workType) {
        case 1:
            return lianDanIcon;
        case 2:
            return lianQiIcon;
        case 3:
            return caiYaoIcon;
        case 4:
            return caiKuangIcon;
        case 5:
            return jingShangIcon;
        case 6:
            return xiuLianIcon;
        case 7:
            return yanJiuIcon;
        case 9:
            return fangSongIcon;
        case 10:
            return lingWuIcon;
        case 51:
            return xieHuoIcon;
        case 52:
        case 53:
        case 54:
            return naHuoIcon;
        default:
            return nullptr;
    }
}

// Task numbers are counted apart from work numbers: 5 is liJianIcon here but jingShangIcon in
// workIcon, so the two kinds must not be mixed up.
engine::Sprite MyRoleCtrl0::taskIcon(int taskType) {
    switch (taskType) {
        case 1:
            return jingShangIcon;
        case 4:
            return songLiIcon;
        case 5:
            return liJianIcon;
        case 7:
            return zhuaBuIcon;
        case 9:
            return zhaoMuIcon;
        case 22:
        case 42:
            return naHuoIcon;
        case 24:
            return xiuLianIcon;
        case 25:
            return caiYaoIcon;
        case 26:
        case 27:
            return caiKuangIcon;
        default:
            return nullptr;
    }
}

namespace {

// Progress over amount as the bar's fill; an amount of 0 or less (a bad save) shows an empty bar
// rather than a fill that is no number.
float fillOf(int current, int max) {
    if (max <= 0)
        return 0.0f;
    // Both sides are converted first, because integer division would give 0 until the amount is
    // reached: 500 of 2000 is 0.25.
    return static_cast<float>(current) / static_cast<float>(max);
}

}  // namespace

void MyRoleCtrl0::showIcon(const engine::Sprite& icon, float fill) {
    WorkDisplay& d = workDisplay_;
    engine::Object* ui = d.ui.get();
    // The kept parts count only while workui still exists and is a direct child of this figure;
    // otherwise they are looked up again.
    if (ui == nullptr || ui->parent() != &object()) {
        ui = object().find("workui");
        if (ui == nullptr)
            return;
        engine::Object* u1 = ui->find("u1");
        engine::Object* u2 = ui->find("u2");
        // All the parts are replaced together, so none is left over from an earlier workui. A
        // missing u1 or u2 leaves empty entries, and the steps below skip that part.
        d = {ui->handle(), u1 ? u1->handle() : engine::ObjectHandle{},
             u2 ? u2->handle() : engine::ObjectHandle{},
             engine::Ref<engine::ui::Image>(u1 ? u1->getComponent<engine::ui::Image>() : nullptr),
             engine::Ref<engine::ui::Image>(u2 ? u2->getComponent<engine::ui::Image>() : nullptr)};
    }
    ui->setActive(true);
    if (engine::Object* bar = d.u2.get()) {
        bar->setActive(true);
        if (engine::ui::Image* image = d.bar.get())
            image->setFillAmount(fill);
    }
    engine::Object* u1 = d.u1.get();
    engine::ui::Image* image = u1 ? d.icon.get() : nullptr;
    if (image == nullptr)
        return;
    // Work steps call this repeatedly with the same icon, so the sprite is set only when it
    // differs.
    if (image->sprite() != icon)
        image->setSprite(icon);
    // An empty sprite hides the icon alone; the bar stays visible with its fill. The test after it
    // turns u1 back on once there is a picture again.
    if (!icon)
        u1->setActive(false);
    if (image->sprite())
        u1->setActive(true);
}

// The icon follows the argument, not the record's workType; only the fill is read from the record.
// Gathering and research call this before adding progress, so the bar shows the state before the
// current step.
void MyRoleCtrl0::showWorkIcon(int workType) {
    const MyRole* r = person();
    const MyWork* w = r && r->myWork ? r->myWork.get() : nullptr;
    const float fill = w ? fillOf(w->currentGongZuoLiang, w->gongZuoLiangMax) : 0.0f;
    showIcon(workIcon(workType), fill);
}

void MyRoleCtrl0::showTaskIcon(int taskType) {
    const MyRole* r = person();
    const RoleTask* t = r && r->roleTask ? r->roleTask.get() : nullptr;
    const float fill = t ? fillOf(t->currentGongZuoLiang, t->maxGongZuoLiang) : 0.0f;
    showIcon(taskIcon(taskType), fill);
}

// Switches bar and icon together through their parent. Hiding lasts only until the next showIcon,
// which activates workui again.
void MyRoleCtrl0::showWorkUi(bool bb) {
    setShown(object().find("workui"), bb);
}

void MyRoleCtrl0::showShenTiUi(bool) {
    setShown(object().find("name"), true);
    setShown(object().find("shentiui"), true);
}

// Each band's upper bound belongs to the lower colour: level 5 is still color_pz2, level 6 is
// color_pz3. Levels above 17 are black, and a figure without a person is coloured as level 1.
engine::Color MyRoleCtrl0::getColorByLevel() const {
    const MyRole* r = person();
    const int level = r ? r->level : 1;
    if (level <= 1)
        return color_pz1;
    if (level <= 5)
        return color_pz2;
    if (level <= 9)
        return color_pz3;
    if (level <= 13)
        return color_pz4;
    if (level <= 17)
        return color_pz5;
    return engine::Color::black();
}

void MyRoleCtrl0::resetNameColor() {
    engine::Object* name = object().find("name");
    if (auto* text = name ? name->getComponent<engine::ui::Text>() : nullptr)
        text->setColor(getColorByLevel());
}

// Movement is measured from the position stored by the previous call, so the result depends on how
// often this runs. Going from x 5.0 to 5.3 gives dx 0.3: walk, facing right.
void MyRoleCtrl0::set_dh_role() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    const engine::Vec3 at = object().localPosition();
    const double dx = at.x - r->mb_old.x;
    const double dy = at.y - r->mb_old.y;
    playAnimation(std::fabs(dx) > 0.1 || std::fabs(dy) > 0.1 ? "walk" : "idle");
    // Facing right is the body's own turn; facing left mirrors it.
    if (engine::Object* body = shenTiUiCell.get(); body != nullptr && (dx > 0.1 || dx < -0.1)) {
        const engine::Vec3 s = body->localScale();
        // The sign comes from dx alone, since fabs drops the old one; otherwise a body already
        // mirrored would flip back on the next step left. Purely vertical movement keeps the last
        // facing.
        body->setLocalScale({dx > 0.1 ? std::fabs(s.x) : -std::fabs(s.x), s.y, s.z});
    }
    // Stored even when idle, so small steps do not add up: moving 0.05 per call stays idle however
    // far it leads.
    r->mb_old.x = at.x;
    r->mb_old.y = at.y;
}
