// The site builders: a site record becomes its anchor, icon, interior and, for sects, its
// warehouse and pavilion windows, then its members.
#include <string>
#include <vector>

#include "agents/SitePanels.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/MyUtils.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"

namespace {

// Turns a site record into objects on the map. Each public builder passes its own Kind row to
// build(), which lets missingFor look for the needed layers and templates first, then makes the
// anchor, the icon that carries the controller, the interior, a sect's two windows and last the
// members. The interior step is a member function pointer that ends in createNeiBu, and the later
// steps rely on the zmnbc link it sets. When a step fails, build() logs it, discards what it has
// made and returns null. createZmAi and setZmNode stand apart from this path.
constexpr const char* kClickCtrl = "ZmClickCtrl";

enum class Click { Enabled, StaysDisabled, Hidden };

// Switches the site menu's click handler on the icon's picture.
void setClickEnabled(engine::Object* zmPng, bool on) {
    if (zmPng == nullptr)
        return;
    // Matched by type name, so the handler's class need not be known here; if several components
    // bear the name, all are switched.
    for (int i = 0; i < zmPng->componentCount(); ++i) {
        engine::Component* c = zmPng->component(i);
        if (c->typeName() == kClickCtrl)
            c->setEnabled(on);
    }
}

template <class T>
bool hasComponent(const engine::Object* o) {
    // Null counts as lacking the component, so callers can pass the result of find() or get()
    // untested.
    return o != nullptr && o->getComponent<T>() != nullptr;
}

}  // namespace

// What sets one builder apart from another. zmType is the kind the record must already have, and
// it also decides the name prefix, the sprite and whether windows are made; neiBu is the step that
// makes the interior.
struct ZongMenCtrl::Kind {
    int zmType;
    const char* kindName;
    bool (ZongMenCtrl::*neiBu)();
    Click click;
};

namespace {

// What a builder needs before it makes anything; the first thing missing, or "".
std::string missingFor(const ZongMen& zm, bool sect) {
    // The order matters: each pointer is tested before a later check reads through it, as with
    // roles before its component and path().
    if (!MapCtrl::roles)
        return std::string("the map's figure layer (") + MapCtrl::kMapPath + "/roles)";
    // build() hands this component on as the parent of the anchor's node and of the interior's
    // area without testing it again.
    if (!hasComponent<AreaNodeCtrl>(MapCtrl::roles.get()))
        return "the map area's AreaNodeCtrl on " + MapCtrl::roles->path();
    if (!MapCtrl::icons)
        return std::string("the map's icon layer (") + MapCtrl::kMapPath + "/icons)";
    const SitePanels& panels = SitePanels::installed();
    // The supplier itself may be unset, so it is tested before it is called. build() later
    // dereferences its result directly.
    if (!panels.emptyObject || panels.emptyObject() == nullptr)
        return "the anchor template prefabs/empty";
    const engine::Object* icon = ZongMenCtrl::iconYzt.get();
    if (icon == nullptr)
        return std::string("the icon template ") + ZongMenCtrl::iconYztPath;
    if (!hasComponent<ZongMenCtrl>(icon))
        return std::string(ZongMenCtrl::iconYztPath) + "'s ZongMenCtrl";
    // build() uses zm_png unchecked, and the Hidden case switches off all three, so each must be
    // in the template.
    for (const char* child : {"zm_png", "zmname", "Image"}) {
        if (icon->find(child) == nullptr)
            return std::string(ZongMenCtrl::iconYztPath) + "/" + child;
    }
    // Sects have an interior template of their own; all other kinds share cxnbYzt.
    const engine::Object* inner = sect ? ZmNeiBuCtrl::zmnbYzt.get() : ZmNeiBuCtrl::cxnbYzt.get();
    const char* innerPath = sect ? ZmNeiBuCtrl::zmnbYztPath : ZmNeiBuCtrl::cxnbYztPath;
    if (inner == nullptr)
        return std::string("the interior template ") + innerPath;
    // Both components belong on the guangchang child, not on the template's root: createNeiBu and
    // build() look for them there.
    const engine::Object* square = inner->find("guangchang");
    if (!hasComponent<ZmNeiBuCtrl>(square) || !hasComponent<AreaNodeCtrl>(square))
        return std::string(innerPath) + "/guangchang with its ZmNeiBuCtrl and AreaNodeCtrl";
    if (!ZmNeiBuCtrl::zms_yinCang)
        return "the hidden-interiors holder zongmencanvas/zms_yincang";
    if (!sect)
        return "";
    // An unset supplier gives an empty Source, so the null tests below cover that case too.
    const SitePanels::Source ck = panels.warehouse ? panels.warehouse() : SitePanels::Source{};
    if (ck.yzt == nullptr || ck.holder == nullptr || ck.yzt->getComponent<WarehousePanel>() == nullptr)
        return "the warehouse window prefabs/zmckyzt or its holder zmckscanvas/zmcks";
    const SitePanels::Source cjg = panels.pavilion ? panels.pavilion() : SitePanels::Source{};
    if (cjg.yzt == nullptr || cjg.holder == nullptr || cjg.yzt->getComponent<PavilionPanel>() == nullptr)
        return "the pavilion window prefabs/cjgyzt or its holder cjgscanvas/zmcjgs";
    (void)zm;
    return "";
}

// Everything a failed build made goes again.
void discardAll(std::initializer_list<engine::Object*> objects) {
    // Null entries are skipped, so a caller may list windows that were never made.
    for (engine::Object* o : objects) {
        if (o != nullptr) {
            o->setActive(false);
            o->destroy();
        }
    }
}

}  // namespace

