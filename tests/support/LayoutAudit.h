#pragma once
// What a player's first hour needs of an open panel, checked on the live tree after a layout pass:
// each text's drawn size fits its box (measured as the renderer draws it, at the window's scale),
// each control (button, slider, text input, slot, drop zone) lies on the screen and inside its
// panel, or inside a scroll area that can bring it into view, and where it shows, the pointer
// finds it there and nothing lies over it; and the panel is the front window. Each fault comes
// back as one line naming the object and what is wrong.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WindowOrder.h"
#include "ui/items/SlotGridView.h"

namespace testing_support {

class LayoutAudit {
public:
    // Half a window pixel of slack at the smallest window: rounding, not overflow.
    static constexpr float kSlack = 1.0f;

    explicit LayoutAudit(engine::Object& panel) : panel_(panel) {
        engine::ui::UiSystem::ensure().layoutNow();
    }

    std::vector<std::string> faults() {
        auto* rt = panel_.getComponent<engine::ui::RectTransform>();
        // A full-screen holder (a canvas, a dimmed backdrop) bounds nothing but the screen.
        bounds_ = rt ? rt->worldRect() : screen();
        walk(panel_, screen(), nullptr);
        return faults_;
    }
    // The controls of `bar` (the main bar) can still be pressed.
    static std::vector<std::string> coveredControls(engine::Object& bar) {
        LayoutAudit a(bar);
        a.onlyCovering_ = true;
        a.bounds_ = screen();
        a.walk(bar, screen(), nullptr);
        return a.faults_;
    }

    // The active window drawn last, in tree order.
    static engine::Object* frontWindow() {
        engine::Object* front = nullptr;
        const engine::Object& root = engine::Engine::current()->scene().rootObject();
        for (int i = 0; i < root.childCount(); ++i)
            lastWindow(*root.child(i), front);
        return front;
    }
    // The panel is the front window (or lies in it, or holds it); a panel that is no window is
    // found by the pointer at its centre.
    static std::string frontFault(engine::Object& panel) {
        engine::Object* front = frontWindow();
        const engine::Object* own = engine::ui::Window::windowOf(&panel);
        if (own == nullptr && !holdsWindow(panel))
            return {};  // no window: its controls' cover check tells whether it is on top
        if (front == nullptr)
            return "no window is open";
        if (front == own || front->isChildOf(&panel) || front == &panel)
            return {};
        return "'" + front->path() + "' is in front of it";
    }

private:
    static engine::ui::Rect screen() {
        return {0.0f, 0.0f, engine::ui::Screen::width(), engine::ui::Screen::height()};
    }
    static bool holdsWindow(engine::Object& o) {
        engine::Object* found = nullptr;
        lastWindow(o, found);
        return found != nullptr;
    }
    static void lastWindow(engine::Object& o, engine::Object*& front) {
        if (!o.activeInHierarchy())
            return;
        if (o.getComponent<engine::ui::Window>() != nullptr)
            front = &o;
        for (int i = 0; i < o.childCount(); ++i)
            lastWindow(*o.child(i), front);
    }
    static bool inside(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
    }
    void fault(const engine::Object& o, const std::string& what) {
        faults_.push_back(o.path() + ": " + what);
    }

    // `visible` is the part of the screen that the masks above let show; `scroll` the nearest
    // scroll area above, whose content brings what lies in it into view.
    void walk(engine::Object& o, engine::ui::Rect visible, const engine::ui::ScrollRect* scroll) {
        if (!o.activeInHierarchy())
            return;
        if (auto* g = o.getComponent<engine::ui::CanvasGroup>(); g && g->alpha() <= 0.0f)
            return;
        auto* rt = o.getComponent<engine::ui::RectTransform>();
        const engine::ui::Rect r = rt ? rt->worldRect() : engine::ui::Rect{};
        if (rt)
            check(o, r, visible, scroll);
        if (rt && o.getComponent<engine::ui::RectMask>() != nullptr) {
            visible = visible.intersect(r);
            if (auto* s = o.getComponent<engine::ui::ScrollRect>())
                scroll = s;
        }
        for (int i = 0; i < o.childCount(); ++i)
            walk(*o.child(i), visible, scroll);
    }

