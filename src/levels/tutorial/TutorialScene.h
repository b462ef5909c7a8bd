#pragma once

#include <vector>

#include "utility/QyvBehaviour.h"

namespace brimblet {

class Monster;
class TutorialNail;

/// The root of the tutorial course, which stands far to the left of the tower. It hides itself on waking, and
/// is active only in tutorial mode.
class TutorialScene final : public QyvBehaviour {
public:
    /// The middle of the course.
    static constexpr float kCentreX = -100.0f;
    static constexpr int kLastStage = 8;

    static inline Handle<TutorialScene> Ins;

    std::vector<Handle<Monster>> monsterArray;
    std::vector<Handle<TutorialNail>> nailArray;

    /// The stage, from 0 to `kLastStage`.
    int CurrentLevel() const { return mCurrentLevel; }
    /// Stage 0, with the monsters, lines and nails as they started.
    TutorialScene& InitTutorial();
    void SetTutorialLevel(int index);

private:
    void OnWake() override;

    int mCurrentLevel = 0;
};

}  // namespace brimblet
