/*
 * Builds the game's name from eight letter pictures and moves them, either dropping in once or
 * swaying in a loop. Both versions share AddTitle for the layout and Letters::Pose for the motion.
 * AddTitle must fill the letters before the pose lambda copies them; the copy is needed because
 * the local is gone when the animation runs.
 */
#include "content/menu/Title.h"

#include <array>

#include "content/Sounds.h"
#include "content/ui/Kit.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Animator.h"
#include "ui/menu/TitleAnim.h"

namespace brimblet::content {

using namespace ui;

namespace {

// Both the period of the sway and the length of the idle loop, which therefore joins up.
constexpr float kSwaySeconds = 2.0f;
constexpr float kIntroSeconds = 3.0f;

struct Letters {
    std::array<Handle<Image>, 8> images;

    void Pose(float seconds, bool intro) const {
        constexpr float kStagger = 0.07f;
        constexpr float kFallSeconds = 0.6f;
        constexpr float kDrop = 300.0f;
        float delay = 0.0f;
        for (const Handle<Image>& letter : images) {
            // Letter 7 starts at 0.49 s and is down by 1.09 s. Without the intro this is 1, which
            // makes the bounce 0.
            const float fallen = intro ? Clamp01((seconds - delay) / kFallSeconds) : 1.0f;
            // The cosine reaches 0 at about 0.58 of the fall and again at its end, so a letter
            // touches down, rebounds about 28 units and settles.
            const float bounce =
                std::abs(std::cos(fallen * fallen * 1.5f * kPi)) * std::pow(1.0f - fallen, 1.4f);
            const float sway = 4.0f * std::sin((seconds - 2.5f * delay) / kSwaySeconds * 2.0f * kPi);
            letter->GetRect().SetAnchoredPosition({0.0f, kDrop * bounce + sway});
            delay += kStagger;
        }
    }
};

SceneObject& AddTitle(SceneObject& parent, Letters& letters) {
    const float width = std::min(CanvasSize().x - 76, 540.0f);
    SceneObject& title = Node(parent, "Title", Top({width, 180}, {0, -190}));
    for (std::size_t i = 0; i < letters.images.size(); ++i) {
        const std::string id = "letter" + std::to_string(i);
        // Each picture fills the whole title, so the letters keep their places from the drawing,
        // which must have the ids letter0 to letter7.
        letters.images[i] = Picture(title, id, Fill(), Sprite::FromSvg("art/logos/title.svg", id));
    }
    return title;
}

}  // namespace

void AddIntroTitle(SceneObject& parent) {
    Letters letters;
    SceneObject& title = AddTitle(parent, letters);
    AddSound(title, Sound::Title);
    auto& events = title.Add<TitleAnim>();
    title.Add<Animator>().AddState({.name = "Intro",
                                    .length = kIntroSeconds,
                                    .pose = [letters](float seconds) { letters.Pose(seconds, true); },
                                    .events = {{0.2f, {events, &TitleAnim::PlayAudio}},
                                               {kIntroSeconds, {events, &TitleAnim::AnimOver}}}});
}

void AddIdleTitle(SceneObject& parent) {
    Letters letters;
    SceneObject& title = AddTitle(parent, letters);
    title.Add<Animator>().AddState(
        {.name = "Idle", .length = kSwaySeconds, .loops = true, .pose = [letters](float seconds) {
             letters.Pose(seconds, false);
         }});
}

}  // namespace brimblet::content
