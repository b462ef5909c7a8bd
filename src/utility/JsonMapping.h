#pragma once

#include <concepts>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "utility/Json.h"

/// Between C++ values and JSON. A record is marked serialisable by listing what it stores:
///
///     template <class Self, class Visit>
///     static void Fields(Self& self, Visit&& visit) { visit("name", self.name); }
///
/// Its fields may be numbers, enumerations, texts, other records, and vectors or maps of these.
namespace brimblet::JsonMapping {

struct AnyField {
    template <class T>
    void operator()(const char* name, T& field) const;
};

template <class T>
concept Record = requires(T& record) {
    T::Fields(record, AnyField{});
};
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Dictionary = std::same_as<T, std::map<typename T::key_type, typename T::mapped_type>>;
template <class T>
concept Serializable = Record<T> || List<T> || Dictionary<T> || std::is_arithmetic_v<T> ||
    std::is_enum_v<T> || std::same_as<T, std::string>;

/// A member's name is a text, so a whole-number or enumeration key is written in decimal.
template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (std::same_as<Key, std::string>) {
        return key;
    } else {
        return std::to_string(static_cast<std::int64_t>(key));
    }
}

template <Serializable T>
Json Write(const T& data) {
    if constexpr (Record<T>) {
        Json::Object members;
        T::Fields(data, [&](const char* name, const auto& field) {
            members.push_back({name, Write(field)});
        });
        return {std::move(members)};
    } else if constexpr (Dictionary<T>) {
        Json::Object members;
        for (const auto& entry : data) members.push_back({WriteKey(entry.first), Write(entry.second)});
        return {std::move(members)};
    } else if constexpr (List<T>) {
        Json::Array elements;
        for (const auto& element : data) elements.push_back(Write<typename T::value_type>(element));
        return {std::move(elements)};
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        return {data};
    } else if constexpr (std::floating_point<T>) {
        return {static_cast<double>(data)};
    } else {
        return {static_cast<std::int64_t>(data)};
    }
}

template <class T>
T Narrow(std::int64_t number) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Narrow<std::underlying_type_t<T>>(number));
    } else {
        if (!std::in_range<T>(number)) throw JsonError("a JSON number is out of range");
        return static_cast<T>(number);
    }
}

template <class Key>
Key ReadKey(const std::string& name) {
    if constexpr (std::same_as<Key, std::string>) {
        return name;
    } else {
        return Narrow<Key>(Json::Parse(name).As<std::int64_t>());
    }
}

/// Throws `JsonError` on a value of the wrong type. A missing or null member keeps its default.
template <Serializable T>
T Read(const Json& json) {
    T data{};
    if constexpr (Record<T>) {
        json.As<Json::Object>();
        T::Fields(data, [&]<class Field>(const char* name, Field& field) {
            const Json* member = json.Find(name);
            if (member != nullptr && !member->If<std::nullptr_t>()) field = Read<Field>(*member);
        });
    } else if constexpr (Dictionary<T>) {
        for (const Json::Member& member : json.As<Json::Object>()) {
            data[ReadKey<typename T::key_type>(member.name)] = Read<typename T::mapped_type>(member.value);
        }
    } else if constexpr (List<T>) {
        for (const Json& element : json.As<Json::Array>())
            data.push_back(Read<typename T::value_type>(element));
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        data = json.As<T>();
    } else if constexpr (std::floating_point<T>) {
        const auto* whole = json.If<std::int64_t>();
        data = whole != nullptr ? static_cast<T>(*whole) : static_cast<T>(json.As<double>());
    } else {
        data = Narrow<T>(json.As<std::int64_t>());
    }
    return data;
}

}  // namespace brimblet::JsonMapping
