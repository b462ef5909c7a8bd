#pragma once

#include <array>
#include <memory>

#include "utility/QyvBehaviour.h"

namespace engine {
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace brimblet {

/// Turns touches on the three on-screen buttons into the hero's controls, and any touch into a retry once
/// the hero lies dead. The arrow keys and Space are fingers on the buttons.
class PlayerInput : public QyvBehaviour {
public:
    struct TouchButton {
        /// What reacts to a finger: a child of the canvas, with its pivot at its centre.
        Handle<RectTransform> area;
        Handle<Image> image;
        std::shared_ptr<Sprite> normalSprite;
        std::shared_ptr<Sprite> clickSprite;

        /// The area in screen pixels, from the start on.
        Rect rect;
        bool touched = false;
    };

    TouchButton Left;
    TouchButton Right;
    TouchButton JumpAttack;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::array<TouchButton*, 3> Buttons() { return {&Left, &Right, &JumpAttack}; }
    void RaiseEventsAt(Vec2 finger) const;
};

}  // namespace brimblet
