/*
 * Turns the listed graphics of a scene into a draw list and answers pointer hits from the same
 * data. Its core is entries_, a flat list in drawing order, where the span of a group or mask
 * entry counts the entries after it that it covers. In run, update lays the list out again after a
 * tree change, then applies inherited state, moves and looks; emit draws the dirty entries again
 * and publishes if something changed. An object's memo gives its offset from its parent's span,
 * and serials tell whether that offset still holds.
 */
#include "engine/ui/DrawPass.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

DrawRect toDraw(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Works with offset and scale alone: a parent at 100 with scale 2 and a local x of 10 give 120.
Vec3 below(Vec3 parentPos, Vec3 parentScale, Vec3 local) {
    return {parentPos.x + local.x * parentScale.x, parentPos.y + local.y * parentScale.y,
            parentPos.z + local.z * parentScale.z};
}

Vec3 times(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// The object's parent in the tree, the scene's hidden root included.
const Object* up(const Object& o, const Object& root) {
    const Object* p = o.parent();
    return p ? p : (&o == &root ? nullptr : &root);
}

}  // namespace

bool DrawPass::listed(const Graphic* g) {
    return g && g->drawSlot_.index >= 0;
}

// A second join does nothing. The slot index lets leave find the graphic without a search.
void DrawPass::join(Graphic& g) {
    if (g.drawSlot_.index >= 0)
        return;
    g.drawSlot_.index = static_cast<int>(members_.size());
    members_.push_back(&g);
    g.object().setPlacementFollowed(true);
}

// The last member fills the freed slot, so the order of members_ means nothing. A graphic whose
// slot does not lead back to itself is ignored.
void DrawPass::leave(Graphic& g) {
    const int i = g.drawSlot_.index;
    if (i < 0 || i >= static_cast<int>(members_.size()) || members_[static_cast<size_t>(i)] != &g)
        return;
    members_[static_cast<size_t>(i)] = members_.back();
    members_[static_cast<size_t>(i)]->drawSlot_.index = i;
    members_.pop_back();
    // Must follow the renumbering above: when the graphic was itself the last member, that line
    // has just given it its index again.
    g.drawSlot_.index = -1;
    const UiParts parts = UiParts::of(g.object());
    // An image and a text on one object share the following of its placement, which ends when
    // neither is listed any more.
    if (!listed(parts.image) && !listed(parts.text))
        g.object().setPlacementFollowed(false);
}

// Queues an object once per update: its stamp matches until update raises stamp_. underMoved reads
// the same stamp to find ancestors that moved.
void DrawPass::placementChanged(Object& o) {
    uint32_t& stamp = o.memo().listed.stamps[0];
    if (stamp == stamp_)
        return;
    stamp = stamp_;
    moved_.push_back(o.handle());
}

void DrawPass::lookChanged(const Graphic& g) {
    if (g.drawSlot_.index < 0)
        return;  // not listed: it is laid out with its subtree when it joins
    uint32_t& stamp = g.object().memo().listed.stamps[1];
    // Set even if the object is already queued. It makes emit publish although the new commands
    // may equal the published ones.
    lookedAny_ = true;
    if (stamp == stamp_)
        return;
    stamp = stamp_;
    looked_.push_back(g.object().handle());
}

// The world place of an object, worked out down from the top as the lay does, so that both come
// to the same floats.
void DrawPass::worldOf(const Object& o, Vec3& pos, Vec3& scale) {
    const Object* chain[64];
    int n = 0;
    for (const Object* a = &o; a && n < 64; a = a->parent())
        chain[n++] = a;
    pos = {};
    scale = {1.0f, 1.0f, 1.0f};
    while (n > 0) {
        const Object* a = chain[--n];
        pos = below(pos, scale, a->localPosition());
        scale = times(scale, a->localScale());
    }
}

// The placement is kept beside the world rectangle so that placeAgain can tell whether a report
// changed anything.
void DrawPass::place(Entry& e, Vec3 pos, Vec3 scale) const {
    e.place = {pos, scale, e.rect->localRect()};
    e.world = e.rect->worldRectAt(pos, scale);
}

// Flags add up on the entry while kQueued keeps its index in dirty_ just once. A flag of 0 queues
// the entry and nothing more.
void DrawPass::mark(uint32_t index, uint8_t flag) {
    Entry& e = entries_[index];
    e.flags |= flag;
    if (!(e.flags & kQueued)) {
        e.flags |= kQueued;
        dirty_.push_back(index);
    }
}

// lay relies on the order group, image, text, mask: it looks for the group at the first own entry
// and for the mask at the last. As the mask comes after the object's own graphics, it clips the
// children but not the object itself.
void DrawPass::layOwn(const Object& o, Vec3 pos, Vec3 scale) {
    const UiParts parts = UiParts::of(o);
    Object* self = const_cast<Object*>(&o);
    if (parts.group)
        entries_.push_back(
            {Entry::Group, 0, false, 0, -1, self, parts.rect, parts.group, nullptr, {}, {}, {}});
    if (!parts.rect)
        return;
    for (const Graphic* g :
         {static_cast<const Graphic*>(parts.image), static_cast<const Graphic*>(parts.text)}) {
        if (!listed(g))
            continue;
        // Of an image and a text on one object, just the one in parts.graphic can be hit, so an
        // object is never found twice at a point.
        const bool picks = g == parts.graphic && g->raycastTarget();
        // kPlaced from the start makes refreshStates queue the new entry; without it no commands
        // would be made for it.
        Entry e{Entry::Draw, static_cast<uint8_t>(kPlaced | (picks ? kPicks : 0)),
                false,       0,
                -1,          self,
                parts.rect,  nullptr,
                g,           {},
                {},          {}};
        place(e, pos, scale);
        entries_.push_back(e);
    }
    if (parts.mask) {
        Entry e{Entry::Mask, 0, false, 0, -1, self, parts.rect, nullptr, nullptr, {}, {}, {}};
        place(e, pos, scale);
        entries_.push_back(e);
    }
}

// Lays out the span of `o` at the end of entries_: the old span copied when the subtree kept its
// shape (the object's memo tells where it stood in old_), else its own entries and its children's
// spans anew. `parentOldAt` is where the parent's old span began (-1: unknown).
void DrawPass::lay(const Object& o, int64_t parentOldAt, uint32_t parentOldSerial, uint32_t parentSerial,
                   uint32_t parentStart, Vec3 parentPos, Vec3 parentScale) {
    Object::Listed& m = o.memo().listed;
    const auto start = static_cast<uint32_t>(entries_.size());
    // The offset counts only if it was recorded against the parent layout that stands in old_. An
    // object that came from another parent fails the serial test and is laid anew with everything
    // below it.
    const bool known = parentOldAt >= 0 && m.serial != 0 && m.parentSerial == parentOldSerial;
    if (known && m.version == o.treeVersion()) {
        // With the parent's old span at 20, an offset of 5 and a length of 3, entries 25 to 27 of
        // old_ are copied. The object keeps its serial, and offsets are relative, so the memos
        // below it stay good.
        const auto from = old_.begin() + (parentOldAt + m.offset);
        entries_.insert(entries_.end(), from, from + m.length);
    } else {
        const int64_t oldAt = known ? parentOldAt + m.offset : -1;
        const uint32_t oldSerial = m.serial;
        // A new serial cuts off every child that is not laid again below, such as the children of
        // an inactive object: spanOf then finds no span for them.
        const uint32_t serial = ++serial_;
        if (o.activeInHierarchy()) {
            const Vec3 pos = below(parentPos, parentScale, o.localPosition());
            const Vec3 scale = times(parentScale, o.localScale());
            layOwn(o, pos, scale);
            const size_t own = entries_.size();
            const bool hasGroup = own > start && entries_[start].kind == Entry::Group;
            const bool hasMask = own > start && entries_[own - 1].kind == Entry::Mask;
            for (int i = 0; i < o.childCount(); ++i)
                lay(*o.child(i), oldAt, oldSerial, serial, start, pos, scale);
            const auto end = static_cast<uint32_t>(entries_.size());
            // The mask is settled before the group, because dropping it can leave the group empty
            // too. Example: group at 10, image at 11, mask at 12 and two child entries end at 15,
            // so the mask's span is 2 and the group's is 4.
            if (hasMask) {
                if (end == own)
                    entries_.pop_back();  // a mask over nothing drawn
                else
                    entries_[own - 1].span = end - static_cast<uint32_t>(own);
            }
            if (hasGroup) {
                if (entries_.size() == start + 1u)
                    entries_.pop_back();  // a group over nothing drawn
                else
                    entries_[start].span = static_cast<uint32_t>(entries_.size()) - start - 1;
            }
        }
        m.serial = serial;
        m.version = o.treeVersion();
    }
    m.parentSerial = parentSerial;
    m.offset = start - parentStart;
    // Taken after empty masks and groups were dropped; it is 0 for an inactive object.
    m.length = static_cast<uint32_t>(entries_.size()) - start;
}

void DrawPass::relay(const Object& root, bool full) {
    old_.swap(entries_);
    entries_.clear();
    entries_.reserve(old_.size());
    Object::Listed& m = root.memo().listed;
    // The root's span starts at 0. With -1 no old place is known, so no subtree is copied.
    const int64_t oldAt = !full && m.serial != 0 ? 0 : -1;
    const uint32_t oldSerial = m.serial;
    const uint32_t serial = ++serial_;
    // With no graphic listed the list stays empty. The root still takes a new serial, so its
    // unvisited children no longer match it and are laid anew by the next relay that has members.
    if (!members_.empty()) {
        for (int i = 0; i < root.childCount(); ++i)
            lay(*root.child(i), oldAt, oldSerial, serial, 0, {}, {1.0f, 1.0f, 1.0f});
    }
    m.serial = serial;
    m.version = root.treeVersion();
    m.length = static_cast<uint32_t>(entries_.size());
    if (!sameShape()) {
        flatten_ = true;
    } else {
        // The same entries: the published commands and the inherited state still stand as they
        // were, so that what is made anew is compared with what was drawn.
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            const Entry& was = old_[i];
            e.cmdFirst = was.cmdFirst;
            e.cmdCount = was.cmdCount;
            e.alpha = was.alpha;
            e.clip = was.clip;
        }
    }
    old_.clear();
    // New entries have no inherited state yet, and copied ones may now lie under a different group
    // or mask.
    statesDirty_ = true;
    ++pickVersion_;
}

