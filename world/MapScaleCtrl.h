#pragma once
// The map's zoom slider (0.3 to 1): moving it scales the map and sets the map scale; it follows
// every other change of the map scale. The main bar's zoom button toggles it through Show.
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Slider;
}

class MapScaleCtrl : public engine::Component {
public:
    // The live slider component, set when it wakes.
    static engine::Ref<MapScaleCtrl> Instance;

    // Set in the layout.
    engine::Ref<engine::ui::Slider> mapScaleSlider;

    // Toggles the slider; shown, it takes the current map scale.
    static void Show();

    void onSliderChanged(float v);
    void MapCtrl_OnMapScale();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("mapScaleSlider", self.mapScaleSlider);
    }

protected:
    void awake() override;
    void onDestroy() override;

private:
    int scaleListener_ = 0;
};
