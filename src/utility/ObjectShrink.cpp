#include "utility/ObjectShrink.h"

#include <cmath>

namespace brimblet {

void ObjectShrink::OnWake() {
    scaleAtStart = mTransform().LocalScale();
}

void ObjectShrink::OnFrame() {
    // Keeps the object large for most of the pop and lets it snap back at the end.
    constexpr float kLinger = 0.4f;
    const float pop = std::pow(shrinkRatio.Value(Clock::Delta()), kLinger);
    mTransform().SetLocalScale(scaleAtStart + pop * scaleOffset);
}

}  // namespace brimblet
