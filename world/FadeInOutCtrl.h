#pragma once
// The screen fader on the scene's root: a black image over everything whose opacity runs from 1
// to 0 when the scene comes up, and from 0 to 1 before the next scene loads, both on real time (one
// second whatever the game's speed, also while paused). The image never catches the pointer, so the
// menu can be used while it clears.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class FadeInOutCtrl : public engine::Component {
public:
    // Set in the scene: the full-screen black image, and an optional button that starts the
    // fade-out to nextSceneName.
    engine::Ref<engine::ui::Image> fadeImg;
    engine::Ref<engine::ui::Button> sceneBtn;
    // The opacity of fadeImg, 0 clear to 1 black.
    float alpha = 0.0f;
    std::string nextSceneName;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("fadeImg", self.fadeImg);
        v("sceneBtn", self.sceneBtn);
        v("nextSceneName", self.nextSceneName);
    }

    // New routines bound to this fader, to be started with startRoutine: each step is one frame.
    std::function<bool()> fadeIn();
    std::function<bool()> fadeOut();
    void toNextScene();
    FadeInOutCtrl& setNextScene(const std::string& sceneName0);

protected:
    void awake() override;
    void onEnable() override;

private:
    // Opacity from 0 to 1 (then the next scene loads) or from 1 to 0, by the scaled frame time.
    std::function<bool()> routine(bool toBlack);
    void fade(std::function<bool()> routine);
    // Shows the current alpha on the image; false (and an error naming the fader) without one.
    bool show();

    engine::RoutineId fading_ = 0;
};
