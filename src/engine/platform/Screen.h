#pragma once

#include "engine/core/Math.h"

/// The screen that the game sees, whose size is fixed at launch, and where it lies in the window.
/// Screen coordinates are pixels from the bottom left.
namespace engine::Screen {

inline constexpr int kDefaultWidth = 640;
inline constexpr int kDefaultHeight = 1136;

/// A rectangle of the window's own pixels, from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

int Width();
int Height();
Vec2 Size();
/// At launch, before any scene. The output takes the same size.
void SetSize(int width, int height);

/// Where the picture goes: the largest centred rectangle of the screen's shape that the window holds.
Viewport Output();
/// Output pixels to a screen pixel: draw at this density to stay sharp.
float Density();
/// The window reports its size in pixels with this.
void SetOutputSize(int width, int height);
/// The screen point under a point of the window, given in shares of its size from its top left.
Vec2 FromWindow(Vec2 share);
/// The inverse of `FromWindow`.
Vec2 ToWindow(Vec2 point);

}  // namespace engine::Screen
