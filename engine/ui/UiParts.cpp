#include "engine/ui/UiParts.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

enum : unsigned {
    kRect = 1,
    kGraphic = 2,
    kImage = 4,
    kText = 8,
    kGroup = 16,
    kMask = 32,
    kScroll = 64,
    kLayout = 128,
    kCanvas = 256
};

// What an unknown component type derives from, worked out once per type.
unsigned kindsOf(Component* c) {
    static std::unordered_map<const std::type_info*, unsigned> cache;
    const std::type_info* t = &typeid(*c);
    auto it = cache.find(t);
    if (it != cache.end())
        return it->second;
    unsigned k = 0;
    if (dynamic_cast<RectTransform*>(c))
        k |= kRect;
    if (dynamic_cast<Graphic*>(c))
        k |= kGraphic;
    if (dynamic_cast<Image*>(c))
        k |= kImage;
    if (dynamic_cast<Text*>(c))
        k |= kText;
    if (dynamic_cast<CanvasGroup*>(c))
        k |= kGroup;
    if (dynamic_cast<RectMask*>(c))
        k |= kMask;
    if (dynamic_cast<ScrollRect*>(c))
        k |= kScroll;
    if (dynamic_cast<LayoutGroup*>(c))
        k |= kLayout;
    if (dynamic_cast<Canvas*>(c))
        k |= kCanvas;
    cache.emplace(t, k);
    return k;
}

}  // namespace

UiParts UiParts::of(const Object& o) {
    UiParts p;
    const int n = o.componentCount();
    for (int i = 0; i < n; ++i) {
        Component* c = o.component(i);
        const std::type_info& t = typeid(*c);
        unsigned k;
        if (t == typeid(RectTransform))
            k = kRect;
        else if (t == typeid(Image))
            k = kGraphic | kImage;
        else if (t == typeid(Text))
            k = kGraphic | kText;
        else
            k = kindsOf(c);
        if (!k)
            continue;
        if ((k & kRect) && !p.rect)
            p.rect = static_cast<RectTransform*>(c);
        if ((k & kGraphic) && !p.graphic) {
            if (t == typeid(Image))
                p.graphic = static_cast<Image*>(c);
            else if (t == typeid(Text))
                p.graphic = static_cast<Text*>(c);
            else
                p.graphic = dynamic_cast<Graphic*>(c);
        }
        if ((k & kImage) && !p.image)
            p.image = t == typeid(Image) ? static_cast<Image*>(c) : dynamic_cast<Image*>(c);
        if ((k & kText) && !p.text)
            p.text = t == typeid(Text) ? static_cast<Text*>(c) : dynamic_cast<Text*>(c);
        if ((k & kGroup) && !p.group && c->enabled())
            p.group = dynamic_cast<CanvasGroup*>(c);
        if ((k & kMask) && !p.mask && c->enabled())
            p.mask = dynamic_cast<RectMask*>(c);
        if ((k & kScroll) && !p.scroll)
            p.scroll = dynamic_cast<ScrollRect*>(c);
        if ((k & kLayout) && !p.layout)
            p.layout = dynamic_cast<LayoutGroup*>(c);
        if ((k & kCanvas) && !p.canvas)
            p.canvas = dynamic_cast<Canvas*>(c);
    }
    return p;
}

}  // namespace engine::ui
