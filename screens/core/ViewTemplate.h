// ViewTemplate: the template builder of the screen layer's content ("$template":
// "VumoStore.ViewTemplate"): a view's object tree described in JSON, so screens are authored as
// content and code only reads them. A template is a tree of nodes, or a base layout it extends
// (a JSON text asset of the same resources) with changes by node path:
//
//   { "$template": "VumoStore.ViewTemplate",
//     "extends": "Assets/.../Dialog.layout.json",          (or "root": <node>)
//     "set": { "Panel/Title": { "components": [{ "type": "Text", "text": "Oops" }] } },
//     "add": { "Panel": [ <node>, ... ] } }
//
//   node: { "name", "active", "rect": { "anchors": [minX, minY, maxX, maxY], "pivot": [x, y],
//           "position": [x, y], "size": [w, h] }, "components": [...], "children": [...] }
//
// A "set" change merges into the node at the path: rect fields replace theirs, a component entry
// merges into the node's first component of that type (or is added), children are appended, and
// "remove": true drops the node. Components are the canvas kinds named in ViewTemplate.cpp
// (Canvas, Image, RoundedRect, Text, Button, InputField, layouts, ...) or any registered component type by
// full name; a type that implements ITemplateFields reads its own fields, which may name other
// nodes by path. Colours are "#RRGGBB" or "#RRGGBBAA". A template with "skipUnknownComponents":
// true leaves out (with a warning) a component of a kind this build does not know instead of
// failing as a whole.
#pragma once

#include "screens/Export.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace VumoStore {

// What a component's fields may refer to while its template is built.
class SCREENS_API TemplateReferences {
public:
    virtual ~TemplateReferences() = default;
    // The node at a path from the template's root ("" is the root); null when there is none.
    virtual engine::Ref<engine::GameObject> Node(const std::string& path) const = 0;
    // An asset of the same resources by asset path; null (and a build error) when missing.
    virtual engine::Ref<engine::Object> Asset(const std::string& path, const engine::Type& type) const = 0;

    template <class T>
    engine::Ref<T> Component(const nlohmann::json& fields, const char* key) const {
        auto it = fields.find(key);
        if (it == fields.end() || !it->is_string()) return nullptr;
        auto node = Node(it->get<std::string>());
        return node ? node->GetComponent<T>() : nullptr;
    }
    template <class T>
    std::vector<engine::Ref<T>> Components(const nlohmann::json& fields, const char* key) const {
        std::vector<engine::Ref<T>> out;
        auto it = fields.find(key);
        if (it == fields.end() || !it->is_array()) return out;
        for (const auto& path : *it) {
            auto node = path.is_string() ? Node(path.get<std::string>()) : nullptr;
            if (auto c = node ? node->GetComponent<T>() : nullptr) out.push_back(c);
        }
        return out;
    }
    static engine::Color ParseColor(const nlohmann::json& value, engine::Color fallback = {1, 1, 1, 1});
    static engine::Color Color(const nlohmann::json& fields, const char* key, engine::Color fallback = {1, 1, 1, 1});
};

// A component that reads authored fields from its template entry.
class SCREENS_API ITemplateFields {
public:
    virtual ~ITemplateFields() = default;
    virtual void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) = 0;
};

class SCREENS_API ViewTemplate {
public:
    static constexpr const char* BuilderName = "VumoStore.ViewTemplate";
    // Registers the builder with the engine (also done by the screen layer's front door).
    static void Register();
    // Builds a tree from a template's JSON; null with context.error set when it is malformed.
    static engine::Ref<engine::GameObject> Build(const nlohmann::json& params, engine::AssetImportContext& context);

    // Lets templates add components of type T by its full name (and registers the type by name);
    // returns true so a file can seed a static.
    template <class T>
    static bool RegisterComponent() {
        const engine::Type& type = engine::TypeRegistry::Register<T>();
        AddComponentMaker(type.FullName(), [](engine::GameObject& go) -> engine::Ref<engine::Component> {
            return go.AddComponent<T>();
        });
        return true;
    }

    using ComponentMaker = std::function<engine::Ref<engine::Component>(engine::GameObject&)>;
    static const ComponentMaker* FindComponentMaker(const std::string& fullName);

private:
    static void AddComponentMaker(const std::string& fullName, ComponentMaker maker);
};

} // namespace VumoStore
