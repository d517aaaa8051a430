#pragma once
// Test helpers for the engine: a fresh engine per test on the real asset folder, a reader of the
// test's warnings and errors, and a component that records its life-cycle calls into a shared
// journal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "support/StrictLog.h"
#include "support/TempFolder.h"

namespace engine_test {

using testing_support::TempFolder;

// The warnings and errors of the test, as "category: message" lines, read through the test
// program's strict log (which fails the test on an error no scope expected).
class LogWatch {
public:
    LogWatch()
        : tap_(testing_support::StrictLog::addTap(
              [this](engine::log::Level level, std::string_view category, std::string_view message) {
                  if (level >= engine::log::Level::Warn)
                      lines_.push_back(std::string(category) + ": " + std::string(message));
              })) {}
    ~LogWatch() { testing_support::StrictLog::removeTap(tap_); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // Errors logged while the returned guard lives are allowed.
    testing_support::StrictLog::ExpectErrors expectErrors() { return {}; }

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const {
        for (const auto& l : lines_) {
            if (l.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    void clear() { lines_.clear(); }

private:
    int tap_;
    std::vector<std::string> lines_;
};

// Appends "<name>.<event>" to a shared journal for every life-cycle call.
class Journal : public engine::Component {
public:
    static inline std::vector<std::string> events;
    std::string label;

    Journal() = default;
    explicit Journal(std::string l) : label(std::move(l)) {}

    static std::vector<std::string> take() {
        std::vector<std::string> r = std::move(events);
        events.clear();
        return r;
    }

protected:
    void note(const char* event) {
        events.push_back((label.empty() ? object().name() : label) + "." + event);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Paths::reset();
        Journal::events.clear();
    }
    ~EngineTest() override { engine::Paths::reset(); }

    void steps(int n, float frameTime = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            engine.step(frameTime);
    }

    LogWatch log;
    engine::Engine engine;
};

}  // namespace engine_test
