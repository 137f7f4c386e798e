#include "engine/core/ScriptableObject.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Type.h"

#include <nlohmann/json.hpp>

namespace engine {

Ref<ScriptableObject> ScriptableObject::CreateInstance(const Type& type) {
    auto obj = type.CreateInstance().As<ScriptableObject>();
    if (obj) obj->OnAfterDeserialize();
    return obj;
}

namespace {
// Finds the top-level "$type" without building the tree: the walk stops at it (the content build
// writes it first). Answers false when the text is not a JSON object; `type` stays empty when the
// object has no string "$type".
class TypeScan : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string type;
    bool object = false;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool string(string_t& s) override {
        if (m_Depth == 1 && m_AtType) {
            type = std::move(s);
            return false; // found: stop here
        }
        return Value();
    }
    bool start_object(std::size_t) override {
        if (m_Depth == 0) object = true;
        m_AtType = false;
        return ++m_Depth, true;
    }
    bool key(string_t& k) override {
        m_AtType = m_Depth == 1 && k == "$type";
        return true;
    }
    bool end_object() override { return --m_Depth, true; }
    bool start_array(std::size_t) override {
        m_AtType = false;
        return ++m_Depth, true;
    }
    bool end_array() override { return --m_Depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        object = false;
        return false;
    }

private:
    bool Value() {
        m_AtType = false;
        return m_Depth > 0; // a bare value at the top is not an object: stop
    }
    int m_Depth = 0;
    bool m_AtType = false;
};
} // namespace

Ref<ScriptableObject> ScriptableObject::FromJson(std::string_view text, std::string& error) {
    TypeScan scan;
    (void)nlohmann::json::sax_parse(text, &scan);
    if (!scan.object) {
        error = "not a JSON object";
        return nullptr;
    }
    // A type with a text reader is made before the text is read; every other is read from the
    // parsed tree, which also checks the whole text before the type is looked at.
    nlohmann::json j;
    const Type* type = scan.type.empty() ? nullptr : TypeRegistry::Find(scan.type);
    Ref<ScriptableObject> obj = type ? type->CreateInstance().As<ScriptableObject>() : nullptr;
    const bool fromText = obj && obj->ReadsJsonText();
    if (!fromText) {
        j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            error = "not a JSON object";
            return nullptr;
        }
    }
    if (scan.type.empty()) {
        error = "missing \"$type\"";
        return nullptr;
    }
    if (!type) {
        error = "unknown type " + scan.type;
        return nullptr;
    }
    if (!obj) {
        error = "type " + scan.type + " is not a configuration object";
        return nullptr;
    }
    try {
        if (fromText) {
            if (!obj->DeserializeText(text)) {
                error = "not a JSON object";
                return nullptr;
            }
        } else {
            obj->Deserialize(j);
        }
    } catch (const std::exception& e) {
        error = "bad fields for " + scan.type + ": " + e.what();
        return nullptr;
    }
    obj->OnAfterDeserialize();
    return obj;
}

namespace detail {
Ref<Object> ImportScriptableObject(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    std::string error;
    auto obj =
        ScriptableObject::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    if (!obj) ctx.error = "Could not read " + ctx.path + ": " + error;
    return Ref<Object>(obj);
}
} // namespace detail

} // namespace engine
