// The save-slot list on the real scene: what each row offers by its descriptor and by whether a
// game runs, one handler per button however often the list is drawn, the damaged and odd
// descriptors, a row whose name is no slot name, and the list's openers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "newgame/GameCtrl.h"
#include "saves/CunDangItem.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/GameSetCtrl.h"
#include "saves/SaveCodec.h"
#include "saves/SlotConfirm.h"
#include "support/IsolatedWorld.h"
#include "support/ScenePath.h"
#include "support/TempFolder.h"
#include "world/MapCtrl.h"

namespace {

using engine::ui::Pointer;
using testing_support::at;
using testing_support::shown;
using testing_support::textAt;

// The trailing slash lets a row name be appended directly: row(2) gives
// root/gamestartcanvas/cundangsmb/gzs/dang2.
constexpr const char* kRows = "root/gamestartcanvas/cundangsmb/gzs/";

class SaveSlotList : public engine_test::EngineTest {
protected:
    // The data folder is set before the scene loads, so whatever the scene reads or writes there
    // lands in this test's own temporary folder. EXPECT_TRUE stands here because the ASSERT macros
    // return from the function and do not compile in a constructor.
    SaveSlotList() {
        engine::Paths::setDataFolder(folder.path());
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        steps(70);  // past the fade-in
    }

    static std::string row(int i) { return kRows + std::string("dang") + std::to_string(i); }
    static std::string caption(int i) { return textAt(row(i) + "/Text"); }
    // Counts the listeners on one button of row i. The row and its button must exist, since the
    // component is used without a null check.
    static int handlers(int i, const char* button) {
        return at(row(i) + "/btns/" + button)->getComponent<engine::ui::Button>()->onClick.count();
    }
    // What row i offers, as "save load del", each only when shown.
    static std::string offers(int i) {
        // The order is that of the list below, not of the scene, so expected strings must be
        // written as "save load del" with single spaces. An empty result means that none of the
        // three is shown.
        std::string out;
        for (const char* b : {"save", "load", "del"}) {
            if (shown(row(i) + "/btns/" + b))
                out += out.empty() ? b : std::string(" ") + b;
        }
        return out;
    }
    // Writes the text as given, so a test can store a descriptor that does not parse. A failed
    // ASSERT leaves just this helper; the calling test runs on and fails at its own checks.
    static void writeDescriptor(const std::string& slot, const std::string& text) {
        ASSERT_TRUE(CunDangItemCtrl::checkDir());
        ASSERT_TRUE(engine::Files::writeText(CunDangItemCtrl::descriptorPath(slot), text));
    }
    // The 3 given to make comes back as saveDataId, which EachRowOffersWhatItsStateAllows reads
    // from the row. versionType is replaced after make, so a test can also write a descriptor with
    // 0.
    static void writeDescriptor(const std::string& slot, int versionType, const std::string& shuoMing) {
        CunDangItem d = CunDangItem::make(3, shuoMing);
        d.versionType = versionType;
        writeDescriptor(slot, writeCunDangItem(d));
    }

