#pragma once
// Test helpers for the engine: a fresh engine per test on the real asset folder, a log watcher
// that fails the test on any error it was not told to expect, and a component that records its
// life-cycle calls into a shared journal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine_test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes `text` to `relative` (folders made as needed); returns the full path.
    std::string write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path full = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
        return full.string();
    }

private:
    std::string path_;
};

class LogWatch {
public:
    LogWatch() {
        previous_ = engine::log::setSink(
            [this](engine::log::Level level, std::string_view category, std::string_view message) {
                if (level < engine::log::Level::Warn)
                    return;
                lines_.push_back(std::string(category) + ": " + std::string(message));
                if (level == engine::log::Level::Error && expected_ == 0) {
                    ADD_FAILURE() << "unexpected error in the log: " << lines_.back();
                }
            });
    }
    ~LogWatch() { engine::log::setSink(previous_); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // Errors logged while the returned guard lives are allowed.
    struct Expect {
        LogWatch& w;
        explicit Expect(LogWatch& watch) : w(watch) { ++w.expected_; }
        ~Expect() { --w.expected_; }
    };
    Expect expectErrors() { return Expect(*this); }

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
    engine::log::Sink previous_;
    std::vector<std::string> lines_;
    int expected_ = 0;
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
