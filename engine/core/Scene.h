#pragma once
// The running scene: the top-level objects in sibling order (the draw order) and the scene-wide
// finds. Every scene-wide find sees only objects that are active in the hierarchy, unless it is
// asked to include inactive ones; Object::find under an object sees inactive ones always. Tag
// finds read an index of the scene's objects by tag, kept as tags change and objects come and go.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();

    // The name of the loaded scene ("" before the first load).
    const std::string& name() const { return name_; }

    int rootCount() const { return root_->childCount(); }
    Object* root(int index) const { return root_->child(index); }

    // By name, or by path when it holds a '/': "a/b/c" is the first object named "a" anywhere in
    // the scene (depth-first, sibling order) that has the descendant path "b/c"; a leading '/'
    // anchors "a" to the top level.
    Object* find(std::string_view nameOrPath, bool includeInactive = false) const;
    // In tree order (depth-first, sibling order), as a walk of the tree would find them.
    Object* findWithTag(std::string_view tag, bool includeInactive = false) const;
    std::vector<Object*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;

    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (const auto& top : root_->children_) {
            if (T* t = top->getComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& top : root_->children_)
            top->collectInChildren<T>(out, includeInactive);
        return out;
    }

    // Depth-first over the active tree in sibling order, parents before children: the order in
    // which a renderer draws. `fn(Object&, int depth)`; return false to skip an object's subtree.
    template <class F>
    void forEachActive(F&& fn) const {
        for (const auto& top : root_->children_)
            walkActive(*top, 0, fn);
    }

    // The hidden object above the top level; its children are the scene's top-level objects.
    Object& rootObject() const { return *root_; }

    int objectCount() const;

private:
    friend class Engine;
    friend class Object;

    // Called as an object enters or leaves the scene and around a change of its tag.
    void indexTag(Object& object);
    void unindexTag(Object& object);
    std::vector<Object*> tagged(std::string_view tag, bool includeInactive, bool firstOnly) const;

    template <class F>
    static void walkActive(const Object& o, int depth, F& fn) {
        if (!o.activeInHierarchy())
            return;
        if (!fn(const_cast<Object&>(o), depth))
            return;
        for (int i = 0; i < o.childCount(); ++i)
            walkActive(*o.child(i), depth + 1, fn);
    }

    std::unique_ptr<Object> root_;
    std::string name_;
    // "Untagged", the tag of nearly everything, is left out: finds of it walk the tree.
    std::map<std::string, std::vector<Object*>, std::less<>> tags_;
};

}  // namespace engine
