#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSettings.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(CanvasGroup, "CanvasGroup");

void CanvasGroup::setAlpha(float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    if (a == alpha_)
        return;
    alpha_ = a;
    if (UiSystem* ui = UiSystem::current())
        ui->drawPass().statesChanged();
}

void CanvasGroup::setBlocksRaycasts(bool on) {
    blocksRaycasts_ = on;
    object().touch();  // the hit test passes over a subtree that does not block as catching nothing
}

void CanvasGroup::setInteractable(bool on) {
    if (interactable_ == on)
        return;
    interactable_ = on;
    switched();
}

void CanvasGroup::switched() {
    ++epoch_;
    const bool closed = isActiveAndEnabled() && !interactable_;
    if (closed == counted_ && interactable_)
        return;
    closed_ += (closed ? 1 : 0) - (counted_ ? 1 : 0);
    counted_ = closed;
    tellBelow(object());
}

void CanvasGroup::parentChanged(Object& object) {
    ++epoch_;
    if (closed_ > 0)
        tellBelow(object);
}

void CanvasGroup::tellBelow(Object& top) {
    if (!top.activeInHierarchy())
        return;
    for (int i = 0; i < top.componentCount(); ++i) {
        if (auto* b = dynamic_cast<Button*>(top.component(i)))
            b->interactionChanged();
    }
    for (int i = 0; i < top.childCount(); ++i)
        tellBelow(*top.child(i));
}

// The cache's key: the group changes so far and the shape of the scene (a group enabled, added or
// removed while its object was off, an object moved or switched on, all move the root's version).
uint64_t CanvasGroup::key() {
    const Engine* e = Engine::current();
    const uint64_t shape = e ? const_cast<Engine*>(e)->scene().rootObject().treeVersion() : 0;
    return (shape << 32) ^ epoch_;
}

bool CanvasGroup::allowsInteraction(const Object& object) {
    return allows(object, key());
}

bool CanvasGroup::allows(const Object& object, uint64_t key) {
    Object::Memo& m = object.memo();
    if (m.inheritedKey == key)
        return m.inherited != 0;
    bool allows = true;
    for (int i = 0; i < object.componentCount() && allows; ++i) {
        auto* g = dynamic_cast<CanvasGroup*>(object.component(i));
        allows = !(g && g->enabled() && !g->interactable_);
    }
    if (allows) {
        if (const Object* p = object.parent())
            allows = CanvasGroup::allows(*p, key);
    }
    m.inheritedKey = key;
    m.inherited = allows ? 1 : 0;
    return allows;
}

}  // namespace engine::ui