    // Members are built before the constructor body, which already needs the folder's path, and
    // are destroyed in reverse order, the folder before the world.
    testing_support::IsolatedWorld world;
    testing_support::TempFolder folder;
};

// Only descriptors are written here, no snapshots: the list decides what to offer from the
// descriptor file and MapCtrl::isStart, without needing the snapshot to exist.
TEST_F(SaveSlotList, EachRowOffersWhatItsStateAllows) {
    writeDescriptor("dang1", 1, "青云宗   简单    1年第3天");
    writeDescriptor("dang6", 1, "青云宗   简单    2年第1天（自动）");
    struct Case {
        bool running;
        int row;
        std::string offers;
        std::string caption;
    };
    // Two things decide a row's buttons. With a descriptor, row 1 offers all three in a game and
    // loses save at the menu; without one, row 2 offers save in a game and nothing at the menu.
    // Row 6 has no save in either state.
    const std::vector<Case> cases = {
        // descriptor present
        {true, 1, "save load del", "青云宗   简单    1年第3天"},
        {true, 6, "load del", "青云宗   简单    2年第1天（自动）"},
        {false, 1, "load del", "青云宗   简单    1年第3天"},
        {false, 6, "load del", "青云宗   简单    2年第1天（自动）"},
        // empty
        {true, 2, "save", ""},
        {true, 5, "save", ""},
        {false, 2, "", ""},
    };
    for (const Case& c : cases) {
        // The flag must be set before the draw, since the rows show the state as of the last draw.
        // The cases share one scene, so a redraw must also hide what an earlier one showed: row 1
        // has save in the first case and must have lost it by the third.
        MapCtrl::isStart = c.running;
        GameSetCtrl::getCunDangList();
        EXPECT_TRUE(shown("root/gamestartcanvas/cundangsmb"));
        EXPECT_EQ(offers(c.row), c.offers) << "row " << c.row << (c.running ? " in a game" : " at the menu");
        EXPECT_EQ(caption(c.row), c.caption) << "row " << c.row;
        EXPECT_EQ(shown(row(c.row) + "/tip"), !c.caption.empty()) << "row " << c.row;
    }
    // The sixth row never offers a save, empty or not.
    for (const bool running : {true, false}) {
        // The result is not checked, because on the second pass the file is already gone.
        engine::Files::remove(CunDangItemCtrl::descriptorPath("dang6"));
        MapCtrl::isStart = running;
        GameSetCtrl::getCunDangList();
        EXPECT_EQ(offers(6), "") << (running ? "in a game" : "at the menu");
        if (!running) {
            EXPECT_FALSE(shown(row(6) + "/btns")) << "an empty row at the menu shows no buttons";
        }
    }
    // Fatal on purpose: the next check dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_NE(at(row(1))->getComponent<CunDangItemCtrl>()->item, std::nullopt);
    EXPECT_EQ(at(row(1))->getComponent<CunDangItemCtrl>()->item->saveDataId, 3)
        << "the row keeps what it read";
}

TEST_F(SaveSlotList, EveryRedrawLeavesOneHandlerPerButton) {
    writeDescriptor("dang2", 1, "甲");
    MapCtrl::isStart = true;
    // Drawn twice without a click between. A draw that added its listener without dropping the
    // earlier one would leave two, and one press would then act twice.
    GameSetCtrl::getCunDangList();
    GameSetCtrl::getCunDangList();
    for (const char* b : {"save", "load", "del"})
        EXPECT_EQ(handlers(2, b), 1) << b;
    // Row 1 has no descriptor, so this covers the empty row as well as the filled one above.
    EXPECT_EQ(handlers(1, "save"), 1);
    // The main menu's opener and the settings' opener each carry one as well, scene load after scene load.
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(1);
    EXPECT_EQ(at("root/menu/btns/dudang")->getComponent<engine::ui::Button>()->onClick.count(), 1);
    EXPECT_EQ(
        at("root/setcanvas/setmb/menu/btns/dudang")->getComponent<engine::ui::Button>()->onClick.count(), 1);
}

TEST_F(SaveSlotList, OddDescriptorsStillOfferLoadAndDelete) {
    // This one parses and differs from the three below: its caption stays blank because of
    // versionType 0, while theirs becomes the kSunHuai text.
    writeDescriptor("dang1", 0, "旧的说明");
    writeDescriptor("dang2", "{\"versionType\": 1, \"shuoMing\": ");  // cut short
    // The bytes ff and fe cannot occur in UTF-8 text, so this fails as an encoding and not just as
    // JSON.
    writeDescriptor("dang3", "\xff\xfe not a descriptor");
    // Valid JSON this time: the parse succeeds and the field is what fails, holding a string where
    // a number is expected.
    writeDescriptor("dang4", "{\"versionType\": \"1\"}");  // wrong type
    MapCtrl::isStart = false;
    GameSetCtrl::getCunDangList();
    EXPECT_EQ(offers(1), "load del");
    EXPECT_EQ(caption(1), "") << "versionType 0 shows no caption";
    EXPECT_FALSE(shown(row(1) + "/tip"));
    for (int i : {2, 3, 4}) {
        EXPECT_EQ(offers(i), "load del") << "row " << i;
        EXPECT_EQ(caption(i), GameSetCtrl::kSunHuai) << "row " << i;
        EXPECT_EQ(at(row(i))->getComponent<CunDangItemCtrl>()->item, std::nullopt) << "row " << i;
    }
    // Deleting a damaged slot, once confirmed, clears it and redraws the row.
    ASSERT_TRUE(Pointer::click(row(3) + "/btns/del"));
    ASSERT_TRUE(Pointer::click("root/gamestartcanvas/cundangsmb/querenmb/queding"));
    EXPECT_FALSE(engine::Files::exists(CunDangItemCtrl::descriptorPath("dang3")));
    EXPECT_EQ(offers(3), "");
    EXPECT_EQ(caption(3), "");
}

TEST_F(SaveSlotList, ARowWhoseNameIsNoSlotNameOffersNothingAndSaysWhy) {
    // From here on row(2) no longer names an object in the scene, which is why the checks below
    // build the path with the space by hand.
    at(row(2))->setName("dang 2");
    writeDescriptor("dang1", 1, "甲");
    MapCtrl::isStart = true;
    {
        // The inner block keeps the expected error to the one draw that must report it.
        auto expect = log.expectErrors();
        GameSetCtrl::getCunDangList();
    }
    EXPECT_TRUE(log.contains("save-slot row 'root/gamestartcanvas/cundangsmb/gzs/dang 2' offers nothing"));
    const std::string bad = kRows + std::string("dang 2");
    EXPECT_FALSE(shown(bad + "/btns"));
    EXPECT_EQ(textAt(bad + "/Text"), "");
    // The renamed row sits between these two, so together they show that the draw goes on past it:
    // row 1 has a descriptor, row 3 is empty.
    EXPECT_EQ(offers(1), "save load del") << "the other rows are drawn as ever";
    EXPECT_EQ(offers(3), "save");
}

TEST_F(SaveSlotList, TheMainMenuOpensItAndItsCloseButtonShutsIt) {
    writeDescriptor("dang1", 1, "甲");
    ASSERT_FALSE(shown("root/gamestartcanvas/cundangsmb"));
    ASSERT_TRUE(Pointer::click("root/menu/btns/dudang"));
    EXPECT_TRUE(shown("root/gamestartcanvas/cundangsmb")) << "above the title screen and the menu";
    EXPECT_EQ(offers(1), "load del");
    ASSERT_TRUE(Pointer::click("root/gamestartcanvas/cundangsmb/btn_gb"));
    EXPECT_FALSE(shown("root/gamestartcanvas/cundangsmb"));
    EXPECT_TRUE(shown("root/menu"));
}

TEST_F(SaveSlotList, ARefusedLoadAtTheMainMenuShowsItsTipAboveTheList) {
    writeDescriptor("dang1", 1, "甲");
    // The descriptor is good and the snapshot breaks off after its first key. The row therefore
    // still offers load, and the damage comes out when the load is tried.
    ASSERT_TRUE(engine::Files::writeText(CunDangItemCtrl::snapshotPath("dang1"), "{\"idStart\": "));
    ASSERT_TRUE(Pointer::click("root/menu/btns/dudang"));
    ASSERT_TRUE(Pointer::click(row(1) + "/btns/load"));
    EXPECT_TRUE(shown("root/menu")) << "nothing changed";
    ASSERT_TRUE(shown("tipmsgcanvas/msgmb"));
    EXPECT_EQ(textAt("tipmsgcanvas/msgmb/content/content"), CunDangItemCtrl::kDamaged);
    EXPECT_TRUE(Pointer::click("tipmsgcanvas/msgmb")) << "the tip lies on top of the list and the menu";
}

}  // namespace

