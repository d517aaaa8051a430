// Saving and loading a slot on a world founded through the new game: what a save writes and
// refreshes, the edge cases of saving, deleting and restoring, and hostile files, each refused
// with the world, registries, counters and files as they were, or loaded clamped.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "newgame/GameCtrl.h"
#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/MyBag.h"
#include "records/MyBasicData.h"
#include "records/MyTime.h"
#include "records/MyWuQi.h"
#include "records/WarRelation0.h"
#include "records/XuanYan.h"
#include "saves/CunDangInfo.h"
#include "saves/SaveRoad.h"
#include "support/CapturedTips.h"
#include "support/StrictLog.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "world/NanDuModel.h"

namespace {

using json = nlohmann::ordered_json;
using save_test::SaveRoad;

// Drives the slot functions of CunDangItemCtrl on a running world and compares the files and the
// class-wide registries before and after. The usual path is to save, parse the snapshot text, edit
// the JSON, write it under another slot name and load that path. A load has two halves: loadFrom
// either refuses at once or hands the file over, and the restoring happens while the engine is
// stepped through a scene reload. Registries, counters and settings are static, so a test must
// read the values it wants to compare before it loads.
class SaveLoad : public SaveRoad {
protected:
    // The person with that userId in the snapshot text.
    static json personIn(const json& j, int userId) {
        // The lists are searched in this order and the first match is returned as a copy, so it
        // stays valid apart from j. With no match the result is a JSON null, which a caller can
        // test with is_null. As j is const, indexing it does not add a missing key, so the
        // snapshot must hold all six lists.
        for (const char* list :
             {"zmList", "chengZhenList", "guaiWuList", "yiZhiList", "dongFuList", "bossList"}) {
            for (const json& zm : j[list]) {
                for (const json& r : zm["roleList"]) {
                    if (r["userId"] == userId)
                        return r;
                }
            }
        }
        return json();
    }
    // Skips empty references and sites without people, and returns null when no site has any, so
    // the caller must check before using the pointer.
    static MyRoleCtrl0* firstMember(const std::vector<engine::Ref<ZongMenCtrl>>& list) {
        for (const auto& c : list) {
            if (c.get() != nullptr && !c->roleCtrlList.empty())
                return c->roleCtrlList.front().get();
        }
        return nullptr;
    }
    // A slot row named `name` in the scene.
    CunDangItemCtrl* row(const std::string& name) {
        // The object's name is the only place the slot is given: the row's saveData, loadData and
        // delData work on the slot their object is named after.
        engine::Object* o = engine.createObject(name);
        return o->addComponent<CunDangItemCtrl>();
    }
    // Writes the snapshot alone, without a descriptor, which is enough because loadFrom takes a
    // path. The text goes in unchecked, so a test can plant content that no save would write.
    std::string writeFile(const std::string& slot, const std::string& text) {
        EXPECT_TRUE(CunDangItemCtrl::checkDir());
        const std::string path = CunDangItemCtrl::snapshotPath(slot);
        EXPECT_TRUE(engine::Files::writeText(path, text));
        return path;
    }
};

TEST_F(SaveLoad, ASaveWritesBothFilesAndRefreshesWhatItShould) {
    // A fatal failure inside a helper returns only from that helper. The macro ends the test as
    // well, so nothing below runs on a world that was not founded.
    ASSERT_NO_FATAL_FAILURE(startWorld());
    int redraws = 0;
    CunDangItemCtrl::listRefresher() = [&redraws] { ++redraws; };

    MyRoleCtrl0* member = ZongMenCtrl::zmc_player->roleCtrlList.front().get();
    MyRole* r = member->person();
    // A fresh set of slots makes the counts below exact: only the items put here can appear in the
    // file. The size of 10 differs from the expected 20, so the check on maxSize shows that the
    // save raised it.
    r->bag.slots = ItemSlots(10);
    r->bag.maxSize = 10;
    ASSERT_TRUE(r->bag.slots.put(0, AnyItem(MyBasicData::getCaiLiaoRandom())));
    ASSERT_TRUE(r->bag.slots.put(1, AnyItem(DanYao::getRandomDf())));
    ASSERT_TRUE(r->bag.slots.put(2, AnyItem(DanYao::getRandomDf())));
    // A drag in flight from slot 2: the item is saved where it came from.
    ASSERT_TRUE(r->bag.slots.beginDrag(2));
    // Something the bag could not show stays too.
    r->bag.overflow = {AnyItem(MyBasicData::getCaiLiaoRandom())};
    // The slot is emptied while the current skill is still set, so the two disagree. The same is
    // done to a lair member further down, and only the sect member's skill is expected to be
    // written as 0.
    r->lingWuSlot.take(0);
    r->currentXueXiSkill0 = RecordRef<FightSkill2>(FightSkill2::getRandomFs());
    MyRoleCtrl0* lairMember = firstMember(ZongMenCtrl::guaiWuCtrlList);
    ASSERT_NE(lairMember, nullptr);
    lairMember->person()->lingWuSlot.take(0);
    // The skill is kept as a local value, so the id in the file is compared with what was put in
    // and not with whatever the record holds after the save.
    const FightSkill2 kept = FightSkill2::getRandomFs();
    lairMember->person()->currentXueXiSkill0 = RecordRef<FightSkill2>(kept);

    CunDangItemCtrl* dang1 = row("dang1");
    ASSERT_TRUE(dang1->saveData());
    EXPECT_TRUE(engine::Files::exists(CunDangItemCtrl::descriptorPath("dang1")));
    EXPECT_EQ(redraws, 1) << "a manual save redraws the list";
    ASSERT_TRUE(dang1->item.has_value());
    EXPECT_EQ(dang1->item->versionType, 1);
    EXPECT_EQ(dang1->item->version, "1.1.07");
    const std::string caption = dang1->item->shuoMing;
    // The character takes three bytes in UTF-8, so the last three bytes are the whole of it. A
    // manual caption ends there, while an autosave's caption goes on with the bracketed mark.
    EXPECT_EQ(caption.substr(caption.size() - 3), "天");
    EXPECT_EQ(caption.find("自动"), std::string::npos);
    EXPECT_NE(CunDangInfo::getCdTime("dang1"), 0);
    EXPECT_EQ(CunDangInfo::getCdTime("dang2"), 0);

    const json j = json::parse(snapshot("dang1"));
    // The descriptor and the snapshot carry the same serial, which ties the two files of a slot
    // together.
    EXPECT_EQ(dang1->item->saveDataId, j["sdId"].get<int>());
    const json p = personIn(j, r->userId);
    ASSERT_FALSE(p.is_null());
    EXPECT_EQ(p["bag"]["maxSize"], 20) << "every save gives bags 20";
    EXPECT_EQ(p["bag"]["list"].size(), 2u) << "the material and the one the bag could not show";
    EXPECT_EQ(p["bag"]["dyList"].size(), 2u) << "both pills, the one in flight too";
    EXPECT_EQ(p["currentXueXiSkill0"]["itemId"], 0) << "a sect member comprehending nothing";
    const json lp = personIn(j, lairMember->person()->userId);
    EXPECT_EQ(lp["currentXueXiSkill0"]["itemId"], kept.itemId) << "a lair member keeps its manual";
    EXPECT_EQ(j["zhanDouList"].size(), 0u);

    // The autosave slot, the list closed: both files, no redraw, the caption says so.
    std::optional<CunDangItem> autoItem;
    ASSERT_TRUE(CunDangItemCtrl::saveSlot("dang6", &autoItem));
    EXPECT_TRUE(engine::Files::exists(CunDangItemCtrl::snapshotPath("dang6")));
    EXPECT_TRUE(engine::Files::exists(CunDangItemCtrl::descriptorPath("dang6")));
    EXPECT_EQ(redraws, 1);
    ASSERT_TRUE(autoItem);
    EXPECT_NE(autoItem->shuoMing.find("天（自动）"), std::string::npos);
    EXPECT_EQ(autoItem->saveDataId, j["sdId"].get<int>() + 1) << "two saves, two serials in a row";

    // Delete: both files go and the list is redrawn; a second delete finds no descriptor.
    dang1->delData();
    EXPECT_FALSE(engine::Files::exists(CunDangItemCtrl::snapshotPath("dang1")));
    EXPECT_FALSE(engine::Files::exists(CunDangItemCtrl::descriptorPath("dang1")));
    EXPECT_EQ(redraws, 2);
    dang1->delData();
    EXPECT_EQ(redraws, 2);
    // The refresher holds a reference to the local counter and outlives this function, so it is
    // reset before the counter goes out of scope.
    CunDangItemCtrl::listRefresher() = nullptr;
}

TEST_F(SaveLoad, SlotNamesAreCheckedAndAFailedWriteKeepsTheOldFiles) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    testing_support::CapturedTips tips;
    const std::string old = save("dang2");
    // Both files are kept as text, so the checks after each failed write compare whole contents
    // and not just whether the files exist.
    const std::string oldDescriptor = read(CunDangItemCtrl::descriptorPath("dang2"));
    {
        // Errors are allowed only while this guard lives, so the braces keep the allowance to
        // these three calls. The names are one that climbs out of the folder, an empty one and one
        // with a space, the last tried through loading.
        auto allowed = testing_support::expectErrors();
        EXPECT_FALSE(CunDangItemCtrl::saveSlot("../dang2", nullptr));
        EXPECT_FALSE(CunDangItemCtrl::saveSlot("", nullptr));
        EXPECT_FALSE(row("dang 1")->loadData());
    }
    // The snapshot's write failing, then the descriptor's: either way both old files stay.
    for (int skip : {0, 1}) {
        tips.tips.clear();
        {
            auto allowed = testing_support::expectErrors();
            // The argument is the number of writes let through before one fails. With 0 the
            // snapshot's write breaks; with 1 the snapshot gets written and the descriptor's write
            // breaks, and even then the new snapshot must not stay in place of the old one.
            engine::Files::interruptNextWriteForTests(skip);
            EXPECT_FALSE(CunDangItemCtrl::saveSlot("dang2", nullptr)) << skip;
        }
        ASSERT_EQ(tips.tips.size(), 1u) << skip;
        EXPECT_EQ(tips.tips[0], std::make_pair(std::string("存档失败"), std::string("无法写入存档文件")));
        EXPECT_EQ(snapshot("dang2"), old) << "the old slot is untouched, write " << skip;
        EXPECT_EQ(read(CunDangItemCtrl::descriptorPath("dang2")), oldDescriptor) << skip;
        EXPECT_TRUE(CunDangItemCtrl::readSnapshot(CunDangItemCtrl::snapshotPath("dang2")).datas);
    }
    // And the next save replaces both.
    EXPECT_NE(save("dang2"), old);
    EXPECT_NE(read(CunDangItemCtrl::descriptorPath("dang2")), oldDescriptor);
}

