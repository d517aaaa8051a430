/*
 * Looks up objects by name, path or tag beneath a hidden root, which itself is never a result.
 * Names and paths are found by walking the tree depth-first, and tags through tags_, a map from
 * tag to an unordered list in which each object keeps its own place as tagSlot_. Tag hits are
 * therefore sorted into tree order before they are returned. Untagged objects are not in the map
 * and are found by a walk.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::string_view kUntagged = "Untagged";

bool visible(const Object& o, bool includeInactive) {
    return includeInactive || o.activeInHierarchy();
}

// Depth-first: a child is compared before its descendants, and those before its next sibling.
// Skipping an invisible child skips its whole subtree.
Object* findByName(const Object& o, std::string_view name, bool includeInactive) {
    for (int i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        if (!visible(*c, includeInactive))
            continue;
        if (c->name() == name)
            return c;
        if (Object* found = findByName(*c, name, includeInactive))
            return found;
    }
    return nullptr;
}

// Walks `rest` below `from`, one child name a step; honours the inactive rule at every step.
Object* descend(Object* from, std::string_view rest, bool includeInactive) {
    Object* at = from;
    size_t pos = 0;
    // For "a/b" pos goes 0, 2, 4 and the loop ends as 4 > 3. Empty parts are stepped over, so
    // "a//b" finds the same object and an empty rest returns from itself.
    while (at && pos <= rest.size()) {
        size_t slash = rest.find('/', pos);
        if (slash == std::string_view::npos)
            slash = rest.size();
        const std::string_view part = rest.substr(pos, slash - pos);
        if (!part.empty()) {
            Object* next = nullptr;
            for (int i = 0; i < at->childCount(); ++i) {
                Object* c = at->child(i);
                if (c->name() == part && visible(*c, includeInactive)) {
                    next = c;
                    break;
                }
            }
            at = next;
        }
        pos = slash + 1;
    }
    return at;
}

// When the rest is not found below one match of head, the search goes on to later matches. descend
// does not go back like this: it keeps to the first visible child of each name.
Object* findPathFrom(const Object& o, std::string_view head, std::string_view rest, bool includeInactive,
                     bool topOnly) {
    for (int i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        if (!visible(*c, includeInactive))
            continue;
        if (c->name() == head) {
            if (Object* found = descend(c, rest, includeInactive))
                return found;
        }
        if (!topOnly) {
            if (Object* found = findPathFrom(*c, head, rest, includeInactive, false))
                return found;
        }
    }
    return nullptr;
}

void collectTagged(const Object& o, std::string_view tag, bool includeInactive, std::vector<Object*>& out,
                   bool firstOnly) {
    for (int i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        if (!visible(*c, includeInactive))
            continue;
        if (c->compareTag(tag)) {
            out.push_back(c);
            if (firstOnly)
                return;
        }
        collectTagged(*c, tag, includeInactive, out, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

// Sibling indices from the top down, so that keys compare as the objects stand in tree order.
// Each parent's children are counted once per query, however many hits share it.
class TreeOrder {
public:
    explicit TreeOrder(const Object& root) : root_(root) {}

    // The third top-level object's first child gets {2, 0}. Its parent's key {2} is a prefix and
    // sorts before it.
    std::vector<int> key(const Object& o) {
        std::vector<int> k;
        for (const Object* at = &o; at; at = at->parent())
            k.push_back(indexOf(*at));
        std::reverse(k.begin(), k.end());
        return k;
    }

private:
    int indexOf(const Object& o) {
        auto it = index_.find(&o);
        if (it != index_.end())
            return it->second;
        const Object& p = o.parent() ? *o.parent() : root_;
        for (int i = 0; i < p.childCount(); ++i)
            index_[p.child(i)] = i;
        return index_[&o];
    }
    const Object& root_;
    std::unordered_map<const Object*, int> index_;
};

void sortByTreeOrder(std::vector<Object*>& objects, const Object& root) {
    if (objects.size() < 2)
        return;
    TreeOrder order(root);
    std::vector<std::pair<std::vector<int>, Object*>> keyed;
    keyed.reserve(objects.size());
    for (Object* o : objects)
        keyed.emplace_back(order.key(*o), o);
    // Different objects have different keys, so the pointers in the pairs never decide the order.
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i)
        objects[i] = keyed[i].second;
}

// Inactive objects count; o itself does not.
int countBelow(const Object& o) {
    int n = 0;
    for (int i = 0; i < o.childCount(); ++i)
        n += 1 + countBelow(*o.child(i));
    return n;
}

}  // namespace

Scene::Scene() : root_(std::make_unique<Object>("")) {
    root_->isSceneRoot_ = true;
    root_->inScene_ = true;
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() = default;

// A leading slash limits the first name to top-level objects; without it the first name may match
// at any depth.
Object* Scene::find(std::string_view nameOrPath, bool includeInactive) const {
    bool topOnly = false;
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        topOnly = true;
        nameOrPath.remove_prefix(1);
    }
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        if (topOnly)
            return findPathFrom(*root_, nameOrPath, {}, includeInactive, true);
        return findByName(*root_, nameOrPath, includeInactive);
    }
    return findPathFrom(*root_, nameOrPath.substr(0, slash), nameOrPath.substr(slash + 1), includeInactive,
                        topOnly);
}

// The object must not be in a list yet, as tagSlot_ is simply overwritten.
void Scene::indexTag(Object& o) {
    if (o.isSceneRoot_ || o.tag_ == kUntagged)
        return;
    auto it = tags_.find(o.tag_);
    if (it == tags_.end())
        it = tags_.emplace(o.tag_, std::vector<Object*>()).first;
    o.tagSlot_ = static_cast<int32_t>(it->second.size());
    it->second.push_back(&o);
}

// Fills the gap with the last entry: taking slot 1 out of four moves slot 3 there. tag_ must still
// be the tag the object was indexed under, or the wrong list is looked up.
void Scene::unindexTag(Object& o) {
    if (o.tagSlot_ < 0)
        return;
    auto it = tags_.find(o.tag_);
    std::vector<Object*>& list = it->second;
    Object* last = list.back();
    list[static_cast<size_t>(o.tagSlot_)] = last;
    last->tagSlot_ = o.tagSlot_;
    list.pop_back();
    // Must follow the assignment to last->tagSlot_, since last can be o itself.
    o.tagSlot_ = -1;
    if (list.empty())
        tags_.erase(it);
}

std::vector<Object*> Scene::tagged(std::string_view tag, bool includeInactive, bool firstOnly) const {
    std::vector<Object*> out;
    if (tag == kUntagged) {
        // Found by a walk, already in tree order.
        collectTagged(*root_, tag, includeInactive, out, firstOnly);
        return out;
    }
    auto it = tags_.find(tag);
    if (it == tags_.end())
        return out;
    // firstOnly has no effect on this branch: the list is unordered, so the first in tree order is
    // known only after sorting all hits.
    for (Object* o : it->second) {
        if (visible(*o, includeInactive))
            out.push_back(o);
    }
    sortByTreeOrder(out, *root_);
    return out;
}

Object* Scene::findWithTag(std::string_view tag, bool includeInactive) const {
    const std::vector<Object*> hits = tagged(tag, includeInactive, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag, bool includeInactive) const {
    return tagged(tag, includeInactive, false);
}

int Scene::objectCount() const {
    return countBelow(*root_);
}

}  // namespace engine