bool DrawPass::sameShape() const {
    if (entries_.size() != old_.size())
        return false;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry &a = entries_[i], &b = old_[i];
        // The span counts as well: the same entries with a mask that ends earlier would be drawn
        // under other clips.
        if (a.kind != b.kind || a.object != b.object || a.graphic != b.graphic || a.span != b.span)
            return false;
    }
    return true;
}

// The inherited state of every entry (alpha, clip, the mask above, the pointer switch), down the
// list with a stack of the groups and masks open at each point.
void DrawPass::refreshStates() {
    statesDirty_ = false;
    struct Scope {
        uint32_t end;
        float alpha;
        Rect clip;
        int32_t mask;
        bool blocked;
    };
    std::vector<Scope> scopes;
    float alpha = 1.0f;
    Rect clip{0.0f, 0.0f, Screen::width(), Screen::height()};
    int32_t mask = -1;
    bool blocked = false;
    // Rebuilt in the loop from the flags, since a relay may have given the waiting entries other
    // indices.
    dirty_.clear();
    const auto n = static_cast<uint32_t>(entries_.size());
    for (uint32_t i = 0; i < n; ++i) {
        // A scope opened at index 5 with span 3 covers 6 to 8 and is closed on reaching 9. Nested
        // scopes can end at the same index, hence the loop.
        while (!scopes.empty() && i >= scopes.back().end) {
            alpha = scopes.back().alpha;
            clip = scopes.back().clip;
            mask = scopes.back().mask;
            blocked = scopes.back().blocked;
            scopes.pop_back();
        }
        Entry& e = entries_[i];
        e.flags &= static_cast<uint8_t>(~kQueued);
        if (e.kind != Entry::Draw) {
            // A group or mask entry stores the state outside itself; its own effect starts with
            // the next entry.
            e.alpha = alpha;
            e.clip = clip;
            e.mask = mask;
            e.blocked = blocked;
            scopes.push_back({i + 1 + e.span, alpha, clip, mask, blocked});
            if (e.kind == Entry::Group) {
                alpha *= e.group->alpha();
                blocked = blocked || !e.group->blocksRaycasts();
            } else {
                clip = clip.intersect(e.world);
                mask = static_cast<int32_t>(i);
            }
            continue;
        }
        // Alpha is handed to the graphic's draw, so a new value means making its commands again.
        if (!(e.alpha == alpha))
            e.flags |= kLook;
        // Clip commands stand between the commands of the entries, so a new clip needs the list
        // put together again.
        if (!(e.clip == clip))
            flatten_ = true;
        e.alpha = alpha;
        e.clip = clip;
        e.mask = mask;
        e.blocked = blocked;
        if (e.flags & (kLook | kPlaced))
            mark(i, 0);
    }
}

