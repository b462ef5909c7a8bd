/*
 * Starts the host's library and then the agent's three services, and routes a reply that arrives
 * as a name and a text to the matching virtual method.
 */
#include "services/agents/AgentBase.h"

#include <functional>
#include <map>

namespace brimblet::SdkAgent {

void AgentBase::initSdk() {
    _ostrelActivity.Call("initSdk");
}

bool AgentBase::Receive(std::string_view reply, const std::string& text) {
    // The table points at virtual methods of the interface, so a call through it lands in the
    // derived agent's override.
    static const std::map<std::string_view, std::function<void(IAgent&, const std::string&)>> kReplies{
        {"onLogin", &IAgent::onLogin},           {"onLogout", &IAgent::onLogout},
        {"onSwitchUser", &IAgent::onSwitchUser}, {"onAdShow", &IAgent::onAdShow},
        {"onAdClick", &IAgent::onAdClick},       {"onAdClose", &IAgent::onAdClose},
        {"onAdComplete", &IAgent::onAdComplete},
    };
    const auto found = kReplies.find(reply);
    if (found == kReplies.end()) return false;
    found->second(*this, text);
    return true;
}

void AgentBase::OnStart() {
    initSdk();
    initAd("");
    initLogin("");
    initStatistics("");
}

}  // namespace brimblet::SdkAgent