ZongMenCtrl* ZongMenCtrl::build(const RecordRef<ZongMen>& zmRef, const Kind& kind) {
    ZongMen* zm = live(zmRef) ? zmRef.get() : nullptr;
    if (zm == nullptr) {
        ZM_LOG_ERROR("world", std::string("no ") + kind.kindName + " built: no site record");
        return nullptr;
    }
    const std::string what = std::string(kind.kindName) + " " + zm->zmId + " (" + zm->zmName + ")";
    // The steps below go by kind.zmType, not by the record. A sect's record given to
    // initChengZhenCtrl would otherwise get a city's interior and no windows; here it ends in a
    // log line and null.
    if (zm->zmType != kind.zmType) {
        ZM_LOG_ERROR("world", what + " not built: its record is of site kind " + std::to_string(zm->zmType));
        return nullptr;
    }
    const bool sect = kind.zmType == ZongMen::kSect;
    // Checked before the first copy is made, so a failure here leaves nothing to discard.
    if (const std::string missing = missingFor(*zm, sect); !missing.empty()) {
        ZM_LOG_ERROR("world", what + " not built: " + missing + " is missing");
        return nullptr;
    }
    const std::string prefix = kindPrefix(kind.zmType);
    engine::Object* roleLayer = MapCtrl::roles.get();
    auto* mapArea = roleLayer->getComponent<AreaNodeCtrl>();
    const engine::Vec3 at{static_cast<float>(zm->zmXy.x), static_cast<float>(zm->zmXy.y), 0.0f};

    // 1. Anchor: the interior's door on the map.
    engine::Object* anchor = engine::instantiate(*SitePanels::installed().emptyObject(), roleLayer, true);
    anchor->setLocalPosition(at);
    anchor->setName(prefix + "empty_" + zm->zmId);
    anchor->addComponent<FixedNodeCtrl>()->parent = engine::Ref<AreaNodeCtrl>(mapArea);

    // 2. Icon, inactive until the caller lists the site.
    engine::Object* icon = engine::instantiate(*iconYzt.get(), MapCtrl::icons.get(), true);
    icon->setActive(false);
    engine::Object* zmPng = icon->find("zm_png");
    // Kinds numbered above kCave keep the template's picture. For the others an unset getZmSprite
    // clears the sprite.
    if (auto* image = zmPng->getComponent<engine::ui::Image>(); image && kind.zmType <= ZongMen::kCave) {
        const SitePanels& panels = SitePanels::installed();
        image->setSprite(panels.getZmSprite ? panels.getZmSprite(zm->zmType, zm->iconIndex) : nullptr);
    }
    // Off for the whole build; only the last step turns it on again, and only for Click::Enabled.
    setClickEnabled(zmPng, false);
    icon->setLocalPosition(at);
    icon->setLocalScale({1.0f, 1.0f, 1.0f});
    icon->setName(prefix + zm->zmId);
    icon->setTag("zongmen");

    // 3. The controller.
    ZongMenCtrl* c = icon->getComponent<ZongMenCtrl>();
    // Must come before setZmName and the interior step, which take no record and look it up
    // through the controller.
    c->myZm = zmRef;
    c->setZmName();

    // 4. Interior; 5. its area in the map area, entered by the anchor.
    if (!(c->*kind.neiBu)()) {
        discardAll({anchor, icon, c->interiorRoot()});
        ZM_LOG_ERROR("world", what + " not built: its interior could not be made");
        return nullptr;
    }
    // Not null here: the interior step returns true only after createNeiBu has set zmnbc.
    ZmNeiBuCtrl* inner = c->zmnbc.get();
    auto* area = inner->object().getComponent<AreaNodeCtrl>();
    // shiFangAllQiuFan reads this entrance back to find where on the map freed prisoners appear.
    area->entrance = anchor->handle();
    area->parent = engine::Ref<AreaNodeCtrl>(mapArea);
    c->interiorRoot()->setActive(true);
    inner->zmc = engine::Ref<ZongMenCtrl>(c);

    // 6. A sect's windows and message boxes.
    if (sect) {
        // If the warehouse fails, the pavilion is not tried. A window that fails discards its own
        // copy, so the list below needs only those whose handle was stored.
        if (!c->createCangKu() || !c->createCangJingGe()) {
            discardAll({anchor, icon, c->interiorRoot(), c->ckWindow_.get(), c->cjgWindow_.get()});
            ZM_LOG_ERROR("world", what + " not built: its warehouse or pavilion window could not be made");
            return nullptr;
        }
        c->createMsgSystem();
    }

    // 7. Members.
    c->createRoles(c);

    // 8. The player's sect.
    if (sect && zm->isPlayer) {
        // Set after the last step that can return null, so a failed build leaves the player's
        // links as they were.
        zmc_player = engine::Ref<ZongMenCtrl>(c);
        ZongMen::myZongMenOfPlayer = zmRef;
    }

    // 9. The site menu opens from the icon; a summon lair's never does, a boss den shows no icon.
    if (kind.click == Click::Enabled) {
        setClickEnabled(zmPng, true);
    } else if (kind.click == Click::Hidden) {
        // The three children are switched off singly, so they stay hidden even when the caller
        // activates the icon.
        for (const char* child : {"zm_png", "Image", "zmname"})
            icon->find(child)->setActive(false);
    }
    return c;
}

