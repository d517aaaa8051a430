// The life-cycle half of Engine: activation, awake/enable/disable, attach and destroy.
#include <exception>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::vector<Ref<Component>> componentsOf(const Object& o) {
    std::vector<Ref<Component>> out;
    out.reserve(static_cast<size_t>(o.componentCount()));
    for (int i = 0; i < o.componentCount(); ++i)
        out.emplace_back(o.component(i));
    return out;
}

void collectTree(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i)
        collectTree(*o.child(i), out);
}

// Every component of every object still there, on a snapshot of each object's list (a callback
// may add or remove components).
template <class F>
void forEachComponent(const std::vector<ObjectHandle>& objects, F&& fn) {
    for (const ObjectHandle& h : objects) {
        Object* o = h.get();
        if (!o)
            continue;
        for (const Ref<Component>& ref : componentsOf(*o)) {
            Component* c = ref.get();
            if (c)
                fn(*c);
        }
    }
}

}  // namespace

void Engine::call(Component& c, void (Component::*fn)(), const char* what) {
    Object::BusyGuard guard(c.object_);
    try {
        (c.*fn)();
    } catch (const std::exception& e) {
        failed(c, what, e);
    }
}

void Engine::call(Component& c, const std::function<void()>& fn, const char* what) {
    Object::BusyGuard guard(c.object_);
    try {
        fn();
    } catch (const std::exception& e) {
        failed(c, what, e);
    }
}

void Engine::failed(const Component& c, const char* what, const std::exception& e) {
    ZM_LOG_ERROR("engine", std::string(what) + " of " +
                               (c.typeName().empty() ? "a component" : c.typeName()) + " on '" +
                               c.object().path() + "' failed: " + e.what());
}

void Engine::awaken(Component& c) {
    if (c.awoken_)
        return;
    c.awoken_ = true;
    c.live_ = true;
    ++liveCount_;
    c.wakeOrder_ = nextWake_++;
    refreshPass(c, Component::kUpdatePass);
    refreshPass(c, Component::kLatePass);
    call(c, &Component::awake, "awake");
}

void Engine::refreshPass(Component& c, int pass) {
    const ComponentType* type = c.type_;
    const bool overrides = !type || (pass == Component::kUpdatePass ? type->updates : type->lateUpdates);
    if (c.live_ && overrides && c.process_[pass]) {
        passes_[pass].add(c);
    } else {
        passes_[pass].remove(c);
    }
}

// Only what is enabled on an active object waits to start: a component that is off or whose object
// is out of the tree (a figure's fighter outside battle, a closed panel) leaves the scan and comes
// back when it is switched on again.
void Engine::markEnabled(Component& c) {
    c.enableCalled_ = true;
    if (!c.started_)
        passes_[Component::kStartPass].add(c);
}

void Engine::disable(Component& c) {
    if (!c.enableCalled_)
        return;
    c.enableCalled_ = false;
    passes_[Component::kStartPass].remove(c);
    call(c, &Component::onDisable, "onDisable");
}

// The first half of a destroy: the component's calls and routines end and it is disabled.
void Engine::retire(Component& c) {
    endComponent(c);
    disable(c);
}

// The second half: onDestroy (if it woke); calls started by onDisable or onDestroy end too.
void Engine::bury(Component& c) {
    c.destroyed_ = true;
    endComponent(c);
    if (c.awoken_)
        call(c, &Component::onDestroy, "onDestroy");
    endComponent(c);
    forget(c);
}

void Engine::componentArrived(Component& c) {
    Object& o = *c.object_;
    Ref<Component> ref(&c);
    awaken(c);
    if (!ref.alive() || !o.activeInHierarchy_)
        return;
    if (c.enabled_ && !c.enableCalled_ && !c.destroyed_) {
        markEnabled(c);
        call(c, &Component::onEnable, "onEnable");
    }
}

