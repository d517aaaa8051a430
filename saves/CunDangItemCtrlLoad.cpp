// The second half of a load, in the reloaded game scene: the checked snapshot goes into the
// registries, the clock resumes from the saved moment, the class-wide state of the world before
// is cleared, and the sites and resource points are rebuilt from their records.
#include <exception>
#include <string>

#include "agents/MapSites.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZmGxCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiSystem.h"
#include "records/MyMessage.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/RoleTask.h"
#include "records/TipNotice.h"
#include "records/WarRelation0.h"
#include "records/XuanYan.h"
#include "records/ZhanDouInfo.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/GameSetCtrl.h"
#include "saves/LoadDataInfo.h"
#include "saves/SavePanels.h"
#include "saves/SaveRegistries.h"
#include "saves/SaveTable.h"
#include "world/GameScene.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"
#include "world/TimeCtrl.h"

namespace {

void placeAt(engine::Object* panel, const engine::Vec3& at) {
    if (panel != nullptr && PanelPos::isSet(at))
        panel->setLocalPosition(at);
}

void remember(SavePanels::Remembered which, const engine::Vec3& at) {
    engine::Vec3* p = SavePanels::remembered(which);
    if (p != nullptr && PanelPos::isSet(at))
        *p = at;
}

// Stamps of past moments may not lie after the clock, or their waits would never end.
void notAfter(double& stamp, double now) {
    if (stamp > now)
        stamp = now;
}
void notAfter(float& stamp, double now) {
    if (stamp > now)
        stamp = static_cast<float>(now);
}

void stampsNotAfter(MyRole& r, double now) {
    notAfter(r.nuQiJianShaoTime, now);
    notAfter(r.lastHuiXueTime, now);
    notAfter(r.createTime, now);
    if (r.myWork)
        notAfter(r.myWork->lastSendMsgTime, now);
    for (MyWork& w : r.worksYouXianJi)
        notAfter(w.lastSendMsgTime, now);
    for (DanYao& d : r.kyx.kangYaoList)
        notAfter(d.buffStartTime, now);
    for (DanYao& d : r.bag.dyList)
        notAfter(d.buffStartTime, now);
}

void stampsNotAfter(SaveDatas& s, double now) {
    for (const auto& list : save_registries::kSiteLists) {
        for (const RecordRef<ZongMen>& zm : s.*list.first) {
            for (MyWork& w : zm->workPlan.wpList)
                notAfter(w.lastSendMsgTime, now);
            for (DanYao& d : zm->zongMenStore.dyList)
                notAfter(d.buffStartTime, now);
            for (const auto* persons : {&zm->roleList, &zm->diedRole}) {
                for (const RecordRef<MyRole>& r : *persons)
                    stampsNotAfter(*r, now);
            }
        }
    }
    for (const RecordRef<ZiYuan>& zy : s.ziYuanList) {
        notAfter(zy->lastZaiShengTime, now);
        for (DanYao& d : zy->danYaos)
            notAfter(d.buffStartTime, now);
    }
}

// The engine's clock resumes from the saved moment; pending scaled calls keep their delays. A file
// without the moment (negative) leaves the clock, as the engine refuses it.
void restoreClock(SaveDatas& s) {
    if (engine::Engine* e = engine::Engine::current())
        e->setScaledTime(s.scaledTime);
    stampsNotAfter(s, MyTime::scaledNow());
}

// The main menu on its title screen, as the scene starts: the way back when no world came.
void showMenu() {
    for (const engine::ObjectHandle* h : {&GameScene::bg, &GameScene::menu}) {
        if (engine::Object* o = h->get())
            o->setActive(true);
    }
}

void hideListAndMenu() {
    if (engine::Object* list = engine::find(GameSetCtrl::kCunDangsMbPath, true))
        list->setActive(false);
    for (const engine::ObjectHandle* h : {&GameScene::bg, &GameScene::menu}) {
        if (engine::Object* o = h->get())
            o->setActive(false);
    }
}

}  // namespace

void CunDangItemCtrl::load() {
    ZongMenCtrl::loadZongMenS();
    ZiYuanCtrl::loadZiYuanS();
}

bool CunDangItemCtrl::restore(SaveDatas& s) {
    // Every saved field but the map scale, which waits for the figures of the rebuild.
    save_table::restore(s, false);
    restoreClock(s);

    // What the world before left in class-wide state: message throttles and queue, wars and
    // declarations. Battles are not saved, so no war outlives the load.
    MyMessage::pinlvKongZhi.clear();
    MyMessage::messages.clear();
    MyMessage::mCount = 0;
    WarRelation0::clear();
    XuanYan::clear();
    ZongMen::myZongMenOfPlayer = {};
    // The saved places are world positions: in a scene still starting up the canvases are not
    // laid out yet, and a world position would turn into the wrong local one.
    engine::ui::UiSystem::ensure().layoutNow();
    remember(SavePanels::Remembered::Bag, s.panelPos.bagPanelPos);
    placeAt(SavePanels::find(SavePanels::Which::ItemTip), s.panelPos.itemTipPanelPos);
    remember(SavePanels::Remembered::JiNeng, s.panelPos.skillPanelPos);
    placeAt(SavePanels::find(SavePanels::Which::MsgList), s.panelPos.swPanelPos);
    remember(SavePanels::Remembered::ShuXing, s.panelPos.sxPanelPos);
    placeAt(TimeCtrl::mb.get(), s.panelPos.timerPanelPos);
    remember(SavePanels::Remembered::XiHao, s.panelPos.xhPanelPos);

    try {
        load();
        save_table::restore(s, true);
        if (ZmGxCtrl0* gx = ZmGxCtrl0::Instance.get())
            gx->initData();
        MapCtrl::setToStart();
        if (ZongMenCtrl* den = MapSites::initBoss())
            den->startRun();
    } catch (const std::exception& e) {
        ZM_LOG_ERROR("saves", std::string("the rebuild of the loaded world failed: ") + e.what());
        MapCtrl::isStart = false;
        clearZmData();
        clearZiYuanData();
        showMenu();
        TipNotice::show(kLoadFailed, kDamaged);
        return false;
    }
    hideListAndMenu();
    return true;
}

void CunDangItemCtrl::loadData_() {
    dataPath = LoadDataInfo::loadDataPath;
    std::shared_ptr<SaveDatas> s = LoadDataInfo::take();
    if (!s) {
        // Handed without its snapshot (never by loadData): read and check it here, the same way.
        Checked c = readSnapshot(dataPath);
        if (!c.datas) {
            showMenu();
            c.reportRefusal(dataPath);
            return;
        }
        ZM_LOG_INFO("saves", "找到了一个存档:" + dataPath);
        s = std::move(c.datas);
    }
    restore(*s);
}
