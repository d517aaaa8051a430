// The save-slot list: one fixed row per slot under "gzs", each with its CunDangItemCtrl; the row's
// name is the slot's file name and the sixth row is the autosave slot, never saved into by hand.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/GameSetCtrl.h"
#include "saves/SaveCodec.h"
#include "saves/SlotConfirm.h"
#include "world/MapCtrl.h"

namespace {

constexpr int kAutoSaveRow = 5;

void setShown(engine::Object& row, const char* path, bool on) {
    if (engine::Object* o = row.find(path))
        o->setActive(on);
    else
        ZM_LOG_ERROR("saves", "the save-slot row '" + row.path() + "' has no '" + path + "'");
}

void setCaption(engine::Object& row, const std::string& text) {
    engine::Object* o = row.find("Text");
    if (auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr)
        t->setText(text);
    else
        ZM_LOG_ERROR("saves", "the save-slot row '" + row.path() + "' has no caption 'Text'");
}

// Every earlier handler goes first: each redraw leaves one handler on the button.
void replaceHandler(engine::Object& row, const char* path, std::function<void()> fn) {
    engine::Object* o = row.find(path);
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (b == nullptr) {
        ZM_LOG_ERROR("saves", "the save-slot row '" + row.path() + "' has no button '" + path + "'");
        return;
    }
    b->onClick.removeAll();
    b->onClick.add(std::move(fn));
}

// The row's descriptor as its file holds it: none when there is no file (`present` false) or when
// the file cannot be read as a descriptor (a damaged one).
std::optional<CunDangItem> readDescriptor(const std::string& path, bool& present) {
    present = engine::Files::exists(path);
    if (!present)
        return std::nullopt;
    const std::optional<std::string> text = engine::Files::readText(path);
    if (!text || text->size() > SaveCodec::kMaxDescriptorBytes) {
        ZM_LOG_WARN("saves", "cannot read the save descriptor " + path);
        return std::nullopt;
    }
    ZM_LOG_DEBUG("saves", *text);
    ReadResult<CunDangItem> read = readCunDangItem(*text);
    if (!read) {
        ZM_LOG_WARN("saves", "the save descriptor " + path + " is damaged: " + read.error);
        return std::nullopt;
    }
    return std::move(read.value);
}

std::function<void()> asked(const char* question, std::function<void()> then) {
    return [question, then = std::move(then)] {
        SlotConfirm::ask(GameSetCtrl::cunDangsMb.get(), question, then);
    };
}

void redrawRow(engine::Object& row, CunDangItemCtrl& ctrl, int index) {
    const std::string name = row.name();
    const bool running = MapCtrl::isStart;
    const bool autoSaveRow = index == kAutoSaveRow;
    // A row's name becomes a file name: one that is not a slot name offers nothing.
    if (!CunDangItemCtrl::isSlotName(name)) {
        ZM_LOG_ERROR("saves", "the save-slot row '" + row.path() +
                                  "' offers nothing: a slot name is letters, digits and '_'");
        setShown(row, "btns", false);
        setCaption(row, "");
        setShown(row, "tip", false);
        return;
    }
    const engine::Ref<CunDangItemCtrl> self(&ctrl);
    const auto call = [self](void (*op)(CunDangItemCtrl&)) {
        return [self, op] {
            if (CunDangItemCtrl* c = self.get())
                op(*c);
        };
    };
    const auto save = call([](CunDangItemCtrl& c) { c.saveData(); });
    bool present = false;
    std::optional<CunDangItem> d = readDescriptor(CunDangItemCtrl::descriptorPath(name), present);
    if (present) {
        // A damaged descriptor still offers the load, which checks the snapshot itself, and the
        // delete that clears the slot.
        if (d)
            ctrl.item = d;
        setCaption(row, d ? d->shuoMing : std::string(GameSetCtrl::kSunHuai));
        setShown(row, "btns", true);
        setShown(row, "btns/save", running && !autoSaveRow);
        // Saving over a save and deleting one lose it: both ask first.
        if (running && !autoSaveRow)
            replaceHandler(row, "btns/save", asked(SlotConfirm::kFuGai, save));
        setShown(row, "btns/load", true);
        replaceHandler(row, "btns/load", call([](CunDangItemCtrl& c) { c.loadData(); }));
        setShown(row, "btns/del", true);
        replaceHandler(row, "btns/del",
                       asked(SlotConfirm::kShanChu, call([](CunDangItemCtrl& c) { c.delData(); })));
        if (d && d->versionType == 0)
            setCaption(row, "");
        // The scene shows the marker on a row with a save; a row emptied earlier in this scene
        // had it hidden.
        setShown(row, "tip", d && d->versionType != 0);
        return;
    }
    setShown(row, "btns", running);
    if (running) {
        setShown(row, "btns/save", true);
        setShown(row, "btns/load", false);
        setShown(row, "btns/del", false);
        replaceHandler(row, "btns/save", save);
    }
    setCaption(row, "");
    setShown(row, "tip", false);
    if (autoSaveRow)
        setShown(row, "btns/save", false);
}

}  // namespace

void GameSetCtrl::getCunDangList() {
    engine::Object* panel = cunDangsMb.get();
    if (panel == nullptr) {
        ZM_LOG_ERROR("saves", std::string("no save-slot list '") + kCunDangsMbPath + "' to show");
        return;
    }
    SlotConfirm::drop(panel);
    engine::Object* rows = panel->find("gzs");
    if (rows == nullptr) {
        ZM_LOG_ERROR("saves", "the save-slot list '" + panel->path() + "' has no rows 'gzs'");
    } else {
        for (int i = 0; i < rows->childCount(); ++i) {
            engine::Object* row = rows->child(i);
            if (CunDangItemCtrl* ctrl = row->getComponent<CunDangItemCtrl>())
                redrawRow(*row, *ctrl, i);
            else
                ZM_LOG_ERROR("saves", "the save-slot row '" + row->path() + "' has no CunDangItemCtrl");
        }
    }
    panel->setActive(true);
}