namespace {

// What would lose a save asks once: a delete, and a save over a slot that holds one. 取消 leaves the
// slot as it was; a save into an empty slot and the autosave do not ask.
TEST_F(SaveSlotList, DeletingAndSavingOverAUsedSlotAskFirst) {
    const std::string box = "root/gamestartcanvas/cundangsmb/querenmb";
    auto descriptorOf = [](const char* slot) { return CunDangItemCtrl::descriptorPath(slot); };
    writeDescriptor("dang1", 1, "旧的说明");
    MapCtrl::isStart = true;
    GameSetCtrl::getCunDangList();
    ASSERT_FALSE(shown(box));

    // Besides showing that no question comes, this click fills dang2, which the end of the test
    // needs as a used slot.
    ASSERT_TRUE(Pointer::click(row(2) + "/btns/save"));
    EXPECT_FALSE(shown(box)) << "an empty slot is saved at once";
    EXPECT_TRUE(engine::Files::exists(descriptorOf("dang2")));

    struct Case {
        const char* button;
        const char* question;
        const char* answer;
        bool changed;
    };
    // The order matters, as all four cases work on dang1: the confirmed delete must come last,
    // because each case starts by requiring a readable descriptor.
    for (const Case& c : {Case{"del", SlotConfirm::kShanChu, "quxiao", false},
                          Case{"save", SlotConfirm::kFuGai, "quxiao", false},
                          Case{"save", SlotConfirm::kFuGai, "queding", true},
                          Case{"del", SlotConfirm::kShanChu, "queding", true}}) {
        SCOPED_TRACE(std::string(c.button) + " " + c.answer);
        // Read afresh for each case, since the confirmed save replaces the descriptor that the
        // last case then starts from.
        const std::optional<std::string> before = engine::Files::readText(descriptorOf("dang1"));
        ASSERT_TRUE(before);
        ASSERT_TRUE(Pointer::click(row(1) + "/btns/" + c.button));
        ASSERT_TRUE(shown(box));
        EXPECT_EQ(textAt(box + "/t"), c.question);
        EXPECT_EQ(engine::Files::readText(descriptorOf("dang1")), before) << "nothing yet";
        EXPECT_FALSE(Pointer::click(row(1) + "/btns/" + c.button)) << "the question lies over the list";
        ASSERT_TRUE(Pointer::click(box + "/" + c.answer));
        EXPECT_FALSE(shown(box));
        // Compares optionals, so a file rewritten with other text and a file that is gone both
        // count as changed.
        EXPECT_EQ(engine::Files::readText(descriptorOf("dang1")) != before, c.changed);
    }
    EXPECT_FALSE(engine::Files::exists(descriptorOf("dang1")));

    // The question covers the whole list, its close button too; a list drawn anew has none open.
    // The autosave writes its slot without one.
    ASSERT_TRUE(Pointer::click(row(2) + "/btns/del"));
    EXPECT_FALSE(Pointer::click("root/gamestartcanvas/cundangsmb/btn_gb"));
    GameSetCtrl::getCunDangList();
    EXPECT_FALSE(shown(box));
    EXPECT_TRUE(engine::Files::exists(descriptorOf("dang2")));
    GameSetCtrl::autoSave = true;
    // Called directly instead of waiting for its timer; the slot it writes is dang6.
    GameCtrl::gameCtrl->autoSave();
    EXPECT_TRUE(engine::Files::exists(descriptorOf("dang6")));
    EXPECT_FALSE(shown(box));
}

}  // namespace
