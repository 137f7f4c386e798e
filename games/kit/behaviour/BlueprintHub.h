// BlueprintHub<T>: the base of a configuration hub, an authored asset listing blueprints of one
// kind, each of which knows its identifier. Lookups take the first listed blueprint with the id,
// skipping empty entries.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <vector>

namespace GamesKit {

// A blueprint a hub can find by its identifier.
class IAutomaticBlueprint {
public:
    virtual ~IAutomaticBlueprint() = default;
    virtual int GetID() const = 0;
};

// Marks the hub assets.
class IAutomaticBlueprintHub {
public:
    virtual ~IAutomaticBlueprintHub() = default;
};

template <class T>
class BlueprintHub : public engine::ScriptableObject, public IAutomaticBlueprintHub {
public:
    // The first non-empty entry whose id is `id`; null when there is none.
    engine::Ref<T> IDToBlueprint(int id) const {
        for (const auto& blueprint : _blueprints)
            if (blueprint && blueprint->GetID() == id) return blueprint;
        return nullptr;
    }
    // The list itself (a hub's reader fills it).
    std::vector<engine::Ref<T>>& GetBlueprints() { return _blueprints; }
    const std::vector<engine::Ref<T>>& GetBlueprints() const { return _blueprints; }

protected:
    std::vector<engine::Ref<T>> _blueprints;
};

} // namespace GamesKit
