#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "utility/QyvBehaviour.h"
#include "utility/VectorTool.h"

namespace brimblet {

/// Keeps its object just left of the centred text of its parent.
class NewBestFlagPositionSet final : public QyvBehaviour {
private:
    void OnStart() override { parentText = Object().Parent()->Get<Text>(); }

    void OnFrame() override {
        const float x = -0.5f * (parentText->PreferredWidth() + mRectTransform()->Width());
        mTransform().SetLocalPosition(VectorTool::SetX(mTransform().LocalPosition(), x));
    }

    Handle<Text> parentText;
};

}  // namespace brimblet
