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

void TemplateHandleFinder::check(const char* key, const Object* target) {
    if (target && target->isTemplate())
        found.push_back("'" + std::string(key) + "' points into the template at '" + target->path() + "'");
}

}  // namespace engine::detail
