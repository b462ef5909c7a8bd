/*
 * Keeps the shared list of current dangers and finds the one nearest to the hero. Objects join and
 * leave by themselves, and `inDOL` mirrors their membership. The order may lag between sorts, but
 * the front's focus is read afresh.
 */
#include "objects/DangerObject.h"

#include <utility>

#include "hero/BigBridge.h"
#include "utility/Functional.h"

namespace brimblet {

Vec3 DangerObject::NearestPosition() {
    if (DOL.empty()) return BigBridge::Value::HeroPosition();
    if (sortCountdown.IfCountdownOverThenFlush()) {
        // The list is nearly in order from the last time, which is the insertion sort's best case.
        Functional::StableSort(DOL,
                               [](const DangerObject* a, const DangerObject* b) { return a->CompareTo(b); });
    }
    return DOL.front()->FocusPosition();
}

int DangerObject::CompareTo(const DangerObject* other) const {
    if (other == nullptr) return 1;
    const float own = Magnitude(PositionToHero());
    const float others = Magnitude(other->PositionToHero());
    // Distances 3 and 5 give 0 - 1 = -1, so the nearer sorts first.
    return static_cast<int>(own > others) - static_cast<int>(own < others);
}

Vec3 DangerObject::PositionToHero() const {
    return FocusPosition() - BigBridge::Value::HeroPosition();
}

void DangerObject::SignToDOL() {
    // `exchange` returns the old flag, so a second call adds nothing.
    if (!std::exchange(inDOL, true)) DOL.push_back(this);
}

void DangerObject::UnsignFromDOL() {
    // The destructor comes through here too, which keeps dangling pointers off the list.
    if (std::exchange(inDOL, false)) std::erase(DOL, this);
}

float DangerObject::Loudness() const {
    return Clamp01(1.0f -
                   Distance(Object().Position(), BigBridge::Value::HeroPosition()) / BigBridge::AUDIO_RADIUS);
}

}  // namespace brimblet
