/*
 * Computes the crusher's place from the round clock instead of adding up steps, so a slow frame
 * causes no drift. `OnStart` derives the travel time that `OnFrame` divides by.
 */
#include "objects/blocks/OneTwoPush.h"

#include "hero/BigBridge.h"
#include "objects/blocks/ConveyorBelts.h"
#include "objects/blocks/Impact.h"
#include "utility/QyvMath.h"

namespace brimblet {

void OneTwoPush::OnStart() {
    pathLength = Distance(nodeArray[0]->Position(), nodeArray[1]->Position());
    // From path = acc * t² / 2: a path of 8 at acc 4 takes 2 s.
    timeLength = std::sqrt(2.0f * pathLength / acc);
}

void OneTwoPush::OnFrame() {
    const float running = BigBridge::Value::RoundTime() - switchDelayTime - startDelayTime;
    if (running < 0.0f) return;

    const float time = running + startTimeRatio * timeLength;
    const float cycle = timeLength + interval;
    // With 2 s of travel and 1 s of rest, time 7 gives count 2, outward, 1 s into the trip.
    const int count = static_cast<int>(time / cycle);
    const float travelTime = time - static_cast<float>(count) * cycle;
    const float ratio = travelTime / timeLength;
    const bool outward = count % 2 == 0;
    const Vec3 from = nodeArray[outward ? 0 : 1]->Position();
    const Vec3 to = nodeArray[outward ? 1 : 0]->Position();

    float speed = 0.0f;
    if (ratio < 1.0f) {
        target->SetPosition(QyvMath::Lerp(from, to, 0.5f * acc * travelTime * travelTime / pathLength));
        speed = travelTime * acc;
    } else if (lastRatio < 1.0f) {
        target->SetPosition(to);
        FeelImpactAt(to);
    }
    if (speedOutput) speedOutput->Speed = Vec2(Normalized(to - from)) * speed;
    lastRatio = ratio;
}

}  // namespace brimblet
