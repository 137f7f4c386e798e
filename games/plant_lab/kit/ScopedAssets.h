// The plant lab's assets by their paths in the game's scope ("PlantHub.asset", "Plants/..."): the
// path is resolved through the scoped asset maps of the games entered and loaded at once through
// the resource loader. A path no map knows, an asset that does not load, or one of another type
// gives null; the caller decides whether that is worth a log line.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <string>

namespace Gruvio::ScopedAssets {

GAMES_PLANT_LAB_API engine::Ref<engine::Object> Load(const std::string& scopedPath, const engine::Type& type);

template <class T>
engine::Ref<T> Load(const std::string& scopedPath) {
    return Load(scopedPath, engine::Type::Of<T>()).template As<T>();
}

} // namespace Gruvio::ScopedAssets
