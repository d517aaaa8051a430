#pragma once
// What the class-wide initialisers keep of the loaded scene: a scene object found by path (a
// missing one is an error naming it and what wanted it) and a template loaded by resource path
// (the loader names a missing one).
#include <string>

#include "engine/core/Handle.h"

namespace scene_handles {

engine::ObjectHandle find(const std::string& path, const char* category, const std::string& forWhat);
engine::ObjectHandle loadTemplate(const std::string& path);

}  // namespace scene_handles
