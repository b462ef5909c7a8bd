#pragma once

#include <array>
#include <string>

#include "lan/GameNetManager.h"
#include "utility/QyvBehaviour.h"
#include "utility/Ratio.h"

namespace brimblet {

/// A race's game-over panel, shown while every hero is dead. The host may restart from it, and a player who
/// races alone may revive once. It finds its parts by name, under its inactive child "Root".
class ScorePanel final : public QyvBehaviour {
public:
    static constexpr int REBORN_PRICE = 500;

    bool isShown() const { return root->ActiveSelf(); }

    void Restart();
    void _CoinReborn();  // NOLINT(bugprone-reserved-identifier): bound to a button by this name
    void _AdReborn();    // NOLINT(bugprone-reserved-identifier): bound to a button by this name
    void OnRewardedVideoCallBack(bool isComplete);

private:
    /// One player's line.
    struct Face {
        Handle<NetSync> player;
        Handle<Image> image;
        Handle<Image> eye;
        Handle<Text> nickName;
        Handle<Text> score;
        /// The marked nickname that `nickName` was made from.
        std::string source;

        /// Keeps the last result of a player who has left.
        void Refresh();
    };

    void OnWake() override;
    void OnFrame() override;
    void Animate(float r);
    void ShowAtGameOver();
    void ShowLevel();
    void ShowPlayers();
    void ShowRevival();
    void Reborn();
    void Hide();

    Handle<SceneObject> root;
    Handle<Image> backgroundImage;
    Handle<Transform> scoreBoardTransform;
    Handle<Transform> restartButtonTransform;
    Handle<Text> currentScoreText;
    Handle<Text> bestScoreText;
    Handle<SceneObject> newBestFlag;
    Handle<SceneObject> waitingText;
    Handle<SceneObject> rebornPanel;
    std::array<Face, GameNetManager::MAX_CONNECTIONS> mFaces;
    /// Drives the entrance, from 0 to 1.
    Ratio ratio{1.0f};
    bool hasReborn = false;
};

}  // namespace brimblet
