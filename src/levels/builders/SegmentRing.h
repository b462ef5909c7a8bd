#pragma once

#include <array>

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet {

/// The three newest segments of a climb, and the rule for when the next one is due.
class SegmentRing {
public:
    static constexpr std::size_t MAX_BLOCK_COUNT = 3;

    /// By slot. A segment that is replaced here lives on until it removes itself.
    std::array<Handle<SceneObject>, MAX_BLOCK_COUNT> instanArray;

    /// True while the oldest slot is unfilled, has lost its segment, or lies two levels below the hero.
    bool IsNextDue() const;
    /// The slot that the next segment takes.
    std::size_t CurrentFocus() const { return currentFocus; }
    /// Where the next segment's root goes.
    float CurrentHeight() const { return currentHeight; }
    /// Takes the segment built at `CurrentHeight`.
    void Push(SceneObject& root);

private:
    std::size_t currentFocus = 0;
    float currentHeight = 0.0f;
};

}  // namespace brimblet
