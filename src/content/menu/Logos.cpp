/*
 * Sets up the opening sequence on one canvas: two logo pictures and then the game's own title with
 * its climbing scenery. All three start inactive over a plain background and are handed to
 * LogoSceneUI, which holds them from then on.
 */
#include "content/menu/Logos.h"

#include "content/menu/Scenery.h"
#include "content/menu/Title.h"
#include "content/ui/Kit.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Animator.h"
#include "ui/menu/LogoSceneUI.h"

namespace brimblet::content {

using namespace ui;

namespace {

SceneObject& AddGameLogo(SceneObject& canvas) {
    SceneObject& logo = Node(canvas, "ProjectQorvex").SetActive(false);
    AddScenery(logo, 0);
    AddIntroTitle(logo);
    SceneObject& hint = Panel(logo, "Hint", Bottom({380, 84}, {0, 130}), kRound).Object();
    Text& text = Localized(Label(hint, "Text", Fill(28, 4, 28, 4), 30), "tapToStart");
    const auto pulse = [&text](float seconds) {
        // Swings between full alpha at 0 s and 0.7 at half a second. The cosine's period equals
        // the state's length of one second, so the loop has no jump; change both together.
        text.SetAlpha(0.85f + 0.15f * std::cos(seconds * 2.0f * kPi));
    };
    hint.Add<Animator>().AddState({.name = "Pulse", .length = 1.0f, .loops = true, .pose = pulse});
    return logo;
}

}  // namespace

void AddLogos() {
    Resources<Sprite>::Register("Snorvel", [] { return Sprite::FromSvg("art/logos/snorvel.svg"); });

    SceneObject& canvas = NewCanvas("Logos", order::Hud);
    Blocker(canvas, "Background", theme::Panel);
    Image& splash = Picture(canvas, "DynamicLogo", Center({480, 480}, {0, 30}), nullptr);
    Image& maker = Picture(canvas, "BrenwickLogo", Center({400, 300}, {0, 30}),
                           Sprite::FromSvg("art/logos/brenwick.svg"));

    auto& sequence = canvas.Add<LogoSceneUI>();
    sequence.dynamicLogo = splash;
    splash.Object().SetActive(false);
    sequence.brenwickLogo = maker.Object().SetActive(false);
    sequence.projectQorvex = AddGameLogo(canvas);
}

}  // namespace brimblet::content
