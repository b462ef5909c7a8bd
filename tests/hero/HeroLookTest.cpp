/*
 * Plays a hero frame by frame and checks what the player sees and hears of it: the eyes, the spin
 * and squash, the jump sound, the puff and the skins. Each test begins in an empty shaft and adds
 * the danger, jumps or second hero it needs. Eye travel, trail colours and textures are read from
 * the catalogue and the skin sheets, so those expectations follow a change of the data.
 */
#include "content/heroes/HeroCatalog.h"
#include "content/heroes/HeroTemplates.h"
#include "engine/audio/SoundSource.h"
#include "engine/net/NetIdentity.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/BigBridge.h"
#include "hero/HeroPropeller.h"
#include "objects/DangerObject.h"
#include "progress/HeroSkinSpriteResources.h"
#include "support/PlayTest.h"
#include "utility/Tags.h"

namespace brimblet::test {
namespace {

class HeroLook : public PlayTest {
protected:
    void SetUp() override { StartInEmptyShaft(); }
};

TEST_F(HeroLook, TheEyesWatchANearDangerAndTheAlertOnesShowForAVeryNearOne) {
    constexpr int kOwl = 16;
    TheHero().ChangeSkin(kOwl);
    auto& danger = World::Create("Danger").Add<DangerObject>();
    danger.SignToDOL();
    const float travel = content::HeroCatalog()[kOwl].eyeTravel;

    // The rows bracket two ranges: the eyes turn at 2.9 but not at 3.1, and the alert shows at 1.5
    // but not at 2.9. At 0.1 the hero is alert while its eyes stay centred, though the danger lies
    // slightly to the right.
    for (const auto& [away, eyesAt, alert] :
         {std::tuple{-2.9f, -travel, false}, {1.5f, travel, true}, {3.1f, 0.0f, false}, {0.1f, 0.0f, true}}) {
        danger.Object().GetTransform().SetPosition({HeroAt() + Vec2{away, 0}, 0});
        Step(20);
        EXPECT_NEAR(Find("Hero/Mesh/Face/Eyes Root").GetTransform().LocalPosition().x, eyesAt, 1e-3f) << away;
        EXPECT_EQ(Find("Hero/Mesh/Alert/Eyes").IsActive(), alert) << away;
    }
}

TEST_F(HeroLook, ItSpinsInTheAirLandsSquareAndSquashesWithItsFeetOnTheGround) {
    const Transform& mesh = TheHero().FaceMeshObject->GetTransform();
    Jump();
    // Two frames' worth of spin at 1280 degrees a second.
    EXPECT_NEAR(mesh.LocalAngles().z, 2 * 1280 * Clock::kFrame, 1.0f);
    ASSERT_TRUE(StepUntil([&mesh] { return std::abs(mesh.LocalScale().x - 1) > 0.15f; }, 1.0f));

    const float angle = mesh.LocalAngles().z;
    EXPECT_EQ(std::fmod(angle, 90.0f), 0);
    // The squash scales the mesh along its own axes. At 0 or 180 degrees the height on screen is
    // the local y scale, at 90 or 270 the local x scale.
    const float height = std::fmod(angle, 180.0f) == 0 ? mesh.LocalScale().y : mesh.LocalScale().x;
    constexpr float kHalf = content::kHeroBodySize / 2;
    EXPECT_LT(height, 1);
    // The left side is the body's lower edge, which must stay where an unsquashed body has it. At
    // a height of 0.8 the centre has to sink by 0.2 of kHalf.
    EXPECT_NEAR(mesh.LocalPosition().y - height * kHalf, -kHalf, 1e-4f);
    StepSeconds(1);
    EXPECT_EQ(mesh.LocalScale(), Vec3(1));
}

TEST_F(HeroLook, QuickJumpsRiseInPitchAndAreSilentWithSoundOff) {
    const SoundSource& sound = *TheHero().heroPropeller->jumpAudio;
    Jump();
    Jump();
    EXPECT_FLOAT_EQ(sound.Pitch(), 0.97f);
    StepSeconds(2);
    Jump();
    EXPECT_FLOAT_EQ(sound.Pitch(), 0.95f);
    StepSeconds(2);
    Archive::SetSound(false);
    Jump();
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(HeroLook, AJumpTappedByADeadHeroNeitherSoundsNorPuffs) {
    const HeroPropeller& propeller = *TheHero().heroPropeller;
    // Height 0 tries the jump from the ground and 3 the one in the air, which would puff.
    for (const float height : {0.0f, 3.0f}) {
        SCOPED_TRACE(height);
        Place(HeroAt() + Vec2{0, height});
        Step();
        BigBridge::Event::OnHeroDeath("test");
        Jump();
        EXPECT_FALSE(propeller.jumpAudio->IsPlaying());
        EXPECT_FALSE(propeller.airJumpParticle->IsPlaying());
        Retry();
        StepSeconds(1);
    }
}

TEST_F(HeroLook, AnotherPlayersHeroTakesEverySkinInPlaceAndCanBeStoodOn) {
    const auto build = [](SceneObject& object) {
        object.Add<NetIdentity>();
        content::BuildHero(object, 0);
    };
    SceneObject& other = Spawn({"Other", build}, {{2, 0, 0}});
    for (int skin = 0; skin < Archive::kHeroSkinCount; ++skin) {
        SCOPED_TRACE(skin);
        other.Get<Hero>()->ChangeSkin(skin);
        const auto& sheet = HeroSkinSpriteResources::sourceSpriteArray.at(skin);
        EXPECT_EQ(Find("Other/Mesh").Get<MeshRenderer>()->material->GetTexture(), sheet[0]->texture);
        const SceneObject& eyes = Find("Other/Mesh/Face/Eyes Root/Eyes");
        ASSERT_EQ(eyes.IsActive(), sheet.size() > 1);
        if (eyes.IsActive()) {
            EXPECT_EQ(eyes.Get<SpriteRenderer>()->sprite->texture, sheet[1]->texture);
        }
        EXPECT_EQ(Find("Other/Mesh/Ornament").IsActive(), content::HeroCatalog()[skin].hasExtra);
        EXPECT_EQ(Find("Other/Trail Particle").Get<ParticleSystem>()->settings.startColor,
                  content::HeroCatalog()[skin].trail);
    }
    // Dressing the other hero must leave the local one in skin 0, as it would not if both shared
    // one material.
    EXPECT_EQ(Find("Hero/Mesh").Get<MeshRenderer>()->material->GetTexture(),
              HeroSkinSpriteResources::sourceSpriteArray[0][0]->texture);

    // The hero drops from 0.6 right above the other, which stands at 0. Being still above 0.4
    // after half a second means that it rests there and has not sunk through.
    Place({2, 0.6f});
    StepSeconds(0.5f);
    EXPECT_TRUE(other.HasTag(tags::NetHero));
    EXPECT_TRUE(TheHero().heroPropeller->IsOnGround());
    EXPECT_GT(HeroAt().y, 0.4f);
}

}  // namespace
}  // namespace brimblet::test
