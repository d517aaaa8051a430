#include "engine/ui/WindowOrder.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Window, "Window");

namespace {

bool holdsWindows(const Object& o) {
    const Canvas* c = o.getComponent<Canvas>();
    return c != nullptr && c->holdsWindows();
}

// The object whose children `o` is one of: the scene's root for a top-level object.
const Object* holder(const Object& o) {
    if (const Object* p = o.parent())
        return p;
    Engine* e = Engine::current();
    return e && o.inScene() ? &e->scene().rootObject() : nullptr;
}

// Puts `o` after the last of its siblings that holds windows.
void raiseLayer(Object& o) {
    const Object* parent = holder(o);
    const int count = parent ? parent->childCount() : 0;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        if (holdsWindows(*parent->child(i)))
            last = i;
    }
    if (last > o.siblingIndex())
        o.setSiblingIndex(last);
}

}  // namespace

std::vector<ObjectHandle>& Window::pending() {
    static std::vector<ObjectHandle> list;
    return list;
}

void Window::onEnable() {
    raise(object());
}

void Window::raise(Object& window) {
    auto& list = pending();
    const ObjectHandle h(&window);
    std::erase(list, h);
    list.push_back(h);
}

Object* Window::windowOf(Object* o) {
    for (; o != nullptr; o = o->parent()) {
        if (o->getComponent<Window>() != nullptr)
            return o;
    }
    return nullptr;
}

void Window::bringToFront(Object& w) {
    if (const Object* parent = holder(w); parent && w.siblingIndex() != parent->childCount() - 1)
        w.setAsLastSibling();
    for (Object* a = w.parent(); a != nullptr; a = a->parent()) {
        if (a->getComponent<Window>() != nullptr)
            a->setAsLastSibling();  // a window opened inside a window brings that one along
        else if (holdsWindows(*a))
            raiseLayer(*a);
    }
}

void Window::applyRaises() {
    auto& list = pending();
    if (list.empty())
        return;
    const std::vector<ObjectHandle> asked = std::exchange(list, {});
    for (const ObjectHandle& h : asked) {
        if (Object* w = h.get(); w && w->activeInHierarchy())
            bringToFront(*w);
    }
}

}  // namespace engine::ui
