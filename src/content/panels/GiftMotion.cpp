/*
 * Describes the reveal as functions of time. FlyIn, Fidget, Open and Bob each turn the seconds
 * within a state into a Moment, and Pose writes that whole Moment to the scene, so no value is
 * left over from the state before. AnimateGiftBox chains them into states and calls back into the
 * GiftBoxScene at set times. The overlay's parts are scaled separately by PopUp, on an animator of
 * their own.
 */
#include "content/panels/GiftMotion.h"

#include "ui/gift/GiftBoxScene.h"

namespace brimblet::content {
namespace {

constexpr float kFallSeconds = 0.45f;
constexpr float kSettleSeconds = 0.45f;
constexpr float kFidgetSeconds = 1.4f;
constexpr float kStrainSeconds = 0.75f;
constexpr float kSpringSeconds = 0.7f;
constexpr float kBobSeconds = 2.0f;
constexpr float kShowUpSeconds = 0.6f;

constexpr float kHeroScale = 4.6f;

/// From 0 to 1 and a little beyond, and back to 1.
float Spring(float share) {
    constexpr float kOvershoot = 2.2f;
    const float rest = Clamp01(share) - 1.0f;
    // At share 0 this is 1 + (-3.2 + 2.2) = 0. At 0.5 it is 1 + 0.25 * 0.6 = 1.15, close to the
    // peak, and at 1 the square is 0, which leaves 1. Shares outside 0 to 1 are clamped to the
    // ends.
    return 1.0f + rest * rest * ((kOvershoot + 1.0f) * rest + kOvershoot);
}

/// One moment of the reveal. The defaults are the closed box at rest.
struct Moment {
    float height = 0.0f;
    /// Positive is flatter and wider.
    float squash = 0.0f;
    float tilt = 0.0f;
    Vec2 lidOffset{0.0f};
    float lidTilt = 0.0f;
    float bodyAlpha = 1.0f;
    /// From the calm light to the golden one.
    float light = 0.0f;
    float flash = 0.0f;
    float heroSize = 0.0f;
    float heroHeight = 0.0f;
    float heroTilt = 0.0f;
    bool hinting = false;

