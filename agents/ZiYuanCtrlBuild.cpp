// The builder of a resource point's scene objects: its icon with this component and, by kind, a
// pile's slot panel or the nearby-persons panel with its area.
#include <string>

#include "agents/ZiYuanCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"

namespace {

// What sets one kind of point apart when it is built. The sprite is held by address, so the table,
// filled once on the first lookOf call, still sees sprites that initData assigns to the static
// members later.
struct KindLook {
    const engine::Sprite* sprite;
    const char* name;  // of the icon, "<name>_<id>", and of a nearby-persons panel
};

// Answers null for a kind outside the range, which createZiYuan treats the same as a missing
// record.
const KindLook* lookOf(int type) {
    static const KindLook looks[] = {
        {&ZiYuanCtrl::icon_zhanLiPin, "zlp"},      {&ZiYuanCtrl::icon_lingQuan, "lingquan"},
        {&ZiYuanCtrl::icon_yaoYuan, "yaoyuan"},    {&ZiYuanCtrl::icon_kuangMai, "kuangmai"},
        {&ZiYuanCtrl::icon_lingShiMai, "lingmai"},
    };
    // The rows must stay in the order of the kind numbers, which start at 1: type 3 reads
    // looks[2], the "yaoyuan" row.
    return type >= ZiYuan::kZhanLiPin && type <= ZiYuan::kLingShiMai ? &looks[type - 1] : nullptr;
}

// Without a path the object itself is tested, with one its descendant. A null object or a path
// that leads nowhere gives false, so missingFor can pass template handles on unchecked.
template <class T>
bool has(const engine::Object* o, const char* path = nullptr) {
    const engine::Object* at = o && path ? o->find(path) : o;
    return at != nullptr && at->getComponent<T>() != nullptr;
}

// What the build of a point of kind `type` needs; the first thing missing, or "".
std::string missingFor(int type) {
    // Needed by every kind: the icon is created under this object, and its AreaNodeCtrl becomes
    // the parent of the point's node or area.
    if (!has<AreaNodeCtrl>(MapCtrl::roles.get()))
        return std::string("the map area ") + MapCtrl::kMapPath + "/roles with its AreaNodeCtrl";
    const engine::Object* icon = ZiYuanCtrl::iconYzt.get();
    if (!has<engine::ui::Image>(icon) || !has<engine::ui::Button>(icon))
        return std::string("the icon template ") + ZiYuanCtrl::iconYztPath + " with its Image and Button";
    if (type == ZiYuan::kZhanLiPin) {
        const engine::Object* panel = ZiYuanCtrl::mb_zhanLiPin_Yzt.get();
        if (panel == nullptr || panel->find("m1/m2/gzs") == nullptr)
            return std::string("the pile panel template ") + ZiYuanCtrl::mbZhanLiPinYztPath +
                   " with m1/m2/gzs";
        if (!ZiYuanCtrl::mbs)
            return std::string(ZiYuanCtrl::canvasPath) + "/mbs";
        // A pile is done here, so it can be built even when the nearby-persons template or the
        // hidden holder is absent.
        return "";
    }
    const engine::Object* panel = ZiYuanCtrl::mb_rolesFuJin_yzt.get();
    if (!has<AreaNodeCtrl>(panel, "roles") || !has<engine::ui::Button>(panel, "header/btn_gb"))
        return std::string("the nearby-persons template ") + ZiYuanCtrl::mbRolesFuJinYztPath +
               " with its area 'roles' and button 'header/btn_gb'";
    if (!ZiYuanCtrl::mbs_yinCang)
        return std::string(ZiYuanCtrl::canvasPath) + "/mbs_yincang";
    return "";
}

}  // namespace

// Runs in two stages: first the record, kind and scene parts are checked, then the objects are
// made. The second stage dereferences templates and found children without null tests, so any new
// part it relies on must be added to missingFor too.
ZiYuanCtrl* ZiYuanCtrl::createZiYuan(const RecordRef<ZiYuan>& zy0) {
    const ZiYuan* z = zy0.get();
    const KindLook* look = z ? lookOf(z->type) : nullptr;
    if (look == nullptr)
        return nullptr;
    const std::string id = std::to_string(z->id);
    if (const std::string missing = missingFor(z->type); !missing.empty()) {
        ZM_LOG_ERROR("world", "resource point " + id + " not built: " + missing + " is missing");
        return nullptr;
    }
    engine::Object* mapRoles = MapCtrl::roles.get();
    auto* mapArea = mapRoles->getComponent<AreaNodeCtrl>();

    // The icon stands in the map area, hidden until its caller places and shows it.
    engine::Object* ic = engine::instantiate(*iconYzt.get(), mapRoles, false);
    ic->setActive(false);
    ic->setName(std::string(look->name) + "_" + id);
    ic->getComponent<engine::ui::Image>()->setSprite(*look->sprite);
    auto* c = ic->addComponent<ZiYuanCtrl>();
    c->zy = zy0;
    // pickFor hands this handle to the picker as the task's target.
    c->icon = ic->handle();
    // The listeners capture this reference instead of the raw pointer, so a click after the
    // controller is gone does nothing.
    const engine::Ref<ZiYuanCtrl> self(c);
    ic->getComponent<engine::ui::Button>()->onClick.add([self] {
        if (ZiYuanCtrl* p = self.get())
            p->open_mb_info();
    });

    if (z->type == ZiYuan::kZhanLiPin) {
        // A pile is a route target on the map; its grid shows the record's contents.
        ic->addComponent<FixedNodeCtrl>()->parent = engine::Ref<AreaNodeCtrl>(mapArea);
        engine::Object* holder = mbs.get();
        engine::Object* panel = engine::instantiate(*mb_zhanLiPin_Yzt.get(), holder, false);
        panel->setName("mb_zlp_" + id);
        panel->setPosition(holder->position());
        panel->setLocalScale({1.0f, 1.0f, 1.0f});
        // open_mb_zhanLiPin flips the active flag, so starting inactive makes its first call show
        // the panel.
        panel->setActive(false);
        c->mb_zlp = panel->handle();
        c->gzs_zlp = panel->find("m1/m2/gzs")->handle();
        // Comes after both handles are set: it binds the grid through gzs_zlp and writes the stone
        // count through mb_zlp.
        c->initZhanLiPin_duDang();
        return c;
    }

    // Disciples who work at the point walk in through its icon.
    engine::Object* panel = engine::instantiate(*mb_rolesFuJin_yzt.get(), mbs_yinCang.get(), false);
    // With kind 3 and id 7 this gives "mb_fujin_yaoyuan_7". The panel starts under mbs_yinCang,
    // which open_mb_rolesFuJin takes as closed, so the first toggle brings it to mbs.
    panel->setName(std::string("mb_fujin_") + look->name + "_" + id);
    panel->setLocalScale({1.0f, 1.0f, 1.0f});
    // The title is optional and not covered by missingFor; without it the point is still built.
    if (engine::Object* title = panel->find("header/name")) {
        if (auto* text = title->getComponent<engine::ui::Text>())
            text->setText(ZiYuan::getName(z->type) + "附近的人");
    }
    auto* area = panel->find("roles")->getComponent<AreaNodeCtrl>();
    area->entrance = ic->handle();
    area->parent = engine::Ref<AreaNodeCtrl>(mapArea);
    c->mb_rolesFuJin = panel->handle();
    panel->find("header/btn_gb")->getComponent<engine::ui::Button>()->onClick.add([self] {
        if (ZiYuanCtrl* p = self.get())
            p->open_mb_rolesFuJin();
    });
    return c;
}
