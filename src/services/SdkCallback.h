/*
 * Keeps a static callback for each kind of sign-in and ad reply, with a method beside it that
 * passes the reply's text on unchanged. A reply without a subscriber is dropped.
 */
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "utility/Engine.h"

namespace brimblet {

/// Relays the default agent's replies to whoever has subscribed.
struct SdkCallback {
    // Ads of every kind share the four ad callbacks, so a subscriber has to compare the tag it
    // receives to tell, say, a video from a banner.
    static constexpr const char* AD_BANNER = "BANNER";
    static constexpr const char* AD_SPLASH = "SPLASH";
    static constexpr const char* AD_VIDEO = "VIDEO";
    static constexpr const char* AD_INTERSTITIAL = "INTERSTITIAL";

    static inline Callback<const std::string&> onLogin, onLogout, onSwitchUser;
    static inline Callback<const std::string&> onAdShow, onAdClick, onAdClose, onAdComplete;

    static void OnLogin(const std::string& args) { onLogin(args); }
    static void OnLogout(const std::string& args) { onLogout(args); }
    static void OnSwitchUser(const std::string& args) { onSwitchUser(args); }
    static void OnAdShow(const std::string& adTag) { onAdShow(adTag); }
    static void OnAdClick(const std::string& adTag) { onAdClick(adTag); }
    static void OnAdClose(const std::string& adTag) { onAdClose(adTag); }
    static void OnAdComplete(const std::string& adTag) { onAdComplete(adTag); }
};

}  // namespace brimblet
