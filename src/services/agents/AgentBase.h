#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "services/Host.h"
#include "services/agents/IAgent.h"
#include "utility/Engine.h"

namespace brimblet::SdkAgent {

/// For what the agents may come to share.
struct AgentCommon {};

/// The one object that talks to the host application for the build's channel.
class AgentBase : public Behaviour, public IAgent {
public:
    virtual void initSdk();

    /// Calls the reply method named `reply`; false if this agent has none.
    virtual bool Receive(std::string_view reply, const std::string& text);

protected:
    static constexpr HostClass _ostrelActivity = hostClasses::Activity;

    void OnStart() override;
};

}  // namespace brimblet::SdkAgent
