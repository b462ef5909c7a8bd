#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Builds a climb from hand-made blocks in a random order, and shows only those near the hero. The climb
/// ends with the last block.
class SceneBuilder : public QyvBehaviour {
public:
    /// Placed on top of each block.
    Template checkPointPrefab;
    /// Each has a `Block`, which tells its height.
    std::vector<Template> blockPrefabArray;

private:
    void OnStart() override { Build(); }
    void OnFrame() override;
    void Build();

    /// In stacking order.
    std::vector<Handle<SceneObject>> instanArray;
    /// The lowest block still shown, and the next to show.
    std::size_t bottomIndex = 0;
    std::size_t topIndex = 1;
};

/// For trying saws out: fills the shaft with rows from the `BlockPool`, two saws on each.
class SceneBuilderT2 : public QyvBehaviour {
private:
    void OnStart() override;
};

}  // namespace brimblet
