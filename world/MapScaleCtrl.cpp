/*
 * Keeps three things in step: the zoom slider, the local scale of the map object and the scale
 * stored in MapCtrl. A drag runs through onSliderChanged to the map and then to SetSuoFang; a
 * change announced by OnMapScale is written into the slider, whose handler passes it on to the
 * map.
 */
#include "world/MapScaleCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Slider.h"
#include "records/WorldState.h"
#include "world/MapCtrl.h"

ZM_REGISTER_COMPONENT(MapScaleCtrl);

engine::Ref<MapScaleCtrl> MapScaleCtrl::Instance;
ZM_WORLD_STATE(MapScaleCtrl::Instance, Scene, WorldState::kNotSaved);

void MapScaleCtrl::awake() {
    Instance = engine::Ref<MapScaleCtrl>(this);
    engine::ui::Slider* slider = mapScaleSlider.get();
    if (slider == nullptr) {
        ZM_LOG_ERROR("world", "the zoom slider of " + object().path() + " is not set");
        return;
    }
    slider->setMinValue(MapCtrl::kMinScale);
    slider->setMaxValue(MapCtrl::kMaxScale);
    // Set quietly, so waking changes neither the map nor the stored scale; 1 is just the starting
    // position until Show or an event brings the current scale.
    slider->setValueWithoutNotify(1.0f);
    slider->onValueChanged.removeAll();
    const engine::Ref<MapScaleCtrl> self(this);
    slider->onValueChanged.add([self](float v) {
        if (MapScaleCtrl* c = self.get())
            c->onSliderChanged(v);
    });
    scaleListener_ = MapCtrl::OnMapScale.add([self] {
        if (MapScaleCtrl* c = self.get())
            c->MapCtrl_OnMapScale();
    });
}

void MapScaleCtrl::onDestroy() {
    // OnMapScale is static and outlives this component, so its listener has to be taken out here.
    MapCtrl::OnMapScale.remove(scaleListener_);
    scaleListener_ = 0;
}

void MapScaleCtrl::onSliderChanged(float v) {
    if (engine::Object* map = MapCtrl::ditu.get())
        map->setLocalScale({v, v, 1.0f});
    MapCtrl::SetSuoFang(v);
}

void MapScaleCtrl::MapCtrl_OnMapScale() {
    // A scale set from elsewhere (a restored save) reaches the map through the slider's handler;
    // the handler's own event then finds the value unchanged and stops.
    if (engine::ui::Slider* slider = mapScaleSlider.get())
        slider->setValue(MapCtrl::suofang);
}

void MapScaleCtrl::Show() {
    MapScaleCtrl* c = Instance.get();
    engine::ui::Slider* slider = c ? c->mapScaleSlider.get() : nullptr;
    if (slider == nullptr) {
        ZM_LOG_ERROR("world", "no zoom slider to show");
        return;
    }
    engine::Object& o = slider->object();
    o.setActive(!o.activeSelf());
    // Tested after the toggle: only opening syncs the slider.
    if (o.activeSelf())
        slider->setValue(MapCtrl::suofang);
}
