/*
 * A listener registered before main swaps one sink into the engine's log for each test and puts
 * the old one back afterwards. The sink passes every line to the taps, then fails the test on an
 * error unless the count of open scopes is above zero. Scopes, taps and sink share one State,
 * reset at both ends of a test.
 */
#include "support/StrictLog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {
namespace {

struct State {
    int expected = 0;
    int nextTap = 1;
    std::vector<std::pair<int, StrictLog::Tap>> taps;
};

State& state() {
    static State s;
    return s;
}

void strictSink(engine::log::Level level, std::string_view category, std::string_view message) {
    // A tap may remove itself or another from inside its call; walk a copy.
    const auto taps = state().taps;
    // A tap removed during this walk still gets the current line; one added waits for the next.
    for (const auto& [id, tap] : taps)
        tap(level, category, message);
    if (level == engine::log::Level::Error && state().expected == 0) {
        ADD_FAILURE() << "unexpected error in the log: " << std::string(category) << ": "
                      << std::string(message);
    }
}

class Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        state() = State{};
        previous_ = engine::log::setSink(strictSink);
        level_ = engine::log::minLevel();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::log::setSink(std::move(previous_));
        engine::log::setMinLevel(level_);
        state() = State{};
    }

    engine::log::Sink previous_;
    engine::log::Level level_ = engine::log::Level::Info;
};

// Every test program links this file, so the rule needs no line in any test.
[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
    return true;
}();

}  // namespace

StrictLog::ExpectErrors::ExpectErrors() {
    // A count, not a flag: with two scopes open, closing the inner leaves 1 and errors stay
    // allowed.
    ++state().expected;
}
StrictLog::ExpectErrors::~ExpectErrors() {
    --state().expected;
}

int StrictLog::addTap(Tap tap) {
    // Ids restart at 1 with each test, so an id means nothing beyond the test that got it.
    const int id = state().nextTap++;
    state().taps.emplace_back(id, std::move(tap));
    return id;
}

void StrictLog::removeTap(int id) {
    auto& taps = state().taps;
    std::erase_if(taps, [id](const auto& t) { return t.first == id; });
}

}  // namespace testing_support
