/*
 * Builds the gift reveal under one object. While the helpers create the widgets, the hero and the
 * particles, they fill two records: the GiftBoxScene gets what it plays, shows or hides itself,
 * and a GiftMotion collects the handles that the animations pose. The stage, the hero and the
 * overlay can be followed in that order, but the animations have to be set up last, once both
 * records are filled.
 */
#include "content/panels/GiftBox.h"

#include "content/Sounds.h"
#include "content/heroes/HeroLook.h"
#include "content/look/Effects.h"
#include "content/panels/CoinCounter.h"
#include "content/panels/GiftMotion.h"
#include "content/panels/Parts.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/ParticleGraphic.h"
#include "progress/Archive.h"
#include "ui/gift/GiftBoxScene.h"
#include "utility/Layers.h"

// From the back: a canvas with the light and the box, a camera with the hero, and a canvas with the rest.
namespace brimblet::content {

using namespace ui;

namespace {

/// Of the box and the hero, above the middle of the screen.
constexpr Vec2 kSpot{0.0f, 70.0f};
// Ties the hero's world to the canvases, so that the hero appears at the place of the box and its
// size can be compared with the box's.
constexpr float kCanvasUnitsPerUnit = 100.0f;

SceneObject& AddChildCanvas(SceneObject& parent, std::string name, int sortOrder) {
    SceneObject& canvas = NewCanvas(std::move(name), sortOrder);
    canvas.SetParent(&parent);
    return canvas;
}

void AddRays(SceneObject& spot, GiftMotion& motion) {
    constexpr float kTurnSeconds = 24.0f;
    motion.rays = Picture(spot, "Rays", Center({1100, 1100}), Sprite::FromSvg("art/gift/rays.svg"));
    SceneObject& rays = motion.rays->Object();
    auto& animator = rays.Add<Animator>();
    animator.unscaled = true;
    // A full turn takes 24 seconds, so after 6 seconds the angle is -90. The end of the loop,
    // -360, looks the same as its start, which hides the seam.
    animator.AddState({.name = "Turn", .length = kTurnSeconds, .loops = true, .pose = [&rays](float seconds) {
                           rays.GetTransform().SetLocalAngles({0, 0, -360.0f * seconds / kTurnSeconds});
                       }});
}

void AddStage(GiftBoxScene& gift, GiftMotion& motion) {
    constexpr Vec2 kBoxSize{340.0f};
    SceneObject& canvas = AddChildCanvas(gift.Object(), "Stage", order::OverPanel);
    Blocker(canvas, "Background", theme::Sunken);
    // A point without size: the light, the shadow and the ground are placed relative to it, so
    // moving kSpot moves them together.
    SceneObject& spot = Node(canvas, "Spot", Center({0, 0}, kSpot));
    AddRays(spot, motion);
    motion.glow = Glow(spot, Center({720, 720}), theme::Paper);
    motion.shadow = Glow(spot, Center({440, 90}, {0, -150}), Color::Black());

    // It stands on its pivot, so that it squashes against the ground.
    SceneObject& ground = Node(spot, "Ground", Center({0, 0}, {0, -150}));
    // The pivot is 0.07 of 340, about 24 units above the picture's lower edge. That height rests
    // on the ground at -150, where the shadow is centred too.
    motion.box = Put(ground.AddChild("Box"), {.size = kBoxSize, .pivot = {0.5f, 0.07f}});
    // Body and lid are parts of one drawing and fill the same rectangle, so they form a closed box
    // as long as the lid has no offset or tilt.
    motion.body = Picture(motion.box->Object(), "Body", Fill(), Sprite::FromSvg("art/gift/box.svg", "body"));
    motion.lid = Picture(motion.box->Object(), "Lid", Fill(), Sprite::FromSvg("art/gift/box.svg", "lid"));

    // The dust starts 5 units above the ground, over a wide and flat area. Directions from -5 to
    // 185 degrees fan it out over the upper half, with a little going just below the horizontal.
    gift.flyinParticle = AddWidgetParticles(spot, "Dust", Center({0, 0}, {0, -145}),
                                            {.lifetime = {0.4f, 0.8f},
                                             .speed = {1.5f, 7.0f},
                                             .size = {0.14f, 0.4f},
                                             .direction = {-5, 185},
                                             .radius = {0.2f},
                                             .area = {2.4f, 0.0f},
                                             .gravity = {0, -4},
                                             .drag = 5.0f,
                                             .startColor = theme::Muted,
                                             .endAlpha = 0.3f,
                                             .unscaledTime = true},
                                            ParticleShape::Dot);
}

void AddHero(GiftBoxScene& gift, GiftMotion& motion) {
    // The camera is shifted the opposite way to put the hero at the spot: 70 canvas units are 0.7
    // world units, so a camera at -0.7 shows a hero at height 0 that much above the middle.
    auto& camera = gift.Object().AddChild("Camera", {-kSpot / kCanvasUnitsPerUnit, -10.0f}).Add<Camera>();
    camera.orthographic = true;
    // An orthographic size is half the visible height. Dividing half the reference height by 100
    // makes one world unit cover 100 canvas units.
    camera.orthographicSize = CanvasScaler::kReferenceHeight / 2 / kCanvasUnitsPerUnit;
    // The hero is put on this layer below; on another one this camera would not draw it.
    camera.layers = MaskOf(layers::GiftBox);
    camera.order = order::GiftCamera;
    // Clearing would wipe out the stage canvas, which is drawn behind the hero.
    camera.clears = false;

    SceneObject& hero = gift.Object().AddChild("Hero").SetLayer(layers::GiftBox);
    motion.hero = hero;
    // The mesh starts without a material. The list below gets one for each skin in ascending
    // order, so that the index in it is the skin's number.
    gift.heroSkinMeshRenderer = AddMesh(hero, HeroPictureMesh(), nullptr);
    for (int skin = 0; skin < Archive::kHeroSkinCount; ++skin)
        gift.heroSkinMaterial.push_back(HeroMaterial(skin));
    // The camera looks from z = -10, so the small negative z puts the eye just in front of the
    // hero's mesh.
    gift.heroEyeSpriteRenderer = hero.AddChild("Eye", {0.0f, 0.0f, -0.01f}).Add<SpriteRenderer>();
    gift.heroEyeSpriteRenderer->sortingOrder = 1;
}

void AddBurst(SceneObject& overlay, GiftBoxScene& gift) {
    const Place spot = Center({0, 0}, kSpot);
    SceneObject& paper = Node(overlay, "Confetti", spot);
    // AddConfetti brings settings of its own, of which three are replaced here. The
    // ParticleGraphic has to be added by hand, as AddWidgetParticles does it only for the systems
    // it makes.
    ParticleSystem& confetti = AddConfetti(paper);
    confetti.settings.speed = {4.0f, 16.0f};
    confetti.settings.size = {0.16f, 0.3f};
    confetti.settings.lifetime = {2.0f, 3.4f};
    paper.Add<ParticleGraphic>();
    gift.celebrateParticle = {confetti,
                              AddWidgetParticles(overlay, "Sparkles", spot,
                                                 {.lifetime = {0.6f, 1.6f},
                                                  .speed = {2.0f, 14.0f},
                                                  .size = {0.2f, 0.6f},
                                                  .radius = {0.8f},
                                                  .drag = 3.5f,
                                                  .palette = {theme::Gold, theme::Paper},
                                                  .unscaledTime = true},
                                                 ParticleShape::Sparkle),
                              AddWidgetParticles(overlay, "Ring", spot,
                                                 {.lifetime = {0.3f},
                                                  .size = {2.0f},
                                                  .startColor = theme::Gold,
                                                  .endSize = 4.5f,
                                                  .endAlpha = 0.0f,
                                                  .unscaledTime = true},
                                                 ParticleShape::Ring)};
}

void AddOverlay(GiftBoxScene& gift, GiftMotion& motion) {
    SceneObject& overlay = AddChildCanvas(gift.Object(), "Overlay", order::Gift);
    gift.giftSceneUIObject = overlay;
    AddBurst(overlay, gift);
    AddCornerButton(AddTopBar(overlay), "Close Button", "close", theme::Raised)
        .button.Bind<&GiftBoxScene::ExitButtonClick>(gift);

    const float width = PanelWidth() - 24;
    motion.hint = Localized(Label(overlay, "Hint", Center({width, 64}, {0, -210}), 34), "tapToOpen").Object();
    Pulse(*motion.hint, 0.04f);

    motion.heading =
        Localized(Outlined(Label(overlay, "Heading", Center({width, 84}, {0, 360}), 50, theme::Gold)),
                  "newHero")
            .Object();
    gift.heroNameText = Outlined(Label(overlay, "Name", Center({width, 80}, {0, -190}), 46));
    motion.name = gift.heroNameText->Object();
    const ButtonParts exit =
        PillButton(overlay, "Exit Button", Center({340, 96}, {0, -330}), theme::Accent, "check", 32);
    Localized(*exit.label, "resume");
    // The same method as for the close button in the corner, so both ways out behave alike.
    exit.button.Bind<&GiftBoxScene::ExitButtonClick>(gift);
    motion.exit = exit.object;

    // As the last child it lies over the other widgets of the overlay. Its alpha comes from the
    // box's animation, although it belongs to the overlay's canvas.
    motion.flash = Node(overlay, "Flash").Add<Image>();
    // The overlay has an animator separate from the box's, so the heading, name and button can pop
    // up on their own timeline while the hero already bobs.
    gift.uiAnimator = overlay.Add<Animator>();
}

}  // namespace

void AddGiftBox(SceneObject& covered) {
    SceneObject& object = World::Create("GiftBox");
    auto& gift = object.Add<GiftBoxScene>();
    gift.needHideWhenIShowup = {covered};
    gift.boxDropAudio = AddSound(object, Sound::GiftDrop);
    gift.comeOutAudio = AddSound(object, Sound::GiftOpen);
    gift.boxBoomAudio = AddSound(object, Sound::GiftBurst);

    // A local is enough, because the animations keep copies of the handles. For the same reason a
    // handle that is set after the two Animate calls would not reach them.
    GiftMotion motion;
    AddStage(gift, motion);
    AddHero(gift, motion);
    AddOverlay(gift, motion);
    AnimateGiftBox(object.Add<Animator>(), gift, motion);
    AnimateGiftOverlay(*gift.uiAnimator, motion);
}

}  // namespace brimblet::content
