/*
 * Checks the composed share picture, the preview that saves it and the record button. The picture
 * is judged by a few pixels and by the digit sprites, the sharing by the saved file and the quest
 * it completes. For recording, BindRecorder() fills the private hooks of SDKLinker with a fake
 * that only flips a flag owned by the test.
 */
#include "engine/widgets/Image.h"
#include "hero/GameProcess.h"
#include "services/SDKLinker.h"
#include "ui/PanelsTest.h"
#include "ui/share/RecordCanvas.h"
#include "ui/share/Screenshoot.h"
#include "ui/share/ShareTextureUI.h"

namespace brimblet::test {
namespace {

using Sharing = PanelsTest;
using Hooks = SDKLinker::RecordVideoLinker;

/// Gives the game a recorder, which runs while `running` is set.
void BindRecorder(bool& running);

// No channel has a recorder, so the slots are private; an explicit instantiation may still name them.
template <auto& isReady, auto& isSupported, auto& isRecording, auto& start, auto& stop>
struct RecorderSlots {
    // Instantiating the template defines this friend, which is the function declared above. The
    // hooks keep a reference to `running`, so the flag has to outlive their use.
    friend void BindRecorder(bool& running) {
        isReady = isSupported = [] { return true; };
        isRecording = [&running] { return running; };
        start = Callback<>([&running] { running = true; });
        stop = Callback<>([&running] { running = false; });
    }
};
template struct RecorderSlots<Hooks::isSDKReady, Hooks::isDeviceSupport, Hooks::isRecording,
                              Hooks::startRecord, Hooks::stopRecord>;

TEST_F(Sharing, ThePictureShowsTheViewTheFaceAndFourDigits) {
    Archive::SetHeroSkin(23);
    StartInEmptyShaft();
    Screenshoot& composer = *Screenshoot::Ins;
    // Short levels are padded with zeros to four digits, and those too long for four show 9999.
    for (const auto& [level, digits] : {std::pair{12, "0012"}, {12345, "9999"}}) {
        GameProcess::Ins->GetNewLevel(level);
        const Pixels picture = composer.GetSharePicture()->GetPixels();
        ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(512, 307));
        EXPECT_GT(picture.At(376, 280).r, 0.7f) << "the dawn sky";
        EXPECT_GT(picture.At(122, 142).r, 0.7f) << "the pineapple";
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(composer.levelImage[i]->GetSprite(), composer.numberSprite[digits[i] - '0']);
    }
    EXPECT_FALSE(composer.faceImage[1]->Enabled());
    // The composer is only needed while the picture is taken and must be inactive again
    // afterwards.
    EXPECT_FALSE(composer.Object().IsActive());
}

TEST_F(Sharing, OnlyTheShareButtonSharesAndEveryWayOutClearsTheScreen) {
    SetQuests({"10.0.False", "5.0.False", "3.0.False"});
    StartInEmptyShaft();
    const auto& preview = Find<ShareTextureUI>();
    // The share button has to come last: the file and the finished quest remain, and would spoil
    // the checks of the other two ways.
    for (const std::string_view way : {"back key", "Buttons/Close Button", "Buttons/Share Button"}) {
        SCOPED_TRACE(way);
        TapAndSettle("TopBar/Share Button");
        ASSERT_TRUE(preview.pictiureRoot->IsActive());
        way == "back key" ? Back() : TapAndSettle(way);
        EXPECT_FALSE(preview.pictiureRoot->IsActive() || preview.backgroundImage->IsLive());
        EXPECT_TRUE(UIStack::Ins->IsEmpty());

        const bool shared = way == "Buttons/Share Button";
        EXPECT_EQ(std::filesystem::exists(dataFolder.Path() / "Screenshot.png"), shared);
        EXPECT_EQ(QuestManager::questArray[0].IsComplate(), shared);
    }
}

TEST_F(Sharing, TheRecordButtonNeedsARecorderAndItsDotBlinksThroughAPauseUntilItStops) {
    StartInEmptyShaft();
    const auto& recorder = Find<RecordCanvas>();
    EXPECT_FALSE(recorder.recordButtonRoot->IsActive());

    bool running = false;
    BindRecorder(running);
    // The record button was hidden without a recorder and needs about a second to notice the new
    // one.
    StepSeconds(1.1f);
    TapButton("Record Button");
    EXPECT_TRUE(running);
    Pause();
    int lit = 0;
    // The clock is stopped here, so the dot has to blink on unscaled time. Lit for half of the 120
    // frames, it gives about 60.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        lit += recorder.redPoint->IsActive() ? 1 : 0;
    }
    EXPECT_NEAR(lit, 60, 2);

    Back();
    // Waiting for dark and then for light finds the start of a lit phase. Stopping there shows
    // that the dot goes out with the recording and does not light again.
    ASSERT_TRUE(StepUntil([&] { return !recorder.redPoint->IsActive(); }));
    ASSERT_TRUE(StepUntil([&] { return recorder.redPoint->IsActive(); }));
    TapButton("Record Button");
    EXPECT_FALSE(running);
    EXPECT_FALSE(StepUntil([&] { return recorder.redPoint->IsActive(); }, 1.0f));
}

}  // namespace
}  // namespace brimblet::test
