#pragma once

#include "engine/core/Callback.h"
#include "ui/CoverUI.h"

namespace brimblet {

/// The game scene's cover: it opens the scene by sliding away, and later runs a caller's action behind its
/// page.
class GameSceneCoverUI final : public CoverUI {
public:
    static inline Handle<GameSceneCoverUI> Ins;

    using CoverUI::Play;
    /// Runs `act` at the midpoint, in place of an action that is still waiting for it.
    GameSceneCoverUI& Play(Callback<> act);
    /// True while a slide's action has yet to run.
    bool IsSlidingIn() const { return targetRatio > kMiddle && currentRatio <= kMiddle; }

    void QuestDelayOpen();

private:
    void OnWake() override { Ins = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnWaiting() override;

    Callback<> _act;
};

}  // namespace brimblet