TEST_F(SaveLoad, NoSaveWhileTheMainMenuIsShown) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    // An autosave needs the setting on and the game started. Each condition is tried without the
    // other first, and the file may appear only after the last call, when both hold.
    GameSetCtrl::autoSave = true;
    MapCtrl::isStart = false;
    GameCtrl::gameCtrl->autoSave();
    EXPECT_FALSE(engine::Files::exists(CunDangItemCtrl::snapshotPath("dang6")));
    // Nor a save from the list while the menu is shown: it would write a slot without a world.
    {
        testing_support::CapturedTips tips;
        EXPECT_FALSE(CunDangItemCtrl::saveSlot("dang1", nullptr));
        EXPECT_FALSE(engine::Files::exists(CunDangItemCtrl::snapshotPath("dang1")));
        ASSERT_EQ(tips.tips.size(), 1u);
        EXPECT_EQ(tips.tips[0].first, "存档失败");
    }
    MapCtrl::isStart = true;
    GameSetCtrl::autoSave = false;
    GameCtrl::gameCtrl->autoSave();
    EXPECT_FALSE(engine::Files::exists(CunDangItemCtrl::snapshotPath("dang6")));
    GameSetCtrl::autoSave = true;
    GameCtrl::gameCtrl->autoSave();
    EXPECT_TRUE(engine::Files::exists(CunDangItemCtrl::snapshotPath("dang6")));
}

