/*
 * Declares an agent that implements the whole of IAgent, so that a channel's agent can derive from
 * it and override only what differs, as VantrelAgent does. The three init methods are empty, which
 * leaves initSdk as the one host call that AgentBase::OnStart makes for this class.
 */
#pragma once

#include "services/agents/AgentBase.h"

namespace brimblet::SdkAgent {

/// Forwards each operation to the host's activity under its own name, and each reply to `SdkCallback`.
class DefaultAgent : public AgentBase {
public:
    void initLogin(const std::string& /*extra*/) override {}
    void login(const std::string& extra) override;
    void onLogin(const std::string& args) override;
    void logout(const std::string& extra) override;
    void onLogout(const std::string& args) override;
    void switchUser(const std::string& extra) override;
    void onSwitchUser(const std::string& args) override;

    // AgentBase::OnStart calls this, so an agent whose statistics need an identifier or other
    // setup overrides it.
    void initStatistics(const std::string& /*extra*/) override {}
    void logBuyVirtualProduct(const std::string& productId, const std::string& productName,
                              std::int64_t value) override;
    void logConsumnVirtualProduct(const std::string& productId, const std::string& productName,
                                  std::int64_t value) override;
    void logEvent(const std::string& eventCategory, const std::string& eventAction,
                  const std::string& eventLabel, std::int64_t value) override;

    // No advertisement is requested at the start; that waits for `loadAd` or `showAd`.
    void initAd(const std::string& /*extra*/) override {}
    void loadAd(const std::string& adTag, const std::string& extra) override;
    void showAd(const std::string& adTag, const std::string& extra) override;
    bool canShowAd(const std::string& adTag, const std::string& extra) override;
    void onAdShow(const std::string& adTag) override;
    void onAdClick(const std::string& adTag) override;
    void onAdClose(const std::string& adTag) override;
    void onAdComplete(const std::string& adTag) override;
};

}  // namespace brimblet::SdkAgent