    void Pose(const GiftMotion& parts) const {
        parts.box->SetAnchoredPosition({0.0f, height});
        // What the box gains in width it loses in height: a squash of 0.28 gives 1.28 by 0.72. The
        // pivot near the base keeps it on the ground.
        parts.box->Object()
            .GetTransform()
            .SetLocalScale({1 + squash, 1 - squash, 1})
            .SetLocalAngles({0, 0, tilt});
        parts.lid->GetRect().SetAnchoredPosition(lidOffset).Object().GetTransform().SetLocalAngles(
            {0, 0, lidTilt});
        parts.body->SetAlpha(bodyAlpha);
        // The shadow gathers as the box comes down: nothing from a height of 600 up, 0.4 at 300
        // and 0.8 on the ground. It also fades with the body when the box bursts.
        parts.shadow->SetAlpha(0.8f * bodyAlpha * Clamp01(1.0f - height / 600.0f));
        parts.glow->SetColor(Mix(theme::Spotlight, theme::Gold.WithAlpha(0.85f), light));
        parts.rays->SetColor(Mix(theme::Spotlight.WithAlpha(0.35f), theme::Gold.WithAlpha(0.6f), light));
        parts.flash->SetAlpha(flash);
        parts.hint->SetActive(hinting);
        // Size 0 is the default, so the hero stays inactive in the moments that do not set it.
        parts.hero->SetActive(heroSize > 0.0f)
            .GetTransform()
            .SetLocalScale({Vec2(heroSize * kHeroScale), 1.0f})
            .SetLocalPosition({0.0f, heroHeight, 0.0f})
            .SetLocalAngles({0.0f, 0.0f, heroTilt});
    }
};

Moment FlyIn(float seconds) {
    if (seconds < kFallSeconds) {
        const float fallen = seconds / kFallSeconds;
        // The square makes the fall speed up: after half the time the box has covered only a
        // quarter of the way and is still at 540. The tilt runs out exactly at the landing.
        return {.height = 720.0f * (1.0f - fallen * fallen),
                .squash = -0.12f * fallen,
                .tilt = 30.0f * (1.0f - fallen)};
    }
    const float settled = (seconds - kFallSeconds) / kSettleSeconds;
    // The box lands flattened by 0.28 and rocks between flat and tall for one and a half swings.
    // The squared factor reaches 0 at the end, so it comes to rest without a jump.
    return {.squash = 0.28f * (1.0f - settled) * (1.0f - settled) * std::cos(settled * 3.0f * kPi)};
}

Moment Fidget(float seconds) {
    // The movement takes the first 0.7 seconds; after that the share stays at 1, the strength is 0
    // and the box rests for as long again. Both ends of the loop are therefore the closed box at
    // rest.
    const float share = Clamp01(seconds / (kFidgetSeconds / 2));
    const float strength = std::sin(share * kPi);
    return {.tilt = 5.0f * strength * std::sin(share * 6.0f * kPi),
            .lidOffset = {0.0f, 12.0f * strength},
            .hinting = true};
}

Moment Open(float seconds) {
    if (seconds < kStrainSeconds) {
        const float strain = seconds / kStrainSeconds;
        const float shake = strain * std::sin(seconds * 55.0f);
        // The lid is a child of the box, so its tilt adds to the box's: with a shake of 1, 7 and
        // -4 leave it at 3 degrees, and it rattles against the body.
        return {.squash = 0.24f * strain * strain,
                .tilt = 7.0f * shake,
                .lidOffset = {0.0f, 16.0f * strain},
                .lidTilt = -4.0f * shake,
                .light = 0.6f * strain};
    }
    const float share = (seconds - kStrainSeconds) / kSpringSeconds;
    const float left = 1.0f - share;
    // The body and the flash are gone after a quarter of this phase, about 0.18 seconds. The
    // hero's hop and its single turn, which is fastest at first, both end at 0.
    return {.squash = -0.2f * left,
            .lidOffset = Vec2(420.0f, 1300.0f) * share,
            .lidTilt = -160.0f * share,
            .bodyAlpha = Clamp01(1.0f - 4.0f * share),
            .light = 1.0f,
            .flash = 0.75f * Clamp01(1.0f - 4.0f * share),
            .heroSize = Spring(share),
            .heroHeight = 1.3f * std::sin(share * kPi) * left,
            .heroTilt = 360.0f * left * left * left};
}

Moment Bob(float seconds) {
    // Starts from the last moment of Open, which keeps the body invisible, the light golden and
    // the hero at full size. Height and tilt begin at 0, so the change of state does not show. The
    // hero bobs twice for each sway.
    Moment moment = Open(kStrainSeconds + kSpringSeconds);
    const float phase = seconds / kBobSeconds * 2.0f * kPi;
    moment.heroHeight = 0.08f * std::sin(2.0f * phase);
    moment.heroTilt = 4.0f * std::sin(phase);
    return moment;
}

void PopUp(const GiftMotion& parts, float seconds) {
    constexpr float kStagger = 0.12f;
    constexpr float kPopSeconds = 0.3f;
    // The parts start at 0, 0.12 and 0.24 seconds, and the last is done at 0.54, within
    // kShowUpSeconds; a longer stagger needs a longer state. At 0 seconds all three are inactive.
    for (const auto& part : {parts.heading, parts.name, parts.exit}) {
        part->SetActive(seconds > 0.0f).GetTransform().SetLocalScale(Vec3(Spring(seconds / kPopSeconds)));
        seconds -= kStagger;
    }
}

}  // namespace

void AnimateGiftBox(Animator& animator, GiftBoxScene& gift, const GiftMotion& parts) {
    const auto posing = [&parts](Moment (*at)(float)) {
        // Each pose takes its own copy of the handles, since it runs long after the caller's
        // GiftMotion has gone.
        return [parts, at](float seconds) { at(seconds).Pose(parts); };
    };
    const Animator::Transition click{"ClickGiftBox", "Open"};
    animator.unscaled = true;
    // A click counts even during the fall and cuts it short.
    animator.AddState({.name = "Fly in",
                       .length = kFallSeconds + kSettleSeconds,
                       .pose = posing(FlyIn),
                       .events = {{kFallSeconds, {gift, &GiftBoxScene::PlayFlyinParticle}}},
                       .transitions = {click},
                       .next = "Fidget"});
    animator.AddState({.name = "Fidget",
                       .length = kFidgetSeconds,
                       .loops = true,
                       .pose = posing(Fidget),
                       .transitions = {click}});
    // No click transition here, so another touch cannot restart the opening. BoxBoom is set to the
    // very second at which the pose changes from straining to bursting, and TheEnd to the end of
    // the state.
    animator.AddState({.name = "Open",
                       .length = kStrainSeconds + kSpringSeconds,
                       .pose = posing(Open),
                       .events = {{kStrainSeconds, {gift, &GiftBoxScene::BoxBoom}},
                                  {kStrainSeconds + kSpringSeconds, {gift, &GiftBoxScene::TheEnd}}},
                       .next = "Bob"});
    animator.AddState({.name = "Bob", .length = kBobSeconds, .loops = true, .pose = posing(Bob)});
}

void AnimateGiftOverlay(Animator& animator, const GiftMotion& parts) {
    const auto pose = [parts](float seconds) { PopUp(parts, seconds); };
    animator.unscaled = true;
    animator.AddState({.name = "Empty", .pose = pose});
    animator.AddState({.name = "GiftBoxUIShowup", .length = kShowUpSeconds, .pose = pose});
}

}  // namespace brimblet::content
