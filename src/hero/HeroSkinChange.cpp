// How the hero takes another skin.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/Hero.h"
#include "hero/HeroEye.h"
#include "hero/HeroSkin.h"
#include "lan/NetSync.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

/// The one skin whose ornament a race hero shows.
constexpr int kOrnamentSkin = 15;

// The children of "Mesh".
constexpr std::size_t kEyeChild = 0;
constexpr std::size_t kOrnamentChild = 1;

}  // namespace

std::string Hero::RaceSkinPath(int index) {
    return "NetHero/Hero " + std::to_string(index + Archive::kHeroSkinCount);
}

Hero& Hero::ChangeSkin(int index) {
    Log::Info("Hero ChangeSkin(int index)");
    if (!netid) return ReplaceWithSkin(index);
    CopyRaceSkin(index);
    return *this;
}

Hero& Hero::ReplaceWithSkin(int index) {
    const Template& skin = HeroSkin::Ins->Skin.at(static_cast<std::size_t>(index));
    Archive::SetHeroSkin(index);
    // Switched off as well, so that two heroes never share the rest of a frame.
    Object().SetActive(false).Destroy();

    Hero& next = *Spawn(skin, {Object().Position()}).Get<Hero>();
    if (mIsDeath) next.ApplyDeathState(true);
    next.mIsInTutorial = mIsInTutorial;
    next.lastPosition = lastPosition;
    return next;
}

void Hero::RaceSkinStep() {
    if (!netSync || netSync->heroSkinOnAuthor.Get() == lastNetHeroSkin) return;
    lastNetHeroSkin = netSync->heroSkinOnAuthor.Get();
    ChangeSkin(lastNetHeroSkin);
}

void Hero::CopyRaceSkin(int index) {
    // A template is a recipe, so there is nothing to copy from until one has been built.
    SceneObject& model = Spawn(*Resources<Template>::Load(RaceSkinPath(index)));
    model.SetActive(false).Destroy();
    const SceneObject& from = *model.FindChild("Mesh");
    const SceneObject& to = *Object().FindChild("Mesh");

    to.Get<MeshRenderer>()->OwnMaterial().CopyFrom(*from.Get<MeshRenderer>()->material);

    const SceneObject& eye = *from.Children().at(kEyeChild);
    to.Children().at(kEyeChild)->SetActive(eye.ActiveSelf()).Get<HeroEye>()->Copy(eye.Get<HeroEye>());

    SceneObject& ornament = to.Children().at(kOrnamentChild)->SetActive(index == kOrnamentSkin);
    if (ornament.ActiveSelf()) CopySpriteAndPlacement(*from.Children().at(kOrnamentChild), ornament);

    const auto trailOf = [](const SceneObject& hero) -> ParticleSettings& {
        return hero.FindChild("Trail Particle")->Get<ParticleSystem>()->settings;
    };
    trailOf(Object()).startColor = trailOf(model).startColor;
}

}  // namespace brimblet
