/*
 * Shows a hero hopping from side to side up a shaft that scrolls down past him. AddScenery creates
 * the pictures and collects their handles in a Climb, which an Animator then calls with the time.
 * Every pose is worked out from that time alone, so nothing builds up between frames. The loop
 * closes because two hops bring the same side, and the same heights, round again.
 */
#include "content/menu/Scenery.h"

#include <array>
#include <optional>
#include <vector>

#include "content/heroes/HeroCatalog.h"
#include "content/ui/Kit.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Animator.h"

namespace brimblet::content {

using namespace ui;

namespace {

constexpr float kHopSeconds = 1.0f;
/// The share of a hop that is spent crouching on the ledge.
constexpr float kCrouch = 0.26f;
// The height between ledges and also the scroll of one hop, so each landing is at kLanding on the
// screen.
constexpr float kRise = 150.0f;
constexpr float kArc = 105.0f;
/// The height above the screen's bottom of the ledge that the hero has just landed on.
constexpr float kLanding = 625.0f;
/// Ledges and coins come out of a haze under the title, and sink into another above the screen's bottom.
constexpr float kHazeDepth = 120.0f;
constexpr float kHazeBottom = 100.0f;
constexpr float kHazeTop = 880.0f;
// At the loop's start ledge -3 stands where ledge -1 stands at its end, still partly visible in
// the lower haze. Ledge 4 ends where ledge 2 began, above the haze. A shorter range would make
// ledges pop at the seam.
constexpr int kLowestLedge = -3;
constexpr int kHighestLedge = 4;
constexpr float kHeroPicture = 140.0f;
constexpr float kHeroHalfHeight = kHeroPicture * kHeroBodySize / kHeroCanvasSize * 0.5f;
constexpr std::array kCoinShares{0.38f, 0.55f, 0.72f};

/// Two hops, one each way, which repeat without a seam. Positions are from the screen's bottom centre.
struct Climb {
    /// Something that scrolls by. A coin is taken when the climb has gone `takenAt` hops.
    struct Prop {
        Handle<Image> image;
        Vec2 position;
        std::optional<float> takenAt;
    };

    // Sideways distance of a ledge from the middle. It must be set before AddProps, which places
    // things through Ledge and Flight.
    float reach = 0.0f;
    Handle<Transform> hero;
    Handle<Transform> marks;
    std::vector<Prop> props;

    // Even ledges are on the left and odd ones on the right. This holds below zero too: -3 % 2 is
    // -1, not 0, hence right.
    Vec2 Ledge(int index) const {
        return {index % 2 == 0 ? -reach : reach, kLanding + static_cast<float>(index) * kRise};
    }

    /// The hero's centre, that share of the way through the flight from a ledge.
    Vec2 Flight(int from, float share) const {
        // The parabola is 0 at both ledges and 1 halfway, where the hero is kArc above the
        // straight line between them.
        const float lift = kHeroHalfHeight + kArc * 4.0f * share * (1.0f - share);
        return Ledge(from) + (Ledge(from + 1) - Ledge(from)) * share + Vec2(0.0f, lift);
    }

    void operator()(float seconds) const {
        const float hops = seconds / kHopSeconds;
        const Vec2 scroll{0.0f, -hops * kRise};
        // Marks are half a rise apart and alternate long and short, so they repeat after every
        // hop.
        marks->SetLocalPosition({scroll, 0.0f});
        PoseHero(hops, scroll);
        for (const Prop& prop : props) {
            const Vec2 position = prop.position + scroll;
            // Starts 0.044 hops before the hero reaches the coin and is complete 0.067 after.
            // Meanwhile the coin fades out and grows to double size.
            const float taken = prop.takenAt ? Clamp01((hops - *prop.takenAt) * 9.0f + 0.4f) : 0.0f;
            const float turn =
                prop.takenAt ? 0.65f + 0.35f * std::cos((hops - *prop.takenAt) * 4.0f * kPi) : 1.0f;
            // The distance to the nearer haze edge sets the alpha: at a height of 160 it is 60 /
            // 120, or 0.5. Outside the edges it is negative and clamps to 0.
            prop.image->SetAlpha(
                Clamp01(std::min(kHazeTop - position.y, position.y - kHazeBottom) / kHazeDepth) *
                (1.0f - taken));
            prop.image->Object()
                .GetTransform()
                .SetLocalPosition({position, 0.0f})
                .SetLocalScale(Vec3(turn, 1.0f, 1.0f) * (1.0f + taken));
        }
    }

