#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brimblet {

/// A call that did not reach the host, or whose result is not of the expected type.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The application that the game runs in. The game calls it by class and method name, and it answers with
/// named replies to the agent on the object "SdkManager".
class Host {
public:
    using Argument = std::variant<std::string, std::int64_t>;
    using Arguments = std::vector<Argument>;
    using Result = std::variant<std::monostate, bool, std::string>;

    virtual ~Host() = default;

    /// Makes `host` the one that all later calls go to.
    static void Install(std::shared_ptr<Host> host);
    /// Throws `HostError` if none is installed.
    static Host& Current();

    /// Queues a reply. It is delivered in the next frame, never inside the call that caused it.
    static void Reply(std::string name, std::string text = {});

    /// Throws `HostError` if the call cannot be made.
    virtual Result Call(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
};

/// One of the host's classes, by name.
struct HostClass {
    std::string_view name;

    void Call(std::string_view method, const Host::Arguments& arguments = {}) const;
    bool CallForBool(std::string_view method, const Host::Arguments& arguments = {}) const;
    std::string CallForText(std::string_view method, const Host::Arguments& arguments = {}) const;
};

namespace hostClasses {

/// Stands for the activity that is showing the game.
inline constexpr HostClass Activity{"android.app.Activity"};
inline constexpr HostClass Config{"com.brenwicksdk.sdkbridge.config.SdkConfig"};
inline constexpr HostClass Publisher{"com.brenwicksdk.qorvexdalmo.MainActivity"};
inline constexpr HostClass Extend{"com.brenwick.ostrelextend.OstrelExtendActivity"};

}  // namespace hostClasses
}  // namespace brimblet
