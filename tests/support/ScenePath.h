#pragma once
// Lookups by path on the loaded scene, inactive objects included: the object, whether it shows,
// and the text of its label.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace testing_support {

inline engine::Object* at(const std::string& path) {
    return engine::find(path, true);
}

inline bool shown(const std::string& path) {
    engine::Object* o = at(path);
    return o != nullptr && o->activeInHierarchy();
}

inline std::string textAt(const std::string& path) {
    engine::Object* o = at(path);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : std::string("<no text at " + path + ">");
}

}  // namespace testing_support
