/*
 * Turns run-time type information into class names and searches a class's ancestry by name,
 * relying on the demangler and the `type_info` subclasses of the Itanium C++ ABI.
 */
#include "engine/core/TypeName.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include <cxxabi.h>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `std::free`. It gives null on
    // failure, and the mangled name is then returned.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string qualified = QualifiedTypeName(type);
    std::string_view name = qualified;
    // Template arguments go first, as they may hold colons themselves: `a::List<b::Item>` becomes
    // `a::List`, then `List`.
    name = name.substr(0, name.find('<'));
    const auto scope = name.rfind(':');
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 1));
}

bool IsOrDerivesFrom(const std::type_info& type, std::string_view name) {
    if (TypeName(type) == name) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, name);
    }
    // A class without bases matches neither cast, which ends the recursion.
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (multiple == nullptr) return false;
    const std::span<const abi::__base_class_type_info> bases(&multiple->__base_info[0],
                                                             multiple->__base_count);
    return std::any_of(bases.begin(), bases.end(),
                       [name](const auto& base) { return IsOrDerivesFrom(*base.__base_type, name); });
}

}  // namespace engine
