/*
 * Passes the game's requests for videos, analytics and sharing to the functions bound to the
 * hooks. A rewarded video spans two calls: PlayRewardedVideo stores the requester's callback and
 * stops game time, and OnRewardedVideoCallBack later restarts time and hands over the result. The
 * analytics methods build an action and a label and end in LogEvent, some by way of LogPurchase or
 * LogRaceEvent.
 */
#include "services/SDKLinker.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Clock.h"
#include "services/share/NativeShare.h"

namespace brimblet::SDKLinker {
namespace {

constexpr std::string_view kProcess = "Process";
constexpr std::string_view kQuest = "Quest";

void LogPurchase(std::string_view action, int coinCount) {
    // A negative count stands for a video: CheckpointUnlock(200) is labelled "Checkpoint unlock
    // with 200 coins", and CheckpointUnlock(-1) "Checkpoint unlock with reward video".
    const std::string payment = coinCount < 0 ? "reward video" : fmt::format("{} coins", coinCount);
    AnalyticsLinker::LogEvent(kProcess, action, fmt::format("{} with {}", action, payment));
}

void LogRaceEvent(std::string_view action) {
    // Race events carry no number, so the action serves as its own label.
    AnalyticsLinker::LogEvent("LAN Process", action, action);
}

}  // namespace

void Init() {
    SDKManager::Init();
    // Has to come before ShareLinker::Init, which calls the slot bound here and would do nothing
    // while it is empty.
    ShareLinker::LinkProcess();
    ADLinker::Init();
    SocialLinker::Init();
    ShareLinker::Init();
    RecordVideoLinker::Init();
}

bool ADLinker::PlayRewardedVideo(Callback<bool> onEnd) {
    // Stored before the check, so it replaces the earlier callback even when no video is ready.
    onRewardedVideoCallBack = std::move(onEnd);
    if (!CheckIsRewardedVideoReady()) return false;
    if (RecordVideoLinker::IsRecording()) RecordVideoLinker::PauseRecording();
    OnPlayRewardedVideo();
    Clock::SetTimeScale(0.0f);
    sPlaying = true;
    return true;
}

void ADLinker::OnRewardedVideoCallBack(bool isComplete) {
    // Once a video: the closing that follows a completion must not end a pause that began in between.
    if (std::exchange(sPlaying, false)) {
        RecordVideoLinker::ResumeRecording();
        Clock::SetTimeScale(1.0f);
    }
    // Comes last, so the requester runs with game time already restarted. It stands outside the
    // block above, so a closing that follows a completion is passed on as well.
    onRewardedVideoCallBack(isComplete);
}

void AnalyticsLinker::LogEvent(std::string_view s1, std::string_view s2, std::string_view s3) {
    logEvent(s1, s2, s3);
    Log::Info("LogEvent : {}, {}, {}", s1, s2, s3);
}

void AnalyticsLinker::LaunchGame() {
    LogEvent(kProcess, "Launch", "Launch game");
}

void AnalyticsLinker::NewPlayer() {
    LogEvent(kProcess, "Launch", "New player launch");
}

void AnalyticsLinker::TutorialComplate() {
    LogEvent(kProcess, "Tutorial", "Tutorial complate");
}

void AnalyticsLinker::GetLevel(int level) {
    LogEvent(kProcess, "Get level", fmt::format("Get level : {}", level));
}

void AnalyticsLinker::DeathReason(std::string_view reason) {
    LogEvent(kProcess, "Hero death", fmt::format("Hero death reason : {}", reason));
}

void AnalyticsLinker::CheckpointUnlock(int coinCount) {
    LogPurchase("Checkpoint unlock", coinCount);
}

void AnalyticsLinker::DoubleLifeBuy(int coinCount) {
    LogPurchase("Double life buy", coinCount);
}

void AnalyticsLinker::ComplateLevelInOneDay(int count) {
    LogEvent(kProcess, "Complate level in one day", fmt::format("Complate level in one day : {}", count));
}

void AnalyticsLinker::QuestComplateCount(int count) {
    // Shares its action with QuestComplate, so only the label tells a day's total from a single
    // quest.
    LogEvent(kQuest, "Quest complate", fmt::format("Quest complate count in one day : {}", count));
}

void AnalyticsLinker::QuestPutin(int type) {
    LogEvent(kQuest, "Quest putin", fmt::format("Quest putin count (type : {})", type));
}

void AnalyticsLinker::QuestComplate(int type) {
    LogEvent(kQuest, "Quest complate", fmt::format("Quest complate (type : {})", type));
}

void AnalyticsLinker::StartLANGame() {
    LogRaceEvent("Start lan game");
}

void AnalyticsLinker::CoinRebornOnLANGame() {
    LogRaceEvent("Coin reborn on lan game");
}

void AnalyticsLinker::AdRebornOnLANGame() {
    LogRaceEvent("Ad reborn on lan game");
}

void ShareLinker::LinkProcess() {
    init = Callback<>(NativeShare::Init);
    shareTexture = Callback<const Texture&>(NativeShare::ShareTexture);
}

void ShareLinker::ShareTexture(const Texture& texture) {
    if (!shareTexture) Log::Error("error : ShareSDK doesnt link.");
    shareTexture(texture);
}

}  // namespace brimblet::SDKLinker
