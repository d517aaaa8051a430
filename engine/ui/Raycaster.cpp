#include "engine/ui/Raycaster.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

struct Walk {
    Vec2 point;
    std::vector<Object*>* all;  // null: stop at the first hit
    Object* first = nullptr;
};

// The memo's tree version at which a subtree was found to hold nothing that catches the pointer
// (most of a map: its figures' labels let the pointer through).
constexpr int kCatchesNothing = 1;

// True when the walk may stop. `empty` comes back true when the subtree was walked to its end and
// holds nothing that catches the pointer.
bool visit(Object& o, Vec3 parentPos, Vec3 parentScale, Walk& w, bool& empty) {
    empty = true;
    if (!o.activeInHierarchy())
        return false;
    Object::Memo& memo = o.memo();
    const uint32_t version = o.treeVersion();
    if (memo.treeVersions[kCatchesNothing] == version)
        return false;
    const UiParts parts = UiParts::of(o);
    if (parts.group && !parts.group->blocksRaycasts()) {
        memo.treeVersions[kCatchesNothing] = version;
        return false;
    }
    RectTransform* rt = parts.rect;
    Graphic* graphic =
        parts.graphic && parts.graphic->enabled() && parts.graphic->raycastTarget() ? parts.graphic : nullptr;
    const bool masks = parts.mask != nullptr;
    const Vec3 lp = o.localPosition();
    const Vec3 ls = o.localScale();
    const Vec3 pos{parentPos.x + lp.x * parentScale.x, parentPos.y + lp.y * parentScale.y,
                   parentPos.z + lp.z * parentScale.z};
    const Vec3 scale{parentScale.x * ls.x, parentScale.y * ls.y, parentScale.z * ls.z};
    bool inside = false;
    if (rt && (masks || graphic)) {
        inside = rt->worldRectAt(pos, scale).contains(w.point);
        if (masks && !inside) {
            empty = false;  // not looked into
            return false;
        }
    }
    bool childrenEmpty = true;
    for (int i = o.childCount() - 1; i >= 0; --i) {
        bool e = true;
        if (visit(*o.child(i), pos, scale, w, e)) {
            empty = false;
            return true;
        }
        childrenEmpty = childrenEmpty && e;
    }
    if (graphic && inside) {
        empty = false;
        if (!w.all) {
            w.first = &o;
            return true;
        }
        w.all->push_back(&o);
    }
    empty = childrenEmpty && !graphic;
    if (empty)
        memo.treeVersions[kCatchesNothing] = version;
    return false;
}

}  // namespace

Object* Raycaster::hit(const Scene& scene, Vec2 point) {
    Walk w{point, nullptr};
    const Object& root = scene.rootObject();
    for (int i = root.childCount() - 1; i >= 0; --i) {
        bool empty = true;
        if (visit(*root.child(i), {}, {1, 1, 1}, w, empty))
            break;
    }
    return w.first;
}

std::vector<Object*> Raycaster::hitAll(const Scene& scene, Vec2 point) {
    std::vector<Object*> out;
    Walk w{point, &out};
    const Object& root = scene.rootObject();
    for (int i = root.childCount() - 1; i >= 0; --i) {
        bool empty = true;
        visit(*root.child(i), {}, {1, 1, 1}, w, empty);
    }
    return out;
}

}  // namespace engine::ui
