/*
 * Shows the work plan, a list with one row per member of the player's sect and nine work places in
 * each row. initData finds the window, the row container, the row template and the four
 * like-degree sprites, and has to run before the rest. openWorkPlan toggles the window and, on
 * showing it, calls showList, which first matches the number of rows to the members and then draws
 * each row. A row's parts and listeners are taken once, when it gets its component; later draws
 * only bind the row to whichever member now stands at its index.
 */
#include "ui/panels/WorkPlanCtrl.h"

#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/LiveSkill.h"
#include "records/MyRole.h"
#include "records/MyWork.h"
#include "records/WorldState.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/YouXianJiBtnCtrl.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(WorkPlanCtrl);

engine::ObjectHandle WorkPlanCtrl::workPlanMb;
engine::ObjectHandle WorkPlanCtrl::gzs;
std::string WorkPlanCtrl::gzYzt;
engine::Sprite WorkPlanCtrl::bq_reai;
engine::Sprite WorkPlanCtrl::bq_xihuan;
engine::Sprite WorkPlanCtrl::bq_buxihuan;
engine::Sprite WorkPlanCtrl::bq_taoyan;
ZM_WORLD_STATE(WorkPlanCtrl::workPlanMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(WorkPlanCtrl::gzs, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(WorkPlanCtrl::gzYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(WorkPlanCtrl::bq_reai, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(WorkPlanCtrl::bq_xihuan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(WorkPlanCtrl::bq_buxihuan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(WorkPlanCtrl::bq_taoyan, Scene, WorldState::kNotSaved);

namespace {

using panel_parts::partOf;

// The places under "works": child name and work type; the first seven show the life skill of
// the same kind.
struct Kind {
    const char* child;
    int type;
};
// The index in this table is also the index in a row's places. The seven life-skill kinds have to
// stay in front, because placeOf searches only those and drawRow draws the last two by their fixed
// indexes.
constexpr Kind kKinds[WorkPlanCtrl::kPlaces] = {{"liandan", 1},  {"lianqi", 2},  {"caiyao", 3},
                                                {"caikuang", 4}, {"xiulian", 6}, {"yanjiu", 7},
                                                {"zhandou", 8},  {"lingwu", 10}, {"banyun", 22}};
// Serves both as the index of "lingwu" and as the number of life-skill places before it.
constexpr int kLingWu = 7;
constexpr int kBanYun = 8;

// The place of a life-skill kind; -1 for kind 5 and unknown kinds.
int placeOf(int kind) {
    // Type 6 gives 4, since kind 5 has no place and the later ones move up by one; 22 gives -1,
    // because the search ends before "lingwu" and "banyun".
    for (int i = 0; i < kLingWu; ++i)
        if (kKinds[i].type == kind)
            return i;
    return -1;
}

// The row's parts, its buttons' components with their one listener each, and the clear button's.
void takeParts(engine::Object& row, WorkPlanCtrl& c) {
    // Runs once per row, when drawRow adds the component, so the lookups by name are not repeated
    // on later draws.
    c.parts.name = partOf<engine::ui::Text>(row, "name");
    engine::Object* works = row.find("works");
    if (works == nullptr)
        ZM_LOG_ERROR("ui", "a work plan row has no works");
    for (int i = 0; i < WorkPlanCtrl::kPlaces; ++i) {
        WorkPlanCtrl::Place& p = c.parts.places[static_cast<size_t>(i)];
        engine::Object* place = works ? works->find(kKinds[i].child) : nullptr;
        engine::Object* button = place ? place->find("youxianji") : nullptr;
        if (button == nullptr) {
            if (works != nullptr)
                ZM_LOG_ERROR("ui",
                             std::string("a work plan row has no works/") + kKinds[i].child + "/youxianji");
            // The place keeps its empty references, and the drawing functions test each part
            // before using it.
            continue;
        }
        p.object = place->handle();
        // The frame is the image on the button's own object. drawPlain therefore hides it with a
        // transparent colour; deactivating the object would take the button and its number away
        // too.
        p.frame = button->getComponent<engine::ui::Image>();
        p.face = partOf<engine::ui::Image>(*place, "biaoqing");
        p.bar = partOf<engine::ui::Image>(*place, "dengji");
        p.number = partOf<engine::ui::Text>(*button, "Text");
        auto* b = button->getComponent<YouXianJiBtnCtrl>();
        if (b == nullptr)
            b = button->addComponent<YouXianJiBtnCtrl>();
        p.button = b;
        if (auto* click = button->getComponent<engine::ui::Button>()) {
            // Clearing first leaves exactly one listener, so a click raises the priority step
            // once.
            click->onClick.removeAll();
            // The listener holds a Ref and asks it at each click, so it does nothing when the
            // component is no longer there.
            const engine::Ref<YouXianJiBtnCtrl> self(b);
            click->onClick.add([self] {
                if (YouXianJiBtnCtrl* s = self.get())
                    s->upYouXianJi();
            });
        }
    }
    // Every priority of the row's disciple to 0, then the list drawn again; the work goes on.
    if (auto* clear = partOf<engine::ui::Button>(row, "clear")) {
        clear->onClick.removeAll();
        const engine::Ref<WorkPlanCtrl> self(&c);
        clear->onClick.add([self] {
            // The disciple is looked up at the click and not when the listener is added, because a
            // row can be bound to another member by a later draw.
            const WorkPlanCtrl* r = self.get();
            MyRoleCtrl0* d = r ? r->roleCtrl0.get() : nullptr;
            MyRole* p = d ? d->person() : nullptr;
            if (p == nullptr)
                return;
            for (MyWork& w : p->worksYouXianJi)
                w.youXianJi = 0;
            WorkPlanCtrl::showList();
        });
    }
}

// Binds the place's button to the row's disciple and the first entry of `workType`.
void bindPriority(const WorkPlanCtrl::Place& p, MyRoleCtrl0& m, int workType) {
    YouXianJiBtnCtrl* b = p.button.get();
    if (b == nullptr)
        return;
    // The disciple is set before bindWork is called. When that finds no entry the function stops,
    // and the number keeps its earlier text.
    b->roleCtrl = &m;
    if (!b->bindWork(workType))
        return;
    if (engine::ui::Text* t = p.number.get())
        t->setText(YouXianJiBtnCtrl::priorityText(b->work()->youXianJi));
}

void drawSkill(const WorkPlanCtrl::Place& p, const LiveSkill& s, bool first) {
    engine::ui::Image* face = p.face.get();
    const int level = s.currentLevel;
    if (first || s.skillType == 8) {
        if (face != nullptr) {
            if (s.likeType != 0)
                face->setSprite(WorkPlanCtrl::getBiaoQing(s.likeType));
            else
                face->object().setActive(false);
        }
        // The frame's grade rises every six levels and stops at 5: level 0 gives 0 / 6 + 1 = 1,
        // level 13 gives 3, and level 30 would give 6 but is held at 5.
        if (engine::ui::Image* frame = p.frame.get())
            frame->setSprite(ItemIconCtrl::getPinZhiSprite(std::min(level / 6 + 1, 5)));
        return;
    }
    if (face != nullptr)
        face->setSprite(WorkPlanCtrl::getBiaoQing(s.likeType));
    // The bar is full at level 30, so level 15 fills half. The cast matters: a division of whole
    // numbers would give 0 for every level below 30.
    if (engine::ui::Image* bar = p.bar.get())
        bar->setFillAmount(static_cast<float>(level) / 30.0f);
}

// "lingwu" and "banyun": the number alone.
void drawPlain(const WorkPlanCtrl::Place& p, int workType, MyRoleCtrl0& m, bool first) {
    if (engine::ui::Image* face = p.face.get())
        face->object().setActive(false);
    if (engine::ui::Image* bar = p.bar.get())
        bar->object().setActive(false);
    // The first draw of "lingwu" clears its frame for good; "banyun" is cleared on every draw.
    if (first || workType == 22)
        if (engine::ui::Image* frame = p.frame.get())
            frame->setColor(engine::Color::rgba8(0, 0, 0, 0));
    bindPriority(p, m, workType);
}

// Draws one member into one row. The row may have shown somebody else before, so its name,
// binding, skills and priorities are all written again.
void drawRow(engine::Object& row, MyRoleCtrl0& m, const MyRole& r) {
    row.setName("wp_" + std::to_string(r.userId));
    auto* c = row.getComponent<WorkPlanCtrl>();
    // Has to be read before the component is added below; the absence of the component is what
    // marks a row never drawn before.
    const bool first = c == nullptr;
    if (first) {
        c = row.addComponent<WorkPlanCtrl>();
        takeParts(row, *c);
    }
    // Rebinding here is enough for the clear button too, whose listener reads this field when
    // clicked.
    c->roleCtrl0 = &m;
    if (engine::ui::Text* name = c->parts.name.get())
        name->setText(r.userName);
    int drawn = 0;
    // The skills may come in any order, as each finds its place by type; kinds without a place are
    // passed over and not counted.
    for (const LiveSkill& s : r.liveSkillList) {
        const int i = placeOf(s.skillType);
        if (i < 0)
            continue;
        ++drawn;
        const WorkPlanCtrl::Place& p = c->parts.places[static_cast<size_t>(i)];
        drawSkill(p, s, first);
        bindPriority(p, m, s.skillType);
    }
    // A person from a bad save may lack some life skills: those kinds keep what they showed.
    if (drawn < kLingWu)
        ZM_LOG_WARN(
            "ui", r.userName + " lacks life skills the work plan shows; their places keep what they showed");
    // These two kinds are not life skills, so they are drawn for every member, whatever the skill
    // list holds.
    drawPlain(c->parts.places[kLingWu], 10, m, first);
    drawPlain(c->parts.places[kBanYun], 22, m, first);
}

}  // namespace

void WorkPlanCtrl::initData() {
    workPlanMb = scene_handles::find("workplancanvas/wpmb", "ui", "the work plan");
    engine::Object* panel = workPlanMb.get();
    engine::Object* rows = panel ? panel->find("m1/m2/gzs") : nullptr;
    if (panel != nullptr && rows == nullptr)
        ZM_LOG_ERROR("ui", "the work plan has no m1/m2/gzs");
    gzs = rows ? rows->handle() : engine::ObjectHandle();
    // The panel's own close button is the bar's toggle.
    engine::Object* close = panel ? panel->find("btn_gb") : nullptr;
    if (auto* b = close ? close->getComponent<engine::ui::Button>() : nullptr) {
        b->onClick.removeAll();
        // The button sits on the window itself, so the toggle closes it there.
        b->onClick.add([] { openWorkPlan(); });
    }
    // The path doubles as the sign that the template loaded: updateGzs adds no rows while it is
    // empty.
    gzYzt = engine::Engine::get().resources().loadTemplate(kRowTemplate) ? kRowTemplate : "";
    if (gzYzt.empty())
        ZM_LOG_ERROR("ui", std::string("the work plan row template ") + kRowTemplate + " is missing");
    // The numbers in the file names do not follow the like degree: 2 uses xihao_4, 1 uses xihao_3,
    // -1 uses xihao_1 and -2 uses xihao_2.
    bq_reai = engine::Sprites::find("img/ui/sucai/xihao_4");
    bq_xihuan = engine::Sprites::find("img/ui/sucai/xihao_3");
    bq_buxihuan = engine::Sprites::find("img/ui/sucai/xihao_1");
    bq_taoyan = engine::Sprites::find("img/ui/sucai/xihao_2");
}

engine::Sprite WorkPlanCtrl::getBiaoQing(int likeType) {
    switch (likeType) {
        case 2:
            return bq_reai;
        case 1:
            return bq_xihuan;
        case -1:
            return bq_buxihuan;
        case -2:
            return bq_taoyan;
        default:
            // Degree 0 and unknown degrees have no sprite.
            return nullptr;
    }
}

void WorkPlanCtrl::openWorkPlan() {
    engine::Object* panel = workPlanMb.get();
    if (panel == nullptr)
        return;
    panel->setActive(!panel->activeSelf());
    // Read after the toggle, so this returns when the window has just been closed; the list is
    // refreshed only on opening.
    if (!panel->activeSelf())
        return;
    if (engine::Object* rows = gzs.get()) {
        // Scrolls back to the top: x is kept, y and z return to 0.
        const engine::Vec3 at = rows->localPosition();
        rows->setLocalPosition({at.x, 0.0f, 0.0f});
    }
    showList();
}

// Adds or removes rows at the end until there is one per member, and leaves the remaining rows in
// place with their parts and listeners. It does not draw them; showList does that afterwards.
void WorkPlanCtrl::updateGzs() {
    engine::Object* rows = gzs.get();
    if (rows == nullptr)
        return;
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    // Without a player sect the count is 0, so all rows are removed.
    const int n = player ? static_cast<int>(player->roleCtrlList.size()) : 0;
    if (rows->childCount() < n && gzYzt.empty())
        return;
    while (rows->childCount() < n) {
        engine::Object* row = engine::Engine::get().resources().instantiate(gzYzt, rows);
        // A failed instantiate must end the function, since the child count would not grow and the
        // loop would not finish.
        if (row == nullptr)
            return;
        row->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    while (rows->childCount() > n) {
        engine::Object* last = rows->child(rows->childCount() - 1);
        // Detached before it is destroyed, so that the child count in the loop condition drops
        // here. With 5 rows and 3 members, row 4 goes first and then row 3.
        last->setParent(nullptr, false);
        last->setActive(false);
        engine::destroyImmediate(last);
    }
}

void WorkPlanCtrl::showList() {
    updateGzs();
    engine::Object* rows = gzs.get();
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    if (rows == nullptr || player == nullptr)
        return;
    // A copy of the list, so that the indexes stay valid if the sect's list changes while the rows
    // are drawn.
    const std::vector<engine::Ref<MyRoleCtrl0>> members = player->roleCtrlList;
    // Both bounds are needed, because updateGzs can stop early and leave fewer rows than members.
    for (int i = 0; i < rows->childCount() && i < static_cast<int>(members.size()); ++i) {
        MyRoleCtrl0* m = members[static_cast<size_t>(i)].get();
        const MyRole* r = m ? m->person() : nullptr;
        if (r != nullptr)
            drawRow(*rows->child(i), *m, *r);
    }
}
