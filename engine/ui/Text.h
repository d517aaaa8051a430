#pragma once
// A text label: UTF-8 content (simplified Chinese), colour with alpha, font size in design
// units, alignment inside its rectangle, and wrapping at the rectangle's width.
//
// Asset settings: "text", "color" (default white), "fontSize" (default 28), "alignment"
// (upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight, lowerLeft,
// lowerCenter, lowerRight; default upperLeft), "wrap" (default true), "bold",
// "raycastTarget" (default false: labels let the pointer through to what they sit on).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline constexpr std::pair<const char*, TextAlign> kTextAlignNames[] = {
    {"upperLeft", TextAlign::UpperLeft},       {"upperCenter", TextAlign::UpperCenter},
    {"upperRight", TextAlign::UpperRight},     {"middleLeft", TextAlign::MiddleLeft},
    {"middleCenter", TextAlign::MiddleCenter}, {"middleRight", TextAlign::MiddleRight},
    {"lowerLeft", TextAlign::LowerLeft},       {"lowerCenter", TextAlign::LowerCenter},
    {"lowerRight", TextAlign::LowerRight}};

class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { set(text_, std::move(text)); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign a) { set(alignment_, a); }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { set(wrap_, on); }
    bool bold() const { return bold_; }
    void setBold(bool on) { set(bold_, on); }

    // 0 left, 1 centre, 2 right; 0 top, 1 middle, 2 bottom.
    int horizontalAlign() const { return static_cast<int>(alignment_) % 3; }
    int verticalAlign() const { return static_cast<int>(alignment_) / 3; }

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        Graphic::fields(self, v);
        v("text", self.text_);
        v("fontSize", self.fontSize_,
          checked([](int n) { return n >= 1 && n <= 400; }, "must lie within 1 to 400"));
        v("alignment", self.alignment_, choice(kTextAlignNames));
        v("wrap", self.wrap_);
        v("bold", self.bold_);
    }
    void draw(DrawList& out, const DrawPlacement& placement) const override;

private:
    std::string text_;
    int fontSize_ = 28;
    TextAlign alignment_ = TextAlign::UpperLeft;
    bool wrap_ = true;
    bool bold_ = false;
};

}  // namespace engine::ui
