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

// The memo's tree version of the last layout of a subtree.
constexpr int kLaidOut = 0;

// The screen size and window scale of the last pass: a new one lays everything out again.
Vec2 g_lastScreen{-1.0f, -1.0f};
float g_lastScale = -1.0f;

void placeCanvas(Object& o, RectTransform& rt) {
    const Vec2 centre{0.5f, 0.5f};
    if (!(rt.anchorMin() == centre) || !(rt.anchorMax() == centre))
        rt.setAnchors(centre, centre);
    if (!(rt.pivot() == centre))
        rt.setPivot(centre);
    if (!(rt.sizeDelta() == Screen::size()))
        rt.setSizeDelta(Screen::size());
    const Vec3 want{Screen::width() * 0.5f, Screen::height() * 0.5f, o.localPosition().z};
    if (!o.parent()) {
        if (!(o.localPosition() == want))
            o.setLocalPosition(want);
    } else if (!(o.position() == want)) {
        o.setPosition(want);
    }
}

// A subtree is left alone when nothing in it changed shape since it was last laid out (its tree
// version) and its own rectangle is settled; only a canvas still gets put back in place, as game
// code may have moved it. `all` ignores what was noted (the screen changed size).
void visit(Object& o, const Rect& parentRect, int parentId, bool parentHasRect, bool all) {
    if (!o.activeInHierarchy())
        return;
    const UiParts parts = UiParts::of(o);
    RectTransform* rt = parts.rect;
    Canvas* canvas = parentHasRect || !rt ? nullptr : parts.canvas;
    Object::Memo& memo = o.memo();
    if (!all && memo.treeVersions[kLaidOut] == o.treeVersion() &&
        (!rt || canvas || rt->settledIn(parentRect, parentId))) {
        if (canvas)
            placeCanvas(o, *rt);
        if (memo.treeVersions[kLaidOut] == o.treeVersion())
            return;
    }
    LayoutGroup* group = parts.layout;
    Rect mine{};
    if (rt) {
        if (canvas)
            placeCanvas(o, *rt);
        else
            rt->applyLayout(parentRect, parentId);
        if (group && group->enabled())
            group->arrange(*rt);
        mine = rt->rectForChildren();
    }
    for (int i = 0; i < o.childCount(); ++i)
        visit(*o.child(i), mine, o.instanceId(), rt != nullptr, all);
    // What the pass itself set inside (a list fitting its rows) is done with.
    memo.treeVersions[kLaidOut] = o.treeVersion();
}

}  // namespace

void Layout::run(const Scene& scene) {
    // Texts are measured at the window's scale, so a resized window lays everything out again.
    const bool all = !(Screen::size() == g_lastScreen) || Screen::scale() != g_lastScale;
    g_lastScreen = Screen::size();
    g_lastScale = Screen::scale();
    const Object& root = scene.rootObject();
    for (int i = 0; i < root.childCount(); ++i)
        visit(*root.child(i), Rect{}, 0, false, all);
    ScrollRect::keepAllInBounds();
}

}  // namespace engine::ui
