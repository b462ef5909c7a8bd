#pragma once

#include "ui/DrawerUIBase.h"

namespace brimblet {

class CheckPoint;

/// A drawer that offers a checkpoint, over a darkened background. No scene holds one.
class CheckPointUI final : public DrawerUIBase {
public:
    static inline Handle<CheckPointUI> Ins;

    Handle<RectTransform>& checkPointUIRoot = DrawerUIRoot;
    Handle<Button> checkPointButton;
    Handle<Image> BGImage;

    /// Opens only for a checkpoint above the round's.
    void ShowAll(CheckPoint& offered);
    void HideAll() { Hide(); }
    void CheckPointButtonClick();

private:
    void OnWake() override { Ins = this; }
    void OnFrame() override;
    bool OffersHigherLevel() const;

    Handle<CheckPoint> sender;
};

}  // namespace brimblet
