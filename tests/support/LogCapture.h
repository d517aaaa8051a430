#pragma once
// Captures every log line (from the debug level up) for one test and restores the level after
// it. The lines come through the test program's strict log, so unexpected errors still fail.
#include <string>
#include <string_view>
#include <vector>

#include "support/StrictLog.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture()
        : tap_(StrictLog::addTap(
              [this](engine::log::Level, std::string_view, std::string_view m) { lines.emplace_back(m); })),
          oldLevel_(engine::log::minLevel()) {
        engine::log::setMinLevel(engine::log::Level::Debug);
    }
    ~LogCapture() {
        StrictLog::removeTap(tap_);
        engine::log::setMinLevel(oldLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    int tap_;
    engine::log::Level oldLevel_;
};

}  // namespace testing_support
