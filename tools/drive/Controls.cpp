#include "drive/Controls.h"

#include <limits>
#include <stdexcept>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"
#include "utility/Engine.h"

namespace brimblet::drive {

void Step(int frames) {
    for (; frames > 0 && !Device::QuitRequested(); --frames) World::RunFrame();
}

void Tap(Vec2 point) {
    // Out of the range of the numbers that a script can give its own fingers.
    constexpr std::int64_t kFinger = std::numeric_limits<std::int64_t>::max();
    Input::Feed::Touch(kFinger, point);
    Step(1);
    Input::Feed::Lift(kFinger);
    Step(1);
}

void Place(Vec2 point) {
    if (!Hero::Ins) throw std::runtime_error("there is no hero to place");
    Hero::Ins->Object().GetTransform().SetPosition({point, 0.0f});
}

}  // namespace brimblet::drive
