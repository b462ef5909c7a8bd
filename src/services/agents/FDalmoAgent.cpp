/*
 * Drives the publisher's login as requests that go out through sdkClass and replies that come back
 * by name through Receive. Login and Auth each store a pair of callbacks before the request, and
 * the reply runs one of the two; LoginAndAuth chains both steps. The account lives in uid,
 * userName and userExt: a login reply fills them, an authorisation reply replaces the first two,
 * and a logout or a failed authorisation clears them. Each outcome has a single slot, so a second
 * request of the same kind replaces the callbacks of one still waiting.
 */
#include "services/agents/FDalmoAgent.h"

#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "services/GameExit.h"
#include "utility/fsUtil.h"

namespace brimblet {
namespace {

constexpr std::string_view kChannelWithoutRoleCreation = "25";

struct AuthUser {
    std::string uid;
    std::string name;

    // The strings are the JSON keys that ParseJson looks for, so they follow the publisher's reply
    // and not the member names.
    static void Fields(auto& self, auto&& visit) {
        visit("uid", self.uid);
        visit("name", self.name);
    }
};

struct AuthReply {
    std::string msg;
    AuthUser content;

    static void Fields(auto& self, auto&& visit) {
        visit("msg", self.msg);
        visit("content", self.content);
    }
};

/// Runs a copy, since the action may start another request and so replace its own slot.
void Run(const Callback<>& slot) {
    Callback<>{slot}();
}

}  // namespace

void FDalmoAgent::LoginAndAuth(Callback<> onSuccess, Callback<> onFailed) {
    OnLoginAndAuthSuccess = std::move(onSuccess);
    OnLoginAndAuthFailed = std::move(onFailed);
    // The outer callbacks have slots of their own because the two steps overwrite the login and
    // authorisation slots. The wrappers read those outer slots when they run, not now.
    const Callback<> succeed(*this, [this] { Run(OnLoginAndAuthSuccess); });
    const Callback<> fail(*this, [this] { Run(OnLoginAndAuthFailed); });
    // `fail` goes to both steps, so a failed login and a failed authorisation end in the same
    // action. Auth is started only from the login's success.
    Login({*this, [this, succeed, fail] { Auth(succeed, fail); }}, fail);
}

void FDalmoAgent::Login(Callback<> onSuccess, Callback<> onFailed) {
    OnLoginSuccess = std::move(onSuccess);
    OnLoginFailed = std::move(onFailed);
    Request("login", {}, "onLoginFailed");
}

void FDalmoAgent::Auth(Callback<> onSuccess, Callback<> onFailed) {
    OnAuthSuccess = std::move(onSuccess);
    OnAuthFailed = std::move(onFailed);
    // The arguments come from the last login reply, so a login should come first; without one, uid
    // is sent as an empty text.
    Request("auth", {uid.value_or(""), userName, userExt}, "onAuthFailed");
}

void FDalmoAgent::Request(std::string_view method, const Host::Arguments& arguments,
                          std::string failureReply) {
    try {
        sdkClass.Call(method, arguments);
    } catch (const HostError& error) {
        // `failureReply` must be a name that Receive knows, such as "onAuthFailed", or no callback
        // would run. The error's message takes the place of the reply's text.
        Host::Reply(std::move(failureReply), error.what());
    }
}

std::string FDalmoAgent::TrackingId() const {
    const auto found = ChannelToTrackingId.find(ChannelId());
    return found == ChannelToTrackingId.end() ? "" : found->second;
}

void FDalmoAgent::TestLogStuff() const {
    LogLoginFinish();
    LogSelectServer();
    if (ChannelId() != kChannelWithoutRoleCreation) LogCreateRole();
    LogEnterGame();
    LogRoleLevel();
}

// Looks in this agent's own table first and leaves other names to AgentBase. That is how onLogout
// and onSwitchUser arrive: they are missing below, but the base table reaches the overrides here.
bool FDalmoAgent::Receive(std::string_view reply, const std::string& text) {
    static const std::map<std::string_view, void (FDalmoAgent::*)(const std::string&)> kReplies{
        {"onLoginSucceed", &FDalmoAgent::onLoginSucceed},
        {"onLoginFailed", &FDalmoAgent::onLoginFailed},
        {"onLoginCancel", &FDalmoAgent::onLoginCancel},
        {"onAuthSuccess", &FDalmoAgent::onAuthSuccess},
        {"onAuthFailed", &FDalmoAgent::onAuthFailed},
        {"onForceUpdateLoading", &FDalmoAgent::onForceUpdateLoading},
        {"onCancelForceUpdate", &FDalmoAgent::onCancelForceUpdate},
        {"onGameExit", &FDalmoAgent::onGameExit},
        {"onCancelGameExit", &FDalmoAgent::onCancelGameExit},
    };
    // Kept out of the table because the method takes no text and so does not fit the table's type.
    if (reply == "onConfirmExitGame") {
        onConfirmExitGame();
        return true;
    }
    const auto found = kReplies.find(reply);
    if (found == kReplies.end()) return AgentBase::Receive(reply, text);
    (this->*found->second)(text);
    return true;
}

void FDalmoAgent::onLoginSucceed(const std::string& args) {
    Log::Info("onLoginSucceed: {}", args);
    // Stored before the callback runs, since under LoginAndAuth that callback starts Auth, which
    // sends these fields.
    StoreUser(args);
    Run(OnLoginSuccess);
}

void FDalmoAgent::onLoginFailed(const std::string& args) {
    Log::Info("onLoginFailed: {}", args);
    Run(OnLoginFailed);
}

// Cancelling counts as a failed login, so callers have just two outcomes to handle.
void FDalmoAgent::onLoginCancel(const std::string& /*args*/) {
    Log::Info("onLoginCancel");
    Run(OnLoginFailed);
}

void FDalmoAgent::onAuthSuccess(const std::string& args) {
    Log::Info("onAuthSuccess: {}", args);
    // A reply that reports success may still be malformed or carry no user id. It then takes the
    // failure path, which also drops the user that the login had stored.
    if (StoreAuthorisedUser(args)) {
        Run(OnAuthSuccess);
    } else {
        onAuthFailed(args);
    }
}

void FDalmoAgent::onAuthFailed(const std::string& args) {
    Log::Info("onAuthFailed: {}", args);
    // Cleared first, so that IsLoggedIn is already false when the callback runs.
    ClearUser();
    Run(OnAuthFailed);
}

void FDalmoAgent::onSwitchUser(const std::string& args) {
    Log::Info("onSwitchUser: {}", args);
    StoreUser(args);
    GameExit::ToMenu();
}

void FDalmoAgent::onLogout(const std::string& /*args*/) {
    ClearUser();
    Log::Info("onLogout");
    GameExit::ToMenu();
}

void FDalmoAgent::onForceUpdateLoading(const std::string& /*args*/) {
    Log::Info("sdk onForceUpdateLoading");
}

void FDalmoAgent::onCancelForceUpdate(const std::string& /*args*/) {
    Log::Info("sdk onCancelForceUpdate");
}

void FDalmoAgent::onGameExit(const std::string& /*args*/) {
    Log::Info("game exit now");
    // Leaves through the publisher's library, whereas onConfirmExitGame calls Device::Quit
    // directly.
    Exit();
}

void FDalmoAgent::onCancelGameExit(const std::string& /*args*/) {
    Log::Info("exit cancelled");
}

void FDalmoAgent::onConfirmExitGame() {
    Log::Info("confirm exit game");
    Device::Quit();
}

void FDalmoAgent::StoreUser(const std::string& loginReply) {
    ClearUser();
    std::istringstream fields(loginReply);
    // A missing field is left untouched by getline, which is why the old user is cleared first.
    // For example, "7;Ann" gives uid "7" and userName "Ann" and leaves userExt empty, while in
    // "7;Ann;x;y" the fourth part is ignored.
    for (std::string* field : {&uid.emplace(), &userName, &userExt}) std::getline(fields, *field, ';');
}

void FDalmoAgent::ClearUser() {
    uid.reset();
    userName.clear();
    userExt.clear();
}

// Writes the fields only once the reply has been parsed and its user id found, so a false result
// leaves the stored user as it was. On success userExt keeps the value from the login.
bool FDalmoAgent::StoreAuthorisedUser(const std::string& authReply) {
    AuthReply reply;
    try {
        reply = fsUtil::ParseJson<AuthReply>(authReply);
    } catch (const JsonError&) {
        return false;
    }
    Log::Info("auth: {}", reply.msg);
    if (reply.content.uid.empty()) return false;
    uid = reply.content.uid;
    userName = reply.content.name;
    return true;
}

}  // namespace brimblet
