/*
 * Turns a JSON object into a table of materials, one for each named entry. An entry is read twice:
 * `ParseShader` picks out the keys that describe the shader, then the loop in `LoadMaterials`
 * hands the keys that begin with an underscore to `ParseValue`. The parsers report bad input by
 * throwing, and `LoadMaterials` adds the asset's name to what they throw.
 */
#include "engine/render/MaterialFile.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Paths.h"

namespace engine {
namespace {

using nlohmann::json;

// Two hex digits make a channel, so "#FF8000" gives (1, 0.502, 0, 1): without a fourth pair, alpha
// keeps the 1 that `color` starts with.
Vec4 ParseColor(const std::string& text) {
    constexpr std::size_t kWithoutAlpha = 7;
    constexpr std::size_t kWithAlpha = 9;
    if ((text.size() != kWithoutAlpha && text.size() != kWithAlpha) || text[0] != '#') {
        throw std::invalid_argument(text + " is no colour");
    }
    Vec4 color(1.0f);
    for (glm::length_t channel = 0; 1 + 2 * channel < static_cast<glm::length_t>(text.size()); ++channel) {
        color[channel] = static_cast<float>(std::stoi(text.substr(1 + 2 * channel, 2), nullptr, 16)) / 255.0f;
    }
    return color;
}

// A lone number lands in x with zeros behind it. A list is padded with zeros or cut to four, so
// [2, 3] becomes (2, 3, 0, 0).
Vec4 ParseValue(const json& value) {
    if (value.is_string()) return ParseColor(value.get<std::string>());
    if (!value.is_array()) return {value.get<float>(), 0.0f, 0.0f, 0.0f};
    auto numbers = value.get<std::vector<float>>();
    numbers.resize(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::shared_ptr<const Shader> ParseShader(const json& entry) {
    auto plain = Shader::Find(entry.value("shader", Shader::Standard()->file), entry.value("variant", ""));
    if (!entry.contains("idleUpTo") && !entry.contains("backdrop")) return plain;
    // The changes below go into a copy, so that other holders of the shader that `Find` returned
    // do not see them.
    auto shader = std::make_shared<Shader>(*plain);
    if (entry.contains("idleUpTo")) {
        // Only the first entry of the object counts.
        const auto limit = entry["idleUpTo"].begin();
        shader->idleProperty = limit.key();
        shader->idleUpTo = limit->get<float>();
    }
    // A backdrop is read by the same rules, so it may carry a limit or a backdrop of its own.
    if (entry.contains("backdrop")) shader->backdropPass = ParseShader(entry["backdrop"]);
    return shader;
}

}  // namespace

MaterialTable LoadMaterials(std::string_view asset) {
    // Outside the `try`, so an error from reading the asset passes on as it was thrown.
    const std::string text = Paths::ReadAsset(asset);
    try {
        MaterialTable materials;
        const json file = json::parse(text);
        for (const auto& named : file.items()) {
            Material material(ParseShader(named.value()));
            for (const auto& property : named.value().items()) {
                if (property.key().starts_with('_'))
                    material.SetVector(property.key().c_str(), ParseValue(property.value()));
            }
            materials.emplace(named.key(), std::move(material));
        }
        return materials;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot read the materials in {}: {}", asset, error.what()));
    }
}

}  // namespace engine
