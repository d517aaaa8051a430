/*
 * Saves, loads and deletes the slot named after the object this component sits on. A save builds
 * both texts in memory, writes them as a pair, and only then records the time and refreshes the
 * list. A load reads and checks the whole snapshot before the running world is touched, then hands
 * it to LoadDataInfo, empties the old world and starts the scene change. The slot entries test the
 * name with isSlotName before joining it to a folder, while loadFrom takes a ready path as it is.
 */
#include "saves/CunDangItemCtrl.h"

#include <exception>
#include <filesystem>
#include <regex>
#include <utility>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "records/MyTime.h"
#include "records/TipNotice.h"
#include "records/WorldState.h"
#include "records/ZiYuan.h"
#include "records/ZongMen.h"
#include "saves/CunDangInfo.h"
#include "saves/GameSetCtrl.h"
#include "saves/LoadDataInfo.h"
#include "saves/SaveCodec.h"
#include "world/GameScene.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"

ZM_REGISTER_COMPONENT(CunDangItemCtrl);

std::string CunDangItemCtrl::dataPath;
ZM_WORLD_STATE(CunDangItemCtrl::dataPath, Run, WorldState::kNotSaved);

namespace {

// Installed by the save-slot list when it is made; the list is a scene panel.
std::function<void()>& refresher() {
    // Made on first use, so it exists whenever another file installs its function, even during
    // static initialization.
    static std::function<void()> fn;
    return fn;
}

void refreshList() {
    // Empty until a list has installed itself, and calling an empty std::function throws.
    if (refresher())
        refresher()();
}

}  // namespace

std::function<void()>& CunDangItemCtrl::listRefresher() {
    return refresher();
}

bool CunDangItemCtrl::listShown() {
    engine::Object* list = engine::find(GameSetCtrl::kCunDangsMbPath, true);
    // A list that does not exist counts as not shown.
    return list != nullptr && list->activeInHierarchy();
}

std::string CunDangItemCtrl::slotName() const {
    return object().name();
}

bool CunDangItemCtrl::isSlotName(const std::string& name) {
    static const std::regex form("[A-Za-z0-9_]+");
    // The whole name must match, so an empty name, "a/b" and ".." all fail and the joined path
    // stays directly inside the save folder.
    return std::regex_match(name, form);
}

std::string CunDangItemCtrl::snapshotPath(const std::string& slotName) {
    return CunDangItem::dataPath() + slotName;
}

std::string CunDangItemCtrl::descriptorPath(const std::string& slotName) {
    return CunDangItem::dangItemPath() + slotName;
}

bool CunDangItemCtrl::checkDir() {
    bool ok = true;
    // Both folders are tried even if the first fails, so the log names each one that could not be
    // made.
    for (const std::string& folder : {CunDangItem::dataPath(), CunDangItem::dangItemPath()}) {
        if (!engine::Files::isFolder(folder) && !engine::Files::createFolder(folder)) {
            ZM_LOG_ERROR("saves", "cannot make the save folder " + folder);
            ok = false;
        }
    }
    return ok;
}

