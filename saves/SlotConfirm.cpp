/*
 * Puts a yes/no question into a box that stands in the list's object tree, and runs a callback on
 * yes. All state lives in the box: its active flag tells whether a question is open, and its
 * buttons' listeners hold the pending action. ask replaces both listeners, while drop just hides
 * the box.
 */
#include "saves/SlotConfirm.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kBox = "querenmb";

engine::ui::Button* button(engine::Object& box, const char* name) {
    engine::Object* o = box.find(name);
    return o ? o->getComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

void SlotConfirm::ask(engine::Object* list, const std::string& question, std::function<void()> then) {
    engine::Object* box = list ? list->find(kBox) : nullptr;
    engine::ui::Button* yes = box ? button(*box, "queding") : nullptr;
    engine::ui::Button* no = box ? button(*box, "quxiao") : nullptr;
    engine::Object* t = box ? box->find("t") : nullptr;
    auto* text = t ? t->getComponent<engine::ui::Text>() : nullptr;
    // Every part is checked before anything changes, so an incomplete box keeps its old text and
    // listeners.
    if (!yes || !no || !text) {
        ZM_LOG_ERROR("saves", std::string("the save-slot list has no complete question box '") + kBox +
                                  "' (t, queding, quxiao): nothing done");
        return;
    }
    text->setText(question);
    // The listeners can outlive the box, so they keep a handle and test it on the click.
    const engine::ObjectHandle held = box->handle();
    // Without this, one click would also run the actions of earlier questions.
    yes->onClick.removeAll();
    yes->onClick.add([held, then = std::move(then)] {
        if (engine::Object* b = held.get())
            b->setActive(false);
        then();
    });
    no->onClick.removeAll();
    no->onClick.add([held] {
        if (engine::Object* b = held.get())
            b->setActive(false);
    });
    box->setActive(true);
}

void SlotConfirm::drop(engine::Object* list) {
    if (engine::Object* box = list ? list->find(kBox) : nullptr)
        box->setActive(false);
}

bool SlotConfirm::asking(const engine::Object* list) {
    const engine::Object* box = list ? list->find(kBox) : nullptr;
    return box && box->activeSelf();
}
