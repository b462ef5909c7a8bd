#include "engine/core/Log.h"

#include <cstdio>

namespace engine::Log {
namespace {

/// Never destroyed, so that destructors of other statics may still log.
Sink& CurrentSink() {
    static auto* sink = new Sink;
    return *sink;
}

}  // namespace

void SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Write(Level level, std::string_view line) {
    if (CurrentSink()) return CurrentSink()(level, line);
    const std::string text = fmt::format("{}{}\n", level == Level::Error ? "error: " : "", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace engine::Log
