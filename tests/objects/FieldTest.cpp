/*
 * Tests the field's shape, the scrolling of its beam and its response to a new style. Fields are
 * spawned from the mover templates and given their end by Init, and the beam is observed through
 * its material, whose values move from frame to frame. ScrollSpeed steps the world by one frame to
 * measure, so each measurement is itself part of the timing.
 */
#include "content/objects/Movers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "objects/movers/AntiGravityField.h"
#include "support/PlayTest.h"

namespace brimblet {
namespace {

class FieldTest : public test::PlayTest {
protected:
    static constexpr std::size_t kField = 8;

    void SetUp() override { StartInEmptyShaft(); }

    /// Out of the hero's way.
    static AntiGravityField& AddField(Vec3 end, Vec2 at = {-2.0f, 1.0f}) {
        auto& field = *Spawn(content::MoverTemplates()[kField], {{at, 0.0f}}).Get<AntiGravityField>();
        field.Init(end);
        return field;
    }

    static Material& Beam(AntiGravityField& field) { return field.mLineRenderer()->OwnMaterial(); }

    /// Over the next frame, in units a second.
    static float ScrollSpeed(AntiGravityField& field) {
        // The value has to be read before the step, as the speed is its change over that one
        // frame. The offset must mirror the scale throughout.
        const float before = Beam(field).GetFloat("_Scale");
        Step();
        EXPECT_EQ(Beam(field).GetFloat("_Offset"), -Beam(field).GetFloat("_Scale"));
        return (Beam(field).GetFloat("_Scale") - before) / Clock::Delta();
    }
};

TEST_F(FieldTest, ItReachesFromHalfAPlatformBelowItsStartToHalfAPlatformAboveItsEnd) {
    const struct {
        Vec3 end;
        Vec2 size;
        Vec2 offset;
        Vec3 beamEnd;
    } fields[] = {{{0, 3, 0}, {1, 4}, {0, 2}, {0, 4, 0}}, {{2, 0, 0}, {1, 1}, {0, 0.5f}, {2, 1, 0}}};
    // A field is placed at y = 1 and its object sits at 0.5, half a platform lower. An end 3 units
    // up gives a box 3 + 1 = 4 high with its middle at 2. An end 2 units sideways moves the beam's
    // end but leaves the box 1 by 1.
    for (const auto& [end, size, offset, beamEnd] : fields) {
        AntiGravityField& field = AddField(end);
        EXPECT_EQ(field.Object().Position().y, 0.5f);
        EXPECT_EQ(field.mBoxCollider2D()->Size(), size);
        EXPECT_EQ(field.mBoxCollider2D()->Offset(), offset);
        EXPECT_EQ(field.mLineRenderer()->GetPosition(1), beamEnd);
        EXPECT_EQ(Beam(field).Tiling(), Vec2(size.y, 1.0f));
    }
}

TEST_F(FieldTest, ItsBeamSpeedsUpWhileTheHeroIsInsideAndSettlesBackOnceItHasLeft) {
    AntiGravityField& field = AddField({0, 3, 0});
    EXPECT_NEAR(ScrollSpeed(field), AntiGravityField::MIN_SPEED, 1e-3f);

    // From 1 to 10 at 35 a second takes a little over 15 frames.
    const auto stayFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            field.OnHeroStay();
            Step();
        }
        // The measurement steps one more frame, which needs its own report, so a call with 10
        // covers 11 frames.
        field.OnHeroStay();
        return ScrollSpeed(field);
    };
    // After 11 frames at 60 a second the speed is about 1 + 35 * 11 / 60 = 7.4, still below 9. The
    // next call makes it 22 frames, past the 15 or so that reaching the top takes.
    EXPECT_LT(stayFor(10), AntiGravityField::MAX_SPEED - 1.0f);
    EXPECT_NEAR(stayFor(10), AntiGravityField::MAX_SPEED, 1e-3f);

    // It holds for a couple of frames without word from the hero, and then takes about as long to slow down.
    Step(3);
    // One frame of slowing costs 35 / 60, about 0.58, so this limit leaves room for one such frame
    // but not for two.
    EXPECT_GT(ScrollSpeed(field), AntiGravityField::MAX_SPEED - 1.0f);
    StepSeconds(0.3f);
    EXPECT_NEAR(ScrollSpeed(field), AntiGravityField::MIN_SPEED, 1e-3f);

    // The report comes right before the move, so the beam stops because of the distance and not
    // for want of a hero.
    field.OnHeroStay();
    field.mTransform().SetPosition({-2.0f, HeroAt().y + 15.5f, 0.0f});
    EXPECT_EQ(ScrollSpeed(field), 0.0f) << "far off it stands still";
}

TEST_F(FieldTest, ANewStyleReachesTheFieldsThatAreLeft) {
    AntiGravityField& kept = AddField({0, 3, 0});
    // The destroyed field must be gone from the listeners by the time the style is sent, hence the
    // frame in between.
    AddField({0, 2, 0}).Object().Destroy();
    Step();
    const MaterialPtr style = Material::Plain();
    style->SetFloat("_Marker", 7.0f);
    AntiGravityField::StyleChange.Emit(style);
    // The field is compared by a value in the style, not by identity, because it keeps a material
    // of its own. The tiling stays at 4, from 3 units of travel plus 1.
    EXPECT_EQ(Beam(kept).GetFloat("_Marker"), 7.0f);
    EXPECT_EQ(Beam(kept).Tiling(), Vec2(4.0f, 1.0f)) << "the pattern keeps its size on the beam";
}

}  // namespace
}  // namespace brimblet
