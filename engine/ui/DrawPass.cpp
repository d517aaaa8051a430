#include "engine/ui/DrawPass.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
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

}  // namespace

void DrawPass::join(Graphic& g) {
    if (g.drawSlot_.index >= 0)
        return;
    g.drawSlot_.index = static_cast<int>(members_.size());
    members_.push_back(&g);
    membersChanged_ = true;
}

void DrawPass::leave(Graphic& g) {
    const int i = g.drawSlot_.index;
    if (i < 0 || i >= static_cast<int>(members_.size()) || members_[static_cast<size_t>(i)] != &g)
        return;
    members_[static_cast<size_t>(i)] = members_.back();
    members_[static_cast<size_t>(i)]->drawSlot_.index = i;
    members_.pop_back();
    g.drawSlot_.index = -1;
    membersChanged_ = true;
}

// The world place of an object, worked out upwards in one walk (no rotation: each parent scales
// and then shifts what lies below it).
void DrawPass::worldOf(const Object& o, Vec3& pos, Vec3& scale) {
    pos = o.localPosition();
    scale = o.localScale();
    for (const Object* a = o.parent(); a; a = a->parent()) {
        const Vec3 lp = a->localPosition(), ls = a->localScale();
        pos = {lp.x + pos.x * ls.x, lp.y + pos.y * ls.y, lp.z + pos.z * ls.z};
        scale = {scale.x * ls.x, scale.y * ls.y, scale.z * ls.z};
    }
}

void DrawPass::visit(Object& o) {
    if (!o.activeInHierarchy())
        return;
    const UiParts parts = UiParts::of(o);
    const size_t start = entries_.size();
    auto member = [](const Graphic* g) { return g && g->drawSlot_.index >= 0; };
    if (parts.group)
        entries_.push_back({Entry::Group, 0, &o, parts.rect, parts.group, nullptr});
    if (parts.rect) {
        if (member(parts.image))
            entries_.push_back({Entry::Draw, 0, &o, parts.rect, nullptr, parts.image});
        if (member(parts.text))
            entries_.push_back({Entry::Draw, 0, &o, parts.rect, nullptr, parts.text});
    }
    const size_t mask = entries_.size();
    if (parts.rect && parts.mask)
        entries_.push_back({Entry::Mask, 0, &o, parts.rect, nullptr, nullptr});
    const size_t inner = entries_.size();
    for (int i = 0; i < o.childCount(); ++i)
        visit(*o.child(i));
    const auto end = static_cast<uint32_t>(entries_.size());
    if (mask < inner) {
        if (end == inner)
            entries_.pop_back();  // a mask over nothing drawn
        else
            entries_[mask].end = end;
    }
    if (parts.group) {
        if (entries_.size() == start + 1)
            entries_.pop_back();  // a group over nothing drawn
        else
            entries_[start].end = static_cast<uint32_t>(entries_.size());
    }
}

void DrawPass::order(const Scene& scene) {
    entries_.clear();
    if (members_.empty())
        return;
    const Object& root = scene.rootObject();
    for (int i = 0; i < root.childCount(); ++i)
        visit(*root.child(i));
}

bool DrawPass::moved() const {
    for (const Placed& p : placed_) {
        const Entry& e = entries_[p.entry];
        Vec3 pos, scale;
        worldOf(*e.object, pos, scale);
        if (!(pos == p.position) || !(scale == p.scale) || !(e.rect->localRect() == p.local))
            return true;
    }
    return false;
}

void DrawPass::build(DrawList& list) {
    struct Scope {
        uint32_t end;
        float alpha;
        Rect clip;
    };
    std::vector<Scope> scopes;
    list.begin();
    placed_.clear();
    float alpha = 1.0f;
    Rect clip{0.0f, 0.0f, Screen::width(), Screen::height()};
    Rect listed{-1.0f, -1.0f, -1.0f, -1.0f};
    const auto n = static_cast<uint32_t>(entries_.size());
    for (uint32_t i = 0; i < n;) {
        if (!scopes.empty() && i >= scopes.back().end) {
            alpha = scopes.back().alpha;
            clip = scopes.back().clip;
            scopes.pop_back();
            continue;
        }
        const Entry& e = entries_[i];
        if (e.kind == Entry::Group) {
            scopes.push_back({e.end, alpha, clip});
            alpha *= e.group->alpha();
            i = alpha > 0.0f ? i + 1 : e.end;
            continue;
        }
        Vec3 pos, scale;
        worldOf(*e.object, pos, scale);
        const Placed here{i, pos, scale, e.rect->localRect()};
        const Rect rect = e.rect->worldRectAt(pos, scale);
        if (e.kind == Entry::Mask) {
            placed_.push_back(here);
            scopes.push_back({e.end, alpha, clip});
            clip = clip.intersect(rect);
            i = clip.empty() ? e.end : i + 1;
            continue;
        }
        const size_t before = list.commands().size();
        if (!(clip == listed)) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Clip;
            c.rect = toDraw(clip);
            list.add(c);
        }
        const size_t drawnFrom = list.commands().size();
        e.graphic->draw(list, {toDraw(rect), scale, alpha});
        if (list.commands().size() == drawnFrom) {
            list.truncate(before);  // nothing drawn: no clip needed for it
        } else {
            listed = clip;
            placed_.push_back(here);
        }
        ++i;
    }
    list.publish();
    ++builds_;
}

void DrawPass::run(const Scene& scene, DrawList& list) {
    bool rebuild = false;
    const uint32_t version = scene.rootObject().treeVersion();
    if (version != rootVersion_ || membersChanged_) {
        rootVersion_ = version;
        membersChanged_ = false;
        order(scene);
        rebuild = true;
    }
    if (seenLooks_ != looks_) {
        seenLooks_ = looks_;
        rebuild = true;
    }
    if (!(Screen::size() == screen_)) {
        screen_ = Screen::size();
        rebuild = true;
    }
    if (rebuild || moved())
        build(list);
}

}  // namespace engine::ui
