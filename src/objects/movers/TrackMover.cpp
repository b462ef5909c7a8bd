/*
 * Lays a straight track between two nodes and turns a time into a point that runs out and back
 * along it. The track must be laid first, since the point depends on the stored round-trip length.
 */
#include "objects/movers/TrackMover.h"

#include "engine/render/LineRenderer.h"
#include "objects/blocks/ConveyorBelts.h"
#include "utility/QyvMath.h"

namespace brimblet {

void TrackMover::LayTrack(Vec3 end, float lineZ) {
    nodeArray[0]->SetLocalPosition({});
    nodeArray[1]->SetLocalPosition(end);
    pathLength = 2.0f * Magnitude(end);
    if (LineRenderer* line = mLineRenderer()) {
        line->SetPosition(0, {0.0f, 0.0f, lineZ});
        line->SetPosition(1, {end.x, end.y, lineZ});
    }
}

Vec3 TrackMover::PointAt(float time, float speed) const {
    const Vec3 start = nodeArray[0]->LocalPosition();
    const Vec3 end = nodeArray[1]->LocalPosition();
    // A track without length would lead to a division by zero below.
    if (pathLength == 0.0f) return start;
    // With an end 3 units away at speed 1, a round trip takes 6 seconds; 4.5 gives phase 0.75,
    // halfway back.
    const float phase = std::fmod(time / (pathLength / speed), 1.0f);
    return phase < 0.5f ? QyvMath::Lerp(start, end, phase * 2.0f)
                        : QyvMath::Lerp(end, start, (phase - 0.5f) * 2.0f);
}

void TrackMover::ReportSpeed(Vec2 velocity) const {
    if (outputConveyorBelts) outputConveyorBelts->Speed = velocity;
}

}  // namespace brimblet
