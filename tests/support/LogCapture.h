/*
 * Puts itself in place as the log's sink and sorts lines into two lists by level, so that a test
 * can check what was logged.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace brimblet::test {

/// Collects the log while it lives.
class LogCapture {
public:
    std::vector<std::string> infos;
    std::vector<std::string> errors;

    LogCapture() {
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            (level == engine::Log::Level::Error ? errors : infos).emplace_back(line);
        });
    }
    // The sink holds a pointer to this object, so it must be removed here. A sink set earlier is
    // not put back.
    ~LogCapture() { engine::Log::SetSink({}); }
    // A copy would not be the object that the sink points to, and its end would remove the sink of
    // the first.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when a line of either level contains `text`.
    bool Has(std::string_view text) const {
        const auto has = [text](const std::string& line) { return line.find(text) != std::string::npos; };
        return std::any_of(infos.begin(), infos.end(), has) || std::any_of(errors.begin(), errors.end(), has);
    }
};

}  // namespace brimblet::test
