/*
 * Gathers the window's parts in one component, filled by name through fields(), with no behaviour
 * beyond publishing itself on waking. Handles stand for parts treated as whole objects, typed refs
 * for those whose text, value or clicks are used directly. The tooltip copies most handles into
 * its class-wide fields, while the texts, the affix rows and the split controls are read from the
 * instance when needed.
 */
#pragma once
// The item tooltip window ("itemtipcanvas"): the parts the tooltip and the split dialog fill,
// named by the window's asset file. MyItemTipCtrl::initData takes them from the live instance.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class MyItemTipMb : public engine::Component {
public:
    // The window that woke last. A second one waking replaces it for later readers, but handles
    // already copied by initData() still point at the first.
    static engine::Ref<MyItemTipMb> instance;

    engine::ObjectHandle myitemtip;
    engine::ObjectHandle itemClickMb;
    engine::ObjectHandle chongZhuBtn;
    engine::ObjectHandle shouLuBtn;
    engine::ObjectHandle xiaoHuiBtn;
    engine::ObjectHandle chaiFenBtn;
    engine::ObjectHandle guanBiBtn;
    engine::ObjectHandle upgradeBtn;
    engine::ObjectHandle mingcheng;
    engine::Ref<engine::ui::Text> name;
    engine::Ref<engine::ui::Text> type;
    engine::ObjectHandle jieshao;
    engine::Ref<engine::ui::Text> content;
    engine::ObjectHandle shuxing;
    engine::Ref<engine::ui::Text> shengming;
    engine::Ref<engine::ui::Text> shanghai;
    engine::Ref<engine::ui::Text> gongsu;
    engine::ObjectHandle citiao;
    // The affix rows' holder ("citiaos"): each row has an image "key" and a text "value".
    engine::ObjectHandle citiaos;
    engine::ObjectHandle wqSkill;
    engine::Ref<engine::ui::Text> wqSkillContent;
    engine::ObjectHandle jiage;
    engine::Ref<engine::ui::Text> lingshicount;
    engine::ObjectHandle chaiFenMb;
    // chaiFen() sets it to whole numbers from 0 to the stack's count. Neither end splits anything:
    // of a stack of 5, only 1 to 4 are accepted.
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> chaiFencount;
    // Its click listeners are replaced whenever the split dialog opens, since each opening has its
    // own source and target.
    engine::Ref<engine::ui::Button> queding;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("myitemtip", self.myitemtip);
        v("itemClickMb", self.itemClickMb);
        v("chongZhuBtn", self.chongZhuBtn);
        v("shouLuBtn", self.shouLuBtn);
        v("xiaoHuiBtn", self.xiaoHuiBtn);
        v("chaiFenBtn", self.chaiFenBtn);
        v("guanBiBtn", self.guanBiBtn);
        v("upgradeBtn", self.upgradeBtn);
        v("mingcheng", self.mingcheng);
        // This key and the next differ from their members' names; the asset must use the keys.
        v("nameText", self.name);
        v("typeText", self.type);
        v("jieshao", self.jieshao);
        v("content", self.content);
        v("shuxing", self.shuxing);
        v("shengming", self.shengming);
        v("shanghai", self.shanghai);
        v("gongsu", self.gongsu);
        v("citiao", self.citiao);
        v("citiaos", self.citiaos);
        v("wqSkill", self.wqSkill);
        v("wqSkillContent", self.wqSkillContent);
        v("jiage", self.jiage);
        v("lingshicount", self.lingshicount);
        v("chaiFenMb", self.chaiFenMb);
        v("slider", self.slider);
        v("chaiFencount", self.chaiFencount);
        v("queding", self.queding);
    }

protected:
    void awake() override;
};