// Adds up offsets to the root: an object at 2 in a parent at 4 starts at entry 6. A serial that
// does not match on the way means an object was not laid with its present parent, and the result
// is -1.
int64_t DrawPass::spanOf(const Object& o, const Object& root) const {
    int64_t at = 0;
    for (const Object* x = &o; x != &root;) {
        const Object* p = up(*x, root);
        if (!p || x->memo().listed.parentSerial != p->memo().listed.serial)
            return -1;
        at += x->memo().listed.offset;
        x = p;
    }
    return root.memo().listed.serial != 0 ? at : -1;
}

void DrawPass::placeAgain(uint32_t i, Vec3 pos, Vec3 scale) {
    Entry& e = entries_[i];
    if (e.kind == Entry::Group)
        return;
    const Placement before = e.place;
    place(e, pos, scale);
    // An object laid anew in this update already has its new place, so its report ends here
    // without a redraw.
    if (e.place == before)
        return;
    ++pickVersion_;
    if (e.kind == Entry::Mask)
        statesDirty_ = true;  // what it cuts below changes
    else
        mark(i, kPlaced);
}

// An ancestor moved in the same batch places this subtree too (a map dragged, and every figure on
// it placed by its body in the same frame).
bool DrawPass::underMoved(const Object& o) const {
    for (const Object* a = o.parent(); a; a = a->parent()) {
        if (a->memo().listed.stamps[0] == stamp_)
            return true;
    }
    return false;
}