ZongMenCtrl* ZongMenCtrl::initZongMenCtrl(const RecordRef<ZongMen>& zm) {
    // The row is static and so made once; build() only reads it.
    static const Kind k{ZongMen::kSect, "sect", &ZongMenCtrl::createZmNeiBuCtrl, Click::Enabled};
    return build(zm, k);
}

ZongMenCtrl* ZongMenCtrl::initChengZhenCtrl(const RecordRef<ZongMen>& zm) {
    static const Kind k{ZongMen::kCity, "city", &ZongMenCtrl::createChengZhenNeiBu, Click::Enabled};
    return build(zm, k);
}

ZongMenCtrl* ZongMenCtrl::initChaoXue(const RecordRef<ZongMen>& zm) {
    static const Kind k{ZongMen::kMonsterLair, "monster lair", &ZongMenCtrl::createChaoXueNeiBu,
                        Click::Enabled};
    return build(zm, k);
}

ZongMenCtrl* ZongMenCtrl::initYiZhi(const RecordRef<ZongMen>& zm) {
    static const Kind k{ZongMen::kRuin, "battlefield ruin", &ZongMenCtrl::createYiZhiNeiBu, Click::Enabled};
    return build(zm, k);
}

ZongMenCtrl* ZongMenCtrl::initDongFu(const RecordRef<ZongMen>& zm) {
    static const Kind k{ZongMen::kCave, "immortal cave", &ZongMenCtrl::createDongFuNeiBu, Click::Enabled};
    return build(zm, k);
}

