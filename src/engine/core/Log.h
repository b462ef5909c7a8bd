#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine::Log {

enum class Level { Info, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every later line to `sink`; an empty sink means standard error again.
void SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
