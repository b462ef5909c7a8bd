#pragma once

#include "services/agents/AgentBase.h"

namespace brimblet::SdkAgent {

struct AgentGetter {
    /// The process's one agent.
    static inline Handle<AgentBase> agent;

    /// If there is no agent yet, adds the one that the build has chosen to `object`.
    static AgentBase& GetAgent(SceneObject& object);
};

}  // namespace brimblet::SdkAgent
