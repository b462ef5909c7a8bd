/*
 * Answers the game's calls to its host platform with a single local player. Call picks a handler
 * by class name, and the handler compares method names. Some answers are returned directly, while
 * others go back as a named event through Host::Reply. An unknown class or a missing text argument
 * throws HostError, but an unknown publisher or activity method matches nothing and returns an
 * empty result.
 */
#include "app/DesktopHost.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "utility/Engine.h"
#include "utility/Json.h"

namespace brimblet {
namespace {

/// Id, name and an empty extra field.
constexpr const char* kLocalPlayer = "local;Player;";

// The index counts from 0 and the message from 1, so a missing second argument is reported as
// "argument 2". A value of another type gives the same error. The result refers into `arguments`
// and lives only as long as they do.
const std::string& TextAt(const Host::Arguments& arguments, std::size_t index) {
    const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    if (text == nullptr) throw HostError(fmt::format("argument {} of the call must be a text", index + 1));
    return *text;
}

std::string Authorisation(const std::string& uid, const std::string& name) {
    // Dump supplies the quotes round each text, so the pattern has none there. Doubled braces
    // stand for single ones in fmt.
    return fmt::format(R"({{"code":0,"msg":"offline","content":{{"uid":{},"name":{}}}}})", Json{uid}.Dump(),
                       Json{name}.Dump());
}

void ReplyToExitDialog(bool quit) {
    Host::Reply(quit ? "onConfirmExitGame" : "onCancelGameExit");
}

}  // namespace

Host::Result DesktopHost::Call(std::string_view className, std::string_view method,
                               const Arguments& arguments) {
    if (className == hostClasses::Publisher.name) return CallPublisher(method, arguments);
    if (className == hostClasses::Activity.name) return CallActivity(method, arguments);
    if (className == hostClasses::Config.name) return {};
    if (className != hostClasses::Extend.name) throw HostError(fmt::format("no host class {}", className));

    if (method == "GetKeyHash") return std::string();
    // Any other method of this class needs a text as its first argument, since that is what gets
    // logged.
    Log::Info("{}: {}", method, TextAt(arguments, 0));
    return {};
}

Host::Result DesktopHost::CallPublisher(std::string_view method, const Arguments& arguments) const {
    if (method == "channelId") return std::string("0");
    if (method == "isAccountButtonRequired") return false;

    if (method == "login") Reply("onLoginSucceed", kLocalPlayer);
    // Both texts are read before the reply is made, so a bad argument throws and no event is sent.
    if (method == "auth") Reply("onAuthSuccess", Authorisation(TextAt(arguments, 0), TextAt(arguments, 1)));
    if (method == "logout") Reply("onLogout");
    if (method == "switchUser") Reply("onSwitchUser", kLocalPlayer);
    // This only reports the answer; quitting takes a separate "exit" call, unlike the activity's
    // dialog below.
    if (method == "showExitDialog") mAskToQuit(ReplyToExitDialog);
    if (method == "exit") Device::Quit();
    return {};
}

Host::Result DesktopHost::CallActivity(std::string_view method, const Arguments& arguments) const {
    if (method == "canShowAd") return false;

    if (method == "login") Reply("onLogin", kLocalPlayer);
    if (method == "logout") Reply("onLogout");
    if (method == "switchUser") Reply("onSwitchUser", kLocalPlayer);
    if (method == "showAd") Reply("onAdClose", TextAt(arguments, 0));
    if (method == "startActivity") SharePicture(TextAt(arguments, 1));
    if (method == "showExitConfirmDialog") {
        mAskToQuit([](bool quit) {
            ReplyToExitDialog(quit);
            // The agents that use this dialog leave the quitting to the host.
            if (quit) Device::Quit();
        });
    }
    return {};
}

void DesktopHost::SharePicture(std::string_view uri) const {
    constexpr std::string_view kScheme = "file://";
    if (!uri.starts_with(kScheme)) throw HostError(fmt::format("cannot share {}", uri));
    uri.remove_prefix(kScheme.size());
    Log::Info("The picture is saved as {}", uri);
    // Calling an empty std::function would throw, and the opener is empty unless a window was
    // opened.
    if (mOpenFile) mOpenFile(uri);
}

}  // namespace brimblet
