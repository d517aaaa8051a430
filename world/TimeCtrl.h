#pragma once
// The clock panel: advances the game clock once a second of scaled time while a game runs, shows
// the date, and offers the four speed buttons (pause, normal, triple, fivefold). Its parts come
// from its settings in the asset file, as every panel's do (engine/core/ComponentFields.h).
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

class TimeCtrl : public engine::Component {
public:
    static constexpr float kPause = 0.0f;
    static constexpr float kNormal = 1.0f;
    static constexpr float kTriple = 3.0f;
    static constexpr float kFivefold = 5.0f;
    static constexpr engine::Color kChosen = engine::Color::rgba8(0, 255, 0, 255);
    static constexpr engine::Color kOther = engine::Color::rgba8(255, 255, 255, 255);

    // The clock panel (the live instance's `panel`) and its local position when the scene was set
    // up.
    static engine::ObjectHandle mb;
    static engine::Vec3 chuShiPos;
    // The live instance, set when it wakes.
    static engine::Ref<TimeCtrl> tc;

    // Set in the scene: the panel that moves and hides as one, the date text and the pause, normal,
    // triple and fivefold buttons (each with an image that shows which speed is chosen).
    engine::ObjectHandle panel;
    engine::Ref<engine::ui::Text> timer;
    engine::ObjectHandle btn0;
    engine::ObjectHandle btn1;
    engine::ObjectHandle btn2;
    engine::ObjectHandle btn3;

    // Takes the live instance's panel and its home position.
    static void initData();
    // Puts the clock panel back at its home position.
    static void mbFuWei();

    // "3年第17天" for year 3, day 17.
    static std::string dateText(int years, int days);

    // One timer call: a tick of the current clock while the game runs, then the date.
    void updateTime();

    void zanTing();
    void speed1();
    void speed2();
    void speed3();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("panel", self.panel);
        v("timer", self.timer);
        v("btn0", self.btn0);
        v("btn1", self.btn1);
        v("btn2", self.btn2);
        v("btn3", self.btn3);
    }

protected:
    void awake() override;
    void start() override;

private:
    void choose(float scale, const engine::ObjectHandle& chosen);
    std::array<engine::ObjectHandle*, 4> buttons() { return {&btn0, &btn1, &btn2, &btn3}; }
};