// One family of hostile file per row, each refused before anything changes.
TEST_F(SaveLoad, HostileFilesAreRefusedAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    const std::string good = save("good");
    const json base = json::parse(good);
    const std::string playerName = ZongMen::myZongMenOfPlayer->zmName;
    // Each edit works on its own copy of the base, so a row carries one defect and no row inherits
    // another's.
    const auto edited = [&base](const std::function<void(json&)>& edit) {
        json j = base;
        edit(j);
        return j.dump(2);
    };
    std::string deep = "[";
    for (int i = 0; i < 200; ++i)
        deep += "[";
    // One bracket to begin with and 200 more make 201 levels, closed by 201. The text is
    // well-formed and json::parse takes it below, so the refusal has to come from the loader's own
    // checks.
    deep += std::string(201, ']');
    std::string badUtf8 = good;
    // The bytes 0xFF and 0xFE cannot occur in UTF-8. The first occurrence of the player's sect
    // name is replaced, so the name has to stand in the text as it is, or replace would throw.
    badUtf8.replace(badUtf8.find(playerName), playerName.size(), "\xff\xfe");
    std::string oversize = good;
    // Spaces after the last brace are legal JSON, so being one byte over the limit is the only
    // thing wrong with this text.
    oversize.resize(SaveCodec::kMaxSaveBytes + 1, ' ');

    struct Row {
        const char* family;
        std::string text;
    };
    // The rows go from text that cannot be parsed, through wrong shapes and types, to values that
    // are valid alone but clash with others. Sites of different kinds share one range of ids, so a
    // town may not repeat a sect's id.
    const std::vector<Row> rows = {
        {"not JSON", "this is not a save"},
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"wrong shape", "[1, 2, 3]"},
        {"wrong type", edited([](json& j) { j["zmCount"] = "seven"; })},
        {"a list of the wrong type", edited([](json& j) { j["zmList"] = json::object(); })},
        {"a fraction in an int", edited([](json& j) { j["zmIdStart"] = 3.5; })},
        {"a huge number", edited([](json& j) { j["zmList"][0]["roleList"][0]["level"] = 1e30; })},
        {"null", edited([](json& j) { j["myTime"] = nullptr; })},
        {"deep nesting", edited([&deep](json& j) { j["zms_xy"] = json::parse(deep); })},
        {"invalid UTF-8", badUtf8},
        {"oversize", oversize},
        {"two player sects", edited([](json& j) {
             for (json& zm : j["zmList"])
                 zm["isPlayer"] = true;
         })},
        {"duplicate site id", edited([](json& j) { j["zmList"][1]["zmId"] = j["zmList"][0]["zmId"]; })},
        {"duplicate site id across kinds",
         edited([](json& j) { j["chengZhenList"][0]["zmId"] = j["zmList"][0]["zmId"]; })},
        {"malformed site id", edited([](json& j) { j["zmList"][0]["zmId"] = "../1"; })},
        {"duplicate person id", edited([](json& j) {
             // The id is taken from a person of another sect, so a check that looked at one roster
             // at a time would not notice it.
             j["zmList"][0]["roleList"][1]["userId"] = j["zmList"][1]["roleList"][0]["userId"];
         })},
        {"duplicate point id", edited([](json& j) { j["ziYuanList"][1]["id"] = j["ziYuanList"][0]["id"]; })},
        {"bad grid key", edited([](json& j) { j["zms_xy"].push_back("99-99"); })},
        {"repeated grid key", edited([](json& j) { j["zms_xy"].push_back(j["zms_xy"][0]); })},
        {"roleIdStart below 0", edited([](json& j) { j["roleIdStart"] = -1; })},
    };
    // With a single sect, marking every sect as the player's would leave just one player and no
    // defect. The rows with duplicate ids likewise need a second element to write to.
    ASSERT_GE(base["zmList"].size(), 2u);
    ASSERT_GE(base["ziYuanList"].size(), 2u);

    // Taken after the good save, which moved the save counter on. The loop steps no frames, so the
    // text and the counters can be compared exactly after each refusal.
    const std::string before = worldText();
    const std::vector<int> countersBefore = counters();
    testing_support::CapturedTips tips;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.family);
        const std::string path = writeFile("bad", row.text);
        tips.tips.clear();
        EXPECT_FALSE(CunDangItemCtrl::loadFrom(path));
        ASSERT_EQ(tips.tips.size(), 1u);
        EXPECT_EQ(tips.tips[0],
                  std::make_pair(std::string("读档失败"), std::string("存档文件已损坏，无法读取")));
        // The refusal has to come in the first half: no load is pending and the game still counts
        // as started.
        EXPECT_FALSE(LoadDataInfo::isLoad);
        EXPECT_TRUE(MapCtrl::isStart);
        EXPECT_EQ(counters(), countersBefore);
        EXPECT_EQ(worldText(), before) << "the world is as it was";
        EXPECT_EQ(snapshot("good"), good);
    }
    tips.tips.clear();
    EXPECT_FALSE(CunDangItemCtrl::loadFrom(CunDangItemCtrl::snapshotPath("nothing")));
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0], std::make_pair(std::string("读档失败"), std::string("存档数据不存在")));
    EXPECT_EQ(worldText(), before);
    // A scene reload would run in later frames, so a check right after the call could miss one
    // that had been queued. These frames give it time to show.
    steps(30, kFrame);
    EXPECT_TRUE(ZongMenCtrl::zmc_player) << "no scene reload followed";
}

