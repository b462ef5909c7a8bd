#pragma once

#include <array>
#include <memory>
#include <vector>

#include "utility/QyvBehaviour.h"

namespace engine {
class Material;
}

namespace brimblet {

/// Reveals a hero skin that has been won: a box flies in, waits for a touch and bursts. Its object's animator
/// has the state "Fly in" and the trigger "ClickGiftBox". It starts active, and hides itself on waking.
class GiftBoxScene final : public QyvBehaviour {
public:
    enum class State { FlyingIn, Waiting, Opening, Revealed };

    static inline Handle<GiftBoxScene> Ins;

    Handle<SceneObject> giftSceneUIObject;
    /// Has the states "Empty" and "GiftBoxUIShowup".
    Handle<Animator> uiAnimator;
    Handle<Text> heroNameText;
    /// Empty entries are skipped.
    std::vector<Handle<SceneObject>> needHideWhenIShowup;

    Handle<MeshRenderer> heroSkinMeshRenderer;
    /// By hero skin.
    std::vector<std::shared_ptr<Material>> heroSkinMaterial;
    Handle<SpriteRenderer> heroEyeSpriteRenderer;

    Handle<ParticleSystem> flyinParticle;
    std::array<Handle<ParticleSystem>, 3> celebrateParticle;
    Handle<SoundSource> boxDropAudio;
    Handle<SoundSource> comeOutAudio;
    Handle<SoundSource> boxBoomAudio;

    State GetState() const { return state; }

    void Show(int index);
    /// The back key's close.
    void Hide() { SetShown(false); }
    void ExitButtonClick();

    // The box's animations call these: as it lands, as it bursts, and when the hero stands still.
    void PlayFlyinParticle();
    void BoxBoom();
    void TheEnd();

private:
    void OnWake() override;
    void OnFrame() override;
    void SetShown(bool shown);

    State state = State::FlyingIn;
};

}  // namespace brimblet
