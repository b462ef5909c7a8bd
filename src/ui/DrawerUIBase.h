#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A panel that opens by growing out of its anchor to the width of this object's rectangle.
class DrawerUIBase : public QyvBehaviour {
public:
    Handle<RectTransform> DrawerUIRoot;

    void Show() { targetRootWidthRatio = 1.0f; }
    void Hide() { targetRootWidthRatio = 0.0f; }

protected:
    void OnFrame() override;
    /// From 0, closed, to 1: quick at first and slower as it opens.
    float ratio() const { return std::sqrt(currentRootWidthRatio); }

private:
    static constexpr float rootAnimSpeed = 10.0f;

    float currentRootWidthRatio = 0.0f;
    float targetRootWidthRatio = 0.0f;
};

}  // namespace brimblet
