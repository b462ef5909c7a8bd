#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "utility/ComponentAccessors.h"

namespace brimblet {

class ComponentsPackage;

namespace ComponentsPackageEx {

std::unique_ptr<ComponentsPackage> CreateComponentsPackage(SceneObject& target);

/// The packages of an object's children, made on first use.
class ComponentsPackageChild {
public:
    explicit ComponentsPackageChild(const ComponentsPackage& source) : source(source) {}

    /// Throws `std::out_of_range` when there is no child of that name.
    ComponentsPackage& operator[](std::string_view name);

private:
    const ComponentsPackage& source;
    std::map<std::string, std::unique_ptr<ComponentsPackage>, std::less<>> _childPackageDic;
};

}  // namespace ComponentsPackageEx

/// Cached access to the components of any object, and to its family by name:
/// `package.child["Root"].child["Title"].mText()`. It must not be used once the object is gone.
class ComponentsPackage : public ComponentAccessors<ComponentsPackage> {
public:
    static std::unique_ptr<ComponentsPackage> CreateComponentsPackage(SceneObject& target);

    ComponentsPackage(const ComponentsPackage&) = delete;
    ComponentsPackage& operator=(const ComponentsPackage&) = delete;

    SceneObject& Object() const { return *mGameObject; }
    /// Null for a root object.
    ComponentsPackage* parent();

    const Handle<SceneObject> mGameObject;
    ComponentsPackageEx::ComponentsPackageChild child{*this};

private:
    explicit ComponentsPackage(SceneObject& target) : mGameObject(target) {}

    std::unique_ptr<ComponentsPackage> _parentPackage;
};

}  // namespace brimblet
