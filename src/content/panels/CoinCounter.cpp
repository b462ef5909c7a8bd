/*
 * Builds the coin display: a bar along the top of a canvas, a pill with icon and amount in it, and
 * particles for coins gained and lost. `AddCoinCounter` puts these together on a canvas of its own
 * and adds the icon's pop, while the other two functions can furnish any canvas.
 */
#include "content/panels/CoinCounter.h"

#include "content/panels/Parts.h"
#include "ui/hud/CoinShrink.h"
#include "ui/hud/GameDataUI.h"

namespace brimblet::content {

using namespace ui;

namespace {

ParticleSystem& AddCoinDrip(SceneObject& pill, std::string name, ParticleSettings motion) {
    motion.lifetime = {0.4f};
    motion.size = {0.22f};
    motion.endSize = 0.6f;
    return AddCoinParticles(pill, std::move(name), Left({0, 0}, {28, 0}), std::move(motion));
}

}  // namespace

SceneObject& AddTopBar(SceneObject& canvas) {
    constexpr float kWidest = 576.0f;
    // Narrower canvases are filled from side to side. The offset of half the height puts the bar's
    // upper edge on the canvas's.
    return Node(canvas, "TopBar",
                Top({std::min(CanvasSize().x, kWidest), kTopBarHeight}, {0, -kTopBarHeight / 2}));
}

SceneObject& AddCoinPill(SceneObject& topBar) {
    Image& panel = Panel(topBar, "Coins", Left({130, 56}, {81, 0}), kRound);
    panel.blocksTouches = false;
    SceneObject& pill = panel.Object();
    auto& counter = pill.Add<GameDataUI>();
    // The negative speed draws coins inward: in 0.4 seconds they cover 0.64 of the 0.7 radius.
    counter.coinGet = AddCoinDrip(pill, "Get", {.speed = {-1.6f}, .direction = {240, 320}, .radius = {0.7f}});
    counter.coinLose = AddCoinDrip(
        pill, "Lose", {.speed = {0.8f}, .direction = {220, 320}, .gravity = {0, -9}, .endAlpha = 0});
    Icon(pill, "coin", Left({36, 36}, {28, 0}), Color::White());
    counter.coinText = Label(pill, "Text", Fill(48, 4, 12, 4), 29);
    counter.coinText->style.minSize = 14;
    return pill;
}

SceneObject& AddCoinCounter() {
    SceneObject& canvas = NewCanvas("HUD", order::Hud);
    SceneObject& pill = AddCoinPill(AddTopBar(canvas));
    // Relies on `AddCoinPill` having made a child named "Icon".
    auto& pop = pill.FindChild("Icon")->Add<ObjectShrink>();
    pop.scaleOffset = 0.8f;
    canvas.Add<CoinShrink>().shrink = pop;
    return pill;
}

}  // namespace brimblet::content
