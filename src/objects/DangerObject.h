#pragma once

#include <vector>

#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Base of the hazards that the hero's eyes watch. Whatever is dangerous right now is on the danger list.
class DangerObject : public QyvBehaviour {
public:
    /// The danger list. It never holds an object twice, nor a destroyed one.
    static inline std::vector<DangerObject*> DOL;

    /// The focus of the nearest danger as of the last sort, which is at most 0.2 s old; the hero's own
    /// position when there is no danger.
    static Vec3 NearestPosition();

    ~DangerObject() override { UnsignFromDOL(); }

    /// -1, 0 or 1 as this one is nearer to the hero than `other`, as near, or farther; 1 without an `other`.
    virtual int CompareTo(const DangerObject* other) const;
    virtual Vec3 PositionToHero() const;
    /// The point that the eyes look at.
    virtual Vec3 FocusPosition() const { return Object().Position(); }

    // Both are cheap enough to call every frame.
    void SignToDOL();
    void UnsignFromDOL();
    bool IsInDOL() const { return inDOL; }

protected:
    /// How loud a sound made here is to the hero: 1 on the spot, 0 from `AUDIO_RADIUS` on.
    float Loudness() const;

private:
    static inline Countdown sortCountdown{0.2f};

    bool inDOL = false;
};

}  // namespace brimblet