void DrawPass::applyMoves(const Object& root) {
    if (moved_.empty())
        return;
    std::vector<ObjectHandle> moved;
    moved.swap(moved_);
    for (const ObjectHandle& h : moved) {
        const Object* o = h.get();
        if (!o || !o->activeInHierarchy())
            continue;
        const uint32_t length = o->memo().listed.length;
        // Nothing is to be done for an object without entries, one that a moved ancestor places,
        // or one without a valid span.
        const int64_t at = length && !underMoved(*o) ? spanOf(*o, root) : -1;
        if (at < 0)
            continue;
        // The world places down the path to each entry's object, kept on a stack from the moved
        // object's parent: an entry's siblings and parents are worked out once, and no object
        // without entries is looked at.
        Vec3 parentPos, parentScale{1.0f, 1.0f, 1.0f};
        const Object* base = o->parent();
        if (base)
            worldOf(*base, parentPos, parentScale);
        // The base is null when the object has no parent; the climb below then ends on that null
        // in the first slot.
        path_.assign(1, {base, parentPos, parentScale});
        const auto from = static_cast<uint32_t>(at), end = from + length;
        for (uint32_t i = from; i < end; ++i) {
            if (entries_[i].kind == Entry::Group)
                continue;
            chain_.clear();
            size_t k = 0;
            // Climbs from the entry's object to the nearest one on path_, collecting the steps
            // that are missing. Example: with base, A and B on the path and an entry of C under A,
            // chain_ gets C, the path is cut back to base and A, and C is added.
            for (const Object* a = entries_[i].object;; a = a->parent()) {
                k = path_.size();
                while (k-- > 0 && path_[k].object != a) {
                }
                // When the search finds nothing, k has wrapped round to the largest size_t.
                if (k != static_cast<size_t>(-1) || !a)
                    break;
                chain_.push_back(a);
            }
            path_.resize(k == static_cast<size_t>(-1) ? 1 : k + 1);
            for (size_t c = chain_.size(); c-- > 0;) {
                const Step& top = path_.back();
                path_.push_back({chain_[c], below(top.pos, top.scale, chain_[c]->localPosition()),
                                 times(top.scale, chain_[c]->localScale())});
            }
            placeAgain(i, path_.back().pos, path_.back().scale);
        }
    }
}

