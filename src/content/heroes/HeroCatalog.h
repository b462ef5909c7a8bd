#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace brimblet::content {

/// Every hero is one SVG on the same square canvas, with its rounded-square body in the centre.
/// These are the sides of the two squares in world units; one SVG unit is 0.01 world units.
inline constexpr float kHeroCanvasSize = 1.0f;
inline constexpr float kHeroBodySize = 0.48f;

/// The ids of a hero's top-level groups, back to front. Each is drawn in place, so pictures of the
/// whole canvas line up when they are stacked with no offset.
namespace hero_groups {
/// Outline, body and all else that does not move. Every hero has it.
inline constexpr std::string_view kFace = "face";
/// What slides toward danger.
inline constexpr std::string_view kEye = "eye";
/// A separate ornament.
inline constexpr std::string_view kExtra = "extra";
/// The eyes that show only near danger. They are no part of a portrait, so never draw a file whole.
inline constexpr std::string_view kAlert = "alert";
}  // namespace hero_groups

/// What a skin's templates, sprites and materials are derived from.
struct HeroArt {
    /// The SVG, relative to the assets.
    std::string_view file;
    engine::Color body;
    engine::Color trail;
    /// How far the eye group may slide, in world units.
    float eyeTravel = 0.025f;
    /// Scales that travel in x and y, for eyes behind a slit.
    engine::Vec2 eyeTravelScale{1.0f, 1.0f};
    bool hasEye = true;
    bool hasExtra = false;
    bool hasAlert = false;
};

/// The 28 heroes, indexed by skin number.
std::span<const HeroArt> HeroCatalog();

}  // namespace brimblet::content