void Engine::setComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled)
        return;
    c.enabled_ = enabled;
    if (c.object_)
        c.object_->touch();
    if (!c.object_ || !c.object_->activeInHierarchy_ || !c.awoken_ || c.destroyed_)
        return;
    if (enabled && !c.enableCalled_) {
        markEnabled(c);
        call(c, &Component::onEnable, "onEnable");
    } else if (!enabled) {
        disable(c);
    }
}

// Flags first over the whole subtree, callbacks after, so that a component waking at the top
// of a new tree already finds its descendants active (by a scene-wide find too).
void Engine::flagActive(Object& o, bool parentActive, std::vector<ObjectHandle>& changed, bool& now) {
    const bool active = parentActive && o.activeSelf_ && o.inScene_ && !o.destroying_;
    if (active == o.activeInHierarchy_)
        return;
    o.activeInHierarchy_ = active;
    now = active;
    changed.emplace_back(&o);
    for (int i = 0; i < o.childCount(); ++i)
        flagActive(*o.child(i), active, changed, now);
}

void Engine::propagateActive(Object& root, bool parentActive) {
    std::vector<ObjectHandle> changed;
    bool now = false;
    flagActive(root, parentActive, changed, now);
    for (const ObjectHandle& h : changed) {
        Object* o = h.get();
        if (!o)
            continue;
        for (const Ref<Component>& ref : componentsOf(*o)) {
            // A callback may have switched the object again; the nested call has done the rest.
            if (o->activeInHierarchy_ != now)
                break;
            Component* c = ref.get();
            if (!c || c->object_ != o || c->destroyed_)
                continue;
            if (now) {
                componentArrived(*c);
            } else {
                stopRoutines(*c);
                disable(*c);
            }
        }
    }
}

void Engine::attach(std::unique_ptr<Object> tree, Object& parent) {
    Object& o = *tree;
    parent.adoptChild(std::move(tree));
    placeMovedObject(o);
}

void Engine::placeMovedObject(Object& o) {
    Object* p = o.parent_;
    const bool inScene = p && p->inScene_ && !p->isTemplate_;
    if (o.inScene_ != inScene) {
        std::vector<Object*> tree;
        collectTree(o, tree);
        for (Object* t : tree)
            setInScene(*t, inScene);
    }
    propagateActive(o, p && inScene && p->activeInHierarchy_);
}

void Engine::endComponent(Component& c) {
    for (TimerId id : c.timers_)
        timers_.cancel(id);
    c.timers_.clear();
    stopRoutines(c);
}

void Engine::forget(Component& c) {
    for (PassList& list : passes_)
        list.remove(c);
    if (c.live_) {
        c.live_ = false;
        --liveCount_;
    }
}

void Engine::setInScene(Object& o, bool inScene) {
    if (o.inScene_ == inScene)
        return;
    o.inScene_ = inScene;
    if (inScene) {
        scene_->indexTag(o);
    } else {
        scene_->unindexTag(o);
    }
}

void Engine::destroyObjectNow(Object& root) {
    if (root.destroying_ || root.isSceneRoot_)
        return;
    std::vector<Object*> tree;
    collectTree(root, tree);
    for (Object* o : tree)
        o->destroying_ = true;
    std::vector<ObjectHandle> handles(tree.begin(), tree.end());

    // Everything is disabled first, then everything is destroyed, parents before children.
    forEachComponent(handles, [this](Component& c) {
        if (!c.destroyed_)
            retire(c);
    });
    for (const ObjectHandle& h : handles) {
        if (Object* o = h.get()) {
            o->activeInHierarchy_ = false;
            setInScene(*o, false);
        }
    }
    forEachComponent(handles, [this](Component& c) {
        if (!c.destroyed_)
            bury(c);
    });
    if (!root.parent_)
        return;  // a detached root belongs to whoever holds it
    std::unique_ptr<Object> owned = root.detachFromParent();
    owned.reset();
}

void Engine::destroyComponentNow(Component& c) {
    if (c.destroyed_)
        return;
    Object* o = c.object_;
    retire(c);
    bury(c);
    if (!o)
        return;
    auto& list = o->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            ++o->componentsVersion_;
            o->touch();
            break;
        }
    }
}

}  // namespace engine
