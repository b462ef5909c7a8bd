#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "utility/FileUtil.h"
#include "utility/fsUtil.h"

namespace brimblet {

/// Keeps one record of each type, loaded on first use from a JSON file that is named after the type.
class DictSerializeUtil {
public:
    /// Marks the field that names a record: `static constexpr NameAttribute kName{"channelName"};`.
    struct NameAttribute {
        const char* field;
    };

    static DictSerializeUtil& Instance();

    /// A default record when its file is missing or empty.
    template <class T>
    T& GetData() {
        if (!_data.contains(typeid(T))) {
            const std::filesystem::path path = GetFilePath<T>();
            const std::string text = std::filesystem::exists(path) ? Wug::FileUtil::ReadFile(path) : "";
            SetData(text.empty() ? CreateInstacne<T>() : fsUtil::ParseJson<T>(text));
        }
        return std::any_cast<T&>(_data.at(typeid(T)));
    }

    template <class T>
    void SetData(T data) {
        _data[typeid(T)] = std::move(data);
    }

    /// Writes the record, if one is held, to `filePath` or else to its own file.
    template <class T>
    void Save(const std::filesystem::path& filePath = {}) {
        if (!_data.contains(typeid(T))) return;
        Wug::FileUtil::WriteFile(filePath.empty() ? GetFilePath<T>() : filePath,
                                 fsUtil::ToJson(GetData<T>()));
    }

    /// Creates the folder if need be. A dictionary is named after its innermost values, in the plural.
    template <class T>
    static std::filesystem::path GetFilePath() {
        return Folder() / (InnermostName<T>() + (JsonMapping::Dictionary<T> ? "s" : "") + ".json");
    }

    template <class T>
    static T CreateInstacne() {
        return T{};
    }

    /// A key for the dictionary's next entry. For an enumeration, whose values an `EnumValues(Key)` beside
    /// it lists in ascending order, the first that is unused; none when all are taken.
    template <class Key, class Value>
    static std::optional<Key> CreateKeyInstacne(const std::map<Key, Value>& dictionary) {
        constexpr int kNumberedKeyBase = 10000;
        const int next = static_cast<int>(dictionary.size()) + 1;
        if constexpr (std::same_as<Key, std::string>) {
            return "NewKey_" + std::to_string(next);
        } else if constexpr (std::is_arithmetic_v<Key> && sizeof(Key) > 1) {
            return static_cast<Key>(next + kNumberedKeyBase);
        } else if constexpr (std::is_enum_v<Key>) {
            for (const Key value : EnumValues(Key{})) {
                if (!dictionary.contains(value)) return value;
            }
            return std::nullopt;
        } else {
            return Key{};
        }
    }

private:
    static std::filesystem::path Folder();

    template <class T>
    static std::string InnermostName() {
        if constexpr (JsonMapping::Dictionary<T>) {
            return InnermostName<typename T::mapped_type>();
        } else {
            return engine::TypeName(typeid(T));
        }
    }

    std::map<std::type_index, std::any> _data;
};

}  // namespace brimblet
