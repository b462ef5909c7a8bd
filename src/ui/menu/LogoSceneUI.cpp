/*
 * Runs a sequence of logos from timers that OnStart sets all at once, and leaves for the menu on a
 * touch. ShowDynamicLogo decides whether a splash step comes first, and its result delays the
 * three later steps by one step length. The last step sets the flag that OnFrame needs before it
 * accepts a touch, so earlier touches skip nothing.
 */
#include "ui/menu/LogoSceneUI.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "services/SdkManager.h"
#include "services/agents/FDalmoAgent.h"
#include "services/config/ChannelManager.h"
#include "utility/SceneNames.h"

namespace brimblet {

namespace {

constexpr float kStepSeconds = 1.5f;

/// Null when the picture is missing, unreadable or a mere placeholder.
SpritePtr ReadSplash() {
    constexpr int kSmallestSide = 9;
    try {
        // A file that cannot be loaded throws, and the catch below turns that into null, so the
        // logos still run without a splash.
        Pixels pixels = Pixels::LoadPng(Paths::Asset("yzores/splash_yzo_union.png"));
        // One short side is enough to refuse it: 8 by 200 is a placeholder, 9 by 9 is a picture.
        if (pixels.width < kSmallestSide || pixels.height < kSmallestSide) return nullptr;
        return std::make_shared<Sprite>(Sprite{std::make_shared<Texture>(std::move(pixels))});
    } catch (const std::runtime_error& error) {
        Log::Error("no splash picture: {}", error.what());
        return nullptr;
    }
}

bool SubChannelHidesSplash() {
    const FDalmoAgent* agent = SdkManager::Instance().Publisher();
    const std::string id = agent != nullptr ? agent->ChannelId() : "";
    return id == "326" || id == "348";
}

}  // namespace

bool LogoSceneUI::ShowDynamicLogo() {
    brenwickLogo->SetActive(false);
    projectQorvex->SetActive(false);

    const emChannel channel = ChannelManager::Instance().Channel();
    if (channel != emChannel::Korrin && channel != emChannel::FDalmo) return false;
    // Still true, so these sub-channels wait out the splash step with both logos hidden.
    if (channel == emChannel::FDalmo && SubChannelHidesSplash()) return true;
    if (const SpritePtr splash = ReadSplash()) {
        dynamicLogo->SetSprite(splash);
        // On the other channel the picture is fitted to the size that the image already has.
        if (channel == emChannel::Korrin) dynamicLogo->GetRect().SetSize(splash->Size());
        dynamicLogo->Object().SetActive(true);
    }
    return true;
}

void LogoSceneUI::ShowBrenwick() {
    dynamicLogo->Object().SetActive(false);
    brenwickLogo->SetActive(true);
    projectQorvex->SetActive(false);
}

void LogoSceneUI::ShowSnorvel() {
    // Reuses the object that ShowBrenwick made visible, so that step has to come first.
    Image& image = *brenwickLogo->Get<Image>();
    image.SetSprite(snorvel);
    image.GetRect().SetSize(snorvel->Size());
}

void LogoSceneUI::ShowProjectqorvex() {
    brenwickLogo->SetActive(false);
    projectQorvex->SetActive(true);
    allowClickJump = true;
}

void LogoSceneUI::OnStart() {
    snorvel = Resources<Sprite>::Load("Snorvel");
    // With a splash step the logos come at 1.5, 3 and 4.5 seconds, without one at 0, 1.5 and 3.
    const float start = ShowDynamicLogo() ? kStepSeconds : 0.0f;
    After(start, &LogoSceneUI::ShowBrenwick);
    After(start + kStepSeconds, &LogoSceneUI::ShowSnorvel);
    After(start + 2.0f * kStepSeconds, &LogoSceneUI::ShowProjectqorvex);
}

void LogoSceneUI::OnFrame() {
    if (allowClickJump && Input::PointerWentDown()) World::LoadScene(scenes::Menu);
}

}  // namespace brimblet
