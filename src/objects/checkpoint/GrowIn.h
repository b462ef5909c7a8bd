#pragma once

#include <array>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Brings an inactive object into the level by scaling it up from nothing.
class GrowIn : public QyvBehaviour {
public:
    /// Changes nothing once the object has grown.
    void Play();

protected:
    explicit GrowIn(float seconds) : mSeconds(seconds) {}

    /// `ratio` runs from 0 to 1, and is 1 exactly once.
    virtual void Pose(float ratio) = 0;

private:
    void OnFrame() override;

    float mSeconds;
    float currentRatio = 0.0f;
    float targetRatio = 0.0f;
};

/// Grows evenly.
class SofaShowUp final : public GrowIn {
public:
    SofaShowUp() : GrowIn(kSeconds) {}

private:
    static constexpr float kSeconds = 0.2f;

    void Pose(float ratio) override;
};

/// Widens from a tall sliver. Its box colliders, and those of its active children, come on once it has grown.
class CubeShinShowup final : public GrowIn {
public:
    CubeShinShowup() : GrowIn(dataArray[0]) {}

private:
    /// The seconds it takes, a spare value, and the first and last width.
    static constexpr std::array dataArray{0.2f, 0.0f, 0.0f, 1.0f};

    void Pose(float ratio) override;
};

}  // namespace brimblet
