/*
 * Defines what the game may ask of a channel's agent and what the host may answer, split into
 * login, statistics and advertisements. The game calls the operations, while AgentBase::Receive
 * calls the on-methods with the text of the host's reply. IAgent joins the three parts, and
 * AgentBase builds on it.
 */
#pragma once

#include <cstdint>
#include <string>

/// What a channel's agent does for the game. The operations keep the host's own names; those that begin
/// with "on" are its replies.
namespace brimblet::SdkAgent {

class ILoginAgent {
public:
    virtual ~ILoginAgent() = default;

    // AgentBase::OnStart calls the three init methods after initSdk, with an empty `extra`.
    virtual void initLogin(const std::string& extra) = 0;
    virtual void login(const std::string& extra) = 0;
    // A new reply method also needs an entry in the table of AgentBase::Receive or of an override;
    // without one, its name is answered with false.
    virtual void onLogin(const std::string& args) = 0;
    virtual void logout(const std::string& extra) = 0;
    virtual void onLogout(const std::string& args) = 0;
    virtual void switchUser(const std::string& extra) = 0;
    virtual void onSwitchUser(const std::string& args) = 0;
};

class IStatisticsAgent {
public:
    virtual ~IStatisticsAgent() = default;

    virtual void initStatistics(const std::string& extra) = 0;
    virtual void logBuyVirtualProduct(const std::string& productId, const std::string& productName,
                                      std::int64_t value) = 0;
    virtual void logConsumnVirtualProduct(const std::string& productId, const std::string& productName,
                                          std::int64_t value) = 0;
    virtual void logEvent(const std::string& eventCategory, const std::string& eventAction,
                          const std::string& eventLabel, std::int64_t value) = 0;
};

class IAdAgent {
public:
    virtual ~IAdAgent() = default;

    virtual void initAd(const std::string& extra) = 0;
    virtual void loadAd(const std::string& adTag, const std::string& extra) = 0;
    virtual void showAd(const std::string& adTag, const std::string& extra) = 0;
    virtual bool canShowAd(const std::string& adTag, const std::string& extra) = 0;
    virtual void onAdShow(const std::string& adTag) = 0;
    virtual void onAdClick(const std::string& adTag) = 0;
    virtual void onAdClose(const std::string& adTag) = 0;
    virtual void onAdComplete(const std::string& adTag) = 0;
};

// The three parents share neither a base nor a method name, so plain inheritance brings no
// ambiguity.
class IAgent : public ILoginAgent, public IStatisticsAgent, public IAdAgent {};

}  // namespace brimblet::SdkAgent
