#pragma once

#include "utility/Engine.h"

/// The interface's colours.
namespace brimblet::content::theme {

inline constexpr Color Panel = Color::Hex(0x1B2440);
/// Cards and plain buttons on a panel.
inline constexpr Color Raised = Color::Hex(0x35426E);
/// Wells in a panel: lists, fields, empty bars.
inline constexpr Color Sunken = Color::Hex(0x11172D);
inline constexpr Color Paper = Color::Hex(0xFFF7EA);
inline constexpr Color Muted = Color::Hex(0xA9B3D6);
inline constexpr Color Accent = Color::Hex(0x5FE0C4);
/// Coins, and what costs or pays them.
inline constexpr Color Gold = Color::Hex(0xFFC928);
/// Attention dots.
inline constexpr Color Alert = Color::Hex(0xFF4D5E);
inline constexpr Color Rim = Paper.WithAlpha(0.22f);
/// The light behind something on show.
inline constexpr Color Spotlight = Color::Hex(0x4C63A8);
/// Dims what lies behind a panel.
inline constexpr Color Shade = Color::Hex(0x0B1020, 0.6f);

}  // namespace brimblet::content::theme

/// The sort orders of the canvases, from the bottom up.
namespace brimblet::content::order {

inline constexpr int Controls = 10;
inline constexpr int Hud = 20;
inline constexpr int Tutorial = 30;
inline constexpr int Quests = 40;
inline constexpr int Share = 44;
/// Under the panel, because it stands still while the game does.
inline constexpr int Banner = 47;
inline constexpr int Panel = 50;
/// The coin counter that stays in sight over a panel.
inline constexpr int OverPanel = 60;
/// A gift box's camera goes here, under its overlay.
inline constexpr int GiftCamera = 65;
inline constexpr int Gift = 70;
inline constexpr int Cover = 100;
inline constexpr int Toast = 110;
inline constexpr int Dialog = 120;

}  // namespace brimblet::content::order
