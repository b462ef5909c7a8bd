/*
 * Holds the art of every hero in one constant table and hands it out as a read-only view. The
 * row's position is the skin number, so the order of the rows is part of the data. The table has
 * static storage, so the view stays valid for the whole run.
 */
#include "content/heroes/HeroCatalog.h"

namespace brimblet::content {
namespace {

// Constexpr because the table below is built at compile time.
constexpr engine::Color Hex(std::uint32_t rgb) {
    return engine::Color::Hex(rgb);
}

// With the default travel of 0.025, eyes behind a slit slide up to 0.025 sideways but only 0.025 *
// 0.3 = 0.0075 up or down.
constexpr engine::Vec2 kSlit{1.0f, 0.3f};

// Add new heroes at the end: a row put in between would shift the skin number of all that follow.
// The number in each file name matches its index, as with 05-robot at index 5. Fields must be
// named in the order in which HeroArt declares them, and those left out keep its defaults: a
// travel of 0.025, an eye, no extra and no alert. A travel of 0.018 is 1.8 SVG units instead of
// 2.5.
constexpr HeroArt kHeroes[] = {
    {.file = "art/heroes/00-brim.svg", .body = Hex(0x1F6BFF), .trail = Hex(0x5B93FF)},
    {.file = "art/heroes/01-sprout.svg", .body = Hex(0x8FDB4B), .trail = Hex(0x5CC23A)},
    {.file = "art/heroes/02-toast.svg", .body = Hex(0xF6DCA0), .trail = Hex(0xE0B060)},
    {.file = "art/heroes/03-cat.svg", .body = Hex(0x8E9BB8), .trail = Hex(0xA9B6D6)},
    {.file = "art/heroes/04-frog.svg", .body = Hex(0x35B86B), .trail = Hex(0x4FD68A)},
    {.file = "art/heroes/05-robot.svg", .body = Hex(0xA9C3D6), .trail = Hex(0x4FE3E0), .hasAlert = true},
    {.file = "art/heroes/06-penguin.svg", .body = Hex(0x33456E), .trail = Hex(0x8FD3FF)},
    {.file = "art/heroes/07-bee.svg", .body = Hex(0xFFD23F), .trail = Hex(0xFFD23F)},
    {.file = "art/heroes/08-cactus.svg", .body = Hex(0x2FA58A), .trail = Hex(0x5FD6A8)},
    {.file = "art/heroes/09-pirate.svg", .body = Hex(0x2EC4C9), .trail = Hex(0x2EC4C9)},
    {.file = "art/heroes/10-wizard.svg", .body = Hex(0x5A55E0), .trail = Hex(0x9A95FF), .eyeTravel = 0.018f},
    {.file = "art/heroes/11-panda.svg", .body = Hex(0xFAFAF5), .trail = Hex(0x8FD16A), .eyeTravel = 0.018f},
    {.file = "art/heroes/12-astronaut.svg",
     .body = Hex(0xEEF2FA),
     .trail = Hex(0x7FB2FF),
     .eyeTravel = 0.018f},
    {.file = "art/heroes/13-knight.svg",
     .body = Hex(0xB4C0D4),
     .trail = Hex(0x4D8DFF),
     .eyeTravelScale = kSlit},
    {.file = "art/heroes/14-teacup.svg", .body = Hex(0xE9F6FF), .trail = Hex(0xC79A62)},
    {.file = "art/heroes/15-angler.svg", .body = Hex(0x2456A8), .trail = Hex(0xFFE97A), .hasExtra = true},
    {.file = "art/heroes/16-owl.svg", .body = Hex(0x9A6B43), .trail = Hex(0xD9B27C), .hasAlert = true},
    {.file = "art/heroes/17-cloud.svg", .body = Hex(0xBFE6FF), .trail = Hex(0x6EC1FF)},
    {.file = "art/heroes/18-ninja.svg",
     .body = Hex(0x39405E),
     .trail = Hex(0x5FE0C4),
     .eyeTravelScale = kSlit},
    {.file = "art/heroes/19-sheep.svg", .body = Hex(0xFFF6E4), .trail = Hex(0xCFC3F2), .hasAlert = true},
    {.file = "art/heroes/20-acorn.svg", .body = Hex(0xD9A860), .trail = Hex(0xA8783E)},
    {.file = "art/heroes/21-octopus.svg", .body = Hex(0x9C8CF5), .trail = Hex(0xB3A6FF)},
    {.file = "art/heroes/22-sundae.svg", .body = Hex(0x9BEBCB), .trail = Hex(0x7FE0B8)},
    {.file = "art/heroes/23-pineapple.svg", .body = Hex(0xFFC933), .trail = Hex(0x58C75A), .hasEye = false},
    {.file = "art/heroes/24-chef.svg", .body = Hex(0xFFE3BD), .trail = Hex(0xF2CE8F)},
    {.file = "art/heroes/25-narwhal.svg", .body = Hex(0x6FB7E8), .trail = Hex(0x8FE0FF)},
    {.file = "art/heroes/26-mummy.svg",
     .body = Hex(0xE6DDBF),
     .trail = Hex(0xBFD96A),
     .eyeTravelScale = kSlit,
     .hasAlert = true},
    {.file = "art/heroes/27-king.svg", .body = Hex(0xFFCF33), .trail = Hex(0xFFE27A), .eyeTravel = 0.018f},
};

}  // namespace

std::span<const HeroArt> HeroCatalog() {
    // The span takes its length from the array, so a new row is counted without a change here.
    // Indexing a span does not check the range, so callers must keep the skin number from 0 to 27.
    return kHeroes;
}

}  // namespace brimblet::content