// Loaded, with what the setters clamp clamped and the counters raised to the ids present.
TEST_F(SaveLoad, ALoadClampsTheSettingsAndRaisesLowCounters) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    json j = json::parse(save());
    // Only people of sects are counted, so this may be less than the highest id in the file. That
    // is enough for the check below, which asks that the counter be at least this high.
    int maxUser = 0;
    for (const json& zm : j["zmList"])
        for (const json& r : zm["roleList"])
            maxUser = std::max(maxUser, r["userId"].get<int>());
    // The save serial is taken as it stands and not raised: 7 is loaded, and the next save writes
    // 8.
    j["idStart"] = 7;
    // The settings from here lie at or beyond the ends of their ranges. Difficulty 0 becomes 1,
    // and 99 in the second load becomes 4; chaoXueNums 99 becomes 10 and chaoXueRolesMax 0 becomes
    // 50. A zmCount of 0 is kept, while 99 becomes 16.
    j["nanDuModel"] = 0;
    j["chaoXueNums"] = 99;
    j["chaoXueRolesMax"] = 0;
    j["zmCount"] = 0;
    j["mapScale"] = 1.5;
    j["zmIdStart"] = 0;
    j["roleIdStart"] = 0;
    j["ziYuanIdStart"] = 0;
    j["bossInInit"] = true;
    // A key that is absent is accepted here, unlike the null value for myTime that the hostile
    // files show being refused.
    j.erase("scaledTime");
    // A saved place is restored; a zero vector, never set, leaves the place as it is.
    j["panelPos"]["bagPanelPos"] = {{"x", 11.0}, {"y", 22.0}, {"z", 0.0}};
    j["panelPos"]["skillPanelPos"] = {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}};
    // Set to something other than zero, so that a load which copied the zero vector would be
    // noticed.
    RoleDetailCtrl2::jiNengMbPos = {5.0f, 6.0f, 0.0f};
    const double clock = MyTime::scaledNow();
    const float zoom = MapCtrl::suofang;
    const size_t dens = ZongMenCtrl::bossList.size();
    // What the world before leaves in class-wide state, which a load clears.
    MyMessage::pinlvKongZhi[1][1] = 1.0;
    MyMessage::addPuTongMsg("旧消息");
    WarRelation0::createWarRelation(ZongMen::zongMenList[0], ZongMen::zongMenList[1]);
    XuanYan::xuanZhan(ZongMen::zongMenList[0], ZongMen::zongMenList[1]);
    // Without these two checks the later ones could pass on lists that had never been filled.
    ASSERT_FALSE(WarRelation0::warList.empty());
    ASSERT_FALSE(XuanYan::xuanYanList.empty());
    ASSERT_TRUE(loadAndWait(writeFile("clamped", j.dump(2))));
    EXPECT_EQ(NanDuModel::getNanDuType(), 1);
    EXPECT_EQ(GameSetCtrl::chaoXueNums, 10);
    EXPECT_EQ(GameSetCtrl::chaoXueRolesMax, 50);
    EXPECT_EQ(MapCtrl::zmCount, 0) << "a sect count of 0 stays 0";
    // The mapScale of 1.5 in the file does not reach the zoom, which keeps the value read before
    // the load.
    EXPECT_FLOAT_EQ(MapCtrl::suofang, zoom);
    EXPECT_GE(MyTime::scaledNow(), clock) << "without a saved clock the clock runs on";
    EXPECT_FLOAT_EQ(RoleDetailCtrl2::beiBaoMbPos.x, 11.0f);
    EXPECT_FLOAT_EQ(RoleDetailCtrl2::beiBaoMbPos.y, 22.0f);
    EXPECT_FLOAT_EQ(RoleDetailCtrl2::jiNengMbPos.x, 5.0f);
    EXPECT_TRUE(MyMessage::pinlvKongZhi.empty());
    EXPECT_TRUE(MyMessage::messages.empty());
    EXPECT_TRUE(WarRelation0::warList.empty());
    EXPECT_TRUE(XuanYan::xuanYanList.empty());
    EXPECT_GE(MyRole::idStart, maxUser);
    EXPECT_GT(ZongMen::idIndexStart, 0);
    // Site ids are decimal numbers held as text. The file gave 0 for the counter, so the load has
    // to raise it at least to the highest id present; if that were 9, the counter must be 9 or
    // more.
    for (const auto& zm : ZongMen::zongMenList)
        EXPECT_LE(std::stoi(zm->zmId), ZongMen::idIndexStart);
    EXPECT_EQ(ZongMenCtrl::bossList.size(), dens) << "bossInInit true: no new den";
    const json after = json::parse(save());
    EXPECT_EQ(after["idStart"], 8) << "the save after a load of idStart 7";
    EXPECT_EQ(after["panelPos"]["bagPanelPos"]["y"], 22.0) << "a save writes the remembered places";

    // Without its den: a new one is made and started.
    j = json::parse(snapshot("dang1"));
    j["bossInInit"] = false;
    j["bossList"] = json::array();
    j["nanDuModel"] = 99;
    j["zmCount"] = 99;
    ASSERT_TRUE(loadAndWait(writeFile("noden", j.dump(2))));
    EXPECT_EQ(NanDuModel::getNanDuType(), 4);
    EXPECT_EQ(MapCtrl::zmCount, 16);
    ASSERT_EQ(ZongMenCtrl::bossList.size(), 1u);
    EXPECT_TRUE(ZongMenCtrl::bossList.front()->timersStarted());
    EXPECT_TRUE(MapCtrl::bossInInit);
}

}  // namespace

