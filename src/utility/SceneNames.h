/*
 * Holds the scene names as constants; for Lobby and Race the string differs from the constant's
 * name.
 */
#pragma once

#include <string_view>

namespace brimblet::scenes {

inline constexpr std::string_view Logo = "Logo";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view Lobby = "LocalNetGamePrepare";
inline constexpr std::string_view Race = "LocalNetGame";

}  // namespace brimblet::scenes
