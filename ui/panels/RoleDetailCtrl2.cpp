// The detail panel's set-up: its class-wide parts, the bindings of every button, the roster cell's
// click, and what the panel installs for the message list and the agents.
#include "ui/panels/RoleDetailCtrl2.h"

#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "records/WorldState.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/RoleDetailParts.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(RoleDetailCtrl2);

engine::Ref<MyRoleCtrl0> RoleDetailCtrl2::currentMrc0;
engine::ObjectHandle RoleDetailCtrl2::jueseDetailMb;
engine::ObjectHandle RoleDetailCtrl2::quZhuTipMb;
engine::ObjectHandle RoleDetailCtrl2::basicMb;
engine::ObjectHandle RoleDetailCtrl2::shuXingMb;
engine::ObjectHandle RoleDetailCtrl2::aiHaoMb;
engine::ObjectHandle RoleDetailCtrl2::anpaigongzuoMb;
engine::ObjectHandle RoleDetailCtrl2::chuzhiMb;
engine::ObjectHandle RoleDetailCtrl2::btn_beibao;
engine::ObjectHandle RoleDetailCtrl2::btn_xihao;
engine::ObjectHandle RoleDetailCtrl2::btn_jineng;
engine::ObjectHandle RoleDetailCtrl2::btn_shuxing;
engine::ObjectHandle RoleDetailCtrl2::tuPo_btn;
engine::ObjectHandle RoleDetailCtrl2::zhuanZhi_btn;
engine::ObjectHandle RoleDetailCtrl2::yanShou_btn;
engine::ObjectHandle RoleDetailCtrl2::zengJiaXiuWei_btn;
engine::ObjectHandle RoleDetailCtrl2::huanZhuang_btn;
engine::Vec3 RoleDetailCtrl2::beiBaoMbPos;
engine::Vec3 RoleDetailCtrl2::xiHaoMbPos;
engine::Vec3 RoleDetailCtrl2::jiNengMbPos;
engine::Vec3 RoleDetailCtrl2::shuXingMbPos;
RoleDetailCtrl2::UpgradePanels RoleDetailCtrl2::upgradePanels;
// The handles point into one scene's objects, hence Scene lifetime; a further static handle needs
// a registration here as well as a lookup in initStaticData.
ZM_WORLD_STATE(RoleDetailCtrl2::currentMrc0, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::jueseDetailMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::quZhuTipMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::basicMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::shuXingMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::aiHaoMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::anpaigongzuoMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::chuzhiMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::btn_beibao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::btn_xihao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::btn_jineng, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::btn_shuxing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::tuPo_btn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::zhuanZhi_btn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::yanShou_btn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::zengJiaXiuWei_btn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::huanZhuang_btn, Scene, WorldState::kNotSaved);
// Class-wide for the whole run, across scene loads; the save writes them from here.
ZM_WORLD_STATE(RoleDetailCtrl2::beiBaoMbPos, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::xiHaoMbPos, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::jiNengMbPos, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleDetailCtrl2::shuXingMbPos, Run, WorldState::kNotSaved);
// Installed by the panels that own them; they outlive a scene load as function tables do.
ZM_WORLD_STATE(RoleDetailCtrl2::upgradePanels, Run, WorldState::kNotSaved);

using namespace role_detail;

namespace {

// One button and its handler. A plain function pointer is enough because the lambdas in the table
// capture nothing.
struct Binding {
    const char* path;  // under "detailmb"
    void (*fn)();
};

// Common guard of the four upgrade buttons. The lambdas in kBindings name upgradePanels inside
// their bodies, so the slot is read at click time and a panel installed after initStaticData is
// still found.
void openUpgrade(const std::function<void()>& panel) {
    // Calling an empty std::function would throw std::bad_function_call, so an uninstalled panel
    // has to be ruled out; a dead or missing person stops the opening too.
    if (panel && RoleDetailCtrl2::shownAlive() != nullptr)
        panel();
}

// The work window's idle and expel buttons and the expel box are ours to place: they sit beside
// the twelve orders, the box above them.
constexpr Binding kBindings[] = {
    {"basic/btn_gb", &RoleDetailCtrl2::closeRoleDetailMb},
    {"basic/btns/btn_beibao", &RoleDetailCtrl2::openBeiBaoMb},
    {"basic/btns/btn_aihao", &RoleDetailCtrl2::openXiHaoMb},
    {"basic/btns/btn_jineng", &RoleDetailCtrl2::openJiNengMb},
    {"basic/btns/btn_shuxing", &RoleDetailCtrl2::openShuXingMb},
    {"basic/upbtns/btn_tupo", [] { openUpgrade(RoleDetailCtrl2::upgradePanels.tuPo); }},
    {"basic/upbtns/btn_zhuanzhi", [] { openUpgrade(RoleDetailCtrl2::upgradePanels.zhuanZhi); }},
    {"basic/upbtns/btn_yanshou", [] { openUpgrade(RoleDetailCtrl2::upgradePanels.yanShou); }},
    {"basic/upbtns/btn_zengjiaxiuwei", [] { openUpgrade(RoleDetailCtrl2::upgradePanels.zengJiaXiuWei); }},
    {"basic/upbtns/btn_huanZhuang", &RoleDetailCtrl2::huanZhuang},
    {"gongzuo_mb/liandan", &RoleDetailCtrl2::goLianDan},
    {"gongzuo_mb/lianqi", &RoleDetailCtrl2::goLianQi},
    {"gongzuo_mb/caiyao", &RoleDetailCtrl2::goCaiYao},
    {"gongzuo_mb/caikuang", &RoleDetailCtrl2::goCaiKuang},
    {"gongzuo_mb/xiulian", &RoleDetailCtrl2::goXiuLian},
    {"gongzuo_mb/yanjiu", &RoleDetailCtrl2::goYanJiu},
    {"gongzuo_mb/lingwu", &RoleDetailCtrl2::goLingWu},
    {"gongzuo_mb/xiehuo", &RoleDetailCtrl2::goXieHuo},
    {"gongzuo_mb/fanhui", &RoleDetailCtrl2::goZhaoHui},
    {"gongzuo_mb/zanting", &RoleDetailCtrl2::goZanTing},
    {"gongzuo_mb/baoshi", &RoleDetailCtrl2::goBaoShi},
    {"gongzuo_mb/taopao", &RoleDetailCtrl2::goTaoPao},
    {"gongzuo_mb/kongxian", &RoleDetailCtrl2::goKongXian},
    {"gongzuo_mb/quzhu", &RoleDetailCtrl2::quZhu},
    {"gongzuo_mb/quzhutip/queding", &RoleDetailCtrl2::queDingQuZhu},
    {"gongzuo_mb/quzhutip/quxiao", &RoleDetailCtrl2::quXiaoQuZhu},
};

// Resolves a path under the panel root to a handle, or to an empty one when nothing is there,
// which showBasic and the fill methods test for.
engine::ObjectHandle childOf(engine::Object* root, const char* path) {
    engine::Object* o = root ? root->find(path) : nullptr;
    // A null root stays silent here, so one missing panel does not add an error for each of its
    // children.
    if (o == nullptr && root != nullptr)
        ZM_LOG_ERROR("ui", "the detail panel has no '" + std::string(path) + "'");
    return o ? o->handle() : engine::ObjectHandle();
}

}  // namespace

