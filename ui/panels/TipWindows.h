#pragma once
// What the hover tips share: their texts found in their window, and the window put at the origin
// of its parent.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

namespace tip_windows {

// The text at `path` under `window`; none (and an error naming it) when it is missing.
engine::Ref<engine::ui::Text> textAt(engine::Object& window, const std::string& path);
void toParentOrigin(engine::Object* window);

}  // namespace tip_windows
