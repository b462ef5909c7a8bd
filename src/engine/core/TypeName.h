#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// The name of a class without namespaces or template arguments, for logs and tools.
std::string TypeName(const std::type_info& type);

/// The name of a class with its namespaces, which tells apart classes of the same short name.
std::string QualifiedTypeName(const std::type_info& type);

/// True when `type`, or a class that it derives from, has that name.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view name);

}  // namespace engine
