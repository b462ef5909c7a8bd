/*
 * Carries calls both ways between the game and the host's activity, and keeps no state of its own.
 * Operations go out with their arguments in the declared order, which the host has to expect.
 * Replies come in through AgentBase::Receive, which picks the on-method by name, and their text is
 * handed on unparsed.
 */
#include "services/agents/DefaultAgent.h"

#include "services/SdkCallback.h"

namespace brimblet::SdkAgent {

void DefaultAgent::login(const std::string& extra) {
    _ostrelActivity.Call("login", {extra});
}

void DefaultAgent::onLogin(const std::string& args) {
    SdkCallback::OnLogin(args);
}

void DefaultAgent::logout(const std::string& extra) {
    _ostrelActivity.Call("logout", {extra});
}

void DefaultAgent::onLogout(const std::string& args) {
    SdkCallback::OnLogout(args);
}

void DefaultAgent::switchUser(const std::string& extra) {
    _ostrelActivity.Call("switchUser", {extra});
}

void DefaultAgent::onSwitchUser(const std::string& args) {
    SdkCallback::OnSwitchUser(args);
}

void DefaultAgent::logBuyVirtualProduct(const std::string& productId, const std::string& productName,
                                        std::int64_t value) {
    _ostrelActivity.Call("logBuyVirtualProduct", {productId, productName, value});
}

// The spelling is part of the contract with the host: the string below is sent as it stands, so it
// cannot be corrected on this side alone.
void DefaultAgent::logConsumnVirtualProduct(const std::string& productId, const std::string& productName,
                                            std::int64_t value) {
    _ostrelActivity.Call("logConsumnVirtualProduct", {productId, productName, value});
}

void DefaultAgent::logEvent(const std::string& eventCategory, const std::string& eventAction,
                            const std::string& eventLabel, std::int64_t value) {
    _ostrelActivity.Call("logEvent", {eventCategory, eventAction, eventLabel, value});
}

void DefaultAgent::loadAd(const std::string& adTag, const std::string& extra) {
    _ostrelActivity.Call("loadAd", {adTag, extra});
}

void DefaultAgent::showAd(const std::string& adTag, const std::string& extra) {
    _ostrelActivity.Call("showAd", {adTag, extra});
}

// Unlike the other operations, this one brings back a value, so the caller has the host's answer
// at once and not through a later reply.
bool DefaultAgent::canShowAd(const std::string& adTag, const std::string& extra) {
    return _ostrelActivity.CallForBool("canShowAd", {adTag, extra});
}

// Receive passes on just one text, so for the advertisement replies that text is the tag itself.
void DefaultAgent::onAdShow(const std::string& adTag) {
    SdkCallback::OnAdShow(adTag);
}

void DefaultAgent::onAdClick(const std::string& adTag) {
    SdkCallback::OnAdClick(adTag);
}

void DefaultAgent::onAdClose(const std::string& adTag) {
    SdkCallback::OnAdClose(adTag);
}

void DefaultAgent::onAdComplete(const std::string& adTag) {
    SdkCallback::OnAdComplete(adTag);
}

}  // namespace brimblet::SdkAgent
