/*
 * Holds two sizes, that of the game's screen and that of the window, and works out every mapping
 * between them afresh on each call, so a resize needs no other update.
 */
#include "engine/platform/Screen.h"

namespace engine::Screen {
namespace {

glm::ivec2 gSize{kDefaultWidth, kDefaultHeight};
glm::ivec2 gWindow = gSize;

}  // namespace

int Width() {
    return gSize.x;
}

int Height() {
    return gSize.y;
}

Vec2 Size() {
    return gSize;
}

void SetSize(int width, int height) {
    gWindow = gSize = {width, height};
}

float Density() {
    // The tighter axis decides. A 640 by 1136 screen in a window of 1280 by 1136 gives ratios 2
    // and 1, so the density is 1 and 320 pixels stay free on either side.
    const Vec2 ratio = Vec2(gWindow) / Size();
    return std::min(ratio.x, ratio.y);
}

Viewport Output() {
    const Vec2 exact = Size() * Density();
    const int width = std::max(1, static_cast<int>(std::lround(exact.x)));
    const int height = std::max(1, static_cast<int>(std::lround(exact.y)));
    return {(gWindow.x - width) / 2, (gWindow.y - height) / 2, width, height};
}

void SetOutputSize(int width, int height) {
    gWindow = {std::max(width, 1), std::max(height, 1)};
}

Vec2 FromWindow(Vec2 share) {
    const Viewport output = Output();
    const Vec2 pixel = Vec2(share.x, 1.0f - share.y) * Vec2(gWindow);
    return (pixel - Vec2(output.x, output.y)) / Density();
}

Vec2 ToWindow(Vec2 point) {
    const Viewport output = Output();
    const Vec2 share = (point * Density() + Vec2(output.x, output.y)) / Vec2(gWindow);
    return {share.x, 1.0f - share.y};
}

}  // namespace engine::Screen
