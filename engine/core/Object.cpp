/*
 * Keeps the object tree: each object owns its children and components and points back to its
 * parent without owning it. The tree version and the counts of watched and followed objects are
 * carried up the parent links, so an ancestor can answer for its subtree. World position and scale
 * are not stored but worked out from local values along the parents, without rotation. Changes of
 * activity, parent or components may end in the engine, which runs the component callbacks.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {
    id_ = detail::objectSlots().acquire(this);
    instanceId_ = detail::nextInstanceId();
}

Object::~Object() {
    // Children first, so that nobody sees a half-gone parent.
    while (!children_.empty())
        children_.pop_back();
    while (!components_.empty())
        components_.pop_back();
    // Released last, so that handles to this object still resolve while its children and
    // components are being destroyed.
    detail::objectSlots().release(id_);
}

std::string Object::path() const {
    std::vector<const Object*> chain;
    for (const Object* o = this; o && !o->isSceneRoot_; o = o->parent_)
        chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty())
            out += '/';
        out += (*it)->name_;
    }
    return out;
}

void Object::setTag(std::string tag) {
    if (tag == tag_)
        return;
    // The object leaves the scene's index under its old tag and returns under the new one. Outside
    // the scene there is nothing to update; setInScene indexes it on arrival.
    Scene* scene = inScene_ ? &Engine::get().scene() : nullptr;
    if (scene)
        scene->unindexTag(*this);
    tag_ = std::move(tag);
    if (scene)
        scene->indexTag(*this);
}

// Raises the version of this object and every ancestor, so a change deep in a tree shows at its
// top. Moves by setPosition do not count.
void Object::touch() {
    for (Object* o = this; o; o = o->parent_)
        ++o->treeVersion_;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    touch();
    // Out of the scene only the flag changes, and it is read when the tree is placed in one. Under
    // an inactive parent the object stays inactive.
    if (inScene_ && parent_)
        Engine::get().propagateActive(*this, parent_->activeInHierarchy_);
}

Object* Object::parent() const {
    return (parent_ && !parent_->isSceneRoot_) ? parent_ : nullptr;
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int Object::siblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}

void Object::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const int from = siblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // The index is the final place, counted after the object has been taken out: with A B C D,
    // moving A to 2 gives B C A D. Out-of-range values land on the nearest end.
    const int to = std::clamp(index, 0, last);
    if (from == to)
        return;
    auto moving = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moving));
    parent_->touch();
}

void Object::setAsLastSibling() {
    if (parent_)
        setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Walks down one name at a time, skipping empty parts, so "a//b" equals "a/b". Each level takes
// the first child of that name, active or not, and never goes back to try a later namesake. A path
// without any name gives null.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos)
            slash = path.size();
        const std::string_view part = path.substr(pos, slash - pos);
        if (!part.empty()) {
            const Object* next = nullptr;
            for (const auto& c : at->children_) {
                if (c->name_ == part) {
                    next = c.get();
                    break;
                }
            }
            if (!next)
                return nullptr;
            at = next;
        }
        pos = slash + 1;
    }
    return at == this ? nullptr : const_cast<Object*>(at);
}

bool Object::isChildOf(const Object* ancestor) const {
    if (!ancestor)
        return false;
    for (const Object* o = parent_; o; o = o->parent_) {
        if (o == ancestor)
            return true;
    }
    return false;
}

Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    for (const Object* o = parent(); o; o = o->parent()) {
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    }
    return s;
}

Vec3 Object::position() const {
    const Object* p = parent();
    if (!p)
        return localPosition_;
    const Vec3 base = p->position();
    const Vec3 s = p->lossyScale();
    return {base.x + localPosition_.x * s.x, base.y + localPosition_.y * s.y,
            base.z + localPosition_.z * s.z};
}

namespace {
float divideOr(float value, float by, float fallback) {
    return by != 0.0f ? value / by : fallback;
}
}  // namespace

void Object::setPosition(Vec3 position) {
    const Object* p = parent();
    const Vec3 was = localPosition_;
    if (!p) {
        localPosition_ = position;
        if (followedBelow_ && !(was == localPosition_))
            placementChanged();
        return;
    }
    // Undoes the sum in position(): world x 16 under a parent at 10 with scale 2 is stored as
    // local (16 - 10) / 2 = 3.
    const Vec3 base = p->position();
    const Vec3 s = p->lossyScale();
    // A zero parent scale squashes every local position onto the parent's; keep the old local value.
    localPosition_ = {divideOr(position.x - base.x, s.x, localPosition_.x),
                      divideOr(position.y - base.y, s.y, localPosition_.y),
                      divideOr(position.z - base.z, s.z, localPosition_.z)};
    if (watchedBelow_)
        transformChanged();
    if (followedBelow_ && !(was == localPosition_))
        placementChanged();
}

void Object::setTransformWatcher(TransformWatcher* watcher) {
    // Swapping one watcher for another gives 0, so the counts up the tree move only when watching
    // begins or ends.
    const int delta = (watcher ? 1 : 0) - (watcher_ ? 1 : 0);
    watcher_ = watcher;
    addWatched(delta);
}

void Object::addWatched(int delta) {
    if (delta == 0)
        return;
    for (Object* o = this; o; o = o->parent_)
        o->watchedBelow_ += delta;
}

void Object::setPlacementFollowed(bool on) {
    if (followed_ == on)
        return;
    followed_ = on;
    addFollowed(on ? 1 : -1);
}

void Object::addFollowed(int delta) {
    for (Object* o = this; o; o = o->parent_)
        o->followedBelow_ += delta;
}

void Object::placementChanged() {
    if (!followedBelow_ || !inScene_)
        return;
    if (Engine* e = Engine::current(); e && e->placementListener_)
        e->placementListener_->placementChanged(*this);
}

void Object::transformChanged() {
    if (watcher_)
        watcher_->transformChanged(*this);
    // The count includes this object's own watcher, so only a higher number means that a
    // descendant is watching. Branches with a count of 0 are skipped below.
    if (watchedBelow_ <= (watcher_ ? 1 : 0))
        return;
    for (const auto& c : children_) {
        if (c->watchedBelow_)
            c->transformChanged();
    }
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
    if (isTemplate_ || (parent && parent->isTemplate_)) {
        ZM_LOG_ERROR("scene", "a template is only ever copied; '" + name_ + "' stays where it is");
        return;
    }
    Object* target = parent;
    if (!target) {
        if (!inScene_) {
            // A detached object stays a detached root.
            if (!parent_)
                return;
            ZM_LOG_ERROR("scene", "cannot move '" + path() + "' to the top of a scene it is not in");
            return;
        }
        target = &Engine::get().scene().rootObject();
    }
    if (target == this || target->isChildOf(this)) {
        ZM_LOG_ERROR("scene", "cannot move '" + path() + "' under itself or its own descendant");
        return;
    }
    if (destroying_ || target->destroying_)
        return;
    // Measured before the move, because both values depend on the old parents.
    const Vec3 worldPosition = position();
    const Vec3 worldScale = lossyScale();
    std::unique_ptr<Object> self = detachFromParent();
    if (!self) {
        ZM_LOG_ERROR("scene", "cannot reparent '" + name_ + "': it is nobody's child and not owned");
        return;
    }
    target->adoptChild(std::move(self));
    if (keepWorldPosition) {
        const Object* p = this->parent();
        const Vec3 ps = p ? p->lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
        // World scale 6 under a new parent of scale 3 becomes local 2; a zero parent scale leaves
        // the local scale as it was.
        localScale_ = {divideOr(worldScale.x, ps.x, localScale_.x),
                       divideOr(worldScale.y, ps.y, localScale_.y),
                       divideOr(worldScale.z, ps.z, localScale_.z)};
        setPosition(worldPosition);
    }
    if (watchedBelow_)
        transformChanged();
    Engine& engine = Engine::get();
    // Comes after the placement is finished, since entering or leaving the active tree runs
    // component callbacks, which must see the new parent and position.
    engine.placeMovedObject(*this);
    if (engine.placementListener_ && inScene_)
        engine.placementListener_->parentChanged(*this);
}

Component* Object::component(int index) const {
    if (index < 0 || index >= componentCount())
        return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

Component* Object::addComponent(std::unique_ptr<Component> component, const ComponentType* type) {
    Component* raw = component.get();
    attachComponent(std::move(component), type);
    return raw;
}

void Object::attachComponent(std::unique_ptr<Component> component, const ComponentType* type) {
    Component* raw = component.get();
    raw->object_ = this;
    raw->type_ = type;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    touch();
    // On an inactive object the component is not woken here; propagateActive does that when the
    // object becomes active.
    if (activeInHierarchy_)
        Engine::get().componentArrived(*raw);
}

void Object::destroy(float delay) {
    if (!inScene_) {
        ZM_LOG_WARN("scene", "destroy of '" + name_ + "', which is not in the scene, ignored");
        return;
    }
    Engine::get().destroy(this, delay);
}

// Hands ownership to the caller: dropping the result destroys the object. Null means there was no
// parent to take it from. The subtree's counts are taken off the old ancestors while parent_ still
// leads to them.
std::unique_ptr<Object> Object::detachFromParent() {
    if (!parent_)
        return nullptr;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<Object> self = std::move(*it);
            siblings.erase(it);
            parent_->touch();
            if (watchedBelow_)
                parent_->addWatched(-watchedBelow_);
            if (followedBelow_)
                parent_->addFollowed(-followedBelow_);
            parent_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

// The child must already be detached, since its whole counts are added to this object and its
// ancestors. A negative or too large index appends. Activity is left to placeMovedObject, which
// attach and setParent call next.
void Object::adoptChild(std::unique_ptr<Object> child, int index) {
    child->parent_ = this;
    addWatched(child->watchedBelow_);
    if (child->followedBelow_)
        addFollowed(child->followedBelow_);
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    touch();
}

// Looks at descendants too, since destroying an object takes its children with it and code of
// theirs may still be running.
bool Object::busyInSubtree() const {
    if (busy_ > 0)
        return true;
    for (const auto& c : children_) {
        if (c->busyInSubtree())
            return true;
    }
    return false;
}

}  // namespace engine
