#pragma once

#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "utility/Engine.h"

/// Operations that hand back what they worked on, or their result, so that calls nest.
namespace brimblet::Functional {

template <class Array>
decltype(auto) Filter(Array& sender, int index) {
    return sender.at(index);
}

template <class T, class Function>
decltype(auto) Func(T&& sender, Function&& func) {
    return func(std::forward<T>(sender));
}

template <class T>
T SendTo(T sender, T& target) {
    target = sender;
    return sender;
}

template <class Array, class Function>
Array& ForEach(Array& sender, Function&& func) {
    for (auto&& element : sender) func(element);
    return sender;
}

/// The index of the first element that `func` accepts; -1, with a line in the log, when there is none.
template <class Array, class Function>
int Find(const Array& sender, Function&& func) {
    for (int i = 0; i < std::ssize(sender); ++i) {
        if (func(sender[i])) return i;
    }
    Log::Info("error : Find(sender, func) didn't find right value");
    return -1;
}

/// An insertion sort: stable, quick on a list that is nearly in order, and without allocation.
/// `comparison(a, b)` is positive when `a` belongs after `b`; an empty one is an argument error.
template <class List, class Comparison>
void StableSort(List& list, const Comparison& comparison) {
    if constexpr (std::is_assignable_v<Comparison&, std::nullptr_t>) {
        if (comparison == nullptr) throw std::invalid_argument("comparison");
    }
    for (std::size_t sorted = 1; sorted < std::size(list); ++sorted) {
        for (std::size_t i = sorted; i > 0 && comparison(list[i - 1], list[i]) > 0; --i) {
            std::swap(list[i - 1], list[i]);
        }
    }
}

inline Transform& SetPosition(Transform& sender, Vec3 position) {
    return sender.SetPosition(position);
}
inline Transform& SetLocalPosition(Transform& sender, Vec3 localPosition) {
    return sender.SetLocalPosition(localPosition);
}
inline Transform& SetLocalScale(Transform& sender, Vec3 localScale) {
    return sender.SetLocalScale(localScale);
}

inline SceneObject& Instantiate(const Template& sender, Vec3 position, Vec3 rotation) {
    return Spawn(sender, {.position = position, .angles = rotation});
}

inline SceneObject& Destroy(SceneObject& sender) {
    sender.Destroy();
    return sender;
}

template <class AnyGraphic>
AnyGraphic& SetColor(AnyGraphic& sender, Color color) {
    sender.SetColor(color);
    return sender;
}

template <class AnyGraphic>
AnyGraphic& SetAlpha(AnyGraphic& sender, float alpha) {
    return SetColor(sender, sender.GetColor().WithAlpha(alpha));
}

}  // namespace brimblet::Functional
