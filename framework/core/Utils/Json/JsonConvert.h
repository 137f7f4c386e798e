// JsonConvert: the framework's thin front over the JSON reader and writer (nlohmann::json). It
// names the two layouts (compact, indented) and the member-naming settings: with ObjectToJson or
// JsonToObject, members named in PascalCase in the program appear as lower_case_with_underscores
// in JSON. Values convert through their to_json/from_json functions; the settings rename the
// object members (dictionary keys included) on the way out and back on the way in. Errors of the
// reader and writer (nlohmann::json exceptions) reach the caller unchanged.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Utils/Json/DefaultContractResolver.h"

#include <nlohmann/json.hpp>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VumoUtils {

struct JsonSerializerSettings {
    std::shared_ptr<const DefaultContractResolver> ContractResolver;
};

class FRAMEWORK_CORE_API JsonConvert {
public:
    enum class Formatting { None = 0, Indented = 1 };
    enum class Settings { None = 0, ObjectToJson = 1, JsonToObject = 2 };
    // An ordered dictionary of text keys to values: texts, floats, doubles, ints, flags or
    // nested dictionaries of the same kind (other values are left out of UnwrapDictionary).
    using Dictionary = std::vector<std::pair<std::string, std::any>>;

    static inline bool EnableLogging = false;

    template <class T>
    static std::string SerializeObject(const T& value) {
        return Write(nlohmann::json(value), Formatting::None, nullptr);
    }
    template <class T>
    static std::string SerializeObject(const T& value, Formatting formatting) {
        return Write(nlohmann::json(value), formatting, nullptr);
    }
    template <class T>
    static std::string SerializeObject(const T& value, Formatting formatting, Settings settings) {
        return Write(nlohmann::json(value), formatting, MapSettings(settings));
    }
    template <class T>
    static T DeserializeObject(const std::string& text) {
        return Read(text, nullptr).template get<T>();
    }
    template <class T>
    static T DeserializeObject(const std::string& text, Settings settings) {
        return Read(text, MapSettings(settings)).template get<T>();
    }

    // The writer's indentation: 2 for Indented, -1 (compact) for anything else.
    static int MapFormatting(Formatting formatting);
    // The shared settings object of a setting; null (the defaults) for None and unknown values.
    static const JsonSerializerSettings* MapSettings(Settings settings);
    static const JsonSerializerSettings& ObjectToJsonSettings();
    static const JsonSerializerSettings& JsonToObjectSettings();

    // A readable JSON-like text of a dictionary, built by hand (texts are not escaped).
    static std::string UnwrapDictionary(const Dictionary& dictionary);
    static void CheckIfSupported() {}

    // The untyped core of the forms above.
    static std::string Write(const nlohmann::json& value, Formatting formatting,
                             const JsonSerializerSettings* settings);
    static nlohmann::json Read(const std::string& text, const JsonSerializerSettings* settings);
};

} // namespace VumoUtils
