/*
 * Strips spaces, tabs and line breaks from both ends of a configuration's texts, leaving those
 * inside.
 */
#include "services/config/SdkConfig.h"

#include <utility>

namespace brimblet {
namespace {

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // For " ab ", first is 1 and the last is 2, so the length is 2.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void SdkConfig::Trim() {
    for (std::string* text :
         {&channelName, &channelId, &packageName, &statisticsId, &agentName, &serviceInfo}) {
        *text = Trimmed(*text);
    }
    // A map's keys cannot be edited in place, so it is emptied and refilled. If two keys become
    // equal, the later one in the old order wins.
    for (const auto& [key, value] : std::exchange(appParams, {})) appParams[Trimmed(key)] = Trimmed(value);
}

}  // namespace brimblet
