#pragma once
// The interface's drawing, as a kept draw list. A graphic joins the pass when it becomes active and
// enabled and leaves it when it stops; the pass keeps one entry per thing that shows (a group, a
// drawn image or text, a mask), in tree order (parents first, children in sibling order; an
// object's image before its text), and from them the engine's draw list: the alpha of CanvasGroups
// multiplied down and what lies below a RectMask cut to the mask's rectangle (the mask's own
// graphics are not cut). The same entries answer the hit test (hit), so the pointer never walks the
// tree either.
//
// Nothing is walked in a frame where nothing changed. A change is announced to the pass, and only
// what it touches is made anew:
//   - the shape of a subtree (an object attached, detached, moved among its siblings, switched on
//     or off; a component added, removed, enabled or disabled; a rectangle or group setting):
//     Object::treeVersion, which Object::touch moves up to the root. The pass lays out again only
//     the subtrees whose version moved and copies every other span of entries as it stood;
//   - where something stands (its position or scale, an ancestor's, the size the layout gave its
//     rectangle): objects with a member graphic are followed (Object::setPlacementFollowed), and
//     the engine's PlacementListener hands the pass the object that moved (placementChanged); only
//     the entries of that object's subtree are placed again, and a frame where one figure walks
//     rewrites that figure's commands in place;
//   - a graphic's look (colour, tint, sprite, text, fill): lookChanged, from Graphic's setters;
//   - what entries inherit without a change of shape (a group's alpha): statesChanged.
// An entry's inherited state is its `alpha`, its `clip` (the screen cut by the masks above it, what
// a scrolled area's clipping carries to its content) and `mask` (the nearest mask above, for the
// hit test); its `place` is its world placement. Another clipping part comes in as a Mask entry in
// lay(); a rotation is one more field of Placement, worked into descend() and DrawPlacement, and
// the comparison of placements covers it.
//
// The passes' per-object caches (where an object's interface parts are, the tree versions of its
// last layout, its span in this list) stay in Object::Memo on the core object. Kept aside in a
// table by object slot, the walks over every object lost too much: release build under Xvfb, five
// to seven runs each, medians, load 10 to 18 on 15 cores: hit test of 5,000 widgets 88 us on the
// object, 119 us aside; layout of 5,000 widgets after a resize 120 us against 172 us. An object's
// memo shares its cache lines; a table adds a miss per object.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {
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

    // The announcements (see above).
    void placementChanged(Object& object);
    void lookChanged(const Graphic& graphic);
    void statesChanged() { statesDirty_ = true; }

    // Brings the entries up to date with the scene (the hit test calls it; run does too).
    void update(const Scene& scene);
    // Before drawing, after the layout pass: the entries up to date, then the draw list, published
    // only when what it shows changed.
    void run(const Scene& scene, DrawList& list);
    // Forgets what it kept: the next update lays every entry out anew, as for a new screen.
    void invalidate() { screen_ = {-1.0f, -1.0f}; }
    // Lists published so far.
    int64_t builds() const { return builds_; }

    // The topmost object whose graphic catches the pointer at `point` (a raycast target, under no
    // group that lets the pointer through, inside every mask above it), or null; and every one,
    // topmost first. As of the last update.
    Object* hit(Vec2 point) const;
    void hitAll(Vec2 point, std::vector<Object*>& out) const;
    // Moves whenever what the hit test could answer may have changed.
    uint64_t pickVersion() const { return pickVersion_; }

private:
    // Where an entry's object stands in the world (no rotation yet: each parent scales, then
    // shifts what lies below it) and its rectangle relative to its pivot.
    struct Placement {
        Vec3 position;
        Vec3 scale{1.0f, 1.0f, 1.0f};
        Rect local;
        friend bool operator==(const Placement&, const Placement&) = default;
    };
    struct Entry {
        enum Kind : uint8_t { Group, Mask, Draw };
        Kind kind;
        uint8_t flags = 0;
        bool blocked = false;  // under a group that lets the pointer through
        uint32_t span = 0;     // groups and masks: the entries after them that they cover
        int32_t mask = -1;     // the nearest mask entry above, or -1
        Object* object;
        RectTransform* rect;
        CanvasGroup* group;
        const Graphic* graphic;
        Placement place;
        Rect world;  // the rectangle in design units
        Rect clip;   // draws: what they are cut to; groups and masks: the clip around them
        float alpha = 1.0f;
        uint32_t cmdFirst = 0;  // draws: their commands in the published list
        uint32_t cmdCount = 0;
    };
    enum Flag : uint8_t {
        kPicks = 1,   // the object's hit graphic, a raycast target
        kPlaced = 2,  // placed anew: commands made again, published if they differ
        kLook = 4,    // its look changed: commands made again and published
        kQueued = 8   // in dirty_
    };

    void relay(const Object& root, bool full);
    void lay(const Object& object, int64_t parentOldAt, uint32_t parentOldSerial, uint32_t parentSerial,
             uint32_t parentStart, Vec3 parentPos, Vec3 parentScale);
    void layOwn(const Object& object, Vec3 pos, Vec3 scale);
    bool sameShape() const;
    void refreshStates();
    void applyMoves(const Object& root);
    void placeAgain(uint32_t index, Vec3 pos, Vec3 scale);
    bool underMoved(const Object& object) const;
    void applyLooks(const Object& root);
    void mark(uint32_t index, uint8_t flag);
    int64_t spanOf(const Object& object, const Object& root) const;
    void place(Entry& e, Vec3 pos, Vec3 scale) const;
    void emit(DrawList& list);
    void drawEntry(const Entry& e, DrawList& out) const;
    bool insideMasks(int32_t mask, Vec2 point) const;
    static void worldOf(const Object& object, Vec3& position, Vec3& scale);
    static bool listed(const Graphic* graphic);

    std::vector<Graphic*> members_;
    std::vector<Entry> entries_;
    std::vector<Entry> old_;
    std::vector<uint32_t> dirty_;
    struct Step {
        const Object* object;
        Vec3 pos, scale;
    };
    std::vector<Step> path_;
    std::vector<const Object*> chain_;
    std::vector<ObjectHandle> moved_;
    std::vector<ObjectHandle> looked_;
    struct Made {
        uint32_t first, count;
    };
    DrawList scratch_;
    std::vector<Made> made_;
    std::vector<int32_t> madeAt_;
    std::vector<DrawCommand> flat_;
    Vec2 screen_{-1.0f, -1.0f};
    uint32_t serial_ = 0;
    uint32_t stamp_ = 1;
    uint64_t pickVersion_ = 0;
    int64_t builds_ = 0;
    bool statesDirty_ = false;
    bool flatten_ = true;
    bool lookedAny_ = false;
};

}  // namespace engine::ui
