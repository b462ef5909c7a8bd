#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/Graphic.h"
#include "utility/QyvBehaviour.h"
#include "utility/Ratio.h"

namespace brimblet {

/// A line of text that shows for two seconds, also while the game is stopped.
class Toast final : public QyvBehaviour {
public:
    static inline Handle<Toast> Ins;

    Handle<SceneObject> toastRoot;
    Handle<Text> toastText;
    /// The first fades in and out.
    std::vector<Handle<Graphic>> graphicArray;

    /// Replaces a toast that is still showing.
    void Show(std::string_view content);

private:
    void OnWake() override { Ins = this; }
    void OnFrame() override;

    Ratio ratio{0.5f};
};

}  // namespace brimblet
