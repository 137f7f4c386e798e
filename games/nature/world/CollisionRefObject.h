// The collision records: every tree and undergrowth piece (later animals and food) that occupies
// room on the map holds the key of its circle in the terrain library's collision index, and the
// shared register maps a key back to its record, so that a query that returns keys leads back to
// the objects. The register is a game static: it is emptied on the way out of the game.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/VegetationWorld.h"

#include "engine/core/Math.h"

#include <unordered_map>

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API CollisionRefObject {
public:
    // Records the entry; a non-zero key enters the register, replacing a record already there.
    // The world is the index the entry lives in (Destroy removes it there); it may be null for a
    // record without an entry.
    CollisionRefObject(VegetationWorld* world, CollisionKey key, float radius, engine::Vector2 position);
    CollisionRefObject(const CollisionRefObject&) = delete;
    CollisionRefObject& operator=(const CollisionRefObject&) = delete;
    // Leaves the register if it is still there (no entry is removed from the index).
    virtual ~CollisionRefObject();

    // The registered record of a key, or null.
    static CollisionRefObject* GetByPtr(CollisionKey key);
    // The register replaced by an empty one (the game's exit runs it through its reset scope).
    static void UnloadCollisionRefs();
    // How many keys the register holds.
    static size_t RegisteredCount();

    CollisionKey IntPtr() const { return CollsionRefPtr; }

    // Leaves the register and removes its entry from the index; a second call does nothing.
    virtual void Destroy();
    // Leaves the register without touching the index, the segments or anything else the record
    // points at: for the scene's unloading, when those may already be gone (the map drops its
    // entries itself).
    virtual void Forget();

    CollisionKey CollsionRefPtr = 0;
    CollisionKey PtrKey = 0;
    float CollisionRadius = 0;
    engine::Vector2 CollisionPosition{0, 0};

protected:
    // Registers another key (a tree's stem) to this record.
    void RegisterKey(CollisionKey key);
    // Takes a key out of the register if it leads to this record.
    void UnregisterKey(CollisionKey key);

    VegetationWorld* world = nullptr;
};

} // namespace Feldra::Runtime::Nature
