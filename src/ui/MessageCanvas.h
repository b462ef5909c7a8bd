#pragma once

#include <string_view>

#include "utility/QyvBehaviour.h"
#include "utility/Ratio.h"

namespace brimblet {

class UIFlyIn;

/// The banner that announces a completed quest or a new art style. The key B shows and hides it.
class MessageCanvas final : public QyvBehaviour {
public:
    static inline Handle<MessageCanvas> Ins;

    Handle<Text> msgText;
    Handle<UIFlyIn> msgFlyIn;
    Handle<UIFlyIn> textFlyIn;

    /// Shows it for three seconds of game time, or until an earlier message's time is up.
    void ShowMessage(std::string_view msg);
    void Hide() { showAnimRaito.SetTargetRatio(0.0f); }

private:
    void OnWake() override { Ins = this; }
    void OnFrame() override;

    Ratio showAnimRaito{3.0f};
};

}  // namespace brimblet
