/*
 * Keeps one shared shader for each pair of file and variant, in a list that only grows.
 */
#include "engine/render/Shader.h"

#include <vector>

namespace engine {

std::shared_ptr<const Shader> Shader::Find(std::string_view file, std::string_view variant) {
    static std::vector<std::shared_ptr<const Shader>> known;
    for (const auto& shader : known) {
        if (shader->file == file && shader->variant == variant) return shader;
    }
    // The views are copied into strings, since the entry outlives them. The other fields start at
    // their defaults.
    return known.emplace_back(std::make_shared<Shader>(Shader{std::string(file), std::string(variant)}));
}

const std::shared_ptr<const Shader>& Shader::Standard() {
    static const auto standard = Find("surface");
    return standard;
}

}  // namespace engine
