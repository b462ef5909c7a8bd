#pragma once

#include <utility>

#include "engine/physics/Contact.h"
#include "utility/QyvBehaviour.h"
#include "utility/Tags.h"

namespace brimblet {

/// A platform that crumbles a moment after the hero first touches it.
class NotSafePlatform : public QyvBehaviour {
public:
    float DelayTime = 1.0f;

    void StartDestroy() {
        if (!std::exchange(mCrumbling, true)) After(DelayTime, &NotSafePlatform::Del);
    }

private:
    void OnCollisionBegin(const Contact& contact) override {
        if (contact.other.HasTag(tags::Hero)) StartDestroy();
    }
    void Del() { Object().Destroy(); }

    bool mCrumbling = false;
};

}  // namespace brimblet
