/*
 * Adds statistics and rewarded videos to the default agent: initAd connects ADLinker to canShowAd
 * and showAd, and the host's replies return to it as false for a close and true for a completion.
 */
#include "services/agents/VantrelAgent.h"

#include "services/SDKLinker.h"
#include "services/SdkCallback.h"
#include "services/config/ChannelManager.h"
#include "services/config/SdkTagUtil.h"

namespace brimblet {

using SDKLinker::ADLinker;

void VantrelAgent::initStatistics(const std::string& extra) {
    DefaultAgent::initStatistics(extra);
    _ostrelActivity.Call("initStatistics", {ChannelManager::Instance().statisticsId(), ""});
}

void VantrelAgent::initAd(const std::string& extra) {
    DefaultAgent::initAd(extra);
    // Captures a Handle and not a bare `this`, so that a query made after the agent is gone
    // answers false.
    ADLinker::checkIsReardedVideoReady = [self = Handle<VantrelAgent>(this)] {
        return self && self->canShowAd(SdkCallback::AD_VIDEO, "");
    };
    ADLinker::onPlayRewardedVideo = {*this, [this] { showAd(SdkCallback::AD_VIDEO, ""); }};
}

bool VantrelAgent::canShowAd(const std::string& /*adTag*/, const std::string& /*extra*/) {
    return !SdkTagUtil::HasTag(emSdkTag::NoAd);
}

void VantrelAgent::onAdClose(const std::string& adTag) {
    DefaultAgent::onAdClose(adTag);
    ADLinker::OnRewardedVideoCallBack(false);
}

void VantrelAgent::onAdComplete(const std::string& adTag) {
    DefaultAgent::onAdComplete(adTag);
    ADLinker::OnRewardedVideoCallBack(true);
}

}  // namespace brimblet
