// TemplateParams: reading an object template's parameters (the JSON its template file gives) for
// the game's template builders: assets by key (the bundle's own lookup first, a full path or a
// test's loader, then the game's scope; one that does not load is logged under the builder's tag),
// numbers, flags, bit masks, vectors and colours, each falling back when missing or of another
// kind; and the drawn root most templates start from.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/ScopedAssets.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace Zintra::TemplateParams {

// The asset under `field` (a key string), or null; `tag` names the builder in the log.
template <class T>
engine::Ref<T> Asset(const nlohmann::json& params, const char* field, engine::AssetImportContext* context,
                     const char* tag) {
    if (!params.is_object()) return nullptr;
    auto it = params.find(field);
    if (it == params.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
    const std::string key = it->get<std::string>();
    engine::Ref<engine::Object> found;
    if (context && context->loadDependency) found = context->loadDependency(key, engine::Type::Of<T>());
    if (!found.template As<T>()) found = ScopedAssets::Load(key, engine::Type::Of<T>());
    auto typed = found.template As<T>();
    if (!typed) engine::Debug::LogWarning(std::string("[") + tag + "] \"" + key + "\" does not load");
    return typed;
}

GAMES_ELEMENTS_LAB_API float Number(const nlohmann::json& params, const char* field, float fallback);
GAMES_ELEMENTS_LAB_API bool Flag(const nlohmann::json& params, const char* field, bool fallback);
// A whole number only (a fraction falls back).
GAMES_ELEMENTS_LAB_API int32_t Bits(const nlohmann::json& params, const char* field, int32_t fallback);
// Up to three numbers; what is missing, or not a number, is 0.
GAMES_ELEMENTS_LAB_API engine::Vector3 Vector(const nlohmann::json& params, const char* field);
// Three or four numbers (fewer fall back whole); a part that is not a number keeps the fallback's.
GAMES_ELEMENTS_LAB_API engine::Color Colour(const nlohmann::json& params, const char* field, engine::Color fallback);

// An object `name` drawing the model under "model" with the material under "material" (either
// left empty when it does not load).
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> DrawnRoot(const char* name, const nlohmann::json& params,
                                                                 engine::AssetImportContext* context, const char* tag);

} // namespace Zintra::TemplateParams
