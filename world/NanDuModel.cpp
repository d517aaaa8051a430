/*
 * Holds the chosen difficulty in a static value and runs the dialog that sets it. The choice
 * buttons merely store a value; the confirm button settles an unset one, starts the game and hides
 * the dialog. The talent draws read the same value through a function installed during static
 * initialisation, so they see later changes too.
 */
#include "world/NanDuModel.h"

#include <algorithm>
#include <functional>

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "records/WorldDifficulty.h"
#include "records/WorldState.h"
#include "world/GameScene.h"

ZM_REGISTER_COMPONENT(NanDuModel);

engine::Ref<NanDuModel> NanDuModel::Instance;
int NanDuModel::nanDuType = 0;
ZM_WORLD_STATE(NanDuModel::Instance, Scene, WorldState::kNotSaved);
// Chosen in the dialog before the new game begins, so a new game keeps it.
ZM_WORLD_STATE(NanDuModel::nanDuType, Run, WorldState::savedThrough("nanDuModel", &NanDuModel::setNanDuType));

// The talent draws learn the difficulty through this reader.
[[maybe_unused]] static const bool nanDuReaderInstalled =
    (WorldDifficulty::install([] { return NanDuModel::nanDuType; }), true);

void NanDuModel::setNanDuType(int type0) {
    // Out-of-range input lands on the nearest end: 0 becomes 1 and 7 becomes 4, so the unset state
    // can't come back through here.
    nanDuType = std::clamp(type0, kJianDan, kDiYu);
}

std::string NanDuModel::getNanDu() {
    return getNanDu(nanDuType);
}

std::string NanDuModel::getNanDu(int type0) {
    switch (type0) {
        case kJianDan:
            return "简单";
        case kZhongDeng:
            return "中等";
        case kKunNan:
            return "困难";
        case kDiYu:
            return "地狱";
        default:
            return "";
    }
}

void NanDuModel::awake() {
    Instance = engine::Ref<NanDuModel>(this);
}

namespace {

// Makes `fn` the button's one listener, dropping those added before. A button that is not set is
// logged and passed over, so the rest of the dialog still gets wired.
void listen(const engine::Ref<engine::ui::Button>& button, const char* what, std::function<void()> fn) {
    engine::ui::Button* b = button.get();
    if (!b) {
        ZM_LOG_ERROR("world", std::string("difficulty dialog button ") + what + " is not set");
        return;
    }
    b->onClick.removeAll();
    b->onClick.add(std::move(fn));
}

}  // namespace

void NanDuModel::start() {
    const engine::Ref<NanDuModel> self(this);
    // The table points at the button fields and is used up within this call; each listener copies
    // its own `type` and the reference, and nothing in it refers to the table.
    const std::pair<const engine::Ref<engine::ui::Button>*, int> choices[] = {
        {&jianDanBtn, kJianDan}, {&zhongDengBtn, kZhongDeng}, {&kunNanBtn, kKunNan}, {&diYuBtn, kDiYu}};
    for (const auto& [button, type] : choices) {
        listen(*button, "for a choice", [self, type] {
            if (NanDuModel* m = self.get())
                m->xuanZe(type);
        });
    }
    listen(queDingBtn, "to confirm", [self] {
        if (NanDuModel* m = self.get())
            m->queding();
    });
}

void NanDuModel::xuanZe(int type0) {
    // Stored without a clamp, since the listeners wired in start pass just the four constants.
    nanDuType = type0;
}

void NanDuModel::queding() {
    // Readers disagree on what 0 means (easy for some, not for others, 1 after a load), so a
    // confirm never lets a world begin at 0.
    if (nanDuType == 0)
        nanDuType = kJianDan;
    // The difficulty is settled before this call. The dialog closes below even when there is no
    // game to start.
    if (GameScene* g = GameScene::current.get())
        g->startGame();
    else
        ZM_LOG_ERROR("world", "difficulty confirmed with no game controller to start the game");
    if (engine::Object* d = dialog.get())
        d->setActive(false);
}
