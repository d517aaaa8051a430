#include "engine/core/Scene.h"

namespace engine {
namespace {

bool visible(const Object& o, bool includeInactive) {
    return includeInactive || o.activeInHierarchy();
}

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

Object* Scene::findWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<Object*> out;
    collectTagged(*root_, tag, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<Object*> out;
    collectTagged(*root_, tag, includeInactive, out, false);
    return out;
}

int Scene::objectCount() const {
    return countBelow(*root_);
}

}  // namespace engine
