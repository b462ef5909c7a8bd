#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "engine/net/NetReader.h"

namespace engine {

/// Logs the frames of one peer that were dropped; only the first few, so that it cannot fill the log.
class BadFrames {
public:
    void Note(const std::optional<Frame>& frame) {
        if (mLogged == kMostLogged) return;
        ++mLogged;
        if (frame) {
            Log::Error("Dropped a bad frame of kind {}", static_cast<int>(frame->kind));
        } else {
            Log::Error("Dropped a bad frame of the wrong length");
        }
    }

private:
    static constexpr int kMostLogged = 100;

    int mLogged = 0;
};

}  // namespace engine
