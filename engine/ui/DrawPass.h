#pragma once
// The interface's drawing. A graphic joins the pass when it becomes active and enabled and leaves
// it when it stops; the pass puts what its members show into the engine's draw list in tree order
// (parents first, children in sibling order; an object's image before its text), with the alpha
// of CanvasGroups multiplied down and what lies below a RectMask cut to the mask's rectangle (the
// mask's own graphics are not cut).
//
// The list is made anew only when something that shows has changed: the shape of the tree (the
// scene root's Object::treeVersion moves with objects and components switched, added, removed or
// moved, and with rectangle settings), the members, a look (graphics and groups call
// markChanged from their setters), the design screen, or the place of something that drew (looked
// at every frame, over what drew last time only).
//
// The passes' per-object caches (where an object's interface parts are, the tree versions of its
// last layout and of an empty hit test) stay in Object::Memo on the core object. Kept aside in a
// table by object slot, the walks over every object lost too much: release build under Xvfb, five
// to seven runs each, medians, load 10 to 18 on 15 cores: hit test of 5,000 widgets 88 us on the
// object, 119 us aside; layout of 5,000 widgets after a resize 120 us against 172 us; the draw pass
// over 2,000 moving labels the same (129 us against 130 us). An object's memo shares its cache
// lines; a table adds a miss per object.
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {
class DrawList;
class Object;
class Scene;
}  // namespace engine

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

class DrawPass {
public:
    void join(Graphic& graphic);
    void leave(Graphic& graphic);
    size_t memberCount() const { return members_.size(); }

    // A look of something drawn changed (a colour, a sprite, a text, a group's alpha).
    static void markChanged() { ++looks_; }

    // Before drawing, after the layout pass.
    void run(const Scene& scene, DrawList& list);
    // Lists made so far.
    int64_t builds() const { return builds_; }

private:
    struct Entry {
        enum Kind : uint8_t { Group, Mask, Draw };
        Kind kind;
        uint32_t end;  // groups and masks: the end of what they cover
        Object* object;
        RectTransform* rect;
        CanvasGroup* group;
        const Graphic* graphic;
    };
    // What drew in the last list (or cut it), and where it stood then.
    struct Placed {
        uint32_t entry;
        Vec3 position;
        Vec3 scale;
        Rect local;
    };

    void order(const Scene& scene);
    void visit(Object& object);
    void build(DrawList& list);
    bool moved() const;
    static void worldOf(const Object& object, Vec3& position, Vec3& scale);

    static inline uint64_t looks_ = 0;
    std::vector<Graphic*> members_;
    std::vector<Entry> entries_;
    std::vector<Placed> placed_;
    uint64_t seenLooks_ = 0;
    uint32_t rootVersion_ = ~0u;
    Vec2 screen_{-1.0f, -1.0f};
    int64_t builds_ = 0;
    bool membersChanged_ = true;
};

}  // namespace engine::ui
