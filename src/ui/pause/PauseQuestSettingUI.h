#pragma once

#include "ui/pause/SkinPanel.h"

namespace brimblet {

/// The pause panel. It opens and closes behind the cover, and stops game time and the camera in between.
class PauseQuestSettingUI final : public SkinPanel {
public:
    static inline Handle<PauseQuestSettingUI> Ins;

    /// The coin counter that shows during play.
    Handle<SceneObject> normalCoinShow;
    bool isOpen = false;

    void Open();
    void Close();
    /// The back key's close.
    void PopClose();
    /// Replaces the live hero.
    void ChangeFace(int index) override;

private:
    void OnWake() override;
    void Pause();
    void Resume();
    void SetPaused(bool paused);
};

}  // namespace brimblet