    void check(engine::Object& o, const engine::ui::Rect& r, const engine::ui::Rect& visible,
               const engine::ui::ScrollRect* scroll) {
        if (auto* t = o.getComponent<engine::ui::Text>();
            !onlyCovering_ && t && t->enabled() && !t->text().empty() && t->color().a > 0.0f)
            checkText(o, *t, r);
        const char* what = control(o);
        if (what == nullptr)
            return;
        if (onlyCovering_) {
        } else if (scroll != nullptr) {
            // In a scroll area: the area itself on screen and in the panel, the control where the
            // content can bring it (along the scrolled axes; inside the area along the others).
            auto* view = scroll->object().getComponent<engine::ui::RectTransform>();
            const engine::ui::Rect v = view->worldRect();
            if (!inside(v, screen()) || !inside(v, bounds_))
                fault(o, std::string(what) + " in a scroll area that lies off screen or out of its panel");
            const engine::Object* content = scroll->content();
            auto* crt = content ? content->getComponent<engine::ui::RectTransform>() : nullptr;
            const engine::ui::Rect c = crt ? crt->worldRect() : v;
            const engine::ui::Rect reach =
                engine::ui::Rect::fromCorners(scroll->horizontal() ? std::min(c.x, v.x) : v.x,
                                              scroll->vertical() ? std::min(c.y, v.y) : v.y,
                                              scroll->horizontal() ? std::max(c.xMax(), v.xMax()) : v.xMax(),
                                              scroll->vertical() ? std::max(c.yMax(), v.yMax()) : v.yMax());
            if (crt == nullptr || !inside(r, reach))
                fault(o, std::string(what) + " where its scroll area cannot bring it");
        } else if (!inside(r, screen())) {
            fault(o, std::string(what) + " off screen");
        } else if (!inside(r, bounds_)) {
            fault(o, std::string(what) + " out of its panel");
        }
        if (!inside(r, visible))
            return;  // scrolled out of view: the wheel brings it back
        const engine::Object* hit = engine::ui::Pointer::objectAt({r.x + r.w / 2, r.y + r.h / 2});
        if (hit != &o && !(hit && hit->isChildOf(&o)))
            fault(o,
                  std::string(what) + " covered by '" + (hit ? hit->path() : std::string("nothing")) + "'");
    }

    // What kind of control `o` is, or null for none.
    static const char* control(const engine::Object& o) {
        if (o.getComponent<engine::ui::Button>() != nullptr)
            return "button";
        if (o.getComponent<engine::ui::Slider>() != nullptr)
            return "slider";
        if (o.getComponent<engine::ui::InputField>() != nullptr)
            return "text input";
        if (o.parent() && o.parent()->getComponent<SlotGridView>() != nullptr)
            return "slot";
        if (o.compareTag("del"))
            return "drop zone";
        return nullptr;
    }

    void checkText(engine::Object& o, const engine::ui::Text& t, const engine::ui::Rect& r) {
        const engine::Vec3 k = o.lossyScale();
        const int size = static_cast<int>(std::lround(static_cast<float>(t.fontSize()) * std::abs(k.y)));
        const float box = k.x != 0.0f ? r.w : 0.0f;
        const engine::Vec2 m = engine::ui::TextMeasure::size(t.text(), size, t.bold(), t.wrap() ? box : 0.0f);
        if (!t.wrap() && m.x > r.w + kSlack)
            fault(o, "text '" + t.text() + "' is " + std::to_string(int(m.x)) + " wide in a box of " +
                         std::to_string(int(r.w)));
        else if (t.wrap() && m.y > r.h + kSlack && m.y > lineOf(t, size) + kSlack)
            fault(o, "text '" + t.text() + "' wraps to " + std::to_string(int(m.y)) + " high in a box of " +
                         std::to_string(int(r.h)));
    }
    static float lineOf(const engine::ui::Text& t, int size) {
        return engine::ui::TextMeasure::size("宗", size, t.bold()).y;
    }

    engine::Object& panel_;
    engine::ui::Rect bounds_;
    bool onlyCovering_ = false;
    std::vector<std::string> faults_;
};

}  // namespace testing_support
