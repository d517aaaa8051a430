/*
 * Null-tolerant helpers that find a button, text or child by path and bind, fill or switch it, so
 * the panel's code can name parts that may be absent without testing each one.
 */
#include "ui/panels/RoleDetailParts.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace role_detail {

engine::ui::Button* buttonAt(engine::Object* root, const char* path) {
    return root ? panel_parts::partOf<engine::ui::Button>(*root, path) : nullptr;
}

engine::ui::Button* buttonOf(const engine::ObjectHandle& h) {
    engine::Object* o = h.get();
    return o ? o->getComponent<engine::ui::Button>() : nullptr;
}

void bind(engine::ui::Button* button, void (*fn)()) {
    if (button == nullptr)
        return;
    // Without this a second opening would add `fn` again, and one click would run it twice.
    button->onClick.removeAll();
    button->onClick.add([fn] { fn(); });
}

static engine::ui::Text* textAt(engine::Object* root, const char* path) {
    return root ? panel_parts::partOf<engine::ui::Text>(*root, path) : nullptr;
}

bool setText(engine::Object* root, const char* path, const std::string& s) {
    engine::ui::Text* t = textAt(root, path);
    if (t != nullptr)
        t->setText(s);
    return t != nullptr;
}

// The overload without a colour leaves the colour alone, so a text coloured here keeps it until
// another colour is set.
bool setText(engine::Object* root, const char* path, const std::string& s, engine::Color color) {
    engine::ui::Text* t = textAt(root, path);
    if (t != nullptr) {
        t->setText(s);
        t->setColor(color);
    }
    return t != nullptr;
}

void setActive(engine::Object* root, const char* path, bool on) {
    if (root != nullptr)
        panel_parts::setShown(*root, path, on);
}

void setActive(const engine::ObjectHandle& h, bool on) {
    if (engine::Object* o = h.get())
        o->setActive(on);
}

// Null counts as inactive, so a window that does not exist reads the same as a hidden one.
bool isActive(const engine::Object* o) {
    return o != nullptr && o->activeSelf();
}

bool isActive(const engine::ObjectHandle& h) {
    return isActive(h.get());
}

}  // namespace role_detail
