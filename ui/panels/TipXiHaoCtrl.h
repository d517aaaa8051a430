#pragma once
// The life-skill tip ("tipmsgcanvas/mb_xihaotip"): while the pointer is over a row of the detail
// panel's preferences window, the tip shows that life skill of the shown disciple: level, what it
// does, the disciple's resulting bonus, like degree, learning speed and experience.
//
// On each row the component carries the row's life-skill type ("liveSkillType", 1 to 8).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {
class Text;
}
struct MyRole;
struct LiveSkill;

class TipXiHaoCtrl : public engine::Component,
                     public engine::ui::PointerEnterHandler,
                     public engine::ui::PointerExitHandler {
public:
    static engine::ObjectHandle mb_tip;
    static engine::Ref<engine::ui::Text> t_header;
    static engine::Ref<engine::ui::Text> t_dengJi;
    static engine::Ref<engine::ui::Text> t_jieShao;
    static engine::Ref<engine::ui::Text> t_shuXing1;
    static engine::Ref<engine::ui::Text> t_shuXing2;
    static engine::Ref<engine::ui::Text> t_shuXing3;
    static engine::Ref<engine::ui::Text> t_shuXing4;

    int liveSkillType = 0;

    static void initData();
    void showTip(bool b0);
    static void setPos();
    // The tip's bonus line for a life skill of `type` at `level` of `r`.
    static std::string bonusLine(int type, const MyRole& r, int level);

    void onPointerEnter(engine::ui::PointerEvent& e) override;
    void onPointerExit(engine::ui::PointerEvent& e) override;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("liveSkillType", self.liveSkillType);
    }
};
