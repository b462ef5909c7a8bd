/*
 * Plays the real application by feeding input and stepping frames. Input takes effect when a frame
 * runs, so the helpers for keys and text feed first and step afterwards. Buttons are looked up in
 * the live scene at each tap, and the tap goes to a point on the screen, through the same path as
 * a finger.
 */
#include "support/GameTest.h"

#include "drive/Controls.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"

namespace brimblet::test {
namespace {

int FramesIn(float seconds) {
    // Rounds, because a float quotient such as 59.9999 would otherwise lose a frame.
    return static_cast<int>(std::lround(seconds / Clock::kFrame));
}

}  // namespace

GameTest::GameTest()
    : application({.dataDir = dataFolder.Path(),
                   .broadcast = kLoopbackBroadcast,
                   .racePort = ports.race.Number(),
                   .discoveryPort = ports.discovery.Number(),
                   .seed = 1,
                   .date = kToday}) {}

void GameTest::Boot(std::string_view scene) {
    application.Start();
    if (!scene.empty()) World::LoadSceneNow(scene);
}

void GameTest::Step(int frames) {
    drive::Step(frames);
}

void GameTest::StepSeconds(float seconds) {
    Step(FramesIn(seconds));
}

bool GameTest::StepUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first step and again after the last: with time for 3
    // frames it is tested up to four times. With 0 seconds it is tested once and no frame runs.
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

bool GameTest::StepUntilScene(std::string_view scene, float seconds) {
    return StepUntil([scene] { return World::SceneName() == scene; }, seconds);
}

void GameTest::Tap(Vec2 point) {
    drive::Tap(point);
}

void GameTest::TapButton(std::string_view name) {
    Tap(FindButton(name).GetRect().ScreenRect().Center());
}

void GameTest::Press(Key key) {
    Hold(key, 1);
    // Hold leaves the release waiting in the input; this frame lets the game see it.
    Step();
}

void GameTest::Hold(Key key, int frames) {
    Input::Feed::KeyDown(key);
    Step(frames);
    Input::Feed::KeyUp(key);
}

void GameTest::Type(std::string_view text) {
    Input::Feed::Text(text);
    Step();
}

Button& GameTest::FindButton(std::string_view name) {
    // The slash on both sides makes whole names match: "Play" finds "Page/Play" and a top-level
    // "Play", but not "Page/AutoPlay".
    const std::string tail = "/" + std::string(name);
    for (Button* button : World::FindAll<Button>()) {
        const SceneObject& object = button->Object();
        if (object.IsActive() && (button->BindingName() == name || ("/" + object.Path()).ends_with(tail))) {
            return *button;
        }
    }
    throw std::runtime_error("no active button " + std::string(name));
}

SceneObject& GameTest::Find(std::string_view path) {
    if (SceneObject* found = World::Find(path)) return *found;
    throw std::runtime_error("no object " + std::string(path));
}

}  // namespace brimblet::test
