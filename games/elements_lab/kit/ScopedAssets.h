// ScopedAssets: the lab's assets by their keys in the game's scope ("Elements/H.asset", "Blob/...
// .prefab"): resolved through the scoped asset maps of the games entered, then loaded at once. A
// key no map knows, one that does not load, or one of another type gives null. IsSafeKey is the
// lab's rule for keys built from data: a relative path of plain names (no "..", no empty or "."
// part, no backslash, no drive or leading separator, no control characters).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <string>
#include <string_view>

namespace Zintra::ScopedAssets {

GAMES_ELEMENTS_LAB_API bool IsSafeKey(std::string_view key);

// Null for a key that is not safe, without asking the maps.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Object> Load(const std::string& scopedKey, const engine::Type& type);

template <class T>
engine::Ref<T> Load(const std::string& scopedKey) {
    return Load(scopedKey, engine::Type::Of<T>()).template As<T>();
}

// The key of an object template: its path and the template file suffix.
inline std::string TemplateKey(std::string_view path) { return std::string(path) + ".prefab"; }

} // namespace Zintra::ScopedAssets
