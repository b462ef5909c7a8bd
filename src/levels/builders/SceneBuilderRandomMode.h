#pragma once

#include "levels/builders/SegmentRing.h"
#include "levels/builders/SegmentTemplates.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Builds the endless climb from the record's checkpoint level up, two levels ahead of the hero.
class SceneBuilderRandomMode : public QyvBehaviour, public SegmentTemplates {
public:
    explicit SceneBuilderRandomMode(SegmentTemplates templates) : SegmentTemplates(std::move(templates)) {}

    void BuildAtStart();
    /// Generates and builds the next level on top of the last; returns its root.
    SceneObject& BuildOne();

private:
    void OnStart() override;
    void OnFrame() override;

    /// The next level to build; -1 before the first.
    int buildLevel = -1;
    SegmentRing mSegments;
};

}  // namespace brimblet
