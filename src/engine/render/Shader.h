#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A fragment program from assets/shaders, compiled when it is first drawn with. Its uniforms that begin
/// with "_" are filled from the material's properties of the same names.
struct Shader {
    /// The file's name without ".frag".
    std::string file;
    /// Defined as a macro ahead of the source, to choose among the file's variants.
    std::string variant;
    /// The tag "RenderType", by which a replacement shader picks the materials it stands in for.
    std::string renderType = "Opaque";
    /// For a screen effect: it changes nothing, and is skipped, while this property is at most `idleUpTo`.
    std::string idleProperty;
    float idleUpTo = 0.0f;
    /// What a `Backdrop` draws in place of this shader, so that one material can be both sky and effect.
    std::shared_ptr<const Shader> backdropPass;

    /// The one shared shader of that file and variant.
    static std::shared_ptr<const Shader> Find(std::string_view file, std::string_view variant = {});
    /// Plain colours and pictures.
    static const std::shared_ptr<const Shader>& Standard();
};

}  // namespace engine