bool CunDangItemCtrl::saveSlot(const std::string& slotName, std::optional<CunDangItem>* item) {
    if (!isSlotName(slotName)) {
        ZM_LOG_ERROR("saves", "no save into '" + slotName + "': a slot name is letters, digits and '_'");
        return false;
    }
    // Logs the reason, shows the player the tip and yields false, so a failing step can end the
    // save in one statement.
    const auto fail = [&](const std::string& why) {
        ZM_LOG_ERROR("saves", "the save into " + slotName + " failed: " + why);
        TipNotice::show(kSaveFailed, kWriteFailed);
        return false;
    };
    // Loading clears this flag before it empties the world, so a save asked for in between cannot
    // overwrite a slot with an empty world.
    if (!MapCtrl::isStart) {
        ZM_LOG_WARN("saves", "no save into " + slotName + " while no game runs");
        TipNotice::show(kSaveFailed, kNoGame);
        return false;
    }
    if (!checkDir())
        return fail("no save folder");
    std::string snapshotText;
    std::string descriptorText;
    CunDangItem descriptor;
    // Collecting and encoding may throw. No file has been touched by then, so an exception ends as
    // an ordinary failed save.
    try {
        const SaveDatas s = GameSetCtrl::createSaveDatas();
        const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
        // Without a player's sect the caption just starts with an empty name.
        const ZongMen* zm = player != nullptr ? player->zm() : nullptr;
        const MyTime& t = MyTime::getTime();
        descriptor = CunDangItem::make(
            s.sdId, CunDangItem::caption(zm != nullptr ? zm->zmName : std::string(),
                                         NanDuModel::getNanDuType(), t.years, t.days, slotName));
        snapshotText = writeSaveDatas(s);
        descriptorText = writeCunDangItem(descriptor);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // Both written before either replaces its old file, so a failed write leaves the old pair; the
    // snapshot goes in first, so a descriptor never names a snapshot that is not there yet.
    if (!engine::Files::writeTexts(
            {{snapshotPath(slotName), snapshotText}, {descriptorPath(slotName), descriptorText}}))
        return fail("cannot write the files of " + slotName);
    // Handed out only after the files are written, so after a failed save the caller's item still
    // describes the older one.
    if (item != nullptr)
        *item = descriptor;
    CunDangInfo::saveInfo(slotName);
    ZM_LOG_INFO("saves", "saved into " + slotName + " (" + std::to_string(snapshotText.size()) + " bytes)");
    // A manual save always refreshes the list; an autosave does so only while the list is on
    // screen.
    if (slotName != CunDangItem::autoSaveSlot || listShown())
        refreshList();
    return true;
}

bool CunDangItemCtrl::saveData() {
    return saveSlot(slotName(), &item);
}

// On success datas is set and error is empty; otherwise datas is null and error tells why. An
// absent file also sets missing, which selects a different tip in reportRefusal.
CunDangItemCtrl::Checked CunDangItemCtrl::readSnapshot(const std::string& path) {
    Checked c;
    if (!engine::Files::exists(path)) {
        c.missing = true;
        c.error = "no file " + path;
        return c;
    }
    // A file over the cap is refused unread; one that grows past it after this look is refused
    // by the codec's own cap.
    std::error_code ec;
    // The error_code form does not throw. If the size cannot be had, the check is skipped and the
    // read below reports the trouble.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > SaveCodec::kMaxSaveBytes) {
        c.error = path + " is larger than a save can be";
        return c;
    }
    const std::optional<std::string> text = engine::Files::readText(path);
    if (!text) {
        c.error = "cannot read " + path;
        return c;
    }
    ReadResult<SaveDatas> read = readSaveDatas(*text);
    if (!read) {
        c.error = read.error;
        return c;
    }
    auto datas = std::make_shared<SaveDatas>(std::move(*read.value));
    // An empty text means the snapshot is accepted. Otherwise datas stays null, which is the one
    // thing loadFrom tests.
    c.error = checkSnapshot(*datas);
    if (c.error.empty())
        c.datas = std::move(datas);
    return c;
}

void CunDangItemCtrl::Checked::reportRefusal(const std::string& path) const {
    ZM_LOG_WARN("saves", std::string(missing ? "存档数据不存在:" : "the save is refused: ") + path +
                             (missing ? "" : ": " + error));
    TipNotice::show(kLoadFailed, missing ? kMissing : kDamaged);
}

bool CunDangItemCtrl::loadFrom(const std::string& path) {
    // Everything that can refuse the load happens here, so a bad file leaves the running game as
    // it was.
    Checked c = readSnapshot(path);
    if (!c.datas) {
        c.reportRefusal(path);
        return false;
    }
    ZM_LOG_INFO("saves", "找到了一个存档:" + path);
    MapCtrl::isStart = false;
    // The snapshot is handed over in memory, so this function does not read the file again after
    // the check.
    LoadDataInfo::hand(path, std::move(c.datas));
    clearZmData();
    clearZiYuanData();
    GameScene::FadeOutToScene(GameScene::gameScene);
    // The time scale is global and would otherwise carry over from the game being left.
    engine::Time::setTimeScale(1.0f);
    return true;
}

