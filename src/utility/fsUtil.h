#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "utility/JsonMapping.h"

/// Records to compact JSON text and back. `JsonMapping` says how a type is marked serialisable.
namespace brimblet::fsUtil {

/// Empty, with a logged error, for a type that is not serialisable.
template <class T>
std::string ToJson(const T& data) {
    if constexpr (JsonMapping::Serializable<T>) {
        return JsonMapping::Write(data).Dump();
    } else {
        engine::Log::Error("Serialized Type should be serializable: {}", engine::TypeName(typeid(T)));
        return {};
    }
}

/// Throws `JsonError` when the text does not make a `T`.
template <class T>
T ParseJson(std::string_view json) {
    if constexpr (JsonMapping::Serializable<T>) {
        return JsonMapping::Read<T>(Json::Parse(json));
    } else {
        const std::string reason = "Serialized Type should be serializable";
        engine::Log::Error("{}", reason);
        throw JsonError(reason);
    }
}

}  // namespace brimblet::fsUtil
