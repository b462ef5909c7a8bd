#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

/// Finds components by the interface they implement: an abstract class that is no component itself.
namespace brimblet::ComponentEx {

/// Logs an error when `T` is no interface.
template <class T>
bool CheckIsInterface() {
    constexpr bool kIsInterface = std::is_abstract_v<T> && !std::is_base_of_v<Component, T>;
    if (!kIsInterface) Log::Error("{}: is not an actual interface!", QualifiedTypeName(typeid(T)));
    return kIsInterface;
}

template <class T>
T* GetInterface(const SceneObject& inObj) {
    return CheckIsInterface<T>() ? inObj.Get<T>() : nullptr;
}

template <class T>
std::vector<T*> GetInterfaces(const SceneObject& inObj) {
    return CheckIsInterface<T>() ? inObj.GetAll<T>() : std::vector<T*>{};
}

}  // namespace brimblet::ComponentEx
