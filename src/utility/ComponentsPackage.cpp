#include "utility/ComponentsPackage.h"

#include <stdexcept>

#include <fmt/core.h>

namespace brimblet {

std::unique_ptr<ComponentsPackage> ComponentsPackage::CreateComponentsPackage(SceneObject& target) {
    return std::unique_ptr<ComponentsPackage>(new ComponentsPackage(target));
}

ComponentsPackage* ComponentsPackage::parent() {
    if (!_parentPackage && Object().Parent() != nullptr)
        _parentPackage = CreateComponentsPackage(*Object().Parent());
    return _parentPackage.get();
}

namespace ComponentsPackageEx {

std::unique_ptr<ComponentsPackage> CreateComponentsPackage(SceneObject& target) {
    return ComponentsPackage::CreateComponentsPackage(target);
}

ComponentsPackage& ComponentsPackageChild::operator[](std::string_view name) {
    if (const auto known = _childPackageDic.find(name); known != _childPackageDic.end())
        return *known->second;
    SceneObject* found = source.Object().FindChild(name);
    if (found == nullptr) {
        throw std::out_of_range(fmt::format(R"("{}" has no child "{}")", source.Object().Path(), name));
    }
    return *_childPackageDic.emplace(name, CreateComponentsPackage(*found)).first->second;
}

}  // namespace ComponentsPackageEx
}  // namespace brimblet
