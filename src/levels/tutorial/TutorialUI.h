#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The panel that gives the instructions of the tutorial's current stage, in the current language.
class TutorialUI final : public QyvBehaviour {
public:
    static inline Handle<TutorialUI> Ins;

    Handle<Text> tutorialTitleText;
    Handle<Text> tutorialText;
    Handle<SceneObject> root;

    /// Shows or hides the panel, at the first text.
    void SetActive(bool value);
    void SetTutorialString(int index) { currentIndex = index; }

private:
    void OnWake() override { Ins = this; }
    void OnFrame() override;

    int currentIndex = 0;
};

}  // namespace brimblet
