#pragma once
// Builds small interface trees in code for the widget tests: a canvas and rectangles placed by
// their centre in design units, on a fresh engine with the null renderer.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/EngineTestSupport.h"

namespace ui_test {

using engine::Object;
using engine::Vec2;

class UiTest : public engine_test::EngineTest {
protected:
    UiTest() {
        engine::ui::Screen::reset();
        canvas = engine.createObject("canvas");
        canvas->addComponent<engine::ui::RectTransform>();
        canvas->addComponent<engine::ui::Canvas>();
    }

    // A rectangle anchored at the parent's centre, `center` in the parent's frame; with an image
    // that catches the pointer unless `catches` is false.
    Object* box(Object* parent, const std::string& name, Vec2 center, Vec2 size, bool catches = true) {
        Object* o = engine.createObject(name, parent);
        auto* rt = o->addComponent<engine::ui::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(center);
        if (catches)
            o->addComponent<engine::ui::Image>();
        return o;
    }
    // Design point of a parent-relative offset from the screen centre.
    static Vec2 screenCenter() { return {960.0f, 540.0f}; }

    void layout() { engine::ui::UiSystem::ensure().layoutNow(); }

    Object* canvas = nullptr;
};

}  // namespace ui_test