bool CunDangItemCtrl::loadData() {
    const std::string name = slotName();
    if (!isSlotName(name)) {
        ZM_LOG_ERROR("saves", "no load of '" + name + "': a slot name is letters, digits and '_'");
        return false;
    }
    return loadFrom(snapshotPath(name));
}

void CunDangItemCtrl::delData() {
    const std::string name = slotName();
    if (!isSlotName(name)) {
        ZM_LOG_ERROR("saves", "no delete of '" + name + "': a slot name is letters, digits and '_'");
        return;
    }
    // Asked before the removal, since afterwards the answer would always be no. A slot without a
    // descriptor gives the list no reason to refresh.
    const bool hadDescriptor = engine::Files::exists(descriptorPath(name));
    for (const std::string& path : {snapshotPath(name), descriptorPath(name)}) {
        if (!engine::Files::remove(path))
            ZM_LOG_ERROR("saves", "cannot delete " + path);
    }
    if (hadDescriptor)
        refreshList();
}

// Empties the record lists first, then takes down the controllers and their map objects.
void CunDangItemCtrl::clearZmData() {
    for (auto* list : {&ZongMen::zongMenList, &ZongMen::chengZhenList, &ZongMen::guaiWuList,
                       &ZongMen::dongFuList, &ZongMen::zhaoHuanWuList, &ZongMen::yiZhiList})
        *list = {};
    for (auto* list : {&ZongMenCtrl::zmCtrlList, &ZongMenCtrl::chengZhenList, &ZongMenCtrl::guaiWuCtrlList,
                       &ZongMenCtrl::yiZhiList, &ZongMenCtrl::dongFuList, &ZongMenCtrl::zhaoHuanWuList}) {
        // Each entry leaves the list before its object is switched off and destroyed, so no
        // iterator is held if that work changes the list. Null entries are removed the same way,
        // so the loop ends.
        while (!list->empty()) {
            const engine::Ref<ZongMenCtrl> first = list->front();
            list->erase(list->begin());
            ZongMenCtrl* c = first.get();
            if (c == nullptr)
                continue;
            for (const auto& m : c->roleCtrlList) {
                if (MyRoleCtrl0* a = m.get())
                    a->object().setActive(false);
            }
            engine::Object& o = c->object();
            // Detached and inactive before the destroy call, so the object is out of the scene
            // tree at once, whenever the destruction itself takes place.
            o.setParent(nullptr, false);
            o.setActive(false);
            engine::Engine::get().destroy(&o);
        }
    }
    // The loop above has switched off the player's object if it was listed; a player whose object
    // is still active keeps its reference.
    if (ZongMenCtrl::zmc_player.get() != nullptr && !ZongMenCtrl::zmc_player->object().activeSelf())
        ZongMenCtrl::zmc_player = {};
}

void CunDangItemCtrl::clearZiYuanData() {
    ZiYuan::zyList = {};
    // The shared list is already empty while the points are destroyed, and the loop runs over a
    // private copy.
    const std::vector<engine::Ref<ZiYuanCtrl>> points = std::exchange(ZiYuanCtrl::zycList, {});
    for (const auto& p : points) {
        ZiYuanCtrl* c = p.get();
        if (c == nullptr)
            continue;
        // A missing icon is only logged; the point's own object is destroyed either way.
        if (engine::Object* icon = c->icon.get()) {
            icon->setParent(nullptr, false);
            icon->setActive(false);
        } else {
            ZM_LOG_DEBUG("saves", "a resource point without its map icon");
        }
        engine::Engine::get().destroy(&c->object());
    }
}
