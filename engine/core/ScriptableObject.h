// ScriptableObject: an authored configuration object. Stored as JSON with a "$type" naming its
// C++ type by full dotted name (the type must be registered with TypeRegistry::Register<T>()).
// After its fields are read, OnAfterDeserialize runs: tables build their indexes there.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine {

class Type;

class ENGINE_CORE_API ScriptableObject : public Object {
public:
    ScriptableObject() = default;
    ScriptableObject(const ScriptableObject&) = default;

    // Reads the fields of this object from its stored JSON (the "$type" member included).
    virtual void Deserialize(const nlohmann::json& json) {}
    // Called after Deserialize, and after CreateInstance.
    virtual void OnAfterDeserialize() {}
    // A type whose stored JSON is large (a table of thousands of rows) answers true and reads its
    // fields straight from the text in DeserializeText, as Deserialize would from the parsed tree,
    // so that loading it never holds the tree (several times the text) beside the rows it builds.
    virtual bool ReadsJsonText() const { return false; }
    // Raises std::exception (its text says what is wrong) on a value of the wrong kind; false when
    // the text is not well-formed JSON.
    virtual bool DeserializeText(std::string_view json) { return false; }

    // A fresh instance of T (a configuration object made in memory).
    template <class T>
    static Ref<T> CreateInstance() {
        auto obj = MakeRef<T>();
        obj->OnAfterDeserialize();
        return obj;
    }
    // A fresh instance of a registered type found by name; null when unknown.
    static Ref<ScriptableObject> CreateInstance(const Type& type);
    // Builds an object from its stored JSON text; null with `error` set on failure.
    static Ref<ScriptableObject> FromJson(std::string_view text, std::string& error);
};

} // namespace engine
