#pragma once
// What the site builders use of the item panels, which lie in the interface layer above the world:
// the empty anchor template and the site sprites of the icon cache, and the sect's warehouse and
// pavilion windows. The interface layer installs the sources once at program start
// (ui/items/SitePanelsInstall.cpp); each window's component implements its interface, which the
// builder finds on the window it made.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "records/MyItem.h"

namespace engine {
class Object;
}

class ZongMenCtrl;
class ItemSlots;
class MyRoleCtrl0;
struct FightSkill2;

// A sect's warehouse window (ZmCkCtrl).
class WarehousePanel {
public:
    virtual ~WarehousePanel() = default;
    // The window belongs to `site`: its owner field and the site's zmCkCtrl name each other.
    virtual void attachSite(ZongMenCtrl& site) = 0;
    // Title, buttons and slots; then the store's items; then the synthesis slots.
    virtual void initData() = 0;
    virtual void initItem() = 0;
    virtual void initHeChengMbItem() = 0;
    // Merges equal pill and material stacks, then moves every item into the earliest empty slots
    // in order; true.
    virtual bool autoZhengLi() = 0;
    // Sells every item of kind `itemType0` and quality up to `maxPinZhi0` for a fifth of its price
    // (times the count of a stack) into the sect's store.
    virtual void clearItem(int itemType0, int maxPinZhi0) = 0;
    // Writes the store's spirit stones into the header.
    virtual void refreshLingShi() = 0;
};

// A sect's pavilion window (CangJingGeCtrl).
class PavilionPanel {
public:
    virtual ~PavilionPanel() = default;
    // The site's cangJingGeCtrl names the window; its title and sort button are set.
    virtual void attachSite(ZongMenCtrl& site) = 0;
    virtual void initItem(ZongMenCtrl& zmc) = 0;
    // Files the manual in slot `index` of `from` into the first empty slot of `zmc0`'s pavilion;
    // false (it stays, and the player's sect sees the tip "收录失败") when the pavilion is full or
    // the slot holds no manual.
    virtual bool shouLu(ZongMenCtrl& zmc0, ItemSlots& from, int index) = 0;
};

struct SitePanels {
    // A window's template and the holder its copies stand in.
    struct Source {
        const engine::Object* yzt = nullptr;
        engine::Object* holder = nullptr;
    };
    // ItemIconCtrl.empty_object.
    std::function<const engine::Object*()> emptyObject;
    // ItemIconCtrl.getZmIcon: the sprite index a new site of a kind takes.
    std::function<int(int zmType)> getZmIcon;
    // ItemIconCtrl.getZmSprite.
    std::function<engine::Sprite(int zmType, int iconIndex)> getZmSprite;
    // ZmCkCtrl.ckyzt / zmcks and CangJingGeCtrl.zmCjgYzt / zmCjgs.
    std::function<Source()> warehouse;
    std::function<Source()> pavilion;
    // A new item widget under `parent` that shows `item` as its own record, dressed, its count
    // hidden and its drag off; null without the widget template.
    std::function<engine::Object*(engine::Object* parent, AnyItem item)> itemWidget;
    // CangJingGeCtrl.getOne and CangJingGeCtrl.show, for a disciple's comprehension: a manual the
    // disciple lacks from its sect's pavilion into its comprehension slot (null for none), and the
    // sect's pavilion window shown or hidden.
    std::function<FightSkill2*(MyRoleCtrl0& m0)> getOneManual;
    std::function<void(ZongMenCtrl* zmcc)> showPavilion;

    // The installed sources; empty functions until the interface layer installs them.
    static SitePanels& installed();
};
