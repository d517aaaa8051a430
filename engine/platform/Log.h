#pragma once
// The debug log: levels, categories, a replaceable sink. A muted level costs one comparison.
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

using Sink = std::function<void(Level, std::string_view category, std::string_view message)>;

// Messages below this level are dropped before their text is built.
void setMinLevel(Level level);
Level minLevel();
inline bool enabled(Level level) { return level >= minLevel(); }

// Replaces the sink (the default writes to stderr); an empty sink restores the default.
// Returns the sink that was installed before.
Sink setSink(Sink sink);

void write(Level level, std::string_view category, std::string_view message);

const char* levelName(Level level);

}  // namespace engine::log

// The message expression is evaluated only when the level is on.
#define ZM_LOG(level, category, message)                                     \
    do {                                                                     \
        if (::engine::log::enabled(level)) {                                 \
            ::engine::log::write(level, category, std::string(message));     \
        }                                                                    \
    } while (0)
#define ZM_LOG_DEBUG(category, message) ZM_LOG(::engine::log::Level::Debug, category, message)
#define ZM_LOG_INFO(category, message) ZM_LOG(::engine::log::Level::Info, category, message)
#define ZM_LOG_WARN(category, message) ZM_LOG(::engine::log::Level::Warn, category, message)
#define ZM_LOG_ERROR(category, message) ZM_LOG(::engine::log::Level::Error, category, message)
