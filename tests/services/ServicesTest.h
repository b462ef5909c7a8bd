#pragma once

#include "services/SdkManager.h"
#include "services/config/SdkConfigManager_RunTime.h"
#include "support/RecordTest.h"
#include "support/ScriptedHost.h"

namespace brimblet::test {

class ServicesTest : public RecordTest {
protected:
    /// Replaces the configuration that the build has made.
    void Configure(const SdkConfig& config) const {
        SdkConfigManager_RunTime::SaveConfig(config, folder / "wug.bytes");
        SdkConfigManager_RunTime::LoadConfig(folder / "wug.bytes");
    }

    /// Starts an agent as a build that had chosen it would.
    template <class Agent>
    static Agent& StartAgent() {
        Agent& agent = World::Create(std::string(SdkManager::ObjectName)).Add<Agent>();
        agent.Object().KeepAcrossLoads();
        SdkManager::Instance().agent = agent;
        Step();
        return agent;
    }

    ScriptedHost& host = ScriptedHost::Install();
};

}  // namespace brimblet::test
