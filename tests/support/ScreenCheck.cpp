/*
 * Checks the widgets of the current scene as laid out in screen pixels, and repeats that over
 * three screen shapes and thirteen languages, 39 rounds in all. The checks are EXPECTs, so one run
 * reports all the faulty widgets, each by its object path. The size is set before `open` runs, so
 * the scene is built for it, while the language changes under the open scene.
 */
#include "support/ScreenCheck.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/ui/Kit.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"

namespace brimblet::test {
namespace {

constexpr int kLanguageCount = 13;
constexpr float kRounding = 0.5f;

void ExpectReachable(const Button& button) {
    const SceneObject& object = button.Object();
    if (!object.IsActive() || object.GetInParents<ScrollView>() != nullptr) return;
    const Rect rect = button.GetRect().ScreenRect();
    // Half a pixel of slack on each side: a screen 640 wide accepts from -0.5 to 640.5.
    const Rect screen{-kRounding, -kRounding, Screen::Size().x + 1, Screen::Size().y + 1};
    EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max())) << object.Path();
    // The touch size is in canvas units, and the scale factor turns it into pixels. The button
    // must have a canvas among its parents.
    const float smallest = content::ui::kTouchSize * object.GetInParents<Canvas>()->ScaleFactor();
    EXPECT_GE(std::min(rect.width, rect.height), smallest - kRounding) << object.Path();
}

}  // namespace

void ExpectScreenIsSound() {
    for (const Text* text : World::FindAll<Text>()) {
        if (!text->IsLive()) continue;
        EXPECT_TRUE(text->Fits()) << text->Object().Path() << ": " << text->GetText();
        EXPECT_FALSE(text->HasMissingGlyphs()) << text->Object().Path() << ": " << text->GetText();
    }
    for (const Button* button : World::FindAll<Button>()) ExpectReachable(*button);
}

void ExpectScreenIsSoundEverywhere(const std::function<void()>& open) {
    for (const auto& [width, height] : {std::pair{640, 1136}, {720, 1600}, {768, 1024}}) {
        Screen::SetSize(width, height);
        open();
        for (int language = 1; language <= kLanguageCount; ++language) {
            LocalText::Ins().SetLanguage(language);
            // The frame lets the widgets take up the new language before they are measured.
            World::RunFrame();
            SCOPED_TRACE(fmt::format("{} at {}x{}", Archive::Language(), width, height));
            ExpectScreenIsSound();
        }
    }
}

}  // namespace brimblet::test
