#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Callback.h"
#include "utility/Engine.h"

namespace engine {
class Texture;
}

namespace brimblet {

/// Where a third-party service would start up; no channel needs one.
struct SDKManager {
    static void Init() {}
};

/// The hooks through which the game reaches platform services. Each calls the function bound to its slot:
/// an unbound action does nothing and an unbound query answers false.
namespace SDKLinker {

/// Once, at start-up, after the player record has loaded.
void Init();

using Query = std::function<bool()>;
inline bool Ask(const Query& query) {
    return query && query();
}

/// Rewarded videos.
class ADLinker {
public:
    static inline Callback<> init;
    static inline Query checkIsReardedVideoReady;
    static inline Callback<> onPlayRewardedVideo;
    static inline Callback<bool> onRewardedVideoCallBack;

    /// How every video is played: `onEnd` becomes the callback and, if a video is ready, it starts with
    /// screen recording paused and game time stopped. Both run again when `onEnd` is told whether it was
    /// watched to the end, so `onEnd` only has to grant the reward. False if no video is ready.
    static bool PlayRewardedVideo(Callback<bool> onEnd);

    static void Init() { init(); }
    static bool CheckIsRewardedVideoReady() { return Ask(checkIsReardedVideoReady); }
    static void OnPlayRewardedVideo() { onPlayRewardedVideo(); }
    /// For the agent, when a video ends. Game time restarts even if the requester has been destroyed.
    static void OnRewardedVideoCallBack(bool isComplete);

private:
    static inline bool sPlaying = false;
};

/// Analytics events: a category, an action and a label. Each is also logged.
struct AnalyticsLinker {
    /// As a `coinCount`: paid for by watching a video.
    static constexpr int kPaidByVideo = -1;

    static inline Callback<std::string_view, std::string_view, std::string_view> logEvent;

    static void LogEvent(std::string_view s1, std::string_view s2, std::string_view s3);

    static void LaunchGame();
    static void NewPlayer();
    static void TutorialComplate();
    static void GetLevel(int level);
    static void DeathReason(std::string_view reason);
    static void CheckpointUnlock(int coinCount);
    static void DoubleLifeBuy(int coinCount);
    static void ComplateLevelInOneDay(int count);
    static void QuestComplateCount(int count);
    static void QuestPutin(int type);
    static void QuestComplate(int type);
    static void StartLANGame();
    static void CoinRebornOnLANGame();
    static void AdRebornOnLANGame();
};

/// Scores, achievements and sign-in. No channel binds them.
class SocialLinker {
public:
    static void Init() { init(); }
    static void UnlockAchievement(int index) { unlockAchievement(index); }
    static void ReportAchievement(int index) { reportAchievement(index); }
    static void ShowAchievementUI() { showAchievementUI(); }
    static void ReportScore(int score) { reportScore(score); }
    static void ShowLeaderboard() { showLeaderboard(); }
    static void Login() { login(); }
    static void Logout() { logout(); }
    static bool HasAuthed() { return Ask(hasAuthed); }

private:
    static inline Callback<> init, showAchievementUI, showLeaderboard, login, logout;
    static inline Callback<int> unlockAchievement, reportAchievement, reportScore;
    static inline Query hasAuthed;
};

/// Screen recording. No channel binds it.
class RecordVideoLinker {
public:
    static void Init() { init(); }
    static void StartRecord() { startRecord(); }
    static void StopRecord() { stopRecord(); }
    static void PauseRecording() { pauseRecording(); }
    static void ResumeRecording() { resumeRecording(); }
    static bool IsRecording() { return Ask(isRecording); }
    static bool IsDeviceSupport() { return Ask(isDeviceSupport); }
    static bool IsSDKReady() { return Ask(isSDKReady); }

private:
    static inline Callback<> init, startRecord, stopRecord, pauseRecording, resumeRecording;
    static inline Query isRecording, isDeviceSupport, isSDKReady;
};

/// Picture sharing.
class ShareLinker {
public:
    /// Binds the slots to `NativeShare`.
    static void LinkProcess();
    static void Init() { init(); }
    static void ShareTexture(const Texture& texture);

private:
    static inline Callback<> init;
    static inline Callback<const Texture&> shareTexture;
};

}  // namespace SDKLinker
}  // namespace brimblet
