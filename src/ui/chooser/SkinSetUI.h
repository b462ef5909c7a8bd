#pragma once

#include "ui/pause/SkinPanel.h"

namespace brimblet {

/// The lobby's chooser of hero skin and art style. The lobby runs on behind it, and a choice is only stored.
class SkinSetUI final : public SkinPanel {
public:
    static inline Handle<SkinSetUI> Ins;

    void Open();
    void OpenWithSceneTab();
    void Close();
    /// The back key's close.
    void PopClose() { HidePage(); }
    void ChangeFace(int index) override;

private:
    void OnWake() override;
};

}  // namespace brimblet
