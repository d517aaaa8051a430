/*
 * Keeps the map's resource points in step with their records. initData clears the former
 * controllers and looks up templates, panels and buttons; loadZiYuanS must come after it, and
 * builds a controller for each record in ZiYuan::zyList. Gathering drains a record through
 * changeCount; tryDelThis then decides whether the point may go, and del takes it out of both
 * lists and destroys its objects. The `deleted_` flag, set by del and initData alike, keeps a
 * removal from running twice.
 */
#include "agents/ZiYuanCtrl.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "records/MyTime.h"
#include "records/Numbers.h"
#include "records/WorldState.h"
#include "world/GameScene.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(ZiYuanCtrl);

// Handles, not owners: an entry reads as null once its controller has gone, so the walks below
// test `ref.get()` before use.
std::vector<engine::Ref<ZiYuanCtrl>> ZiYuanCtrl::zycList;
// Rebuilt from ZiYuan::zyList whenever the scene starts.
ZM_WORLD_STATE(ZiYuanCtrl::zycList, Scene, WorldState::kNotSaved);

// These sprites, templates, panels and buttons are fetched again by initData and belong to one
// scene, which is why none of them is saved.
engine::Sprite ZiYuanCtrl::icon_1;
engine::Sprite ZiYuanCtrl::icon_zhanLiPin;
engine::Sprite ZiYuanCtrl::icon_yaoYuan;
engine::Sprite ZiYuanCtrl::icon_kuangMai;
engine::Sprite ZiYuanCtrl::icon_lingQuan;
engine::Sprite ZiYuanCtrl::icon_lingShiMai;
engine::ObjectHandle ZiYuanCtrl::iconYzt;
engine::ObjectHandle ZiYuanCtrl::mb_zhanLiPin_Yzt;
engine::ObjectHandle ZiYuanCtrl::mb_rolesFuJin_yzt;
engine::ObjectHandle ZiYuanCtrl::mbs;
engine::ObjectHandle ZiYuanCtrl::mbs_yinCang;
engine::ObjectHandle ZiYuanCtrl::mb_info;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_chaKan;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_jiaoMie;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_banYun;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_xiaoHui;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_quXiao;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_xiuLian;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_rolesFuJin;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_caiYao;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_caiKuang;
engine::Ref<engine::ui::Button> ZiYuanCtrl::btn_caiJiLingShi;
ZM_WORLD_STATE(ZiYuanCtrl::icon_1, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::icon_zhanLiPin, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::icon_yaoYuan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::icon_kuangMai, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::icon_lingQuan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::icon_lingShiMai, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::iconYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::mb_zhanLiPin_Yzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::mb_rolesFuJin_yzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::mbs, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::mbs_yinCang, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::mb_info, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_chaKan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_jiaoMie, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_banYun, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_xiaoHui, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_quXiao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_xiuLian, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_rolesFuJin, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_caiYao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_caiKuang, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZiYuanCtrl::btn_caiJiLingShi, Scene, WorldState::kNotSaved);

