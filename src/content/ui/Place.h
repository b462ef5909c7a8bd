#pragma once

#include "utility/Engine.h"

namespace brimblet::content::ui {

/// Where a widget stands in its parent, in canvas units with y up. A canvas is 1136 high, and from about 511
/// to 852 wide.
struct Place {
    Vec2 size{0.0f};
    Vec2 position{0.0f};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
};

// The widget's centre stands at `offset` from that point of the parent: `TopLeft({88, 88}, {60, -60})`.

inline Place At(Vec2 anchor, Vec2 size, Vec2 offset = {}) {
    return {size, offset, anchor, anchor};
}
inline Place Center(Vec2 size, Vec2 offset = {}) {
    return At({0.5f, 0.5f}, size, offset);
}
inline Place Top(Vec2 size, Vec2 offset) {
    return At({0.5f, 1.0f}, size, offset);
}
inline Place Bottom(Vec2 size, Vec2 offset) {
    return At({0.5f, 0.0f}, size, offset);
}
inline Place Left(Vec2 size, Vec2 offset) {
    return At({0.0f, 0.5f}, size, offset);
}
inline Place Right(Vec2 size, Vec2 offset) {
    return At({1.0f, 0.5f}, size, offset);
}
inline Place TopLeft(Vec2 size, Vec2 offset) {
    return At({0.0f, 1.0f}, size, offset);
}
inline Place TopRight(Vec2 size, Vec2 offset) {
    return At({1.0f, 1.0f}, size, offset);
}

/// The whole parent less these margins.
inline Place Fill(float left, float bottom, float right, float top) {
    return {{-left - right, -bottom - top},
            {(left - right) * 0.5f, (bottom - top) * 0.5f},
            Vec2(0.0f),
            Vec2(1.0f)};
}
inline Place Fill(float margin = 0.0f) {
    return Fill(margin, margin, margin, margin);
}

/// A strip across the parent, whose upper edge is `top` below the parent's.
inline Place Row(float top, float height, float sideMargin = 0.0f) {
    return {{-2.0f * sideMargin, height}, {0.0f, -top - height * 0.5f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
}
/// A strip across the parent, whose lower edge is `bottom` above the parent's.
inline Place BottomRow(float bottom, float height, float sideMargin = 0.0f) {
    return {{-2.0f * sideMargin, height}, {0.0f, bottom + height * 0.5f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
}
/// One of `count` equal cells side by side that fill the parent, `gap` apart.
inline Place Column(int index, int count, float gap = 0.0f) {
    const float width = 1.0f / static_cast<float>(count);
    const float left = static_cast<float>(index) * width;
    Place place = Fill(gap * left, 0.0f, gap * (1.0f - left - width), 0.0f);
    place.anchorMin.x = left;
    place.anchorMax.x = left + width;
    return place;
}

}  // namespace brimblet::content::ui
