#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// Keeps a material for the on-screen buttons in the colours of the art style: light buttons on a light sky
/// and dark ones on a dark sky, so that they never outshine the play.
class ControlTint final : public Behaviour {
public:
    const MaterialPtr material = std::make_shared<Material>(Shader::Find("recolour"));

private:
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;
};

}  // namespace brimblet::content
