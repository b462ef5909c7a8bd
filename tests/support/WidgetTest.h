/*
 * Gives widget tests a world with one canvas and a single finger. Each touch or lift is fed to the
 * input and followed by one frame, so the widgets have reacted when the call returns. The world is
 * shut down after each test, so nothing carries over.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

/// An empty canvas over the default screen, one unit to a pixel.
class WidgetTest : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{320.0f, 568.0f};

    ~WidgetTest() override { World::Shutdown(); }

    static SceneObject& NewCanvas(int order) { return World::Create("Canvas").Add<Canvas>(order).Object(); }
    static SceneObject& Node(SceneObject& parent, Vec2 size, Vec2 position = {}) {
        return RectTransform::Of(parent.AddChild("Node"))
            .SetSize(size)
            .SetAnchoredPosition(position)
            .Object();
    }

    static void Step(int frames = 1) {
        while (frames-- > 0) World::RunFrame();
    }
    static void Touch(Vec2 point) {
        Input::Feed::Touch(0, point);
        Step();
    }
    static void Lift() {
        Input::Feed::Lift(0);
        Step();
    }
    // Takes two frames, so the press and the release are seen apart.
    static void Tap(Vec2 point) {
        Touch(point);
        Lift();
    }

    // Made with the fixture, so it exists before the test's body runs.
    SceneObject& canvas = NewCanvas(0);
};

}  // namespace engine
