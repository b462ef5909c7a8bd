#pragma once

#include <algorithm>

#include "engine/widgets/RectTransform.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Keeps the host list as tall as its entries.
class HostListPanelPerfectHeight final : public QyvBehaviour {
public:
    static constexpr float kEntryHeight = 100.0f;
    static constexpr float kLeastHeight = 400.0f;

private:
    void OnFrame() override {
        const auto entries = static_cast<float>(Object().Children().size());
        mRectTransform()->SetHeight(std::max(kLeastHeight, kEntryHeight * entries));
    }
};

}  // namespace brimblet