namespace {

// A file may hold a warehouse larger than the warehouse takes and a weapon skill of a kind the
// game does not know: the load cuts the first to the bound and drops the second.
TEST_F(SaveLoad, AnOversizeWarehouseAndAnUnknownWeaponSkillAreCutOnLoad) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    json j = json::parse(save());
    json* weapon = nullptr;
    // A std::function held by name lets the lambda call itself. It walks the tree depth first and
    // stops at the first object with wqSkills, leaving a pointer into j.
    std::function<void(json&)> findWeapon = [&](json& node) {
        if (weapon != nullptr)
            return;
        if (node.is_object() && node.contains("wqSkills")) {
            weapon = &node;
            return;
        }
        if (node.is_object() || node.is_array())
            for (json& child : node)
                findWeapon(child);
    };
    findWeapon(j);
    ASSERT_NE(weapon, nullptr) << "the founded world holds a weapon";
    // A copy is needed because weapon points into j. Adding to a list there can move its elements
    // and leave the pointer dangling.
    json w = *weapon;
    // This id marks the weapon so that it can be found again among the loaded slots.
    w["id0"] = 987654;
    w["wqSkills"] = json::array(
        {{{"wqSkillType", 9999}, {"wqSkillTypeSO", {{"instanceID", 0}}}, {"level", 1}, {"value", 0.5}}});
    int player = -1;
    for (size_t i = 0; i < j["zmList"].size(); ++i)
        if (j["zmList"][i]["isPlayer"] == true)
            player = static_cast<int>(i);
    ASSERT_GE(player, 0);
    json& store = j["zmList"][player]["zongMenStore"];
    store["maxSize"] = 5000;
    store["wqList"].push_back(w);
    ASSERT_TRUE(loadAndWait(writeFile("oversize", j.dump(2))));