// The child paths are relative to "detailmb", so root must be resolved before them. With no root
// the method still runs to its end: the handles become empty, and the message list and roster
// hooks are installed all the same.
void RoleDetailCtrl2::initStaticData() {
    // No person counts as shown until the next showRoleDetailMb, so isShowing cannot match someone
    // from before this set-up.
    currentMrc0 = nullptr;
    jueseDetailMb = scene_handles::find("roledetailcanvas/detailmb", "ui", "the detail panel");
    engine::Object* root = jueseDetailMb.get();
    basicMb = childOf(root, "basic");
    shuXingMb = childOf(root, "shuxing");
    aiHaoMb = childOf(root, "aihao");
    anpaigongzuoMb = childOf(root, "gongzuo_mb");
    chuzhiMb = childOf(root, "chuzhi_mb");
    quZhuTipMb = childOf(root, "gongzuo_mb/quzhutip");
    btn_beibao = childOf(root, "basic/btns/btn_beibao");
    // The asset says "aihao" where the code says xihao; the string has to follow the asset, here
    // and in kBindings.
    btn_xihao = childOf(root, "basic/btns/btn_aihao");
    btn_jineng = childOf(root, "basic/btns/btn_jineng");
    btn_shuxing = childOf(root, "basic/btns/btn_shuxing");
    tuPo_btn = childOf(root, "basic/upbtns/btn_tupo");
    zhuanZhi_btn = childOf(root, "basic/upbtns/btn_zhuanzhi");
    yanShou_btn = childOf(root, "basic/upbtns/btn_yanshou");
    zengJiaXiuWei_btn = childOf(root, "basic/upbtns/btn_zengjiaxiuwei");
    huanZhuang_btn = childOf(root, "basic/upbtns/btn_huanZhuang");
    // Only this window and the preferences window are measured here, and only if found. Otherwise
    // the stored position stays as it was, possibly from an earlier scene, because the positions
    // have Run lifetime.
    if (engine::Object* w = shuXingMb.get())
        shuXingMbPos = w->position();
    if (engine::Object* w = aiHaoMb.get())
        xiHaoMbPos = w->position();
    for (const Binding& b : kBindings) {
        engine::ui::Button* button = buttonAt(root, b.path);
        // Logs the path and goes on, so one missing button does not cost the rest their handlers.
        // Without a root this would repeat for all 26 entries.
        if (button == nullptr && root != nullptr)
            ZM_LOG_ERROR("ui", "the detail panel has no button '" + std::string(b.path) + "'");
        bind(button, b.fn);
    }
    // Hidden whatever its state in the asset, since the box would otherwise come up together with
    // the work window around it.
    setActive(quZhuTipMb, false);
    showChuZhiButtons();
    // Reached from MyMsgCtrl::view for type 32, after the sender was found available and still on
    // the task that posted the message.
    MyMsgCtrl::panels.roleDetail = [](MyRoleCtrl0& sender) { showRoleDetailMb(&sender); };
    // Only a change to the person on display refreshes the panel. Without the isShowing test, a
    // change to someone else would open the panel or switch it to them.
    RosterNotice::installDetail([](MyRoleCtrl0& changed) {
        if (isShowing(changed))
            showRoleDetailMb(&changed);
    });
}

void RoleDetailCtrl2::showJueseDetailMb() {
    // A cell whose disciple is gone passes null, which showRoleDetailMb answers by doing nothing.
    showRoleDetailMb(mrc.get());
}
