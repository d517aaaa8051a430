// A battle's creation: the battle object under the hidden holder, its marker on the map, the
// arena's links, the record and the info panel; the random spawn point; the info panel's toggle.
#include <string>

#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "records/MyTime.h"
#include "world/INodeCtrl.h"

namespace {

constexpr engine::Vec3 kOne{1.0f, 1.0f, 1.0f};

// The parts of the battle template that the creation and the rosters rely on.
constexpr const char* kParts[] = {"realzhanchang",
                                  "realzhanchang/chushidian1",
                                  "realzhanchang/chushidian2",
                                  "info/shili1",
                                  "info/shili2",
                                  "info/foot/btns",
                                  "qiuyuanmb",
                                  "btns/tuichuzhanchang",
                                  "btns/chetuiall"};

// What is missing for a creation, or "" when nothing is.
std::string missingForCreation(const ZongMenCtrl* z1, const ZongMenCtrl* z2, const AreaNodeCtrl* area) {
    if (z1 == nullptr || z1->zm() == nullptr || z2 == nullptr || z2->zm() == nullptr)
        return "a side's site";
    if (area == nullptr)
        return "the area of the marker";
    if (!AutoZhanDouCtrl::yinCang)
        return std::string("the holder ") + AutoZhanDouCtrl::kHiddenHolderPath;
    if (!AutoZhanDouCtrl::iconYzt)
        return std::string("the template ") + AutoZhanDouCtrl::kIconYztPath;
    const engine::Object* tpl = AutoZhanDouCtrl::autoZhYzt.get();
    if (tpl == nullptr)
        return std::string("the template ") + AutoZhanDouCtrl::kZhanDouYztPath;
    for (const char* part : kParts) {
        if (tpl->find(part) == nullptr)
            return std::string("the part '") + part + "' of " + AutoZhanDouCtrl::kZhanDouYztPath;
    }
    const engine::Object* arena = tpl->find("realzhanchang");
    if (arena->getComponent<AreaNodeCtrl>() == nullptr)
        return std::string("the arena's area node in ") + AutoZhanDouCtrl::kZhanDouYztPath;
    return {};
}

void writeText(engine::Object* panel, const char* path, const std::string& text) {
    engine::Object* o = panel ? panel->find(path) : nullptr;
    if (auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr)
        t->setText(text);
}

engine::Ref<engine::ui::Button> buttonAt(engine::Object& root, const char* path) {
    engine::Object* o = root.find(path);
    return engine::Ref<engine::ui::Button>(o ? o->getComponent<engine::ui::Button>() : nullptr);
}

void hide(engine::Object& root, const char* path) {
    if (engine::Object* o = root.find(path))
        o->setActive(false);
}

}  // namespace

AutoZhanDouCtrl* AutoZhanDouCtrl::createWar0(ZongMenCtrl* z1, ZongMenCtrl* z2, int type0,
                                             AreaNodeCtrl* area_parent, engine::Vec3 locPos0) {
    if (const std::string missing = missingForCreation(z1, z2, area_parent); !missing.empty()) {
        ZM_LOG_ERROR("battles", "no battle made: " + missing + " is missing");
        return nullptr;
    }
    const engine::Object& tpl = *autoZhYzt.get();

    // 1. The battle object, hidden: only the marker shows on the map.
    engine::Object* go = engine::instantiate(tpl, yinCang.get(), false);
    go->setLocalScale(kOne);
    auto* zd = go->addComponent<AutoZhanDouCtrl>();
    zd->shiLi1 = engine::Ref<ZongMenCtrl>(z1);
    zd->shiLi2 = engine::Ref<ZongMenCtrl>(z2);

    // 2. The marker, a fixed point of the area it stands in; its click toggles the info panel.
    engine::Object* mark = engine::instantiate(*iconYzt.get(), &area_parent->object(), false);
    auto* fixed = mark->addComponent<FixedNodeCtrl>();
    fixed->parent = engine::Ref<AreaNodeCtrl>(area_parent);
    if (auto* image = mark->getComponent<engine::ui::Image>())
        image->setRaycastTarget(true);
    mark->setLocalScale({kIconScale, kIconScale, kIconScale});
    auto* button = mark->getComponent<engine::ui::Button>();
    if (button == nullptr)
        button = mark->addComponent<engine::ui::Button>();
    button->onClick.add([battle = engine::Ref<AutoZhanDouCtrl>(zd)] {
        if (AutoZhanDouCtrl* b = battle.get())
            b->openAutoZdMb();
    });
    mark->setLocalPosition(locPos0);
    mark->setActive(true);
    zd->icon = mark->handle();

    // 3. The arena: entered through the marker, left into the marker's area.
    engine::Object* arena = go->find("realzhanchang");
    zd->realZhanChang = arena->handle();
    auto* arenaNode = arena->getComponent<AreaNodeCtrl>();
    arenaNode->entrance = mark->handle();
    arenaNode->parent = engine::Ref<AreaNodeCtrl>(area_parent);

    // 4. The pile.
    zd->setZhanLiPin();

    // 5. The record, with the battle's id.
    ZhanDouInfo info;
    info.startTime = MyTime::scaledNow();
    info.type = type0;
    info.zmId_1 = z1->zm()->zmId;
    info.zmId_2 = z2->zm()->zmId;
    zd->zhanDouInfo = std::move(info);
    go->setName("zd_" + std::to_string(zd->zhanDouInfo.zdId));
    mark->setName("zdicon_" + std::to_string(zd->zhanDouInfo.zdId));

    // 6. The info panel names both sides. Its action buttons and the arena strip stay hidden and
    // unbound until the battle's actions come.
    zd->infoMb = go->find("info")->handle();
    zd->shiLi1Mb = go->find("info/shili1")->handle();
    zd->shiLi2Mb = go->find("info/shili2")->handle();
    zd->qiuYuanMb = go->find("qiuyuanmb")->handle();
    zd->backToDaDiTu = buttonAt(*go, "btns/tuichuzhanchang");
    zd->cheTuiAll = buttonAt(*go, "btns/chetuiall");
    writeText(zd->shiLi1Mb.get(), "name", z1->zm()->zmName);
    writeText(zd->shiLi2Mb.get(), "name", z2->zm()->zmName);
    hide(*go, "info/foot/btns");
    hide(*go, "btns");
    hide(*go, "qiuyuanmb");

    // 7. Where the strip goes back at the teardown.
    zd->zd_btnsPos = tpl.find("btns")->position();

    // 8. Live.
    zhanDouList.emplace_back(zd);
    return zd;
}

engine::Vec3 AutoZhanDouCtrl::getRandomPositon(const engine::Object& rect) {
    const auto* rt = rect.getComponent<engine::ui::RectTransform>();
    const float halfW = rt ? rt->width() / 2.0f : 0.0f;
    const float halfH = rt ? rt->height() / 2.0f : 0.0f;
    const engine::Vec3 at = rect.localPosition();
    const float x = at.x + engine::Random::range(-halfW, halfW);
    const float y = at.y + engine::Random::range(-halfH, halfH);
    return {x, y, 0.0f};
}

void AutoZhanDouCtrl::openAutoZdMb() {
    engine::Object* panel = infoMb.get();
    if (panel == nullptr)
        return;
    if (panel->activeSelf()) {
        panel->setActive(false);
        panel->setParent(&object(), false);
    } else {
        panel->setActive(true);
        refreshNums();
        if (engine::Object* shown = autoZhanDousMb.get())
            panel->setParent(shown, false);
    }
    panel->setLocalPosition({0.0f, 0.0f, 0.0f});
    panel->setLocalScale(kOne);
}
