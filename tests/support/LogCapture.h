#pragma once
// Captures every log line (from the debug level up) for one test and restores the log after it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        old_ = engine::log::setSink(
            [this](engine::log::Level, std::string_view, std::string_view m) { lines.emplace_back(m); });
        oldLevel_ = engine::log::minLevel();
        engine::log::setMinLevel(engine::log::Level::Debug);
    }
    ~LogCapture() {
        engine::log::setSink(old_);
        engine::log::setMinLevel(oldLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    engine::log::Sink old_;
    engine::log::Level oldLevel_;
};

}  // namespace testing_support
