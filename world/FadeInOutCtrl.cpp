#include "world/FadeInOutCtrl.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/render/Color.h"
#include "engine/time/Time.h"

ZM_REGISTER_COMPONENT(FadeInOutCtrl);

void FadeInOutCtrl::awake() {
    // A black cover that caught the pointer would swallow every click of a fade.
    if (engine::ui::Image* img = fadeImg.get())
        img->setRaycastTarget(false);
}

void FadeInOutCtrl::onEnable() {
    if (engine::ui::Button* b = sceneBtn.get()) {
        b->onClick.removeAll();
        b->onClick.add([self = engine::Ref<FadeInOutCtrl>(this)] {
            if (FadeInOutCtrl* f = self.get())
                f->toNextScene();
        });
    }
    fade(fadeIn());
}

void FadeInOutCtrl::fade(std::function<bool()> routine) {
    // One fade at a time: a fade-out begun while the scene still fades in would otherwise be
    // undone frame by frame, and the next scene would never load.
    if (fading_)
        stopRoutine(fading_);
    fading_ = startRoutine(std::move(routine));
}

bool FadeInOutCtrl::show() {
    engine::ui::Image* img = fadeImg.get();
    if (!img) {
        ZM_LOG_ERROR("world",
                     "the fader on '" + object().path() + "' has no image (fadeImg); the fade stops");
        return false;
    }
    img->setColor(engine::Color{0.0f, 0.0f, 0.0f, std::clamp(alpha, 0.0f, 1.0f)});
    return true;
}

std::function<bool()> FadeInOutCtrl::fadeIn() {
    return routine(false);
}

std::function<bool()> FadeInOutCtrl::fadeOut() {
    return routine(true);
}

std::function<bool()> FadeInOutCtrl::routine(bool toBlack) {
    return [self = engine::Ref<FadeInOutCtrl>(this), toBlack, first = true]() mutable {
        FadeInOutCtrl* f = self.get();
        if (!f)
            return false;
        if (first) {
            first = false;
            f->alpha = toBlack ? 0.0f : 1.0f;
            if (!f->show())
                return false;
        }
        if (toBlack ? f->alpha >= 1.0f : f->alpha <= 0.0f) {
            // The load comes on the first frame that finds the screen already black.
            if (toBlack)
                engine::loadScene(f->nextSceneName);
            return false;
        }
        // Real time: the fade back to the menu starts from the paused settings panel.
        const float step = engine::Time::unscaledDeltaTime();
        f->alpha += toBlack ? step : -step;
        return f->show();
    };
}

void FadeInOutCtrl::toNextScene() {
    fade(fadeOut());
}

FadeInOutCtrl& FadeInOutCtrl::setNextScene(const std::string& sceneName0) {
    nextSceneName = sceneName0;
    return *this;
}
