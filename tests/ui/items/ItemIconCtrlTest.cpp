/*
 * Checks which sprite, frame, count text and colour an item gets from its kind, id and quality.
 * Most tests build a record, dress a throwaway copy of the item template with it and compare the
 * sprite paths and texts that end up on the widget. Others ask the static sprite cache and the
 * lookup functions directly. The cache has to be filled before any of this works, which the first
 * test confirms. Values just outside the known ranges are tried as well, to pin down the
 * fallbacks.
 */
#include "ui/items/ItemIconCtrl.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ItemScene.h"
#include "support/ScopedDraws.h"
#include "ui/items/MyItemTipCtrl.h"

namespace {

std::string pathOf(const engine::Sprite& s) {
    return s ? s->path : "<none>";
}

class Dressing : public item_test::ItemScene {
protected:
    // A fresh widget dressed for the record: frame, icon, count text and whether it shows.
    struct Look {
        std::string frame, icon, nums;
        bool numsShown;
    };
    // Each call uses a new widget, so nothing from an earlier item can show through: a part the
    // dressing leaves alone keeps the template's value, such as the count "1". Everything is
    // copied into the Look before the widget is destroyed.
    Look dress(const MyItem& item) {
        engine::Object* w = engine::instantiate(*ZmCkCtrl::itemTemplate(), canvas);
        ItemIconCtrl::setMyItemIcon(item, w);
        Look l{pathOf(w->getComponent<engine::ui::Image>()->sprite()),
               pathOf(w->find("icon")->getComponent<engine::ui::Image>()->sprite()),
               w->find("nums")->getComponent<engine::ui::Text>()->text(), w->find("nums")->activeSelf()};
        engine::destroy(w);
        return l;
    }
};

TEST_F(Dressing, TheCacheHoldsEverySpriteAfterStartUp) {
    // Pointers to the static fields let one loop check them all without copying the sprites.
    for (const engine::Sprite* s :
         {&ItemIconCtrl::xue_hong, &ItemIconCtrl::xue_lv, &ItemIconCtrl::danLu, &ItemIconCtrl::renTou,
          &ItemIconCtrl::pinZhi_5, &ItemIconCtrl::gongJian, &ItemIconCtrl::kuangShi,
          &ItemIconCtrl::book_zf_hei, &ItemIconCtrl::book_hei, &ItemIconCtrl::danYao_zi,
          &ItemIconCtrl::danYao_huang, &ItemIconCtrl::danYao_neiDan})
        EXPECT_NE(*s, nullptr);
    EXPECT_EQ(ItemIconCtrl::btn_sprites.size(), 5u);
    EXPECT_EQ(ItemIconCtrl::jieSuo_sprites.size(), 2u);
    EXPECT_TRUE(ItemIconCtrl::empty_object);
    // Two entries are pinned by path, because a check against null would also pass if sprites were
    // swapped.
    EXPECT_EQ(pathOf(ItemIconCtrl::book_lan), "img/ui/sucai/shuji/shu_8");
    EXPECT_EQ(pathOf(ItemIconCtrl::danYao_chongSheng), "img/ui/sucai/danyao/danyao_15");
}

TEST_F(Dressing, QualityFramesAndColours) {
    struct Row {
        int q;
        const char* frame;
        engine::Color colour;
    };
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // Qualities 1 to 5 have their own frame and colour. 6, 0 and -1 fall outside and get the
    // quality-1 frame with plain grey, which is not the colour of quality 1.
    for (const Row& r : {Row{1, "img/ui/sucai/pinzhi_1", engine::Color::rgba8(200, 200, 200, 255)},
                         Row{2, "img/ui/sucai/pinzhi_2", engine::Color::rgba8(0, 200, 0, 255)},
                         Row{3, "img/ui/sucai/pinzhi_3", engine::Color::rgba8(50, 50, 255, 255)},
                         Row{4, "img/ui/sucai/pinzhi_4", engine::Color::rgba8(200, 0, 200, 255)},
                         Row{5, "img/ui/sucai/pinzhi_5", engine::Color::rgba8(200, 50, 0, 255)},
                         Row{6, "img/ui/sucai/pinzhi_1", grey}, Row{0, "img/ui/sucai/pinzhi_1", grey},
                         Row{-1, "img/ui/sucai/pinzhi_1", grey}}) {
        EXPECT_EQ(pathOf(ItemIconCtrl::getPinZhiSprite(r.q)), r.frame) << r.q;
        EXPECT_EQ(MyItemTipCtrl::getColor(r.q), r.colour) << r.q;
    }
}

TEST_F(Dressing, WeaponsFurnaceMaterialsAndOddKinds) {
    struct Row {
        AnyItem item;
        Look look;
    };
    const char* const weapons[] = {"img/wq/bishou", "img/wq/qiang", "img/wq/fazhang",
                                   "img/wq/dun",    "img/wq/jian",  "img/wq/gong"};
    // Kinds 1 to 6 index the list from t - 1, so kind 4 expects "img/wq/dun". 0 and 7 lie just
    // outside and get the frame but no icon.
    for (int t = 0; t <= 7; ++t) {
        Look l = dress(*weapon(t, 4, 9));
        EXPECT_EQ(l.frame, "img/ui/sucai/pinzhi_4");
        EXPECT_EQ(l.icon, t >= 1 && t <= 6 ? weapons[t - 1] : "<none>") << "weapon kind " << t;
        EXPECT_EQ(l.nums, "1") << "a weapon keeps the default count";
        EXPECT_FALSE(l.numsShown);
    }
    Look f = dress(*furnace());
    EXPECT_EQ(f.icon, "img/ui/sucai/danlu");
    EXPECT_EQ(f.nums, "1");
    EXPECT_FALSE(f.numsShown);

    // Herbs and ores are the materials that show their count; 12 here must reach the text and make
    // it visible.
    Look herb = dress(*material(MyItem::kHerb, 12, 2));
    EXPECT_EQ(herb.icon, "img/ui/sucai/caoyao");
    EXPECT_EQ(herb.nums, "12");
    EXPECT_TRUE(herb.numsShown);
    Look ore = dress(*material(MyItem::kOre, 30, 5));
    EXPECT_EQ(ore.icon, "img/ui/sucai/kuangshi");
    EXPECT_EQ(ore.frame, "img/ui/sucai/pinzhi_5");
    EXPECT_EQ(ore.nums, "30");
    // The record holds 30, but the text stays at the template's "1" because this kind never has
    // its count written.
    Look beast = dress(*material(MyItem::kBeastPart, 30, 3));
    EXPECT_EQ(beast.icon, "<none>") << "beast parts: no icon and no count here";
    EXPECT_EQ(beast.nums, "1");
    EXPECT_EQ(beast.frame, "img/ui/sucai/pinzhi_3");

    MyItem forge;
    forge.itemType = MyItem::kForge;
    forge.pinZhi = 2;
    // A count other than 1, so that the "1" expected below can only be the template's own text.
    forge.nums = 4;
    Look other = dress(forge);
    EXPECT_EQ(other.frame, "img/ui/sucai/pinzhi_2") << "any other kind: the frame only";
    EXPECT_EQ(other.icon, "<none>");
    EXPECT_EQ(other.nums, "1");
}

// The expected table is written out again here, independent of the code under test, so a changed
// id has to be changed in both places.
TEST_F(Dressing, ManualsByIdEveryRowOfTheTable) {
    auto book = [](int id) -> std::string {
        auto in = [id](std::initializer_list<int> ids) { return std::set<int>(ids).count(id) > 0; };
        if (in({2001, 2002, 2005, 2013, 2023, 2024, 2025, 2026, 2027, 2043, 2044, 2046, 2047, 2048, 2049}))
            return "shu_12";
        if (in({2003, 2004, 2042, 2045}))
            return "shu_11";
        if (id == 2006)
            return "shu_9";
        if (in({2007, 2008, 2009, 2010, 2011, 2012, 2028}))
            return "shu_10";
        if (in({2014, 2019, 2020, 2022, 2050}))
            return "shu_1";
        if (in({2015, 2016}))
            return "shu_5";
        if (in({2017, 2021}))
            return "shu_4";
        if (id == 2018)
            return "shu_2";
        if (id == 2041)
            return "shu_7";
        return "";
    };
    // Runs past both ends of the listed ids, 2001 and 2050, and through the gap from 2029 to 2040.
    // An id that no list names must give no icon, yet still the frame.
    for (int id = 1999; id <= 2052; ++id) {
        Look l = dress(*manual(id));
        const std::string want = book(id);
        EXPECT_EQ(l.icon, want.empty() ? "<none>" : "img/ui/sucai/shuji/" + want) << id;
        EXPECT_FALSE(l.numsShown) << id;
        EXPECT_EQ(l.frame, "img/ui/sucai/pinzhi_2");
    }
}

TEST_F(Dressing, PillsByIdWithTheirCount) {
    struct Row {
        int id;
        const char* icon;
    };
    // A null icon marks an id without a picture: 999 and 1051 lie just outside the listed ids,
    // 1012 and 1026 in gaps between them.
    const Row rows[] = {{1000, "danyao_3"},  {1002, "danyao_3"},  {1001, "danyao_2"},  {1003, "danyao_2"},
                        {1004, "danyao_4"},  {1006, "danyao_4"},  {1005, "danyao_1"},  {1007, "danyao_1"},
                        {1008, "danyao_9"},  {1009, "danyao_5"},  {1010, "danyao_5"},  {1011, "danyao_5"},
                        {1020, "danyao_12"}, {1021, "danyao_11"}, {1022, "danyao_10"}, {1023, "danyao_7"},
                        {1033, "danyao_7"},  {1024, "danyao_13"}, {1025, "danyao_14"}, {1031, "danyao_14"},
                        {1032, "danyao_15"}, {1050, "danyao_16"}, {1026, nullptr},     {1012, nullptr},
                        {999, nullptr},      {1051, nullptr}};
    for (const Row& r : rows) {
        // Count 17 and quality 6 are the same for every row, so only the id can change the icon.
        Look l = dress(*pill(r.id, 17, 6));
        EXPECT_EQ(l.icon, r.icon ? std::string("img/ui/sucai/danyao/") + r.icon : "<none>") << r.id;
        EXPECT_EQ(l.nums, "17") << r.id << ": the count is written, with an icon or not";
        EXPECT_TRUE(l.numsShown);
        EXPECT_EQ(l.frame, "img/ui/sucai/pinzhi_1") << "quality 6 shows the quality-1 frame";
    }
}

TEST_F(Dressing, SiteIconsAndMapSprites) {
    {
        // The scripted source refuses a draw outside the bounds 1 and 8.
        testing_support::GameDraws draws{8, 1};
        // For kind 0 the icon number is drawn, and the two scripted draws return both ends of the
        // range.
        EXPECT_EQ(ItemIconCtrl::getZmIcon(0), 8);
        EXPECT_EQ(ItemIconCtrl::getZmIcon(0), 1);
    }
    // These run after the scripted source has gone out of scope. Kinds 1 to 4 have the one icon,
    // number 1; other kinds give 0, for no icon.
    for (int kind : {1, 2, 3, 4})
        EXPECT_EQ(ItemIconCtrl::getZmIcon(kind), 1);
    for (int kind : {5, 6, -1, 7})
        EXPECT_EQ(ItemIconCtrl::getZmIcon(kind), 0);

    struct Row {
        int kind, index;
        const char* path;
    };
    // Kind 0 has icons 1 to 8, so 9 is the first index without a sprite. Kinds 5, 6 and -1 have
    // none even for index 1.
    for (const Row& r :
         {Row{0, 1, "img/ui/sucai/ditu/zmicon_1"}, Row{0, 8, "img/ui/sucai/ditu/zmicon_8"},
          Row{1, 1, "img/ui/sucai/ditu/chengicon_1"}, Row{2, 1, "img/ui/sucai/ditu/yaoshouicon_1"},
          Row{3, 1, "img/ui/sucai/ditu/yijiicon_1"}, Row{4, 1, "img/ui/sucai/ditu/dongfuicon_1"},
          Row{5, 1, nullptr}, Row{6, 1, nullptr}, Row{-1, 1, nullptr}, Row{0, 9, nullptr}})
        EXPECT_EQ(pathOf(ItemIconCtrl::getZmSprite(r.kind, r.index)), r.path ? r.path : "<none>")
            << r.kind << " " << r.index;
}

}  // namespace
