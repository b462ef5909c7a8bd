/*
 * Turns an entry of the hero catalogue into what is seen of a hero: a picture mesh, a material for
 * each skin, and child objects for eyes, ornament, alert and trail. Meshes and materials are made
 * on first use and then shared, so heroes of one skin hold the same material. AddHeroLook puts the
 * parts together, and RegisterHeroSkins wraps it in a template for each skin.
 */
#include "content/heroes/HeroLook.h"

#include <array>

#include "content/heroes/HeroCatalog.h"
#include "content/look/Effects.h"
#include "content/look/Materials.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "hero/Hero.h"
#include "hero/HeroEye.h"
#include "progress/HeroSkinSpriteResources.h"

namespace brimblet::content {
namespace {

constexpr Rect kCanvas{-kHeroCanvasSize / 2, -kHeroCanvasSize / 2, kHeroCanvasSize, kHeroCanvasSize};
constexpr float kHaloRadius = 0.75f;

// The hero is drawn over every other blended thing, and its parts in this order.
constexpr int kBodyOrder = 2;
constexpr int kEyeOrder = 3;
constexpr int kTopOrder = 4;

// The skin must be a valid index into the catalogue; a negative one would become a huge index in
// the cast.
const HeroArt& ArtOf(int skin) {
    return HeroCatalog()[static_cast<std::size_t>(skin)];
}

SpritePtr SpriteOf(const HeroArt& art, std::string_view group) {
    return Sprite::FromSvg(std::string(art.file), std::string(group));
}

// One mesh does for every skin, because the picture comes from the material drawn with it. The
// halo takes its paint from the live style instead.
const MeshPtr& HaloedPictureMesh() {
    static const MeshPtr mesh =
        MeshBuilder().Glow({0, 0}, kHaloRadius, paints::Halo()).Picture(kCanvas).Build();
    return mesh;
}

/// One group of the art, in its place on the body.
SceneObject& AddPart(SceneObject& parent, std::string name, SpritePtr sprite, int order) {
    SceneObject& part = parent.AddChild(std::move(name), {0.0f, 0.0f, kDetailFront});
    part.Add<SpriteRenderer>(std::move(sprite)).sortingOrder = order;
    return part;
}

void AddEyes(SceneObject& mesh, const HeroArt& art) {
    // Face is added even for a skin without an eye, but inactive and with a null sprite, so that
    // the ornament keeps its place as the second child of the mesh.
    SceneObject& face = mesh.AddChild("Face").SetActive(art.hasEye);
    SceneObject& root = face.AddChild("Eyes Root");
    AddPart(root, "Eyes", art.hasEye ? SpriteOf(art, hero_groups::kEye) : nullptr, kEyeOrder);

    auto& eye = face.Add<HeroEye>();
    eye.MaxOffset = art.eyeTravel;
    eye.eyeMoveLimitScale = art.eyeTravelScale;
    eye.mEyesRoot = root.GetTransform();
}

HeroSkinSpriteResources::Sheet SheetOf(const HeroArt& art) {
    // The face is at index 0 and the eye, if there is one, at index 1, so a sheet holds one or two
    // sprites.
    HeroSkinSpriteResources::Sheet sheet{SpriteOf(art, hero_groups::kFace)};
    if (art.hasEye) sheet.push_back(SpriteOf(art, hero_groups::kEye));
    return sheet;
}

}  // namespace

const MeshPtr& HeroPictureMesh() {
    static const MeshPtr mesh = MeshBuilder().Picture(kCanvas, 0.0f).Build();
    return mesh;
}

const MaterialPtr& HeroMaterial(int skin) {
    // Never destroyed: a texture must not be released after its context has gone.
    static auto& materials = *new std::array<MaterialPtr, Archive::kHeroSkinCount>;
    // Unlike ArtOf, this checks the index: at throws for a skin outside the range.
    MaterialPtr& material = materials.at(static_cast<std::size_t>(skin));
    if (!material) {
        material = Material::Plain();
        material->SetTexture(SpriteOf(ArtOf(skin), hero_groups::kFace)->texture);
    }
    return material;
}

SceneObject& AddHeroLook(SceneObject& hero, int skin) {
    const HeroArt& art = ArtOf(skin);
    SceneObject& mesh = hero.AddChild("Mesh");
    AddMesh(mesh, HaloedPictureMesh(), HeroMaterial(skin)).sortingOrder = kBodyOrder;
    AddEyes(mesh, art);
    AddPart(mesh, "Ornament", art.hasExtra ? SpriteOf(art, hero_groups::kExtra) : nullptr, kTopOrder)
        .SetActive(art.hasExtra);
    // Added after the eyes and the ornament, because their positions as the first two children
    // must be the same for every skin.
    if (art.hasAlert) {
        SceneObject& alert = mesh.AddChild("Alert");
        alert.Add<TobrinEye>().mEyesRoot =
            AddPart(alert, "Eyes", SpriteOf(art, hero_groups::kAlert), kTopOrder);
    }
    AddTrail(hero.AddChild("Trail Particle"), nullptr).settings.startColor = art.trail;
    return mesh;
}

void RegisterHeroSkins() {
    for (int skin = 0; skin < Archive::kHeroSkinCount; ++skin) {
        // The sheets are put together here, at registration, whereas the look below is built only
        // when its template is run.
        Resources<HeroSkinSpriteResources::Sheet>::Register(HeroSkinSpriteResources::SheetPath(skin),
                                                            SheetOf(ArtOf(skin)));
        // The model is switched off before its parts are added, so whoever copies it has to
        // activate the copy.
        const auto build = [skin](SceneObject& model) { AddHeroLook(model.SetActive(false), skin); };
        Resources<Template>::Register(Hero::RaceSkinPath(skin), Template{"Race Skin", build});
    }
}

}  // namespace brimblet::content
