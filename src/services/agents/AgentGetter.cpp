/*
 * Creates the agent on demand from the class that BRIMBLET_AGENT names at compile time; while the
 * handle holds one, `object` is ignored.
 */
#include "services/agents/AgentGetter.h"

#include "services/agents/FDalmoAgent.h"
#include "services/agents/VantrelAgent.h"

namespace brimblet::SdkAgent {

AgentBase& AgentGetter::GetAgent(SceneObject& object) {
    if (!agent) agent = object.Add<BRIMBLET_AGENT>();
    return *agent;
}

}  // namespace brimblet::SdkAgent
