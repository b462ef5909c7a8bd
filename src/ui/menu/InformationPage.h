#pragma once

#include "utility/QyvBehaviour.h"
#include "utility/Ratio.h"

namespace brimblet {

/// A page over a darkening background, closed by its button or the back key.
class InformationPage final : public QyvBehaviour {
public:
    Handle<Image> background;
    Handle<SceneObject> informationPage;

    /// Opens or closes it, unless it is already headed that way.
    void InputClick(bool value);
    /// Its entry on the back-key stack.
    void PopClose();

    void gSetPageVisable(bool value) { informationPage->SetActive(value); }
    void gSetBackgroundVisable(bool value);
    void gSetBackgroundAlpha(float alpha);

private:
    void OnFrame() override;
    bool IsOpen() const { return backgroundAlphaRatio.TargetRatio() > 0.0f; }

    Ratio backgroundAlphaRatio{5.0f};
};

}  // namespace brimblet
