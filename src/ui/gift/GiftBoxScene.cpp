/*
 * Runs the reveal as a sequence of states. Show starts the flight, the landing animation's call
 * lets a touch open the box, and TheEnd brings in the interface once the hero stands. The object
 * is inactive between reveals but stays reachable through Ins.
 */
#include "ui/gift/GiftBoxScene.h"

#include "engine/audio/SoundSource.h"
#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Text.h"
#include "hero/BigBridge.h"
#include "progress/HeroSkinSpriteResources.h"
#include "progress/LocalText.h"
#include "ui/UIStack.h"

namespace brimblet {

void GiftBoxScene::Show(int index) {
    heroNameText->SetText(LocalText::Ins().HeroName.at(index));
    // The object has been inactive since it woke or was last hidden, so it is switched on before
    // its animation is played.
    SetShown(true);
    state = State::FlyingIn;
    mAnimator()->Play("Fly in");
    uiAnimator->Play("Empty");
    UIStack::Ins->Push({*this, &GiftBoxScene::Hide});

    heroSkinMeshRenderer->material = heroSkinMaterial.at(index);
    heroEyeSpriteRenderer->sprite = HeroSkinSpriteResources::EyeOf(index);
    heroEyeSpriteRenderer->Object().SetActive(heroEyeSpriteRenderer->sprite != nullptr);
}

void GiftBoxScene::ExitButtonClick() {
    BigBridge::Audio::ButtonClick();
    Hide();
    // Removes the entry that Show pushed. The back key runs Hide alone, because Pop has taken the
    // entry off by then.
    UIStack::Ins->PurePop();
}

void GiftBoxScene::PlayFlyinParticle() {
    constexpr int kDust = 30;
    boxDropAudio->Play();
    flyinParticle->Emit(kDust);
    // Until this point OnFrame ignores touches, so the box cannot be opened in flight.
    state = State::Waiting;
}

void GiftBoxScene::BoxBoom() {
    constexpr std::array kCounts{80, 70, 1};
    boxBoomAudio->Play();
    // Counts and particle systems pair up by index: the first emits 80, the second 70 and the
    // third 1.
    for (std::size_t i = 0; i < kCounts.size(); ++i) celebrateParticle[i]->Emit(kCounts[i]);
}

void GiftBoxScene::TheEnd() {
    // A call in another state is ignored, so the interface appears once per opening.
    if (state != State::Opening) return;
    state = State::Revealed;
    uiAnimator->Play("GiftBoxUIShowup");
}

void GiftBoxScene::OnWake() {
    Ins = this;
    Object().SetActive(false);
}

void GiftBoxScene::OnFrame() {
    const Finger* pointer = Input::Pointer();
    if (state != State::Waiting || pointer == nullptr || !pointer->IsDown()) return;
    mAnimator()->SetTrigger("ClickGiftBox");
    comeOutAudio->Play();
    state = State::Opening;
}

void GiftBoxScene::SetShown(bool shown) {
    for (const Handle<SceneObject>& object : needHideWhenIShowup) {
        if (object) object->SetActive(!shown);
    }
    giftSceneUIObject->SetActive(shown);
    Object().SetActive(shown);
}

}  // namespace brimblet
