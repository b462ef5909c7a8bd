/*
 * Counts the shown coins towards the stored balance in timed steps, with a particle for each.
 */
#include "ui/hud/GameDataUI.h"

#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Text.h"
#include "progress/Archive.h"

namespace brimblet {

void GameDataUI::OnEnable() {
    currentShown = Archive::Coin();
    coinText->SetText(std::to_string(currentShown));
}

void GameDataUI::OnFrame() {
    constexpr float kStoppedBelow = 0.1f;
    constexpr int kStepsToAGap = 10;
    // While the game is stopped the balance is shown directly; currentShown keeps its value, so
    // counting resumes afterwards.
    if (Clock::TimeScale() < kStoppedBelow) return coinText->SetText(std::to_string(Archive::Coin()));

    const int gap = Archive::Coin() - currentShown;
    if (gap == 0 || !particleCountdown.IfCountdownOverThenFlush()) return;
    // A gap of 57 moves by 5 and one of -7 by -1, so the count gets there without overshooting.
    currentShown += gap > 0 ? std::max(gap / kStepsToAGap, 1) : std::min(gap / kStepsToAGap, -1);
    coinText->SetText(std::to_string(currentShown));
    if (const auto& particles = gap > 0 ? coinGet : coinLose) particles->Emit(1);
}

}  // namespace brimblet
