// JsonConvert: layouts, settings, member renaming and the hand-built dictionary text.
#include "framework/core/Utils/Json/JsonConvert.h"

#include "framework/core/Utils/Json/UnderscoreLowerCasePropertyNameContractResolver.h"

#include "engine/core/Debug.h"

#include <charconv>
#include <sstream>

namespace VumoUtils {

namespace {

using Json = nlohmann::json;

// Converts between JSON trees and text, with an optional pass that renames object members at every
// depth. Write renames before dumping and Read renames after parsing, so conversion functions see
// only the program's names. UnwrapDictionary is a separate path: it builds its text directly from
// the stored values and applies no resolver.
template <class Rename>
Json RenameMembers(const Json& value, const Rename& rename) {
    if (value.is_object()) {
        Json out = Json::object();
        // The result is a new object sorted by the new names. If a resolver maps two members to
        // one name, the one visited last replaces the other.
        for (auto it = value.begin(); it != value.end(); ++it)
            out[rename(it.key())] = RenameMembers(it.value(), rename);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& element : value) out.push_back(RenameMembers(element, rename));
        return out;
    }
    // Strings, numbers, flags and null pass through as they are; text values are not renamed, even
    // when they look like member names.
    return value;
}

template <class T>
std::string NumberText(T value) {
    // to_chars writes the shortest text that reads back to the same number, independent of locale,
    // so 0.5f gives 0.5 and 1.0f gives 1. 64 bytes are ample for the types passed here.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

// Appends one dictionary to out and calls itself for nested ones, which build into their own text
// first. Entries keep the dictionary's order, and nested levels get no indentation. An entry a = 1
// followed by b = true gives the lines {, "a": 1, "b": True and }, with a comma after the 1 only.
void Unwrap(const JsonConvert::Dictionary& dictionary, std::string& out) {
    out += "{\n";
    bool any = false;
    for (const auto& [key, value] : dictionary) {
        std::string text;
        // The stored type must match exactly. A string literal put straight into std::any is a
        // const char*, not a std::string, so it counts as unsupported, as does a long.
        const std::type_info& type = value.type();
        if (type == typeid(std::string)) text = "\"" + std::any_cast<const std::string&>(value) + "\"";
        else if (type == typeid(float)) text = NumberText(std::any_cast<float>(value));
        else if (type == typeid(double)) text = NumberText(std::any_cast<double>(value));
        else if (type == typeid(int)) text = NumberText(std::any_cast<int>(value));
        else if (type == typeid(bool)) text = std::any_cast<bool>(value) ? "True" : "False";
        else if (type == typeid(JsonConvert::Dictionary))
            Unwrap(std::any_cast<const JsonConvert::Dictionary&>(value), text);
        else {
            if (JsonConvert::EnableLogging)
                engine::Debug::Log("JsonConvert: Unsupported value type.\nKey: " + key +
                                   ", Val: " + (value.has_value() ? type.name() : "null"));
            // Skipping here leaves any unset, so a dictionary with only unsupported values gives
            // the same text as an empty one.
            continue;
        }
        out += "\"" + key + "\": " + text + ",\n";
        any = true;
    }
    // Each entry ends in a comma and a newline; both are cut after the last entry and the newline
    // is then put back.
    if (any) out.resize(out.size() - 2);
    if (any) out += "\n";
    out += "}";
}

} // namespace

int JsonConvert::MapFormatting(Formatting formatting) { return formatting == Formatting::Indented ? 2 : -1; }

const JsonSerializerSettings& JsonConvert::ObjectToJsonSettings() {
    // Built on the first call and kept until the program ends, so the pointer handed out by
    // MapSettings stays valid for callers.
    static const JsonSerializerSettings settings{std::make_shared<UnderscoreLowerCasePropertyNameContractResolver>()};
    return settings;
}

const JsonSerializerSettings& JsonConvert::JsonToObjectSettings() {
    static const JsonSerializerSettings settings{std::make_shared<UnderscoreLowerCasePropertyNameContractResolver>()};
    return settings;
}

const JsonSerializerSettings* JsonConvert::MapSettings(Settings settings) {
    switch (settings) {
    case Settings::JsonToObject: return &JsonToObjectSettings();
    case Settings::ObjectToJson: return &ObjectToJsonSettings();
    // Null tells Write and Read to skip the renaming pass.
    default: return nullptr;
    }
}

std::string JsonConvert::Write(const nlohmann::json& value, Formatting formatting,
                               const JsonSerializerSettings* settings) {
    const int indent = MapFormatting(formatting);
    if (settings && settings->ContractResolver) {
        const DefaultContractResolver& r = *settings->ContractResolver;
        return RenameMembers(value, [&](const std::string& n) { return r.ResolvePropertyName(n); }).dump(indent);
    }
    return value.dump(indent);
}

nlohmann::json JsonConvert::Read(const std::string& text, const JsonSerializerSettings* settings) {
    Json value = Json::parse(text);
    if (settings && settings->ContractResolver) {
        const DefaultContractResolver& r = *settings->ContractResolver;
        return RenameMembers(value, [&](const std::string& n) { return r.ResolveMemberName(n); });
    }
    return value;
}

std::string JsonConvert::UnwrapDictionary(const Dictionary& dictionary) {
    std::string out;
    Unwrap(dictionary, out);
    if (EnableLogging) engine::Debug::Log(out);
    return out;
}

} // namespace VumoUtils
