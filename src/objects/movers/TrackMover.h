#pragma once

#include <array>

#include "utility/QyvBehaviour.h"

namespace brimblet {

class ConveyorBelts;

/// What the two movers that go out and back share: the track, and where on it the round clock puts them.
class TrackMover : public QyvBehaviour {
public:
    /// The start and the end; they share the moving object's parent.
    std::array<Handle<Transform>, 2> nodeArray;
    /// Where the carrying speed is written; may be empty.
    Handle<ConveyorBelts> outputConveyorBelts;

protected:
    /// Lays the track from the object's origin to `end`, and its line at the depth `lineZ`.
    void LayTrack(Vec3 end, float lineZ);
    /// The point reached after `time` seconds at `speed`; the start for a negative time.
    Vec3 PointAt(float time, float speed) const;
    void ReportSpeed(Vec2 velocity) const;

private:
    /// Out and back.
    float pathLength = 0.0f;
};

}  // namespace brimblet