    const ZongMenCtrl* own = ZongMenCtrl::zmc_player.get();
    ASSERT_TRUE(own && own->zm());
    const ItemSlots& slots = own->zm()->zongMenStore.slots;
    EXPECT_EQ(slots.size(), MyBag::kWarehouseMaxSize);
    // The weapon itself has to survive the load. Finding it by its marked id first shows that the
    // empty skill list belongs to this weapon and that only the skill was dropped.
    const MyWuQi* loaded = nullptr;
    for (int i = 0; i < slots.size(); ++i)
        if (const MyItem* it = slots.itemAt(i); it != nullptr && it->id0 == 987654)
            loaded = itemCast<MyWuQi>(it);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->wqSkills.empty()) << "the skill of an unknown kind is dropped";
}

TEST_F(SaveLoad, TheClearingsEmptyTheRegistriesAndLeaveTheDens) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    ASSERT_FALSE(ZongMenCtrl::zmCtrlList.empty());
    ASSERT_FALSE(ZiYuanCtrl::zycList.empty());
    // This is a copy of the list. A reference would compare the list with itself and could never
    // differ.
    const auto dens = ZongMen::BossList;
    const size_t denCtrls = ZongMenCtrl::bossList.size();
    engine::Object* icon = &ZongMenCtrl::zmCtrlList.front()->object();
    // The handle is taken while the object lives and can be asked later whether it still does. The
    // raw pointer must not be used after the clearing.
    const engine::ObjectHandle gone = icon->handle();
    CunDangItemCtrl::clearZmData();
    CunDangItemCtrl::clearZiYuanData();
    for (const auto* list : {&ZongMen::zongMenList, &ZongMen::chengZhenList, &ZongMen::guaiWuList,
                             &ZongMen::yiZhiList, &ZongMen::dongFuList, &ZongMen::zhaoHuanWuList})
        EXPECT_TRUE(list->empty());
    for (const auto* list :
         {&ZongMenCtrl::zmCtrlList, &ZongMenCtrl::chengZhenList, &ZongMenCtrl::guaiWuCtrlList,
          &ZongMenCtrl::yiZhiList, &ZongMenCtrl::dongFuList, &ZongMenCtrl::zhaoHuanWuList})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(ZiYuan::zyList.empty());
    EXPECT_TRUE(ZiYuanCtrl::zycList.empty());
    EXPECT_EQ(ZongMen::BossList, dens) << "the den's records stay";
    EXPECT_EQ(ZongMenCtrl::bossList.size(), denCtrls);
    // The handle is checked after one frame, which gives the engine the chance to carry out the
    // destruction.
    steps(1, kFrame);
    EXPECT_EQ(gone.get(), nullptr) << "the site controllers are destroyed";
}

