/*
 * Checks each frame whether all heroes are dead, and opens or closes the panel when that changes.
 * Opening fills in the level, the players and the revival offer once; after that each frame
 * advances the entrance and refreshes the faces. A revival, paid for with coins or by watching an
 * advert, puts the hero back into its level and closes the panel. The root's active flag is the
 * only record of whether the panel is open.
 */
#include "lan/display/ScorePanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "hero/Hero.h"
#include "hero/level/TopLine.h"
#include "lan/NetGameProcess.h"
#include "lan/NetSync.h"
#include "lan/RaceLimits.h"
#include "progress/Archive.h"
#include "progress/HeroSkinSpriteResources.h"
#include "progress/LocalText.h"
#include "services/SDKLinker.h"
#include "utility/SceneNames.h"

namespace brimblet {
namespace {

constexpr float kRevivalHeight = 2.0f;

// Dereferences both lookups, so the path and the component must exist.
template <class T>
T& Part(const SceneObject& parent, std::string_view path) {
    return *parent.FindChild(path)->Get<T>();
}

bool IsGameOver() {
    const auto& players = GameNetManager::Ins->netSyncList;
    // An empty list is ruled out first, because all_of is true for it.
    return NetSync::Ins && !players.empty() && NetSync::Ins->isDeath() &&
           std::all_of(players.begin(), players.end(), [](const auto& player) { return player->isDeath(); });
}

}  // namespace

void ScorePanel::Restart() {
    GameNetManager::Ins->ServerChangeScene(scenes::Race);
    SDKLinker::AnalyticsLinker::StartLANGame();
}

void ScorePanel::_CoinReborn() {
    // Tested here again, as the button was enabled by the balance at the moment the panel opened.
    if (Archive::Coin() < REBORN_PRICE) return;
    Archive::SetCoin(Archive::Coin() - REBORN_PRICE);
    Reborn();
    SDKLinker::AnalyticsLinker::CoinRebornOnLANGame();
}

void ScorePanel::_AdReborn() {
    SDKLinker::ADLinker::PlayRewardedVideo({*this, &ScorePanel::OnRewardedVideoCallBack});
}

void ScorePanel::OnRewardedVideoCallBack(bool isComplete) {
    // An advert broken off early earns no revival.
    if (!isComplete) return;
    Reborn();
    SDKLinker::AnalyticsLinker::AdRebornOnLANGame();
}

void ScorePanel::OnWake() {
    root = Object().FindChild("Root");
    backgroundImage = root->Get<Image>();
    SceneObject& board = *root->FindChild("Score board");
    scoreBoardTransform = board.GetTransform();
    restartButtonTransform = root->FindChild("restartButton")->GetTransform();
    currentScoreText = Part<Text>(board, "currentScore");
    bestScoreText = Part<Text>(board, "bestScore");
    newBestFlag = board.FindChild("bestScore/newBestFlag");
    waitingText = board.FindChild("waitingText");
    rebornPanel = root->FindChild("rebornPanel");
    for (std::size_t i = 0; i < mFaces.size(); ++i) {
        const SceneObject& face = *board.FindChild(fmt::format("heroFaceList/heroFace[{}]", i));
        mFaces[i] = {.image = face.Get<Image>(),
                     .eye = Part<Image>(face, "eyeImage"),
                     .nickName = Part<Text>(face, "nickName"),
                     .score = Part<Text>(face, "score")};
    }
}

void ScorePanel::OnFrame() {
    const bool over = IsGameOver();
    // Acts only on a change: a second ShowAtGameOver would compare the level with the best it had
    // just stored, and so hide the new-best flag.
    if (over != isShown()) over ? ShowAtGameOver() : Hide();
    if (!over) return;
    Animate(ratio.Value(Clock::Delta()));
    // Names and scores travel more slowly than deaths.
    for (Face& face : mFaces) face.Refresh();
}

void ScorePanel::Animate(float r) {
    constexpr float kShade = 0.75f;
    constexpr float kFadeLength = 0.25f;
    constexpr float kFirstGrows = 0.3f;
    constexpr float kStagger = 0.1f;
    constexpr float kGrowLength = 0.2f;

    backgroundImage->SetAlpha(kShade * Clamp01(r / kFadeLength));
    float start = kFirstGrows;
    for (Transform* part : {&*scoreBoardTransform, &rebornPanel->GetTransform(), &*restartButtonTransform}) {
        // The parts start at 0.3, 0.4 and 0.5 and take 0.2 each. At 0.45 the board has scale 0.75,
        // the revival panel 0.25 and the restart button still 0; all are full at 0.7.
        part->SetLocalScale(Vec3{Clamp01((r - start) / kGrowLength)});
        start += kStagger;
    }
}

void ScorePanel::ShowAtGameOver() {
    ratio.SetTargetRatio(1.0f);
    ShowLevel();
    ShowPlayers();
    ShowRevival();
    restartButtonTransform->Object().SetActive(NetSync::Ins->IsServer());
    waitingText->SetActive(!NetSync::Ins->IsServer());
    root->SetActive(true);
}

void ScorePanel::ShowLevel() {
    const int level = NetGameProcess::singleton->heroCurrentLevel;
    // Compared before the new best is stored, or the flag would never show.
    const bool newBest = Archive::NetBestLevel() < level;
    if (newBest) Archive::SetNetBestLevel(level);
    currentScoreText->SetText(std::to_string(level));
    bestScoreText->SetText(LocalText::Ins().NetBestLevel + std::to_string(Archive::NetBestLevel()));
    newBestFlag->SetActive(newBest);
}

void ScorePanel::ShowPlayers() {
    const auto& players = GameNetManager::Ins->netSyncList;
    for (std::size_t i = 0; i < mFaces.size(); ++i) {
        mFaces[i].image->Object().SetActive(i < players.size());
        // A slot without a player is hidden and its handle emptied, so Refresh passes over it.
        mFaces[i].player = i < players.size() ? players[i] : nullptr;
    }
}

void ScorePanel::Face::Refresh() {
    if (!player) return;
    const int skin = player->heroSkinOnAuthor.Get();
    image->SetSprite(HeroSkinSpriteResources::sourceSpriteArray.at(skin).at(0));
    eye->SetSprite(HeroSkinSpriteResources::EyeOf(skin));
    eye->Object().SetActive(eye->GetSprite() != nullptr);
    score->SetText(std::to_string(player->score.Get()));
    // The label is rebuilt only when a different marked name arrives; the mark itself is taken out
    // below.
    if (source == player->nickNameOnAuthor.Get()) return;
    std::string name = source = player->nickNameOnAuthor.Get();
    std::erase(name, race::kNickNameEnd);
    nickName->SetText(name);
}

void ScorePanel::ShowRevival() {
    rebornPanel->SetActive(GameNetManager::Ins->netSyncList.size() <= 1 && !hasReborn);
    Part<Button>(*rebornPanel, "coinButton").SetInteractable(Archive::Coin() >= REBORN_PRICE);
    Part<Button>(*rebornPanel, "adButton").SetInteractable(SDKLinker::ADLinker::CheckIsRewardedVideoReady());
}

void ScorePanel::Reborn() {
    hasReborn = true;
    const int level = NetGameProcess::singleton->heroCurrentLevel;
    // A little above the bottom of the current block: for level 3 that is two block heights plus
    // 2.
    Hero::Ins->ResetStateToAlive({0.0f, race::BlockBottom(level) + kRevivalHeight, 0.0f});
    TopLine::ResetAll(level);
    Hide();
}

void ScorePanel::Hide() {
    root->SetActive(false);
    // Both are reset, so the next opening starts its entrance from 0 again.
    ratio.SetCurrentRatio(0.0f).SetTargetRatio(0.0f);
}

}  // namespace brimblet
