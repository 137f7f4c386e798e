// The collision records' shared register and its reset under the game's scope.
#include "games/nature/world/CollisionRefObject.h"

#include "games/nature/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Feldra::Runtime::Nature {

namespace {

// Leads collision keys back to their records through one register that all records share. A record
// enters with its key on construction and leaves through Destroy or its destructor; the register
// holds plain pointers and owns none of them. Key 0 means no entry and is never stored. The map is
// a function's static, so it exists at its first use whatever the order of static initialisation.
std::unordered_map<CollisionKey, CollisionRefObject*>& ObjectRegister() {
    static std::unordered_map<CollisionKey, CollisionRefObject*> reg;
    return reg;
}

const bool kCollisionRefsReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                                "world: the collision references",
                                                                [] { CollisionRefObject::UnloadCollisionRefs(); });

} // namespace

CollisionRefObject::CollisionRefObject(VegetationWorld* world, CollisionKey key, float radius, engine::Vector2 position)
    : CollsionRefPtr(key), PtrKey(key), CollisionRadius(radius), CollisionPosition(position), world(world) {
    if (key != 0) RegisterKey(key);
}

CollisionRefObject::~CollisionRefObject() { UnregisterKey(PtrKey); }

CollisionRefObject* CollisionRefObject::GetByPtr(CollisionKey key) {
    if (key == 0) return nullptr;
    auto& reg = ObjectRegister();
    auto it = reg.find(key);
    return it == reg.end() ? nullptr : it->second;
}

void CollisionRefObject::UnloadCollisionRefs() { ObjectRegister().clear(); }

size_t CollisionRefObject::RegisteredCount() { return ObjectRegister().size(); }

// PtrKey stays set, so the destructor unregisters it once more and finds nothing of this record to
// erase; zeroing CollsionRefPtr is what ends a second call early.
void CollisionRefObject::Destroy() {
    if (CollsionRefPtr == 0) return;
    UnregisterKey(PtrKey);
    if (world) world->RemoveCollision(CollsionRefPtr);
    CollsionRefPtr = 0;
}

void CollisionRefObject::RegisterKey(CollisionKey key) {
    if (key != 0) ObjectRegister()[key] = this;
}

// If record A held key 7 and B took it over, A's end finds B under 7 and leaves it there.
void CollisionRefObject::UnregisterKey(CollisionKey key) {
    if (key == 0) return;
    auto& reg = ObjectRegister();
    auto it = reg.find(key);
    // A key the register gave to a later record (the index reused it) stays with that record.
    if (it != reg.end() && it->second == this) reg.erase(it);
}

} // namespace Feldra::Runtime::Nature
