#pragma once

#include <optional>

#include "levels/tutorial/TutorialPiece.h"
#include "levels/tutorial/TutorialScene.h"

namespace brimblet {

/// The line at the top of a tutorial stage. Shown, it is solid: a lid until the lesson is learnt, or a floor
/// once the hero has passed.
class TutorialTopLine final : public TutorialPiece {
public:
    static constexpr float kFirstRespawnY = 1.0f;

    /// Where the hero revives in the tutorial.
    static inline Vec3 CheckpointPosition{TutorialScene::kCentreX, kFirstRespawnY, 0.0f};

    bool isShow = false;
    /// The look of an open line.
    Handle<SceneObject> hiddenLine;
    Handle<Transform> normalLine;
    int tutorialIndex = 0;

    static void ResetCheckpoint() { CheckpointPosition.y = kFirstRespawnY; }

    /// Grows in; with `setCheckPoint` the hero revives above this line from now on.
    void Show(bool setCheckPoint);
    /// Shrinks away.
    void Reset();
    void Restart() override;

private:
    void OnFrame() override;

    void Animate(bool shown, float from);

    /// The scene's value of `isShow`, noted at the first restart.
    std::optional<bool> mStartsShown;
    float currentScale = 0.0f;
};

}  // namespace brimblet
