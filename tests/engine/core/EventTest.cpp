/*
 * Checks that an event calls its listeners in the order they were added, and that a listener may
 * remove itself, add others or clear the list during the call.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Event, ListenersRunInOrderAndMayChangeTheListWhileItRuns) {
    engine::Event<int> e;
    std::vector<std::string> calls;
    int second = 0;
    e.addListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    second = e.addListener([&](int v) {
        calls.push_back("b" + std::to_string(v));
        e.removeListener(second);
        e.addListener([&](int w) { calls.push_back("c" + std::to_string(w)); });
    });
    // Runs third, so neither the fourth listener nor the "c" one added a moment earlier is
    // reached, and only a1 and b1 are recorded.
    e.addListener([&](int) { e.removeAllListeners(); });
    e.addListener([&](int) { calls.push_back("never"); });
    e.invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(e.listenerCount(), 0);
    e.removeAllListeners();
    const int id = e.addListener([&](int v) { calls.push_back("d" + std::to_string(v)); });
    e.invoke(2);
    e.removeListener(id);
    e.invoke(3);
    EXPECT_EQ(calls.back(), "d2");
}

}  // namespace
