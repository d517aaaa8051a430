#pragma once
// A scene object: a node of the scene tree with a name, a tag, its own and its in-hierarchy active
// flag, a 2D transform (local position with z for depth, local scale; world position), ordered
// children and components. The parent owns its children and components; keep an ObjectHandle (or a
// Ref<T> to a component), never a raw pointer, across frames.
//
// Finding: find(path) under an object sees inactive descendants too; the scene-wide finds of
// Scene see only objects active in the hierarchy unless asked to include inactive ones.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/SlotTable.h"
#include "engine/core/Vector.h"

namespace engine {

class Object;

// For the layers above (the physics bodies): told whenever the world transform of the object it
// watches may have changed, by its own position or scale, an ancestor's, or a move to another
// parent. One watcher per object; an object without watchers in its subtree pays one test a move.
class TransformWatcher {
public:
    virtual void transformChanged(Object& object) = 0;

protected:
    ~TransformWatcher() = default;
};

// For the layers above that keep what they worked out from where objects stand (the interface's
// draw list): told when the world placement of an object may have changed (its position or
// scale, or a rectangle that layer keeps, see placementChanged) while a followed object lies in its
// subtree, once at the object that moved rather than at each followed object below it; and told of
// every move to another parent. One listener per engine (Engine::setPlacementListener).
class PlacementListener {
public:
    virtual void placementChanged(Object& object) = 0;
    virtual void parentChanged(Object& object) = 0;

protected:
    ~PlacementListener() = default;
};

class Object {
public:
    // A detached object belongs to no scene; engine::createObject makes one in the scene.
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Unique for the run, never 0.
    int instanceId() const { return instanceId_; }
    ObjectHandle handle() const { return ObjectHandle(this); }
    // Names from the top of the tree, "canvas/btns/kaishiyouxi".
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and part of the running scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Null for a top-level object of the scene (or a detached root).
    Object* parent() const;
    // Moves the object under `parent` (null: to the top of the scene) as its last child. With
    // `keepWorldPosition` the world position stays and the local position is worked out anew;
    // without it the local position stays. Refused (with an error) if `parent` is this object or
    // one of its descendants.
    void setParent(Object* parent, bool keepWorldPosition = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    int siblingIndex() const;
    // Clamped to the parent's children; the others keep their order.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // A descendant by path of child names ("btns/kaishiyouxi"); the first child of a name wins
    // at each step; inactive ones are found too. Null when there is none.
    Object* find(std::string_view path) const;
    bool isChildOf(const Object* ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) {
        const bool moved = !(position == localPosition_);
        localPosition_ = position;
        if (watchedBelow_)
            transformChanged();
        if (followedBelow_ && moved)
            placementChanged();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) {
        const bool scaled = !(scale == localScale_);
        localScale_ = scale;
        if (watchedBelow_)
            transformChanged();
        if (followedBelow_ && scaled)
            placementChanged();
    }
    // World position: the parent's world position plus the local position times the parent's world
    // scale (no rotation in this engine).
    Vec3 position() const;
    void setPosition(Vec3 position);
    Vec3 lossyScale() const;
    // Null to stop watching.
    void setTransformWatcher(TransformWatcher* watcher);
    // Whether the engine's PlacementListener follows this object's placement; an object with no
    // followed one in its subtree pays one test a move.
    void setPlacementFollowed(bool on);
    bool placementFollowed() const { return followed_; }
    // Followed objects in this subtree, itself included.
    int followedBelow() const { return followedBelow_; }
    // Tells the listener that this object's placement changed in a way its position and scale do
    // not show (the size of its rectangle), when something below it is followed.
    void placementChanged();

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attachComponent(std::move(component), &ComponentRegistry::typeOf<T>());
        return raw;
    }
    // Adds a component made elsewhere (the asset loader); `type` is how it is copied.
    Component* addComponent(std::unique_ptr<Component> component, const ComponentType* type);

