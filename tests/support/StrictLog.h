#pragma once
// The log of every test program: from each test's start to its end a sink fails the test on an
// error-level line, unless the test opened an ExpectErrors scope. Tests that read the log do so
// through a tap on this one sink (LogCapture, LogWatch), so the rule holds while they listen.
#include <functional>
#include <string_view>

#include "engine/platform/Log.h"

namespace testing_support {

class StrictLog {
public:
    using Tap = std::function<void(engine::log::Level, std::string_view category, std::string_view message)>;

    // Errors logged while a scope lives are allowed (not required); scopes nest.
    class ExpectErrors {
    public:
        ExpectErrors();
        ~ExpectErrors();
        ExpectErrors(const ExpectErrors&) = delete;
        ExpectErrors& operator=(const ExpectErrors&) = delete;
    };

    // Every line of the running test also goes to `tap` until the id is removed.
    static int addTap(Tap tap);
    static void removeTap(int id);
};

inline StrictLog::ExpectErrors expectErrors() {
    return {};
}

}  // namespace testing_support
