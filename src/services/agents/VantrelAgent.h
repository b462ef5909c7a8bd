#pragma once

#include "services/agents/DefaultAgent.h"

namespace brimblet {

/// The agent of the alliance's channels, and the only one that offers rewarded videos.
class VantrelAgent : public SdkAgent::DefaultAgent {
public:
    void initStatistics(const std::string& extra) override;
    void initAd(const std::string& extra) override;
    /// Answered from the channel's tags; the host is not asked.
    bool canShowAd(const std::string& adTag, const std::string& extra) override;
    void onAdClose(const std::string& adTag) override;
    void onAdComplete(const std::string& adTag) override;
};

}  // namespace brimblet
