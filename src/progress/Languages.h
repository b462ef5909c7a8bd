#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace brimblet {

struct GameLanguage {
    /// Its header in the sheet, and its name in the player record.
    std::string_view name;
    /// For shaping text, and for matching the device's language.
    std::string_view tag;
};

inline constexpr std::array<GameLanguage, 13> kLanguages{{
    {"Chinese(Simplified)", "zh-CN"},
    {"Chinese(Traditional)", "zh-TW"},
    {"English", "en"},
    {"Korean", "ko"},
    {"French", "fr"},
    {"Russian", "ru"},
    {"Japanese", "ja"},
    {"Spanish", "es"},
    {"German", "de"},
    {"Portugues", "pt"},
    {"Italian", "it"},
    {"Thai", "th"},
    {"Vietnamese", "vi"},
}};

/// The language whose `field` is `value`, or null.
inline const GameLanguage* FindLanguage(std::string_view GameLanguage::*field, std::string_view value) {
    const auto* found = std::find_if(kLanguages.begin(), kLanguages.end(),
                                     [&](const auto& each) { return each.*field == value; });
    return found == kLanguages.end() ? nullptr : found;
}

}  // namespace brimblet
