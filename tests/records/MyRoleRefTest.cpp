#include "records/MyRoleRef.h"

#include <gtest/gtest.h>

#include "records/MuBiaoDian.h"
#include "records/MyRole.h"

namespace {

// A removed person answers "gone" to every weak holder at once, even while a task or a relation
// still holds it strongly; a freed one as well.
TEST(RecordLife, RemovedRecordsAnswerGone) {
    auto person = RecordRef<MyRole>::make();
    const RecordRef<MyRole> task = person;  // a strong holder elsewhere
    const RecordWeak<MyRole> panel = person;
    EXPECT_TRUE(panel.live());
    EXPECT_EQ(panel.lock(), person);
    EXPECT_TRUE(live(task));

    person->markRemoved();
    EXPECT_FALSE(panel.live());
    EXPECT_EQ(panel.lock(), nullptr);
    EXPECT_FALSE(live(task)) << "strong holders check the mark too";
    EXPECT_TRUE(task) << "the record itself stays readable for whoever still holds it";

    auto other = RecordRef<MyRole>::make();
    const RecordWeak<MyRole> agent = other;
    other.reset();
    EXPECT_FALSE(agent.live()) << "a freed record is gone";
    EXPECT_FALSE(RecordWeak<MyRole>().live());
    EXPECT_FALSE(live(RecordRef<MyRole>()));
}

TEST(RecordLife, RecordsWithoutTheMarkAreLiveWhileHeld) {
    auto place = RecordRef<MuBiaoDian>::make();
    const RecordWeak<MuBiaoDian> weak = place;
    EXPECT_TRUE(live(place));
    EXPECT_TRUE(weak.live());
    place.reset();
    EXPECT_FALSE(weak.live());
}

}  // namespace