// A load handed over without its file (gone between the two halves): the new scene shows the main
// menu on the title screen with the tip, so the player is not left without a control.
TEST_F(SaveLoad, APendingLoadWhoseFileIsGoneShowsTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    testing_support::CapturedTips tips;
    // loadFrom refuses a path without a file at once, so the test fills the hand-over itself and
    // starts the scene change, which brings it straight to the second half.
    LoadDataInfo::hand(CunDangItemCtrl::snapshotPath("gone"), nullptr);
    MapCtrl::isStart = false;
    GameCtrl::FadeOutToScene(GameCtrl::gameScene);
    // The limit on frames turns a load that never finishes into a failed check instead of an
    // endless loop. loadAndWait would not serve here, since it reports success only when the game
    // has started.
    for (int i = 0; i < 900 && LoadDataInfo::isLoad; ++i)
        engine.step(kFrame);
    ASSERT_FALSE(LoadDataInfo::isLoad);
    EXPECT_FALSE(MapCtrl::isStart);
    ASSERT_NE(GameCtrl::menu.get(), nullptr);
    EXPECT_TRUE(GameCtrl::menu->activeInHierarchy());
    ASSERT_NE(GameCtrl::bg.get(), nullptr);
    EXPECT_TRUE(GameCtrl::bg->activeInHierarchy()) << "the menu stands on its title screen";
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0], std::make_pair(std::string("读档失败"), std::string("存档数据不存在")));
}

}  // namespace

