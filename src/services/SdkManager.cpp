/*
 * Creates the channel's agent on a named object that survives scene loads, and handles the cases
 * that depend on the channel. CreateAgent has to run before anything is forwarded, because the
 * forwarding methods go straight through the agent handle.
 */
#include "services/SdkManager.h"

#include <string>

#include "engine/platform/Calendar.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "progress/Archive.h"
#include "services/agents/AgentGetter.h"
#include "services/agents/FDalmoAgent.h"
#include "services/config/ChannelManager.h"
#include "services/config/SdkConfigManager_RunTime.h"
#include "services/config/SdkTagUtil.h"

namespace brimblet {

SdkManager& SdkManager::Instance() {
    static SdkManager instance;
    return instance;
}

void SdkManager::CreateAgent() {
    SdkConfigManager_RunTime::SyncConfig();
    // The configuration above is sent on every call, but a second agent is not made while the
    // object exists.
    if (World::Find(ObjectName) != nullptr) return;
    SceneObject& object = World::Create(std::string(ObjectName));
    Instance().agent = SdkAgent::AgentGetter::GetAgent(object);
    object.KeepAcrossLoads();
}

void SdkManager::ResetShieldCost() {
    constexpr std::string_view kLastPlayDayKey = "last_play_day";
    if (!SdkTagUtil::HasTag(emSdkTag::NoAd)) return;
    const std::string today = Calendar::Now().DateText();
    if (Preferences::GetString(kLastPlayDayKey) == today) return;
    // Storing the date makes later launches on the same day stop at the comparison above.
    Preferences::SetString(kLastPlayDayKey, today);
    Archive::SetDoubleLifeBuyCount(0);
}

FDalmoAgent* SdkManager::Publisher() const {
    return dynamic_cast<FDalmoAgent*>(agent.Get());
}

bool SdkManager::showExitConfirmDialog() const {
    const emChannel channel = ChannelManager::Instance().Channel();
    if (channel == emChannel::Pelto || channel == emChannel::Tavel) {
        hostClasses::Activity.Call("showExitConfirmDialog");
        return true;
    }
    // This dialog is shown through the agent, so the right channel alone is not enough: without a
    // publisher's agent the answer is false.
    if (channel != emChannel::FDalmo || Publisher() == nullptr) return false;
    Publisher()->ShowExitDialog();
    return true;
}

}  // namespace brimblet
