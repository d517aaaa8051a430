// The site's member figures. A stand-in until the member builders arrive: the figure, its name,
// its body, listed; no slot panels yet.
#include "agents/MyRoleCtrl0.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "world/RoleUiCtrl.h"
#include "world/ZmNeiBuCtrl.h"
#include "world/ZongMenCtrl.h"

namespace {

// Types from kMonsterLair to kSummonLair are their own body kind and all others share kind 1. The
// range test depends on the numeric order of these constants.
int bodyKind(int zmType) {
    return zmType >= ZongMen::kMonsterLair && zmType <= ZongMen::kSummonLair ? zmType : 1;
}

}  // namespace

// Builds a figure under the interior object for each living member record and links record, figure
// and site. New controllers are appended to roleCtrlList without emptying it, so a second call on
// the same site would list its members twice.
void ZongMenCtrl::createRoles(ZongMenCtrl*) {
    ZongMen* site = zm();
    ZmNeiBuCtrl* inner = zmnbc.get();
    const engine::Object* frame = RoleUiCtrl::getRoleGuGeUi();
    if (site == nullptr || inner == nullptr)
        return;
    if (frame == nullptr) {
        if (!site->roleList.empty())
            ZM_LOG_ERROR("world",
                         "the figure frame prefabs/myrole_2 is missing; " + site->zmId + " has no figures");
        return;
    }
    for (size_t i = 0; i < site->roleList.size(); ++i) {
        const RecordRef<MyRole>& r = site->roleList[i];
        // Dead members keep their place in roleList but get no figure, so an index in roleList
        // need not match one in roleCtrlList.
        if (!r || r->isDead)
            continue;
        r->zongMen = myZm.shared();
        engine::Object* o = engine::instantiate(*frame, &inner->object(), false);
        auto* mrc = o->getComponent<MyRoleCtrl0>();
        if (mrc == nullptr)
            mrc = o->addComponent<MyRoleCtrl0>();
        mrc->role = r;
        mrc->zmCtrl = engine::Ref<ZongMenCtrl>(this);
        o->setLocalPosition({0.0f, 0.0f, 0.0f});
        o->setLocalScale({1.0f, 1.0f, 1.0f});
        o->setName("dizi_" + std::to_string(r->userId));
        o->setTag("role");
        if (engine::Object* label = o->find("name")) {
            if (auto* text = label->getComponent<engine::ui::Text>())
                text->setText(r->userName);
        }
        const int kind = bodyKind(site->zmType);
        // -1 marks a body not drawn yet. The draw is stored in the record, so a figure built later
        // from the same record gets the same body.
        if (r->shenTiUiIndex == -1)
            r->shenTiUiIndex = RoleUiCtrl::getRandomRoleUiIndex(kind);
        engine::Object* holder = o->find("shentiui");
        // Without a body prefab or a holder the figure simply stays bodiless; it is still listed
        // below.
        if (const engine::Object* body = RoleUiCtrl::getRoleUi(r->shenTiUiIndex, kind); body && holder) {
            engine::Object* ui = engine::instantiate(*body, holder, false);
            ui->setName("ui");
        }
        roleCtrlList.emplace_back(mrc);
        // Hidden only after being listed, so findMember still finds the members of lairs and
        // ruins.
        if (site->zmType == ZongMen::kMonsterLair || site->zmType == ZongMen::kRuin)
            o->setActive(false);
    }
}
