#pragma once
// The world's difficulty (1 easy to 4 hell; 0 until the first choice of a run) and the difficulty
// dialog "nanyidumb" between the main menu's start button and the new-game wizard.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class NanDuModel : public engine::Component {
public:
    static constexpr int kJianDan = 1;
    static constexpr int kZhongDeng = 2;
    static constexpr int kKunNan = 3;
    static constexpr int kDiYu = 4;

    // The live component, set when its scene object is created.
    static engine::Ref<NanDuModel> Instance;
    // Survives reloads of the scene; a save stores it as nanDuModel.
    static int nanDuType;

    static int getNanDuType() { return nanDuType; }
    // Clamped to 1..4: used by loading and by the settings panel.
    static void setNanDuType(int type0);
    // "简单", "中等", "困难", "地狱"; "" for any other value.
    static std::string getNanDu();
    static std::string getNanDu(int type0);

    // Set in the scene: the dialog and its four choice buttons (easy to hell) and its confirm.
    engine::ObjectHandle dialog;
    engine::Ref<engine::ui::Button> jianDanBtn;
    engine::Ref<engine::ui::Button> zhongDengBtn;
    engine::Ref<engine::ui::Button> kunNanBtn;
    engine::Ref<engine::ui::Button> diYuBtn;
    engine::Ref<engine::ui::Button> queDingBtn;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("dialog", self.dialog);
        v("jianDanBtn", self.jianDanBtn);
        v("zhongDengBtn", self.zhongDengBtn);
        v("kunNanBtn", self.kunNanBtn);
        v("diYuBtn", self.diYuBtn);
        v("queDingBtn", self.queDingBtn);
    }

    // A choice button: the value as it stands, last click wins.
    void xuanZe(int type0);
    // The confirm button: a dialog confirmed without any choice in the run starts on easy, then
    // the new game begins (GameCtrl.startGame on the live game controller) and the dialog closes.
    void queding();

protected:
    void awake() override;
    void start() override;
};
