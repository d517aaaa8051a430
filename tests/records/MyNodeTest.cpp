/*
 * Checks the numbering and saving of path nodes. Constructed nodes draw ids from the shared
 * counter MyNode::idStart, while a blank node keeps id 0, which is also how an empty reference is
 * saved.
 */
#include "records/MyNode.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/JsonRecord.h"

namespace {

struct Holder {
    RecordRef<MyNode> node;
    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("node", self.node);
    }
};

TEST(MyNode, SerialsAndRootNode) {
    EXPECT_EQ(MyNode::rootNode.nId, 1);
    const int before = MyNode::idStart;
    MyNode a;
    MyNode b(MyNode::rootNode.nId, MuBiaoDian(3.5, -2.25));
    EXPECT_EQ(a.nId, before + 1);
    EXPECT_EQ(b.nId, before + 2);
    EXPECT_EQ(b.parentId, 1);
    EXPECT_EQ(b.pos, MuBiaoDian(3.5, -2.25));
    EXPECT_EQ(MyNode::blank().nId, 0);
    EXPECT_EQ(MyNode::idStart, before + 2) << "a blank node takes no serial";
}

TEST(MyNode, CounterNeverHandsOutZero) {
    // The counter is class-wide, so it is restored afterwards. At the largest int the next id
    // wraps to 1, because 0 marks a blank node.
    const int saved = MyNode::idStart;
    MyNode::idStart = std::numeric_limits<int>::max();
    MyNode n;
    EXPECT_EQ(n.nId, 1);
    MyNode::idStart = saved;
}

TEST(MyNode, EmptyReferenceSavesAsNodeZero) {
    const int before = MyNode::idStart;
    Holder h;
    const auto j = engine::json::toJson(h);
    EXPECT_EQ(j["node"]["nId"], 0);
    EXPECT_EQ(MyNode::idStart, before);
    Holder back;
    engine::json::fromJson(j, back);
    ASSERT_TRUE(back.node);
    EXPECT_EQ(back.node->nId, 0);

    // Neither 0.1 nor 1e-300 may lose digits in the text, since the positions are compared
    // exactly.
    h.node = MyNode(7, MuBiaoDian(0.1, 1e-300));
    engine::json::fromJson(engine::json::parse(engine::json::dump(engine::json::toJson(h))), back);
    EXPECT_EQ(back.node->nId, h.node->nId);
    EXPECT_EQ(back.node->parentId, 7);
    EXPECT_EQ(back.node->pos, h.node->pos);
}

}  // namespace
