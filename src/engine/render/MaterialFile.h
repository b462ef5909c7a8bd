#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

using MaterialTable = std::map<std::string, Material, std::less<>>;

/// Reads a JSON asset of materials by name. In each, a key that begins with "_" is a property: a number, a
/// list of numbers, "#RRGGBB" or "#RRGGBBAA". "shader", "variant", "idleUpTo" ({property: limit}) and
/// "backdrop" ({"shader", "variant"}) describe its `Shader`; without them it has the standard one.
/// Throws `std::runtime_error`, naming the file, if it is missing or malformed.
MaterialTable LoadMaterials(std::string_view asset);

}  // namespace engine
