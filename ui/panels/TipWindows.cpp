/*
 * Finds a tip's texts by path and moves a tip to its parent's world position. A missing object and
 * an object without a text component both log the error and give an empty Ref, which callers must
 * test.
 */
#include "ui/panels/TipWindows.h"

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace tip_windows {

engine::Ref<engine::ui::Text> textAt(engine::Object& window, const std::string& path) {
    engine::Object* o = window.find(path);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    if (t == nullptr)
        ZM_LOG_ERROR("ui", "the tip window " + window.name() + " has no text " + path);
    return engine::Ref<engine::ui::Text>(t);
}

void toParentOrigin(engine::Object* window) {
    if (window == nullptr)
        return;
    if (const engine::Object* parent = window->parent())
        window->setPosition(parent->position());
}

}  // namespace tip_windows
