#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brimblet {

/// Text that is no JSON, or JSON of another shape than was asked for.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value. Members keep their order.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object>;

    Value value;

    /// Throws `JsonError`.
    static Json Parse(std::string_view text);
    /// With no white space between tokens.
    std::string Dump() const;

    /// The value as one of the types of `Value`, or null if it is another.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&value);
    }
    /// The same, but throws `JsonError`.
    template <class T>
    const T& As() const {
        if (const T* held = If<T>()) return *held;
        throw JsonError("a JSON value has the wrong type");
    }

    /// Null when this is no object, or has no such member.
    const Json* Find(std::string_view name) const;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace brimblet
