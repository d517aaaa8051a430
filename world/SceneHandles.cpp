/*
 * Turns scene paths and resource paths into object handles for class-wide setup code. A failed
 * lookup gives an empty handle, which callers must check before use; only the scene lookup logs
 * the failure here.
 */
#include "world/SceneHandles.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

namespace scene_handles {

engine::ObjectHandle find(const std::string& path, const char* category, const std::string& forWhat) {
    engine::Object* o = engine::find(path, true);
    if (o == nullptr) {
        ZM_LOG_ERROR(category, "the scene has no '" + path + "' for " + forWhat);
        return {};
    }
    return o->handle();
}

engine::ObjectHandle loadTemplate(const std::string& path) {
    const engine::Object* t = engine::loadTemplate(path);
    return t ? t->handle() : engine::ObjectHandle();
}

}  // namespace scene_handles
