/*
 * Finds the interface components of an object and remembers their positions in a small byte memo
 * on the object itself. A lookup first compares the memo's version with the component list and
 * rebuilds the memo if they differ, then turns the stored indices back into pointers. Enabled
 * flags are not part of the memo, so a disabled group or mask is dealt with during the lookup.
 * Objects with too many components for a byte index are scanned in full each time.
 */
#include "engine/ui/UiParts.h"

#include <algorithm>
#include <iterator>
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

// Separate bits, because one component can be of several kinds: a Text is also a Graphic, which
// gives 2 + 8 = 10.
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

// What a component type derives from, worked out once per type.
unsigned kindsOf(Component* c) {
    // Keyed by the address of the type_info, which lives as long as the program. Should a type
    // have two such objects, it merely gets two equal entries.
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

// Where the parts are in the object's component list (kNone: absent), kept in the object's memo.
// The group and the mask are the first of their kind whatever their enabled flags.
enum Role {
    kRectAt,
    kGraphicAt,
    kImageAt,
    kTextAt,
    kGroupAt,
    kMaskAt,
    kScrollAt,
    kLayoutAt,
    kCanvasAt,
    kRoles
};
// kAny lets objects without interface parts return early. The two "more" flags record that a
// second group or mask exists, so that a disabled first one leads to a rescan only when that can
// find something.
enum Flags : uint8_t { kAny = 1, kMoreGroups = 2, kMoreMasks = 4, kUncached = 8 };
// The flags take the byte after the last role; a new role moves it along, and the assertion below
// checks that it still fits.
constexpr int kFlagsAt = kRoles;
constexpr uint8_t kNone = 0xFF;
static_assert(kFlagsAt < static_cast<int>(sizeof(Object::Memo::bytes)));

void note(const Object& o, Object::Memo& m) {
    std::fill(std::begin(m.bytes), std::end(m.bytes), kNone);
    uint8_t flags = 0;
    int n = o.componentCount();
    if (n >= kNone) {
        // Past what a byte can point at: found anew on every call.
        flags = kAny | kUncached;
        // Skips the loop and leaves the roles at kNone. kAny is set without looking, since
        // otherwise the lookup would return empty before it reached the full scan.
        n = 0;
    }
    for (int i = 0; i < n; ++i) {
        const unsigned k = kindsOf(o.component(i));
        if (!k)
            continue;
        flags |= kAny;
        auto first = [&](unsigned kind, Role role) {
            if ((k & kind) && m.bytes[role] == kNone)
                m.bytes[role] = static_cast<uint8_t>(i);
        };
        // Has to come before the calls to first: once those have stored this component's index,
        // the first group would count itself as a second one.
        if ((k & kGroup) && m.bytes[kGroupAt] != kNone)
            flags |= kMoreGroups;
        if ((k & kMask) && m.bytes[kMaskAt] != kNone)
            flags |= kMoreMasks;
        first(kRect, kRectAt);
        first(kGraphic, kGraphicAt);
        first(kImage, kImageAt);
        first(kText, kTextAt);
        first(kGroup, kGroupAt);
        first(kMask, kMaskAt);
        first(kScroll, kScrollAt);
        first(kLayout, kLayoutAt);
        first(kCanvas, kCanvasAt);
    }
    m.bytes[kFlagsAt] = flags;
    // Stamped for uncached objects too, so they do not come back here until their component list
    // changes.
    m.componentsVersion = o.componentsVersion();
}

template <class T>
T* at(const Object& o, const Object::Memo& m, Role role) {
    const uint8_t i = m.bytes[role];
    // The kinds were told by dynamic_cast, so the static one lands on the same object.
    return i == kNone ? nullptr : static_cast<T*>(o.component(i));
}

template <class T>
T* firstEnabled(const Object& o) {
    for (int i = 0; i < o.componentCount(); ++i) {
        auto* t = dynamic_cast<T*>(o.component(i));
        if (t && t->enabled())
            return t;
    }
    return nullptr;
}

UiParts scanAll(const Object& o) {
    UiParts p;
    for (int i = 0; i < o.componentCount(); ++i) {
        Component* c = o.component(i);
        const unsigned k = kindsOf(c);
        if ((k & kRect) && !p.rect)
            p.rect = dynamic_cast<RectTransform*>(c);
        if ((k & kGraphic) && !p.graphic)
            p.graphic = dynamic_cast<Graphic*>(c);
        if ((k & kImage) && !p.image)
            p.image = dynamic_cast<Image*>(c);
        if ((k & kText) && !p.text)
            p.text = dynamic_cast<Text*>(c);
        if ((k & kScroll) && !p.scroll)
            p.scroll = dynamic_cast<ScrollRect*>(c);
        if ((k & kLayout) && !p.layout)
            p.layout = dynamic_cast<LayoutGroup*>(c);
        if ((k & kCanvas) && !p.canvas)
            p.canvas = dynamic_cast<Canvas*>(c);
    }
    // The group and mask depend on enabled flags, so they get their own search instead of the
    // first-of-kind rule above.
    p.group = firstEnabled<CanvasGroup>(o);
    p.mask = firstEnabled<RectMask>(o);
    return p;
}

}  // namespace

UiParts UiParts::of(const Object& o) {
    Object::Memo& m = o.memo();
    // Stored indices hold only for the list they were taken from; with a stale memo the static
    // cast in at could be applied to a component of another type.
    if (m.componentsVersion != o.componentsVersion())
        note(o, m);
    const uint8_t flags = m.bytes[kFlagsAt];
    if (!(flags & kAny))
        return {};
    if (flags & kUncached)
        return scanAll(o);
    UiParts p;
    // These parts are returned whatever their enabled flags; only the group and the mask below are
    // filtered.
    p.rect = at<RectTransform>(o, m, kRectAt);
    p.graphic = at<Graphic>(o, m, kGraphicAt);
    p.image = at<Image>(o, m, kImageAt);
    p.text = at<Text>(o, m, kTextAt);
    p.scroll = at<ScrollRect>(o, m, kScrollAt);
    p.layout = at<LayoutGroup>(o, m, kLayoutAt);
    p.canvas = at<Canvas>(o, m, kCanvasAt);
    p.group = at<CanvasGroup>(o, m, kGroupAt);
    // With a disabled group followed by an enabled one, the memo points at the first and the
    // rescan returns the second. A lone disabled group gives null without a scan.
    if (p.group && !p.group->enabled())
        p.group = (flags & kMoreGroups) ? firstEnabled<CanvasGroup>(o) : nullptr;
    p.mask = at<RectMask>(o, m, kMaskAt);
    if (p.mask && !p.mask->enabled())
        p.mask = (flags & kMoreMasks) ? firstEnabled<RectMask>(o) : nullptr;
    return p;
}

}  // namespace engine::ui