void DrawPass::applyLooks(const Object& root) {
    if (looked_.empty())
        return;
    std::vector<ObjectHandle> looked;
    looked.swap(looked_);
    for (const ObjectHandle& h : looked) {
        const Object* o = h.get();
        const int64_t at = o && o->activeInHierarchy() && o->memo().listed.length ? spanOf(*o, root) : -1;
        if (at < 0)
            continue;
        // An object's own entries stand together at the start of its span, so the loop ends at the
        // first entry of a child.
        for (auto i = static_cast<uint32_t>(at); i < entries_.size() && entries_[i].object == o; ++i) {
            if (entries_[i].kind == Entry::Draw)
                mark(i, kLook);
        }
    }
}

void DrawPass::update(const Scene& scene) {
    const Object& root = scene.rootObject();
    const bool full = !(Screen::size() == screen_);
    if (full) {
        screen_ = Screen::size();
        flatten_ = true;
    }
    // Comes before the moves and looks, because both find their entries through offsets and
    // serials that must fit the present tree.
    if (full || root.treeVersion() != root.memo().listed.version)
        relay(root, full);
    if (statesDirty_)
        refreshStates();
    applyMoves(root);
    applyLooks(root);
    // A moved mask changes the clip of what it covers, so the states are worked out once more.
    if (statesDirty_)
        refreshStates();
    // Raised last: underMoved still needs this batch's stamp, and the new value lets the same
    // objects be queued again.
    ++stamp_;
}

void DrawPass::drawEntry(const Entry& e, DrawList& out) const {
    // An invisible entry makes no commands. When it had some before, the changed count makes emit
    // put the list together again.
    if (!(e.alpha > 0.0f) || e.clip.empty())
        return;
    e.graphic->draw(out, {toDraw(e.world), e.place.scale, e.alpha});
}

