#include "engine/ui/Layout.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

void visit(Object& o, const Rect& parentRect, int parentId, bool parentHasRect) {
    if (!o.activeInHierarchy())
        return;
    const UiParts parts = UiParts::of(o);
    RectTransform* rt = parts.rect;
    LayoutGroup* group = parts.layout;
    ScrollRect* scroll = parts.scroll;
    Canvas* canvas = parentHasRect ? nullptr : parts.canvas;
    Rect mine{};
    if (rt) {
        if (canvas) {
            rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->setPivot({0.5f, 0.5f});
            rt->setSizeDelta(Screen::size());
            const Vec3 want{Screen::width() * 0.5f, Screen::height() * 0.5f, o.localPosition().z};
            if (!o.parent()) {
                if (!(o.localPosition() == want))
                    o.setLocalPosition(want);
            } else if (!(o.position() == want)) {
                o.setPosition(want);
            }
        } else {
            rt->applyLayout(parentRect, parentId);
        }
        if (group && group->enabled())
            group->arrange(*rt);
        mine = rt->localRect();
    }
    for (int i = 0; i < o.childCount(); ++i)
        visit(*o.child(i), mine, o.instanceId(), rt != nullptr);
    if (scroll && scroll->enabled())
        scroll->keepInBounds();
}

}  // namespace

void Layout::run(const Scene& scene) {
    const Object& root = scene.rootObject();
    for (int i = 0; i < root.childCount(); ++i)
        visit(*root.child(i), Rect{}, 0, false);
}

}  // namespace engine::ui
