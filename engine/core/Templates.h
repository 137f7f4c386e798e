// Templates: object trees that content names and code builds. A template asset is JSON with a
// "$template" member naming a builder registered here; loading it runs the builder inside a
// TemplateScope, so the result is a template (no scene, never woken) that Instantiate copies.
// The builder gets the rest of the JSON as parameters and can load sibling assets (meshes,
// materials, sounds) of the same bundle through the import context.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace engine {

class ENGINE_CORE_API TemplateRegistry {
public:
    using Builder = std::function<Ref<GameObject>(const nlohmann::json& params, AssetImportContext& context)>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // Builds a template by name with the given parameters; null (and context.error) when unknown.
    static Ref<GameObject> Build(std::string_view name, const nlohmann::json& params, AssetImportContext& context);
};

} // namespace engine
