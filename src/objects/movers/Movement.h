#pragma once

#include "objects/movers/TrackMover.h"

namespace brimblet {

/// The moving platform of generated levels. It chases the point that the round clock puts on its track, so
/// it never drifts, and runs in step on every peer of a race.
class Movement : public TrackMover {
public:
    Handle<Body> targetRigid;

    /// Called once by a builder, after it has placed the object.
    void Init(Vec3 endPointLocalPosition, bool isVertical);

private:
    void OnFrame() override;
};

}  // namespace brimblet
