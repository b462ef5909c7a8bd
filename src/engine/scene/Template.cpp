/*
 * Makes an object from a template within one assembly: it is created and placed first and then
 * filled by the template, so its components can rely on the placement when they wake.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/ObjectStore.h"

namespace engine {

SceneObject& Spawn(const Template& source, const Placement& placement) {
    // Checked before the assembly opens, so nothing has been created when this throws.
    if (!source) throw std::logic_error("the template \"" + source.name + "\" was never set");
    SceneObject* spawned = nullptr;
    const auto build = [&] {
        spawned = &ObjectStore::Get().Create(source.name, placement.parent);
        spawned->GetTransform().SetLocalPosition(placement.position).SetLocalAngles(placement.angles);
        source.build(*spawned);
    };
    ObjectStore::Get().Assemble(std::cref(build));
    return *spawned;
}

}  // namespace engine
