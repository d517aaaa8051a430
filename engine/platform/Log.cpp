/*
 * Keeps one process-wide threshold and one sink, and passes a message on only when its level
 * reaches the threshold. The sink sits in a function-local static, built at first use, so code
 * that logs while other globals are still being constructed finds it ready.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine::log {
namespace {

Level g_minLevel = Level::Info;

void defaultSink(Level level, std::string_view category, std::string_view message) {
    // The lengths are passed explicitly because a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(category.size()),
                 category.data(), static_cast<int>(message.size()), message.data());
}

Sink& currentSink() {
    static Sink sink = defaultSink;
    return sink;
}

}  // namespace

void setMinLevel(Level level) { g_minLevel = level; }
Level minLevel() { return g_minLevel; }

Sink setSink(Sink sink) {
    Sink old = currentSink();
    currentSink() = sink ? std::move(sink) : Sink(defaultSink);
    return old;
}

void write(Level level, std::string_view category, std::string_view message) {
    if (!enabled(level)) return;
    currentSink()(level, category, message);
}

const char* levelName(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warn: return "warn";
        case Level::Error: return "error";
        case Level::Off: return "off";
    }
    return "?";
}

}  // namespace engine::log
