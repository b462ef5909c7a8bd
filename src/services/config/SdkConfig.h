#pragma once

#include <map>
#include <string>

#include "utility/DictSerializeUtil.h"

namespace brimblet {

/// The store channels.
enum class emChannel { None, Pelto, Ravik, Sonmar, Tavel, Korrin, Dunvel, Brisca, FDalmo, All };

/// The bits of a channel's tags.
enum class emSdkTag {
    /// The channel shows no advertisements.
    NoAd = 1,
};

/// One channel's configuration.
struct SdkConfig {
    static constexpr DictSerializeUtil::NameAttribute kName{"channelName"};

    std::string channelName;
    std::string channelId;
    std::map<std::string, std::string> appParams;
    std::string packageName;
    std::string statisticsId;
    std::string agentName;
    emSdkTag tag{};
    std::string serviceInfo;

    /// Removes the blanks around every text, and around the keys and values of `appParams`.
    void Trim();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("channelName", self.channelName);
        visit("channelId", self.channelId);
        visit("appParams", self.appParams);
        visit("packageName", self.packageName);
        visit("statisticsId", self.statisticsId);
        visit("agentName", self.agentName);
        visit("tag", self.tag);
        visit("serviceInfo", self.serviceInfo);
    }
};

/// Every channel's configuration, for the tooling.
struct AllSdkConfigs {
    std::map<emChannel, SdkConfig> dicChannel2Config;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("dicChannel2Config", self.dicChannel2Config);
    }
};

}  // namespace brimblet