namespace {

// A pile's contents are its slots: a save writes them, the item in flight where it came from; a
// spirit spring keeps its lists as they are; a load gives the pile its slots back.
TEST_F(SaveLoad, APileSavesItsSlotsAndASpringKeepsItsLists) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    auto pile = RecordRef<ZiYuan>::make();
    pile->type = ZiYuan::kZhanLiPin;
    pile->pos = {40, 40};
    // The record and its controller are kept in separate lists, so each is added by its own call.
    ZiYuan::addToList(pile);
    ZiYuanCtrl* pc = ZiYuanCtrl::createZiYuan(pile);
    ASSERT_NE(pc, nullptr);
    pc->addToList();
    ASSERT_TRUE(pile->slots.put(0, AnyItem(MyWuQi::createWuQiRandom(2))));
    ASSERT_TRUE(pile->slots.put(3, AnyItem(DanYao::getRandomDf())));
    ASSERT_TRUE(pile->slots.beginDrag(3));
    RecordRef<ZiYuan> spring;
    // Any point that is not a pile will do; the loop keeps the last one it meets.
    for (const auto& zy : ZiYuan::zyList) {
        if (zy->type != ZiYuan::kZhanLiPin)
            spring = zy;
    }
    ASSERT_TRUE(spring);
    // The item goes straight into the list and not into a slot, so a save that rebuilt the lists
    // from the slots would lose it.
    spring->items = {AnyItem(MyBasicData::getCaiLiaoRandom())};

    const json j = json::parse(save());
    bool sawPile = false;
    for (const json& zy : j["ziYuanList"]) {
        if (zy["id"] == pile->id) {
            sawPile = true;
            // The slots are sorted by kind into the file's lists: the weapon from slot 0 goes to
            // wuQis and the pill from slot 3 to danYaos, which leaves items empty.
            EXPECT_EQ(zy["wuQis"].size(), 1u);
            EXPECT_EQ(zy["danYaos"].size(), 1u) << "the pill in flight, where it came from";
            EXPECT_EQ(zy["items"].size(), 0u);
        } else if (zy["id"] == spring->id) {
            EXPECT_EQ(zy["items"].size(), 1u) << "a spring keeps its lists";
        }
    }
    // Guards against a loop that never met the pile, in which case none of its checks would have
    // run.
    EXPECT_TRUE(sawPile);

    ASSERT_TRUE(loadAndWait());
    // The load fills the registry with new records, and pile still refers to the old one. The id
    // is what links the two, so the loaded pile is looked up by it.
    const ZiYuan* again = nullptr;
    for (const auto& zy : ZiYuan::zyList) {
        if (zy->id == pile->id)
            again = zy.get();
    }
    ASSERT_NE(again, nullptr);
    int held = 0;
    for (int i = 0; i < again->slots.size(); ++i)
        held += again->slots.contents(i) != nullptr ? 1 : 0;
    // Only the number is compared, one weapon and one pill, and not whether they are back in slots
    // 0 and 3.
    EXPECT_EQ(held, 2) << "the pile's slots hold both again";
}

}  // namespace
