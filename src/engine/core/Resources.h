#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Things of one type that the rules ask for by path, and that the content supplies at start-up. Each is
/// made on its first request and then shared.
template <class T>
class Resources {
public:
    using Maker = std::function<std::shared_ptr<T>()>;

    static void Register(const std::string& path, Maker make) {
        Entries()[path] = {std::move(make), nullptr};
    }
    static void Register(const std::string& path, T value) {
        Entries()[path] = {nullptr, std::make_shared<T>(std::move(value))};
    }

    /// Null when nothing is registered under `path`.
    static std::shared_ptr<T> Find(std::string_view path) {
        const auto found = Entries().find(path);
        if (found == Entries().end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.value) entry.value = entry.make();
        return entry.value;
    }

    /// Throws `std::runtime_error` when nothing is registered under `path`.
    static std::shared_ptr<T> Load(std::string_view path) {
        if (auto value = Find(path)) return value;
        throw std::runtime_error("no resource \"" + std::string(path) + "\"");
    }

private:
    struct Entry {
        Maker make;
        std::shared_ptr<T> value;
    };

    /// Never destroyed: a texture must not be released after its context has gone.
    static auto& Entries() {
        static auto* entries = new std::map<std::string, Entry, std::less<>>;
        return *entries;
    }
};

}  // namespace engine