// The draw list from the entries: in place when only some entries changed and each still makes as
// many commands under the same clip, else laid out again from the entries' commands (those that
// did not change copied from the published list).
void DrawPass::emit(DrawList& list) {
    if (dirty_.empty() && !flatten_)
        return;
    scratch_.begin();
    std::vector<Made>& made = made_;
    made.assign(dirty_.size(), {});
    bool changed = lookedAny_;
    for (size_t k = 0; k < dirty_.size(); ++k) {
        Entry& e = entries_[dirty_[k]];
        const auto first = static_cast<uint32_t>(scratch_.commands().size());
        drawEntry(e, scratch_);
        // Kept as a position and not a pointer, since scratch_ may grow while the other entries
        // are drawn.
        made[k] = {first, static_cast<uint32_t>(scratch_.commands().size()) - first};
        if (made[k].count != e.cmdCount)
            flatten_ = true;
        changed = changed || (e.flags & kLook);
    }
    const std::vector<DrawCommand>& made0 = scratch_.commands();
    if (!flatten_) {
        // Counts and clips are as before, so each new command has its fixed place in the list.
        for (size_t k = 0; k < dirty_.size(); ++k) {
            const Entry& e = entries_[dirty_[k]];
            for (uint32_t c = 0; c < made[k].count; ++c) {
                DrawCommand& at = list.at(e.cmdFirst + c);
                const DrawCommand& now = made0[made[k].first + c];
                if (!(at == now)) {
                    at = now;
                    changed = true;
                }
            }
        }
    } else {
        // Made commands by entry: the dirty ones from the scratch list, the others from the list.
        std::vector<int32_t>& madeAt = madeAt_;
        madeAt.assign(entries_.size(), -1);
        for (size_t k = 0; k < dirty_.size(); ++k)
            madeAt[dirty_[k]] = static_cast<int32_t>(k);
        const std::vector<DrawCommand>& was = list.commands();
        flat_.clear();
        flat_.reserve(was.size() + made0.size());
        // Differs from the screen's clip, so the first entry with commands writes a Clip command.
        Rect listed{-1.0f, -1.0f, -1.0f, -1.0f};
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.kind != Entry::Draw)
                continue;
            // Uses the old cmdFirst, so it must come before the entry gets its new position below.
            const DrawCommand* from = madeAt[i] >= 0
                                          ? made0.data() + made[static_cast<size_t>(madeAt[i])].first
                                          : was.data() + e.cmdFirst;
            const uint32_t count = madeAt[i] >= 0 ? made[static_cast<size_t>(madeAt[i])].count : e.cmdCount;
            // Neighbours under one clip share a Clip command, and an entry without commands writes
            // none.
            if (count > 0 && !(e.clip == listed)) {
                DrawCommand c;
                c.kind = DrawCommand::Kind::Clip;
                c.rect = toDraw(e.clip);
                flat_.push_back(c);
                listed = e.clip;
            }
            e.cmdFirst = static_cast<uint32_t>(flat_.size());
            e.cmdCount = count;
            flat_.insert(flat_.end(), from, from + count);
        }
        // Compared before the swap, because `was` refers to the list's own commands.
        changed = changed || !(flat_ == was);
        list.swap(flat_);
    }
    for (uint32_t i : dirty_)
        entries_[i].flags &= static_cast<uint8_t>(~(kQueued | kPlaced | kLook));
    dirty_.clear();
    flatten_ = false;
    lookedAny_ = false;
    // When everything came out equal, nothing is published and builds_ stays.
    if (changed) {
        list.publish();
        ++builds_;
    }
}

// The order matters: emit works from the dirty entries and the flatten flag that update leaves
// behind.
void DrawPass::run(const Scene& scene, DrawList& list) {
    update(scene);
    emit(list);
}

bool DrawPass::insideMasks(int32_t mask, Vec2 point) const {
    // Follows the links outward: below mask 7, which lies inside mask 3, a point must be in both
    // rectangles.
    for (int32_t m = mask; m >= 0; m = entries_[static_cast<size_t>(m)].mask) {
        if (!entries_[static_cast<size_t>(m)].world.contains(point))
            return false;
    }
    return true;
}

Object* DrawPass::hit(Vec2 point) const {
    // Runs from the end, because later entries are drawn over earlier ones; the first match is the
    // topmost.
    for (size_t i = entries_.size(); i-- > 0;) {
        const Entry& e = entries_[i];
        if ((e.flags & kPicks) && !e.blocked && e.world.contains(point) && insideMasks(e.mask, point))
            return e.object;
    }
    return nullptr;
}

// Applies the same tests as hit but goes on to the bottom, appending to `out` from the topmost
// down without clearing it.
void DrawPass::hitAll(Vec2 point, std::vector<Object*>& out) const {
    for (size_t i = entries_.size(); i-- > 0;) {
        const Entry& e = entries_[i];
        if ((e.flags & kPicks) && !e.blocked && e.world.contains(point) && insideMasks(e.mask, point))
            out.push_back(e.object);
    }
}

}  // namespace engine::ui
