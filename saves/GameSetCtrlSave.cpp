// The snapshot of a save: the registered fields gathered into one record by the save table, the
// panels' places and the clock, and the saved item lists of every container refreshed from its
// slots. The slots are the records' own
// (records/ItemSlots.h), so a drag in flight is counted where it came from and the placeholder
// widget is never seen here.
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/MyMessage.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/RoleTask.h"
#include "records/ZhanDouInfo.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "saves/GameSetCtrl.h"
#include "saves/SaveDatas.h"
#include "saves/SavePanels.h"
#include "saves/SaveTable.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"
#include "world/TimeCtrl.h"

namespace {

// A panel's place within its canvas: the canvas is laid out to the window only after the scene's
// first frame, so a place in world units taken in one window would be restored wrong in another.
engine::Vec3 placeOf(engine::Object* o) {
    return o != nullptr ? o->localPosition() : engine::Vec3{};
}

engine::Vec3 remembered(SavePanels::Remembered which) {
    const engine::Vec3* p = SavePanels::remembered(which);
    return p != nullptr ? *p : engine::Vec3{};
}

}  // namespace

SaveDatas GameSetCtrl::createSaveDatas() {
    SaveDatas s = SaveDatas::make();
    save_table::gather(s);

    s.panelPos.bagPanelPos = remembered(SavePanels::Remembered::Bag);
    s.panelPos.skillPanelPos = remembered(SavePanels::Remembered::JiNeng);
    s.panelPos.sxPanelPos = remembered(SavePanels::Remembered::ShuXing);
    s.panelPos.xhPanelPos = remembered(SavePanels::Remembered::XiHao);
    s.panelPos.itemTipPanelPos = placeOf(SavePanels::find(SavePanels::Which::ItemTip));
    s.panelPos.swPanelPos = placeOf(SavePanels::find(SavePanels::Which::MsgList));
    s.panelPos.timerPanelPos = placeOf(TimeCtrl::mb.get());
    s.scaledTime = MyTime::scaledNow();

    ZM_LOG_DEBUG("saves", "createSaveDatas*************" + std::to_string(ZiYuan::zyList.size()));
    ZM_LOG_DEBUG("saves",
                 "createSaveDatas>>ZongMenCtrl.count=" + std::to_string(ZongMenCtrl::zmCtrlList.size()));

    setCangKuData();
    setCangJingGeData();
    setZiYuanData();
    setRolesData();
    return s;
}

void GameSetCtrl::setCangKuData() {
    for (const auto& c : ZongMenCtrl::zmCtrlList) {
        ZongMen* zm = c.get() != nullptr ? c->zm() : nullptr;
        if (zm == nullptr || zm->zmType != ZongMen::kSect)
            continue;
        MyBag& store = zm->zongMenStore;
        store.maxSize = store.slots.size();
        store.saveSlots();
    }
}

void GameSetCtrl::setCangJingGeData() {
    for (const auto& c : ZongMenCtrl::zmCtrlList) {
        ZongMen* zm = c.get() != nullptr ? c->zm() : nullptr;
        if (zm != nullptr && zm->zmType == ZongMen::kSect)
            zm->cjg.saveSlots();
    }
}

void GameSetCtrl::setZiYuanData() {
    for (const auto& c : ZiYuanCtrl::zycList) {
        ZiYuan* zy = c.get() != nullptr && live(c->zy) ? c->zy.get() : nullptr;
        if (zy != nullptr && zy->type == 1)
            zy->saveSlots();
    }
}

void GameSetCtrl::setRolesData() {
    const std::vector<engine::Ref<ZongMenCtrl>>* lists[] = {
        &ZongMenCtrl::zmCtrlList,    &ZongMenCtrl::guaiWuCtrlList, &ZongMenCtrl::yiZhiList,
        &ZongMenCtrl::chengZhenList, &ZongMenCtrl::dongFuList,     &ZongMenCtrl::bossList,
    };
    for (const auto* list : lists) {
        for (const auto& c : *list) {
            ZongMenCtrl* site = c.get();
            if (site == nullptr)
                continue;
            const bool sect = site->zm() != nullptr && site->zm()->zmType == ZongMen::kSect;
            for (const auto& m : site->roleCtrlList) {
                MyRoleCtrl0* a = m.get();
                MyRole* r = a != nullptr ? a->person() : nullptr;
                if (r == nullptr)
                    continue;
                r->bag.maxSize = 20;
                r->bag.saveSlots();
                a->resetShuXing();
                if (sect)
                    r->currentXueXiSkill0 = {};
                if (auto learning = r->lingWuSlot.share<FightSkill2>(0))
                    r->currentXueXiSkill0 = RecordRef<FightSkill2>(std::move(learning));
                std::vector<FightSkill2> all;
                for (int i = 0; i < r->allJnSlots.size(); ++i) {
                    if (auto skill = r->allJnSlots.share<FightSkill2>(i))
                        all.push_back(*skill);
                }
                r->allSkillList = std::move(all);
            }
        }
    }
}
