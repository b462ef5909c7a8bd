#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "services/agents/AgentBase.h"

namespace brimblet {

/// The publisher's agent: login and authorisation, role logs and the exit dialog. It never retries.
class FDalmoAgent : public SdkAgent::AgentBase {
public:
    static inline std::map<std::string, std::string, std::less<>> ChannelToTrackingId;

    bool IsLoggedIn() const { return uid.has_value(); }

    /// Logs in, then authorises; one of the two actions runs in a later frame, if its owner still lives.
    void LoginAndAuth(Callback<> onSuccess, Callback<> onFailed);
    void Login(Callback<> onSuccess, Callback<> onFailed);
    void Auth(Callback<> onSuccess, Callback<> onFailed);

    void CheckUpdate() const { sdkClass.Call("checkUpdate"); }
    void Logout() const { sdkClass.Call("logout"); }
    void SwitchUser() const { sdkClass.Call("switchUser"); }
    bool IsAccountButtonRequired() const { return sdkClass.CallForBool("isAccountButtonRequired"); }
    void ShowAccountSettings() const { sdkClass.Call("showAccountSettings"); }
    std::string ChannelId() const { return sdkClass.CallForText("channelId"); }
    /// Empty if the channel has none.
    std::string TrackingId() const;
    void ShowExitDialog() const { sdkClass.Call("showExitDialog"); }
    void Exit() const { sdkClass.Call("exit"); }

    /// Sends the role logs that the publisher expects after a login.
    void TestLogStuff() const;
    void LogLoginFinish() const { sdkClass.Call("logLoginFinish", {uid.value_or("")}); }
    void LogSelectServer() const { sdkClass.Call("logSelectServer", {userName}); }
    void LogCreateRole() const { sdkClass.Call("logCreateRole"); }
    void LogEnterGame() const { sdkClass.Call("logEnterGame"); }
    void LogRoleLevel() const { sdkClass.Call("logRoleLevel"); }

    bool Receive(std::string_view reply, const std::string& text) override;
    /// `args` is "id;name;extra".
    void onLoginSucceed(const std::string& args);
    void onLoginFailed(const std::string& args);
    void onLoginCancel(const std::string& args);
    /// `args` is JSON: {"msg": ..., "content": {"uid": ..., "name": ...}}. Anything else is a failure.
    void onAuthSuccess(const std::string& args);
    void onAuthFailed(const std::string& args);
    void onSwitchUser(const std::string& args) override;
    void onLogout(const std::string& args) override;
    void onForceUpdateLoading(const std::string& args);
    void onCancelForceUpdate(const std::string& args);
    void onGameExit(const std::string& args);
    void onCancelGameExit(const std::string& args);
    void onConfirmExitGame();

    // The channel has no generic login, no statistics and no advertisements.
    void initLogin(const std::string& /*extra*/) override {}
    void login(const std::string& /*extra*/) override {}
    void onLogin(const std::string& /*args*/) override {}
    void logout(const std::string& /*extra*/) override {}
    void switchUser(const std::string& /*extra*/) override {}
    void initStatistics(const std::string& /*extra*/) override {}
    void logBuyVirtualProduct(const std::string& /*productId*/, const std::string& /*productName*/,
                              std::int64_t /*value*/) override {}
    void logConsumnVirtualProduct(const std::string& /*productId*/, const std::string& /*productName*/,
                                  std::int64_t /*value*/) override {}
    void logEvent(const std::string& /*eventCategory*/, const std::string& /*eventAction*/,
                  const std::string& /*eventLabel*/, std::int64_t /*value*/) override {}
    void initAd(const std::string& /*extra*/) override {}
    void loadAd(const std::string& /*adTag*/, const std::string& /*extra*/) override {}
    void showAd(const std::string& /*adTag*/, const std::string& /*extra*/) override {}
    bool canShowAd(const std::string& /*adTag*/, const std::string& /*extra*/) override { return false; }
    void onAdShow(const std::string& /*adTag*/) override {}
    void onAdClick(const std::string& /*adTag*/) override {}
    void onAdClose(const std::string& /*adTag*/) override {}
    void onAdComplete(const std::string& /*adTag*/) override {}

private:
    static constexpr HostClass sdkClass = hostClasses::Publisher;

    /// The publisher's library starts by itself.
    void OnStart() override {}

    /// A request that cannot be made is answered by `failureReply`, so the caller always hears of it.
    static void Request(std::string_view method, const Host::Arguments& arguments, std::string failureReply);
    void StoreUser(const std::string& loginReply);
    void ClearUser();
    bool StoreAuthorisedUser(const std::string& authReply);

    std::optional<std::string> uid;
    std::string userName;
    std::string userExt;

    Callback<> OnLoginAndAuthSuccess, OnLoginAndAuthFailed;
    Callback<> OnLoginSuccess, OnLoginFailed;
    Callback<> OnAuthSuccess, OnAuthFailed;
};

}  // namespace brimblet