ZongMenCtrl* ZongMenCtrl::createZhaoHuanWuChaoXue(const RecordRef<ZongMen>& zm) {
    // Shares the monster lair's interior step, so its interior is named with cxnb_ too, but the
    // record must be of kind kSummonLair.
    static const Kind k{ZongMen::kSummonLair, "summon lair", &ZongMenCtrl::createChaoXueNeiBu,
                        Click::StaysDisabled};
    return build(zm, k);
}

ZongMenCtrl* ZongMenCtrl::createBossLingDi(const RecordRef<ZongMen>& zm) {
    static const Kind k{ZongMen::kBossDen, "boss den", &ZongMenCtrl::createBossLingDiNeiBu, Click::Hidden};
    return build(zm, k);
}

// Copies the template under the hidden holder and links site and interior both ways. On false no
// copy is left and zmnbc is unchanged.
bool ZongMenCtrl::createNeiBu(const engine::Object* yzt, const std::string& name) {
    engine::Object* holder = ZmNeiBuCtrl::zms_yinCang.get();
    if (yzt == nullptr || holder == nullptr)
        return false;
    engine::Object* root = engine::instantiate(*yzt, holder, false);
    root->setName(name);
    root->setLocalScale({1.0f, 1.0f, 1.0f});
    engine::Object* square = root->find("guangchang");
    auto* inner = square ? square->getComponent<ZmNeiBuCtrl>() : nullptr;
    if (inner == nullptr) {
        root->destroy();
        return false;
    }
    zmnbc = engine::Ref<ZmNeiBuCtrl>(inner);
    // Both links are in place before setBtn runs, so the interior already knows its site by then.
    inner->zmc = engine::Ref<ZongMenCtrl>(this);
    inner->setBtn();
    return true;
}

bool ZongMenCtrl::createZmNeiBuCtrl() {
    ZongMen* site = zm();
    if (site == nullptr || !createNeiBu(ZmNeiBuCtrl::zmnbYzt.get(), "zmnb_" + site->zmId))
        return false;
    // An nId of 0 means the record has no node yet. The new one hangs under the root node at the
    // icon's position, so build() must have placed the icon before this runs.
    if (site->node.nId == 0) {
        const engine::Vec3 p = object().localPosition();
        site->node = MyNode(MyNode::rootNode.nId, MuBiaoDian{p.x, p.y});
    }
    engine::Object* root = interiorRoot();
    // This area sits on the interior's root and carries the site's node; it is separate from the
    // one on guangchang that build() wires to the anchor.
    if (root->getComponent<AreaNodeCtrl>() == nullptr)
        root->addComponent<AreaNodeCtrl>()->node = site->node;
    return true;
}

// This and the four interior steps below copy the same template and differ only in the name
// prefix: a zmId of "12" gives "cznb_12" here and "boss_12" for a boss den.
bool ZongMenCtrl::createChengZhenNeiBu() {
    const ZongMen* site = zm();
    return site != nullptr && createNeiBu(ZmNeiBuCtrl::cxnbYzt.get(), "cznb_" + site->zmId);
}

bool ZongMenCtrl::createChaoXueNeiBu() {
    const ZongMen* site = zm();
    return site != nullptr && createNeiBu(ZmNeiBuCtrl::cxnbYzt.get(), "cxnb_" + site->zmId);
}

bool ZongMenCtrl::createYiZhiNeiBu() {
    const ZongMen* site = zm();
    return site != nullptr && createNeiBu(ZmNeiBuCtrl::cxnbYzt.get(), "yznb_" + site->zmId);
}

bool ZongMenCtrl::createDongFuNeiBu() {
    const ZongMen* site = zm();
    return site != nullptr && createNeiBu(ZmNeiBuCtrl::cxnbYzt.get(), "dfnb_" + site->zmId);
}

