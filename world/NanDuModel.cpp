#include "world/NanDuModel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "records/WorldDifficulty.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(NanDuModel);

engine::Ref<NanDuModel> NanDuModel::Instance;
int NanDuModel::nanDuType = 0;
std::function<void()> NanDuModel::startGameHook;
ZM_WORLD_STATE(NanDuModel::Instance, Scene, WorldState::kNotSaved);
// Chosen in the dialog before the new game begins, so a new game keeps it.
ZM_WORLD_STATE(NanDuModel::nanDuType, Run, "nanDuModel");
ZM_WORLD_STATE(NanDuModel::startGameHook, Scene, WorldState::kNotSaved);

// The talent draws learn the difficulty through this reader.
[[maybe_unused]] static const bool nanDuReaderInstalled =
    (WorldDifficulty::install([] { return NanDuModel::nanDuType; }), true);

void NanDuModel::setNanDuType(int type0) {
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

void NanDuModel::start() {
    struct Choice {
        const char* path;
        int type;
    };
    const Choice choices[] = {{"nanyidumb/gzs/jiandan", kJianDan},
                              {"nanyidumb/gzs/zhongdeng", kZhongDeng},
                              {"nanyidumb/gzs/kunnan", kKunNan},
                              {"nanyidumb/gzs/diyu", kDiYu}};
    const engine::Ref<NanDuModel> self(this);
    for (const Choice& c : choices) {
        if (engine::ui::Button* b = findButton(c.path)) {
            b->onClick.removeAll();
            b->onClick.add([self, type = c.type] {
                if (NanDuModel* m = self.get())
                    m->xuanZe(type);
            });
        }
    }
    if (engine::ui::Button* b = findButton("nanyidumb/queding")) {
        b->onClick.removeAll();
        b->onClick.add([self] {
            if (NanDuModel* m = self.get())
                m->queding();
        });
    }
}

engine::ui::Button* NanDuModel::findButton(const char* path) const {
    engine::Object* o = object().find(path);
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (!b)
        ZM_LOG_ERROR("world", std::string("difficulty dialog button ") + path + " is missing");
    return b;
}

void NanDuModel::xuanZe(int type0) {
    nanDuType = type0;
}

void NanDuModel::queding() {
    // Readers disagree on what 0 means (easy for some, not for others, 1 after a load), so a
    // confirm never lets a world begin at 0.
    if (nanDuType == 0)
        nanDuType = kJianDan;
    if (startGameHook)
        startGameHook();
    else
        ZM_LOG_WARN("world", "difficulty confirmed with no new-game road registered");
    if (engine::Object* dialog = object().find("nanyidumb"))
        dialog->setActive(false);
}
