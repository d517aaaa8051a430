/*
 * Finds the object behind a handle or component, and describes links into templates for the field
 * walk that clears them.
 */
#include "engine/core/ComponentFields.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::detail {

const Object* handleTarget(const ObjectHandle& h) {
    return h.get();
}

const Object* handleTarget(const Component* c) {
    return c ? &c->object() : nullptr;
}

bool TemplateHandleClearer::check(const char* key, const Object* target) {
    // An empty handle or an ordinary target passes; true makes clear() reset the handle.
    if (!target || !target->isTemplate())
        return false;
    std::string f = "field '";
    f += key;
    f += "' points into the template at '";
    f += target->path();
    f += "'";
    found.push_back(std::move(f));
    return true;
}

}  // namespace engine::detail
