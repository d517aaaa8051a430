/*
 * Drives the UI with scripted pointer input by turning object paths into screen positions and
 * sending moves, buttons and wheel turns to the event system. Layout is brought up to date before
 * a position is read or a move or button is sent, so changes made just before count. The path
 * versions also check through hits what really lies at the aimed point; a miss is logged and
 * reported in the result, but the input is still sent.
 */
#include "engine/ui/Pointer.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

Object* findActive(std::string_view path) {
    Engine* engine = Engine::current();
    return engine ? engine->scene().find(path) : nullptr;
}

EventSystem& events() {
    return UiSystem::ensure().events();
}

}  // namespace

std::optional<Vec2> Pointer::centerOf(std::string_view path) {
    UiSystem::ensure().layoutNow();
    Object* o = findActive(path);
    if (!o) {
        ZM_LOG_WARN("ui", "pointer: no active object '" + std::string(path) + "'");
        return std::nullopt;
    }
    auto* rt = o->getComponent<RectTransform>();
    if (!rt)
        return o->position().xy();
    return rt->worldRect().center();
}

Object* Pointer::objectAt(Vec2 position) {
    Engine* engine = Engine::current();
    if (!engine)
        return nullptr;
    UiSystem::ensure().layoutNow();
    return Raycaster::hit(engine->scene(), position);
}

bool Pointer::hits(std::string_view path, Vec2 at) {
    Object* target = findActive(path);
    Object* hit = objectAt(at);
    // A hit on a descendant counts too, such as the label inside a button. A missing target gets
    // no message here, as centerOf already warns about it.
    const bool ok = target && hit && (hit == target || hit->isChildOf(target));
    if (!ok && target) {
        // Appended, clear of a false GCC warning in release builds.
        std::string message = "pointer: aimed at '";
        message += path;
        message += "' but hit ";
        if (hit) {
            message += '\'';
            message += hit->path();
            message += '\'';
        } else {
            message += "nothing";
        }
        ZM_LOG_WARN("ui", message);
    }
    return ok;
}

void Pointer::moveTo(Vec2 position) {
    UiSystem::ensure().layoutNow();
    events().pointerMove(position);
}

bool Pointer::moveTo(std::string_view path) {
    auto c = centerOf(path);
    if (!c)
        return false;
    moveTo(*c);
    return true;
}

void Pointer::press(int button) {
    UiSystem::ensure().layoutNow();
    events().pointerButton(button, true);
}

void Pointer::release(int button) {
    UiSystem::ensure().layoutNow();
    events().pointerButton(button, false);
}

bool Pointer::clickAt(Vec2 position, int button) {
    moveTo(position);
    press(button);
    release(button);
    return objectAt(position) != nullptr;
}

bool Pointer::click(std::string_view path, int button) {
    auto c = centerOf(path);
    if (!c)
        return false;
    // Checked before the click is sent, because its listeners may move, hide or replace the
    // object.
    const bool ok = hits(path, *c);
    moveTo(*c);
    press(button);
    release(button);
    return ok;
}

bool Pointer::dragTo(std::string_view from, Vec2 to, int steps) {
    auto a = centerOf(from);
    if (!a)
        return false;
    const bool ok = hits(from, *a);
    moveTo(*a);
    press(0);
    // At least one step, so the pointer reaches the end before the release. From x 0 to 100 in 4
    // steps it stops at 25, 50, 75 and 100.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(Vec2{a->x + (to.x - a->x) * t, a->y + (to.y - a->y) * t});
    }
    release(0);
    return ok;
}

bool Pointer::drag(std::string_view from, std::string_view to, int steps) {
    // Both ends are looked up before the press, so a missing one returns without leaving the
    // button held. The end point stays fixed even if the target moves during the drag.
    auto b = centerOf(to);
    if (!b)
        return false;
    auto a = centerOf(from);
    if (!a)
        return false;
    const bool okFrom = hits(from, *a);
    moveTo(*a);
    press(0);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(Vec2{a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t});
    }
    // Tested while the button is still down, since the drop may change what lies there.
    const bool okTo = hits(to, *b);
    release(0);
    return okFrom && okTo;
}

bool Pointer::scroll(std::string_view path, float notches) {
    auto c = centerOf(path);
    if (!c)
        return false;
    const bool ok = hits(path, *c);
    // The wheel call carries no position, so the pointer is moved over the target first.
    moveTo(*c);
    events().wheel({0.0f, notches});
    return ok;
}

}  // namespace engine::ui