namespace {

constexpr const char* kInfoButtons = "the resource points' info panel";

// A button of the info panel at `path` under it; a missing one is an error naming it.
engine::Ref<engine::ui::Button> findButton(const engine::Object* info, const char* path) {
    // Without the panel the buttons simply stay empty, rather than adding one error per button.
    if (info == nullptr)
        return {};
    engine::Object* o = info->find(path);
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (b == nullptr)
        ZM_LOG_ERROR("world", info->path() + " has no button '" + path + "' for " + kInfoButtons);
    return engine::Ref<engine::ui::Button>(b);
}

template <class T>
bool listed(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// Controllers left from an earlier build are taken down first, without touching ZiYuan::zyList,
// because loadZiYuanS builds the new ones from those records.
void ZiYuanCtrl::initData() {
    // A controller may go while another is destroyed (a panel's figures, a failed build): walk a
    // snapshot and pass over the gone ones.
    const std::vector<engine::Ref<ZiYuanCtrl>> snapshot = zycList;
    // A throw ends the clearing early, but the list is still emptied and the lookups below still
    // run.
    try {
        for (const engine::Ref<ZiYuanCtrl>& ref : snapshot) {
            if (ZiYuanCtrl* c = ref.get()) {
                // Going with its objects: a late removal must not take its record, which stays
                // for the next build.
                c->deleted_ = true;
                c->destroyObjects();
            }
        }
    } catch (const std::exception& e) {
        ZM_LOG_ERROR("world", std::string("clearing the resource points failed: ") + e.what());
    }
    zycList = {};

    icon_1 = engine::Sprites::load("img/ui/sucai/baoguo");
    icon_zhanLiPin = engine::Sprites::load("img/ui/sucai/zhanlipin");
    icon_yaoYuan = engine::Sprites::load("img/ui/sucai/yaoyuan");
    icon_kuangMai = engine::Sprites::load("img/ui/sucai/kuangmai");
    icon_lingQuan = engine::Sprites::load("img/ui/sucai/lingquan");
    icon_lingShiMai = engine::Sprites::load("img/ui/sucai/lingshimai");
    iconYzt = scene_handles::loadTemplate(iconYztPath);
    mb_zhanLiPin_Yzt = scene_handles::loadTemplate(mbZhanLiPinYztPath);
    mb_rolesFuJin_yzt = scene_handles::loadTemplate(mbRolesFuJinYztPath);

    const std::string canvas = canvasPath;
    mbs = scene_handles::find(canvas + "/mbs", "world", "the resource points' shown side panels");
    mbs_yinCang =
        scene_handles::find(canvas + "/mbs_yincang", "world", "the resource points' hidden side panels");
    // Has to be found before the buttons, whose paths are relative to this panel.
    mb_info = scene_handles::find(canvas + "/mb_info", "world", kInfoButtons);
    const engine::Object* info = mb_info.get();
    if (info != nullptr && info->find("info") == nullptr)
        ZM_LOG_ERROR("world", info->path() + " has no text 'info' for " + kInfoButtons);
    btn_chaKan = findButton(info, "btns/chakan");
    btn_jiaoMie = findButton(info, "btns/jiaomie");
    btn_banYun = findButton(info, "btns/banyun");
    btn_xiaoHui = findButton(info, "btns/xiaohui");
    btn_quXiao = findButton(info, "btns/quxiao");
    btn_xiuLian = findButton(info, "btns/xiulian");
    btn_rolesFuJin = findButton(info, "btns/rolesfujin");
    btn_caiYao = findButton(info, "btns/caiyao");
    btn_caiKuang = findButton(info, "btns/caikuang");
    btn_caiJiLingShi = findButton(info, "btns/cailingshi");
}

// Calling it again for a listed controller changes nothing.
void ZiYuanCtrl::addToList() {
    const engine::Ref<ZiYuanCtrl> self(this);
    if (!listed(zycList, self))
        zycList.push_back(self);
}

// The first check comes one day after the start, then one each day; `kZaiSheng` is the key by
// which zaiSheng can cancel the timer.
void ZiYuanCtrl::start() {
    invokeRepeating(kZaiSheng, MyTime::oneDay, MyTime::oneDay, [this] { zaiSheng(); });
}

// Regrows a spring or garden that is partly drained, once more than `zaiShengJianGe` has passed
// since `lastZaiShengTime`. A point at zero is not revived, and a full one is left alone. Other
// kinds cancel the timer on their first check, while a controller without a record keeps it and
// does nothing.
void ZiYuanCtrl::zaiSheng() {
    ZiYuan* z = zy.get();
    if (z == nullptr)
        return;
    if (z->type != ZiYuan::kLingQuan && z->type != ZiYuan::kYaoYuan) {
        cancelInvoke(kZaiSheng);
        return;
    }
    const double since = engine::Time::timeAsDouble() - z->lastZaiShengTime;
    if (z->ziYuanCount > 0 && z->ziYuanCount < z->ziYuanMax && z->zaiShengJianGe < since)
        z->zaiSheng();
}

// Takes up to `count0` units and answers how many the gatherer gets. With 25 held and 10 asked, it
// answers 10 and leaves 15; with 4 held it answers 4 and leaves none. The point may be removed
// before this returns, so a caller must not go on using it.
int ZiYuanCtrl::changeCount(MyRoleCtrl0* /*a*/, int count0) {
    ZiYuan* z = zy.get();
    if (z == nullptr)
        return 0;
    int taken = count0;
    if (z->ziYuanCount >= count0) {
        z->ziYuanCount -= count0;
    } else {
        // A negative amount (a damaged save) gives nothing rather than take from the gatherer.
        taken = std::max(0, numbers::roundToInt(z->ziYuanCount));
        z->ziYuanCount = 0;
    }
    // Tested after both branches, since an exact take (10 out of 10) empties the point through the
    // first one.
    if (z->ziYuanCount == 0)
        tryDelThis();
    return taken;
}

// Looks for figures of persons under the side panel's `roles` area. A figure already on its way to
// destruction does not count, so it cannot hold an exhausted point on the map; without a panel or
// area the point counts as empty.
bool ZiYuanCtrl::hasRolesInside() const {
    const engine::Object* panel = mb_rolesFuJin.get();
    const engine::Object* area = panel ? panel->find("roles") : nullptr;
    if (area == nullptr)
        return false;
    for (int i = 0; i < area->childCount(); ++i) {
        const engine::Object* child = area->child(i);
        if (!child->destroyRequested() && child->getComponent<AliveNodeCtrl>() != nullptr)
            return true;
    }
    return false;
}

// A pile is judged by pileHoldsSomething and not by its `ziYuanCount`; any other point goes only
// when it is exhausted and nobody is inside. A refusal changes nothing, so a point emptied with a
// person in it stays until a later call.
void ZiYuanCtrl::tryDelThis() {
    const ZiYuan* z = zy.get();
    if (z == nullptr || deleted_)
        return;
    if (z->type == ZiYuan::kZhanLiPin) {
        if (pileHoldsSomething())
            return;
    } else if (z->ziYuanCount > 0 || hasRolesInside()) {
        return;
    }
    del();
}

void ZiYuanCtrl::del() {
    if (deleted_)
        return;
    // Set before anything is taken apart, so that a call coming back here during the removal
    // returns at once.
    deleted_ = true;
    // Its own reference, so that type and position can still be read after the list has dropped
    // the record.
    const RecordRef<ZiYuan> record = zy;
    if (record)
        std::erase(ZiYuan::zyList, record);
    std::erase(zycList, engine::Ref<ZiYuanCtrl>(this));
    if (record && record->type != ZiYuan::kZhanLiPin)
        MapCtrl::delXy(record->xyInMap);
    destroyObjects();
}

// Removes the side panels and the icon but leaves lists and records alone, which lets initData use
// it without losing a record. Both callers set `deleted_` first.
void ZiYuanCtrl::destroyObjects() {
    engine::Object* panel = mb_rolesFuJin.get();
    engine::Object* area = panel ? panel->find("roles") : nullptr;
    engine::Object* map = MapCtrl::roles.get();
    if (area != nullptr && map != nullptr) {
        // Nobody is lost with the panel: whoever still stands there steps out at the icon.
        const engine::Vec3 at = icon ? icon->localPosition() : engine::Vec3{};
        // Runs backward because moving a figure out of `area` shifts the children behind it.
        for (int i = area->childCount() - 1; i >= 0; --i) {
            engine::Object* figure = area->child(i);
            if (figure->getComponent<AliveNodeCtrl>() == nullptr)
                continue;
            figure->setParent(map, false);
            // loadZiYuanS puts the icon under this same parent, so its local position holds for
            // the figure as well.
            figure->setLocalPosition(at);
            figure->setLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    // Only after the figures have moved out, as a destroyed panel takes its children with it.
    for (engine::Object* side : {mb_zlp.get(), panel}) {
        if (side != nullptr) {
            side->setActive(false);
            side->destroy();
        }
    }
    // Without an icon the controller's own object is removed in its place.
    engine::Object* ic = icon ? icon.get() : &object();
    // Destruction waits for the end of the frame; moving the icon to the bin and hiding it clears
    // the map at once.
    if (engine::Object* bin = GameScene::laJiTong.get())
        ic->setParent(bin, true);
    ic->setActive(false);
    ic->destroy();
}

// Sweeps up exhausted points that could not go earlier, such as those that still had someone
// inside. Piles are passed over, and tryDelThis still has the last word on each point.
void ZiYuanCtrl::delZyByCount() {
    if (zycList.empty())
        return;
    // A removal takes its controller out of the list: walk a snapshot and pass over the gone.
    const std::vector<engine::Ref<ZiYuanCtrl>> snapshot = zycList;
    for (const engine::Ref<ZiYuanCtrl>& ref : snapshot) {
        ZiYuanCtrl* c = ref.get();
        if (c == nullptr || c->deleted_ || !listed(zycList, ref))
            continue;
        const ZiYuan* z = c->zy.get();
        if (z == nullptr || z->type == ZiYuan::kZhanLiPin)
            continue;
        if (z->ziYuanCount <= 0)
            c->tryDelThis();
    }
}

// Builds and places a controller for each record. A record that cannot be built gives up its map
// position and leaves the list, so the next load does not try it again.
void ZiYuanCtrl::loadZiYuanS() {
    // A record may leave the list while the walk goes on (dropped, or removed as exhausted).
    const std::vector<RecordRef<ZiYuan>> records = ZiYuan::zyList;
    for (const RecordRef<ZiYuan>& rec : records) {
        if (!rec || !listed(ZiYuan::zyList, rec))
            continue;
        ZiYuanCtrl* c = createZiYuan(rec);
        if (c == nullptr) {
            ZM_LOG_ERROR("world", "resource point " + std::to_string(rec->id) + " of kind " +
                                      std::to_string(rec->type) + " dropped: it could not be built");
            MapCtrl::delXy(rec->xyInMap);
            std::erase(ZiYuan::zyList, rec);
            continue;
        }
        c->addToList();
        engine::Object& ic = *c->icon.get();
        ic.setParent(MapCtrl::roles.get(), false);
        ic.setLocalScale({1.0f, 1.0f, 1.0f});
        ic.setLocalPosition({static_cast<float>(rec->pos.x), static_cast<float>(rec->pos.y), 0.0f});
        ic.setActive(true);
        // Comes last because del takes the controller out of `zycList`: listing it afterwards
        // would put a removed point back. An exhausted point or an empty pile goes here, along
        // with its record.
        c->tryDelThis();
    }
}
