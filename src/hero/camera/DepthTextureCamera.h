#pragma once

#include "engine/render/Camera.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Makes its camera draw every material of the shader's render type with that shader instead.
class DepthTextureCamera : public QyvBehaviour {
public:
    std::shared_ptr<const Shader> depthRendererShader;

private:
    void OnStart() override { mCamera()->replacementShader = depthRendererShader; }
};

}  // namespace brimblet