bool ZongMenCtrl::createBossLingDiNeiBu() {
    const ZongMen* site = zm();
    return site != nullptr && createNeiBu(ZmNeiBuCtrl::cxnbYzt.get(), "boss_" + site->zmId);
}

namespace {

// A copy of a window template in its holder, placed there, inactive; null when there is none.
engine::Object* makeWindow(const SitePanels::Source& src, const std::string& name) {
    if (src.yzt == nullptr || src.holder == nullptr)
        return nullptr;
    engine::Object* w = engine::instantiate(*src.yzt, src.holder, false);
    // Stays off while the panel is filled; neither caller turns it on.
    w->setActive(false);
    w->setLocalPosition({0.0f, 0.0f, 0.0f});
    w->setLocalScale({1.0f, 1.0f, 1.0f});
    w->setName(name);
    return w;
}

}  // namespace

bool ZongMenCtrl::createCangKu() {
    const ZongMen* site = zm();
    const SitePanels& panels = SitePanels::installed();
    // A missing record, supplier, template or holder leaves w null, and then panel too, so the one
    // test below catches them all.
    engine::Object* w =
        site && panels.warehouse ? makeWindow(panels.warehouse(), "ck_" + site->zmId) : nullptr;
    auto* panel = w ? w->getComponent<WarehousePanel>() : nullptr;
    if (panel == nullptr) {
        discardAll({w});
        return false;
    }
    ckWindow_ = w->handle();
    // Comes first because the init calls after it are not given the site.
    panel->attachSite(*this);
    panel->initData();
    panel->initItem();
    panel->initHeChengMbItem();
    return true;
}

bool ZongMenCtrl::createCangJingGe() {
    const ZongMen* site = zm();
    const SitePanels& panels = SitePanels::installed();
    engine::Object* w =
        site && panels.pavilion ? makeWindow(panels.pavilion(), "cjg_" + site->zmId) : nullptr;
    auto* panel = w ? w->getComponent<PavilionPanel>() : nullptr;
    if (panel == nullptr) {
        discardAll({w});
        return false;
    }
    // Stored only once the panel is found; from then on build() can discard the window through it.
    cjgWindow_ = w->handle();
    panel->attachSite(*this);
    panel->initItem(*this);
    return true;
}

void ZongMenCtrl::createMsgSystem() {
    ZongMen* site = zm();
    // build() calls this for every sect, but only the player's gets boxes. Calling it again
    // replaces both with new ones.
    if (site == nullptr || !site->isPlayer)
        return;
    site->msgManage = MyMessage();
    site->yesNoMsg = MyMessage();
}

void ZongMenCtrl::setZmName() {
    const ZongMen* site = zm();
    engine::Object* label = object().find("zmname");
    auto* text = label ? label->getComponent<engine::ui::Text>() : nullptr;
    // Without a record or a label the text stays as the template has it.
    if (site != nullptr && text != nullptr)
        text->setText(site->zmName);
}

// Fills in only members and spirit stones, and replaces the controller's record with the new one.
// With n = 10 the stones are drawn between 80000 and 120000.
RecordRef<ZongMen> ZongMenCtrl::createZmAi() {
    auto site = RecordRef<ZongMen>::make();
    const int n = ZongMen::randomRolesNums();
    site->roleList = site->createRoles(n);
    site->zongMenStore.lingShi = MyUtils::getRandom(n * 8000, n * 12000);
    myZm = site;
    return site;
}

void ZongMenCtrl::setZmNode() {
    ZongMen* site = zm();
    if (site == nullptr)
        return;
    if (site->node.nId == 0) {
        const engine::Vec3 p = object().localPosition();
        site->node = MyNode(MyNode::rootNode.nId, MuBiaoDian{p.x, p.y});
    }
    // Here the node goes on the icon's own object, not on the interior's root as in
    // createZmNeiBuCtrl.
    if (object().getComponent<INodeCtrl>() == nullptr)
        object().addComponent<AreaNodeCtrl>()->node = site->node;
}