    // The first component of type T (or derived from it) on this object, or null.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth-first in sibling order. Without
    // `includeInactive`, objects not active in the hierarchy (and their subtrees) are skipped.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* t = getComponent<T>())
            return t;
        for (const auto& child : children_) {
            if (T* t = child->getComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent()) {
            if (T* t = o->getComponent<T>())
                return t;
        }
        return nullptr;
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* component(int index) const;
    // Changes whenever a component is added to or removed from this object, so that a layer walking
    // the tree every frame can keep what it found among the components until then.
    uint32_t componentsVersion() const { return componentsVersion_; }
    // Changes whenever this object or anything below it changes shape: a child added, removed or
    // moved among its siblings, an object switched on or off, a component added, removed, enabled
    // or disabled, or touch(). Positions and scales do not count. A layer that works something out
    // from a subtree (the interface layout) keeps it while the version stands.
    uint32_t treeVersion() const { return treeVersion_; }
    // For the layers above: a setting of this object that they depend on has changed.
    void touch();
    // What another layer keeps on the object, with the versions it was worked out at: the interface
    // layer notes where its parts are in the component list, and the tree versions at which it last
    // laid the subtree out and found nothing in it that catches the pointer. Kept here rather than
    // aside, so that a walk of the tree reads it with the object.
    // `listed` is where the subtree stands in a list a layer keeps in tree order (the draw list):
    // the serial of its place there, its parent's serial when the place was written, the tree
    // version it was made at, its offset from the parent's place and its length; and the stamps
    // with which that layer notes it once per frame.
    struct Listed {
        uint32_t serial = 0;
        uint32_t parentSerial = 0;
        uint32_t version = ~0u;
        uint32_t offset = 0;
        uint32_t length = 0;
        uint32_t stamps[2] = {0, 0};
    };
    // `inherited` is a state a layer works out from the object and its ancestors (the interface's
    // group switches), kept with the key it was worked out under.
    struct Memo {
        uint32_t componentsVersion = ~0u;
        uint32_t treeVersions[2] = {~0u, ~0u};
        uint8_t bytes[12] = {};
        Listed listed;
        uint64_t inheritedKey = 0;
        uint8_t inherited = 0;
    };
    Memo& memo() const { return memo_; }

    // Destroyed, with its children, at the end of the frame, or after `delay` seconds of scaled
    // time and then at the end of that frame.
    void destroy(float delay = 0.0f);
    bool destroyRequested() const { return destroyRequested_; }
    // In its destroy sequence now: its components are being switched off and destroyed.
    bool destroying() const { return destroying_; }
    // Part of the running scene (not a template, not detached).
    bool inScene() const { return inScene_; }
    // A template's tree: never awake, never updated, only copied.
    bool isTemplate() const { return isTemplate_; }

    detail::SlotTable::Id slotId() const { return id_; }

    // Marks the object as running one of its components' callbacks, so that an immediate destroy
    // of it (or an ancestor) waits until the end of the frame instead of pulling it from under the
    // running code.
    class BusyGuard {
    public:
        explicit BusyGuard(Object* object) : object_(object) {
            if (object_)
                ++object_->busy_;
        }
        ~BusyGuard() {
            if (object_)
                --object_->busy_;
        }
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;

    private:
        Object* object_;
    };

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class ObjectCopier;
    friend class TemplateLoader;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        for (const auto& child : children_)
            child->collectInChildren<T>(out, includeInactive);
    }
    void attachComponent(std::unique_ptr<Component> component, const ComponentType* type);
    std::unique_ptr<Object> detachFromParent();
    void adoptChild(std::unique_ptr<Object> child, int index = -1);
    bool busyInSubtree() const;
    void transformChanged();
    void addWatched(int delta);
    void addFollowed(int delta);

    std::string name_;
    std::string tag_ = "Untagged";
    Object* parent_ = nullptr;  // the scene's hidden root for top-level objects
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    detail::SlotTable::Id id_;
    int instanceId_ = 0;
    int busy_ = 0;
    int32_t tagSlot_ = -1;  // place in the scene's list of its tag
    uint32_t componentsVersion_ = 0;
    uint32_t treeVersion_ = 0;
    mutable Memo memo_;
    TransformWatcher* watcher_ = nullptr;
    int watchedBelow_ = 0;   // watched objects in this subtree, itself included
    int followedBelow_ = 0;  // followed objects in this subtree, itself included
    bool followed_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool isSceneRoot_ = false;
    bool isTemplate_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

}  // namespace engine
