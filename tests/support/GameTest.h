#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "support/FreePort.h"
#include "support/ScriptedHost.h"
#include "support/TempFolder.h"
#include "utility/Engine.h"
#include "utility/SceneNames.h"

namespace engine {
class Button;
}

namespace brimblet::test {

/// The real application on a new record, with a fixed seed and date, played through the ordinary input.
/// The store is open from the start: write a saved game into `Preferences`, then `Boot`. Whatever is looked
/// for and is not there throws, which fails the test.
class GameTest : public testing::Test {
protected:
    static constexpr DateTime kToday{2030, 6, 15, 12};

    GameTest();

    /// Starts up in the logo scene, and then loads `scene` if one is given.
    void Boot(std::string_view scene = {});

    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    /// Steps until `done`; false if that takes more than `seconds`.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& done, float seconds = 10.0f);
    [[nodiscard]] static bool StepUntilScene(std::string_view scene, float seconds = 10.0f);

    /// A finger down, one frame, up, one frame.
    static void Tap(Vec2 point);
    /// Taps the middle of `FindButton(name)`; it does not react if it is covered or disabled.
    static void TapButton(std::string_view name);
    /// A key down, one frame, up, one frame.
    static void Press(Key key);
    /// A key down for that many frames; its release takes effect in the next.
    static void Hold(Key key, int frames);
    /// Enters text, and steps one frame.
    static void Type(std::string_view text);

    /// The first active button with that binding ("Page.Show"), or whose path is or ends with `name`.
    static Button& FindButton(std::string_view name);
    static SceneObject& Find(std::string_view path);
    template <class T>
    static T& Find() {
        if (T* found = World::FindFirst<T>()) return *found;
        throw std::runtime_error("no " + TypeName(typeid(T)) + " in the scene");
    }

    TempFolder dataFolder;
    RacePorts ports;
    /// For `drive::Execute`, and for drawing.
    Application application;
    /// Takes the place of the application's own.
    ScriptedHost& host = ScriptedHost::Install();
};

}  // namespace brimblet::test
