/*
 * Works out which life-cycle calls are due from a component's own switch and its object's state;
 * mAwake and mLive remember what it was told.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    if (mObject != nullptr) Refresh();
}

void Component::WatchTransform() {
    auto& watchers = mObject->mTransform.mWatchers;
    if (std::find(watchers.begin(), watchers.end(), this) == watchers.end()) watchers.push_back(this);
}

void Component::Refresh() {
    // Asked twice, because waking may switch the object off.
    const auto running = [this] { return mObject->mActive && !mObject->mAssembling && !mObject->mRetired; };
    if (!mAwake && running()) {
        mAwake = true;
        OnWake();
    }
    const bool live = mEnabled && running();
    if (live == mLive) return;
    // Set before the calls below, so that a Refresh nested in one of them compares with the new
    // state.
    mLive = live;
    if (!live) return OnDisable();
    OnBecameLive();
    OnEnable();
}

}  // namespace engine
