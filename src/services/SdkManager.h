#pragma once

#include <string_view>

#include "services/agents/AgentBase.h"

namespace brimblet {

class FDalmoAgent;

/// The game's way to the channel's agent, which lives on an object that is kept across scenes.
class SdkManager : public SdkAgent::IAgent {
public:
    static constexpr std::string_view ObjectName = "SdkManager";

    static SdkManager& Instance();

    /// A start-up hook: pushes the configuration to the host, then creates the agent unless there is one.
    static void CreateAgent();
    /// A start-up hook, after the record has loaded. Where no video can reset the price of a double life,
    /// the first launch of a day does.
    static void ResetShieldCost();

    Handle<SdkAgent::AgentBase> agent;
    /// The agent if it is the publisher's; null on other channels.
    FDalmoAgent* Publisher() const;

    /// Asks the host for its exit dialog; false on a channel that has none.
    bool showExitConfirmDialog() const;

    void initLogin(const std::string& extra) override { agent->initLogin(extra); }
    void login(const std::string& extra) override { agent->login(extra); }
    void onLogin(const std::string& args) override { agent->onLogin(args); }
    void logout(const std::string& extra) override { agent->logout(extra); }
    void onLogout(const std::string& args) override { agent->onLogout(args); }
    void switchUser(const std::string& extra) override { agent->switchUser(extra); }
    void onSwitchUser(const std::string& args) override { agent->onSwitchUser(args); }

    void initStatistics(const std::string& extra) override { agent->initStatistics(extra); }
    void logBuyVirtualProduct(const std::string& productId, const std::string& productName,
                              std::int64_t value) override {
        agent->logBuyVirtualProduct(productId, productName, value);
    }
    void logConsumnVirtualProduct(const std::string& productId, const std::string& productName,
                                  std::int64_t value) override {
        agent->logConsumnVirtualProduct(productId, productName, value);
    }
    void logEvent(const std::string& eventCategory, const std::string& eventAction,
                  const std::string& eventLabel, std::int64_t value) override {
        agent->logEvent(eventCategory, eventAction, eventLabel, value);
    }

    void initAd(const std::string& extra) override { agent->initAd(extra); }
    void loadAd(const std::string& adTag, const std::string& extra) override { agent->loadAd(adTag, extra); }
    void showAd(const std::string& adTag, const std::string& extra) override { agent->showAd(adTag, extra); }
    bool canShowAd(const std::string& adTag, const std::string& extra) override {
        return agent->canShowAd(adTag, extra);
    }
    void onAdShow(const std::string& adTag) override { agent->onAdShow(adTag); }
    void onAdClick(const std::string& adTag) override { agent->onAdClick(adTag); }
    void onAdClose(const std::string& adTag) override { agent->onAdClose(adTag); }
    void onAdComplete(const std::string& adTag) override { agent->onAdComplete(adTag); }
};

}  // namespace brimblet
