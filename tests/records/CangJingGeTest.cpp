/*
 * Checks a store of skill manuals kept in one list: adding, handing out copies, deleting and
 * saving. Adding keeps a manual's serial, while a random pick comes back as a copy with its own
 * serial and no progress. Random picks run on scripted draws, so the chosen index is known.
 */
#include "records/CangJingGe.h"

#include <gtest/gtest.h>

#include "engine/platform/JsonRecord.h"
#include "support/ScopedDraws.h"

namespace {

// Progress starts at 50, not 0, so that a copy with its progress reset can be told from the
// original.
FightSkill2 manual(int id) {
    FightSkill2 s;
    s.newSerial();
    s.itemId = id;
    s.itemType = 2;
    s.currentjingyan = 50;
    return s;
}

TEST(CangJingGe, AddKeepsTheManualItself) {
    CangJingGe c;
    c.add(nullptr);
    EXPECT_TRUE(c.list.empty());
    const FightSkill2 m = manual(2001);
    c.add(&m);
    c.add(manual(2002));
    ASSERT_EQ(c.list.size(), 2u);
    EXPECT_EQ(c.list[0].id0, m.id0);
    EXPECT_EQ(c.list[1].itemId, 2002);
}

TEST(CangJingGe, RandomAndFirstUnknownAreCopies) {
    CangJingGe c;
    {
        // An empty store must answer none without using a draw.
        testing_support::GameDraws none;
        EXPECT_FALSE(c.getRandom().has_value());
    }
    c.add(manual(2001));
    c.add(manual(2005));
    {
        // The single draw is the list index: 1 picks the second manual, 2005.
        testing_support::GameDraws d({1});
        auto s = c.getRandom();
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->itemId, 2005);
        EXPECT_NE(s->id0, c.list[1].id0);
        EXPECT_EQ(s->currentjingyan, 0);
    }
    // Without a list of known manuals the answer is none, even though two are held.
    EXPECT_FALSE(c.getOne(nullptr).has_value());
    std::vector<FightSkill2> known;
    known.push_back(c.list[0]);
    known.back().id0 = c.list[0].id0;
    auto one = c.getOne(&known);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->itemId, 2005);
    known.push_back(c.list[1]);
    known.back().id0 = c.list[1].id0;
    EXPECT_FALSE(c.getOne(&known).has_value());
    // The item id given as text matches no entry here, so both manuals stay.
    c.del("2001");
    EXPECT_EQ(c.list.size(), 2u);
}

TEST(CangJingGe, SavedAsItsManualList) {
    EXPECT_EQ(engine::json::fieldNames<CangJingGe>(), std::vector<std::string>{"list"});
    CangJingGe c;
    c.add(manual(2010));
    const auto text = engine::json::dump(engine::json::toJson(c));
    CangJingGe back;
    engine::json::fromJson(engine::json::parse(text), back);
    ASSERT_EQ(back.list.size(), 1u);
    EXPECT_EQ(back.list[0].itemId, 2010);
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
}

}  // namespace
