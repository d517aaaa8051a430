#pragma once
// The button tip ("tipmsgcanvas/mb_buttontip"): a fixed header and text shown while the pointer is
// over an object that carries this component (the main bar's buttons). An empty content shows
// nothing; an empty header reads "提示".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {
class Text;
}

class ButtonTipCtrl : public engine::Component,
                      public engine::ui::PointerEnterHandler,
                      public engine::ui::PointerExitHandler {
public:
    static engine::ObjectHandle mb_tip;
    static engine::Ref<engine::ui::Text> t_header;
    static engine::Ref<engine::ui::Text> t_content;

    std::string header = "提示";
    std::string content;

    static void initData();
    void showTip(bool b0);
    static void setPos();

    void onPointerEnter(engine::ui::PointerEvent& e) override;
    void onPointerExit(engine::ui::PointerEvent& e) override;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("header", self.header);
        v("content", self.content);
    }
};