    void PoseHero(float hops, Vec2 scroll) const {
        const int from = static_cast<int>(hops);
        const float time = hops - static_cast<float>(from);
        // Stays 0 during the crouch, then runs to 1: at time 0.63 it is 0.37 / 0.74, or 0.5. At
        // exactly two hops `from` is 2, and the scroll brings that pose back to the first one.
        const float flown = Clamp01((time - kCrouch) / (1.0f - kCrouch));
        const float squash = 0.24f * std::sin(Clamp01(time / kCrouch) * kPi);
        const float lean = (from % 2 == 0 ? -16.0f : 16.0f) * std::sin(flown * 2.0f * kPi);
        // Scaling works about the centre, so the centre drops by what the lower half loses;
        // otherwise the feet would lift off the ledge in a crouch.
        hero->SetLocalPosition({Flight(from, flown) + scroll - Vec2(0.0f, kHeroHalfHeight * squash), 0.0f})
            .SetLocalScale({1.0f + squash, 1.0f - squash, 1.0f})
            .SetLocalAngles({0.0f, 0.0f, lean});
    }
};

void AddFlat(SceneObject& parent, std::string name, const Place& place, Color color) {
    Node(parent, std::move(name), place).Add<Image>().SetColor(color);
}

/// Returns the marks on the walls, which scroll.
SceneObject& AddShaft(SceneObject& root, float halfWidth) {
    const Vec2 screen = CanvasSize();
    const float middle = screen.y * 0.5f;
    Node(root, "Sky", Center({halfWidth * 2, screen.y}, {0, middle}))
        .Add<Image>()
        .SetSprite(Sprite::FromSvg("art/menu/sky.svg"));
    // Reaches from the shaft's edge to the screen's side, plus 1 so that no gap shows there.
    const float thickness = screen.x * 0.5f - halfWidth + 1;
    for (const float side : {-1.0f, 1.0f}) {
        AddFlat(root, "WallSide", Center({14, screen.y}, {side * (halfWidth - 7), middle}),
                Color::Hex(0xA3AED8));
        AddFlat(root, "Wall", Center({thickness, screen.y}, {side * (halfWidth + thickness * 0.5f), middle}),
                Color::Hex(0x243759));
        AddFlat(root, "WallInk", Center({3, screen.y}, {side * halfWidth, middle}), theme::Panel);
    }
    SceneObject& marks = Node(root, "Marks", Center({}));
    // Goes two rises beyond the screen's top, since the marks sink that far before the loop
    // restarts.
    for (int i = 0; static_cast<float>(i) * kRise * 0.5f < screen.y + 2 * kRise; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 position{side * (halfWidth + 14), static_cast<float>(i) * kRise * 0.5f};
            AddFlat(marks, "Mark", Center({i % 2 == 0 ? 14 : 7, 2}, position), Color::Hex(0x3A6180));
        }
    }
    return marks;
}

// `skin` must be a valid index into HeroCatalog(). The parts are groups of one drawing and fill
// the same square, which keeps them aligned.
SceneObject& AddHero(SceneObject& root, int skin) {
    const HeroArt& art = HeroCatalog()[static_cast<std::size_t>(skin)];
    SceneObject& hero = Node(root, "Climber", Center(Vec2(kHeroPicture)));
    Glow(hero, Fill(-30), Color::White());
    const auto add = [&](std::string_view group) {
        Picture(hero, std::string(group), Fill(), Sprite::FromSvg(std::string(art.file), std::string(group)));
    };
    add(hero_groups::kFace);
    if (art.hasEye) add(hero_groups::kEye);
    if (art.hasExtra) add(hero_groups::kExtra);
    return hero;
}

void AddProps(SceneObject& root, Climb& climb) {
    // The ledge's picture reaches this far above and below the edge that is stood on.
    constexpr float kAbove = 26.0f;
    constexpr float kBelow = 84.0f;
    constexpr float kScale = 0.76f;
    const SpritePtr ledge = Sprite::FromSvg("art/menu/ledge.svg");
    for (int i = kLowestLedge; i <= kHighestLedge; ++i) {
        climb.props.push_back({Picture(root, "Ledge", Center(ledge->Size() * kScale), ledge),
                               climb.Ledge(i) + Vec2(0.0f, (kAbove - kBelow) * 0.5f * kScale), std::nullopt});
    }
    for (int i = 0; i < kHighestLedge; ++i) {
        for (const float share : kCoinShares) {
            // The third value inverts the `flown` formula of PoseHero, so the hero meets the coin
            // at that moment. Flight 1 with share 0.55 gives 1 + 0.26 + 0.407 = 1.667 hops.
            climb.props.push_back({Picture(root, "Coin", Center({34, 34}), IconSprite("coin")),
                                   climb.Flight(i, share),
                                   static_cast<float>(i) + kCrouch + share * (1.0f - kCrouch)});
        }
    }
}

}  // namespace

void AddScenery(SceneObject& parent, int heroSkin) {
    const float halfWidth = std::min(CanvasSize().x * 0.5f - 28, 320.0f);
    SceneObject& root = Node(parent, "Scenery", Bottom({}, {}));
    Climb climb;
    climb.reach = std::min(halfWidth - 92, 165.0f);
    climb.marks = AddShaft(root, halfWidth).GetTransform();
    AddProps(root, climb);
    climb.hero = AddHero(root, heroSkin).GetTransform();
    // The state keeps a copy of `climb`, so the handles and props have to be in place by now.
    root.Add<Animator>().AddState({.name = "Climb", .length = 2 * kHopSeconds, .loops = true, .pose = climb});
}

}  // namespace brimblet::content
