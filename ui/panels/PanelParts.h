#pragma once
// What the roster, the work plan and the profession window look up in their rows: a component
// at a path under a row, and a child shown or hidden by path. A missing child reads as none.
#include <string_view>

#include "engine/core/Object.h"

namespace panel_parts {

template <class T>
T* partOf(const engine::Object& root, std::string_view path) {
    engine::Object* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}

inline void setShown(const engine::Object& root, std::string_view path, bool on) {
    if (engine::Object* o = root.find(path))
        o->setActive(on);
}

}  // namespace panel_parts
