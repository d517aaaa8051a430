#pragma once
// Small helpers the detail panel's files share: texts, switches and button bindings by path.
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Color.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace role_detail {

engine::ui::Button* buttonAt(engine::Object* root, const char* path);
engine::ui::Button* buttonOf(const engine::ObjectHandle& h);
// Every earlier listener of the button goes; `fn` is the only one.
void bind(engine::ui::Button* button, void (*fn)());
// A text at `path` under `root`; false when there is no such text.
bool setText(engine::Object* root, const char* path, const std::string& s);
bool setText(engine::Object* root, const char* path, const std::string& s, engine::Color color);
void setActive(engine::Object* root, const char* path, bool on);
void setActive(const engine::ObjectHandle& h, bool on);
bool isActive(const engine::ObjectHandle& h);
bool isActive(const engine::Object* o);

}  // namespace role_detail
