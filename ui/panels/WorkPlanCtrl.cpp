#include "ui/panels/WorkPlanCtrl.h"

#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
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
#include "world/ZongMenCtrl.h"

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
using panel_parts::setShown;

// The child of "works" that shows a life-skill kind; null for kind 5 and unknown kinds.
const char* kindChild(int kind) {
    switch (kind) {
        case 1:
            return "liandan";
        case 2:
            return "lianqi";
        case 3:
            return "caiyao";
        case 4:
            return "caikuang";
        case 6:
            return "xiulian";
        case 7:
            return "yanjiu";
        case 8:
            return "zhandou";
        default:
            return nullptr;
    }
}

// Binds the priority button of `work` (a child of "works") to the first entry of `workType`.
void bindPriority(engine::Object& work, MyRoleCtrl0& m, int workType) {
    engine::Object* button = work.find("youxianji");
    if (button == nullptr) {
        ZM_LOG_ERROR("ui", "a work plan row has no youxianji under " + work.name());
        return;
    }
    auto* c = button->getComponent<YouXianJiBtnCtrl>();
    if (c == nullptr)
        c = button->addComponent<YouXianJiBtnCtrl>();
    c->roleCtrl = &m;
    if (auto* b = button->getComponent<engine::ui::Button>()) {
        b->onClick.removeAll();
        const engine::Ref<YouXianJiBtnCtrl> self(c);
        b->onClick.add([self] {
            if (YouXianJiBtnCtrl* s = self.get())
                s->upYouXianJi();
        });
    }
    if (!c->bindWork(workType))
        return;
    if (auto* text = partOf<engine::ui::Text>(*button, "Text"))
        text->setText(YouXianJiBtnCtrl::priorityText(c->work()->youXianJi));
}

void drawSkill(engine::Object& work, const LiveSkill& s, bool first) {
    engine::Object* face = work.find("biaoqing");
    auto* faceImage = face ? face->getComponent<engine::ui::Image>() : nullptr;
    const int level = s.currentLevel;
    if (first || s.skillType == 8) {
        if (faceImage != nullptr) {
            if (s.likeType != 0)
                faceImage->setSprite(WorkPlanCtrl::getBiaoQing(s.likeType));
            else
                face->setActive(false);
        }
        if (auto* frame = partOf<engine::ui::Image>(work, "youxianji"))
            frame->setSprite(ItemIconCtrl::getPinZhiSprite(std::min(level / 6 + 1, 5)));
        return;
    }
    if (faceImage != nullptr)
        faceImage->setSprite(WorkPlanCtrl::getBiaoQing(s.likeType));
    if (auto* bar = partOf<engine::ui::Image>(work, "dengji"))
        bar->setFillAmount(static_cast<float>(level) / 30.0f);
}

// "lingwu" and "banyun": the number alone.
void drawPlain(engine::Object& works, const char* name, int workType, MyRoleCtrl0& m, bool first) {
    engine::Object* work = works.find(name);
    if (work == nullptr) {
        ZM_LOG_ERROR("ui", std::string("a work plan row has no works/") + name);
        return;
    }
    if (engine::Object* face = work->find("biaoqing"))
        face->setActive(false);
    if (engine::Object* bar = work->find("dengji"))
        bar->setActive(false);
    // The first draw of "lingwu" clears its frame for good; "banyun" is cleared on every draw.
    if (first || workType == 22)
        if (auto* frame = partOf<engine::ui::Image>(*work, "youxianji"))
            frame->setColor(engine::Color::rgba8(0, 0, 0, 0));
    bindPriority(*work, m, workType);
}

void drawRow(engine::Object& row, MyRoleCtrl0& m, const MyRole& r) {
    row.setName("wp_" + std::to_string(r.userId));
    auto* c = row.getComponent<WorkPlanCtrl>();
    const bool first = c == nullptr;
    if (first)
        c = row.addComponent<WorkPlanCtrl>();
    c->roleCtrl0 = &m;
    if (auto* name = partOf<engine::ui::Text>(row, "name"))
        name->setText(r.userName);
    engine::Object* works = row.find("works");
    if (works == nullptr) {
        ZM_LOG_ERROR("ui", "a work plan row has no works");
        return;
    }
    int drawn = 0;
    for (const LiveSkill& s : r.liveSkillList) {
        const char* child = kindChild(s.skillType);
        if (child == nullptr)
            continue;
        ++drawn;
        engine::Object* work = works->find(child);
        if (work == nullptr) {
            ZM_LOG_ERROR("ui", std::string("a work plan row has no works/") + child);
            continue;
        }
        drawSkill(*work, s, first);
        bindPriority(*work, m, s.skillType);
    }
    // A person from a bad save may lack some life skills: those kinds keep what they showed.
    if (drawn < 7)
        ZM_LOG_WARN(
            "ui", r.userName + " lacks life skills the work plan shows; their places keep what they showed");
    drawPlain(*works, "lingwu", 10, m, first);
    drawPlain(*works, "banyun", 22, m, first);
    if (auto* clear = partOf<engine::ui::Button>(row, "clear")) {
        clear->onClick.removeAll();
        const engine::Ref<MyRoleCtrl0> who(&m);
        clear->onClick.add([who] {
            MyRoleCtrl0* d = who.get();
            MyRole* p = d ? d->person() : nullptr;
            if (p == nullptr)
                return;
            for (MyWork& w : p->worksYouXianJi)
                w.youXianJi = 0;
            WorkPlanCtrl::showList();
        });
    }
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
        b->onClick.add([] { openWorkPlan(); });
    }
    gzYzt = engine::Engine::get().resources().loadTemplate(kRowTemplate) ? kRowTemplate : "";
    if (gzYzt.empty())
        ZM_LOG_ERROR("ui", std::string("the work plan row template ") + kRowTemplate + " is missing");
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
            return nullptr;
    }
}

void WorkPlanCtrl::openWorkPlan() {
    engine::Object* panel = workPlanMb.get();
    if (panel == nullptr)
        return;
    panel->setActive(!panel->activeSelf());
    if (!panel->activeSelf())
        return;
    if (engine::Object* rows = gzs.get()) {
        const engine::Vec3 at = rows->localPosition();
        rows->setLocalPosition({at.x, 0.0f, 0.0f});
    }
    showList();
}

void WorkPlanCtrl::updateGzs() {
    engine::Object* rows = gzs.get();
    if (rows == nullptr)
        return;
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    const int n = player ? static_cast<int>(player->roleCtrlList.size()) : 0;
    if (rows->childCount() < n && gzYzt.empty())
        return;
    while (rows->childCount() < n) {
        engine::Object* row = engine::Engine::get().resources().instantiate(gzYzt, rows);
        if (row == nullptr)
            return;
        row->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    while (rows->childCount() > n) {
        engine::Object* last = rows->child(rows->childCount() - 1);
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
    const std::vector<engine::Ref<MyRoleCtrl0>> members = player->roleCtrlList;
    for (int i = 0; i < rows->childCount() && i < static_cast<int>(members.size()); ++i) {
        MyRoleCtrl0* m = members[static_cast<size_t>(i)].get();
        const MyRole* r = m ? m->person() : nullptr;
        if (r != nullptr)
            drawRow(*rows->child(i), *m, *r);
    }
}
