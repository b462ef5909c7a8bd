/*
 * Shapes a vertical field once, then scrolls its beam every frame that it is near the screen. The
 * hero's calls raise the target speed and refill a frame counter; when the counter runs out, the
 * target drops back. The box's height also sets the material's tiling, so the box must be sized
 * before the material is fitted.
 */
#include "objects/movers/AntiGravityField.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "hero/BigBridge.h"
#include "utility/QyvMath.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

/// The field fills the whole track, and so reaches half a platform beyond each end of it.
constexpr float kPlatformSize = 1.0f;
constexpr float kScrollAcceleration = 35.0f;
constexpr float kAnimatedWithin = 15.0f;

}  // namespace

void AntiGravityField::Init(Vec3 endPointLocalPosition) {
    const float height = endPointLocalPosition.y + kPlatformSize;
    // For an end at y = 4 the height is 5, and the shift makes the field run from -0.5 to 4.5
    // about the first cell.
    mTransform().SetPosition(VectorTool::OffsetY(mTransform().Position(), -0.5f * kPlatformSize));
    mLineRenderer()->SetPosition(1, VectorTool::SetY(endPointLocalPosition, height));
    mBoxCollider2D()->SetSize({kPlatformSize, height}).SetOffset({0.0f, height * 0.5f});
    FitBeamMaterial();
}

void AntiGravityField::OnHeroStay() {
    targetSpeed = MAX_SPEED;
    count = kHoldFrames;
}

void AntiGravityField::OnWake() {
    StyleChange.Connect(*this, [this](const std::shared_ptr<Material>& mat) { _StyleChange(mat); });
}

void AntiGravityField::OnFrame() {
    static const Property kOffset("_Offset");
    static const Property kScale("_Scale");
    if (!BigBridge::Tool::CheckIsInScreen(mTransform().Position(), kAnimatedWithin)) return;

    speed = QyvMath::DeltaPlus(speed, targetSpeed, kScrollAcceleration * Clock::Delta());
    // Summing the distance scrolled, instead of multiplying time by speed, keeps the pattern from
    // jumping when the speed changes.
    offset += Clock::Delta() * speed;
    mLineRenderer()->OwnMaterial().SetFloat(kOffset, -offset).SetFloat(kScale, offset);
    // From 2 the counter takes three frames to reach -1, and the next one lowers the target,
    // unless the hero refills it.
    if (count < 0) {
        targetSpeed = MIN_SPEED;
    } else {
        --count;
    }
}

void AntiGravityField::_StyleChange(const std::shared_ptr<Material>& mat) {
    mLineRenderer()->material = mat;
    // The style's material knows nothing of this beam's length, and would stretch its pattern.
    FitBeamMaterial();
}

void AntiGravityField::FitBeamMaterial() {
    mLineRenderer()->OwnMaterial().SetTiling({mBoxCollider2D()->Size().y, 1.0f});
}

}  // namespace brimblet
