#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/net/BadFrames.h"
#include "engine/net/Wire.h"

namespace engine {

class NetIdentity;

/// The host's end of its link to one client, its own included. Handles to it empty when the link ends.
class NetConnection : public Tracked {
public:
    using Outlet = std::function<void(ByteView, Channel)>;

    explicit NetConnection(Outlet outlet) : mOutlet(std::move(outlet)) {}

    void Send(ByteView frame, Channel channel = Channel::Reliable) const {
        if (!frame.empty() && mStage != Stage::Closed) mOutlet(frame, channel);
    }

    /// The client stands in the host's current scene and is told of its objects.
    bool IsReady() const { return mStage == Stage::Ready; }
    /// Null until the client is ready.
    NetIdentity* Player() const { return mPlayer.Get(); }

private:
    friend class NetServer;

    enum class Stage { Loading, Loaded, Ready, Closed };

    Outlet mOutlet;
    Stage mStage = Stage::Loading;
    std::chrono::steady_clock::time_point mLoadingSince;
    Handle<NetIdentity> mPlayer;
    BadFrames mBadFrames;
    /// Received in this second.
    int mCalls = 0;
};

}  // namespace engine
