// The registry's record of one animal: its circle in the terrain library's collision index (moved
// where the animal walks), its population and its home sphere, and the way to its object. The
// registry owns the record; the record's Destroy takes the animal out of its population, destroys
// its object and removes its circle.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/CollisionRefObject.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Feldra::Runtime::Nature {

class AnimalGameObject;
class AnimalPopulationInstance;
class BioSphere;

class GAMES_NATURE_API AnimalObjectInstance : public CollisionRefObject {
public:
    // The collision circle every animal is placed with.
    static constexpr float kAnimalSpawnRadius = 0.6f;

    // Links the object both ways (go->AnimalInstance = this, go->CollisionRadius = 0.6), takes the
    // home and the object's transform, and joins the population's animals (popInst may be null in
    // a test of the look alone). The circle is the world's entry `handle` (0: none).
    AnimalObjectInstance(VegetationWorld* world, const engine::Ref<AnimalGameObject>& go,
                         AnimalPopulationInstance* popInst, BioSphere* bioSphere, CollisionKey handle,
                         engine::Vector2 position);
    ~AnimalObjectInstance() override;

    // The animal moved: the circle follows its (x, z), kept inside the map (the steering calls it).
    void UpdateCollision();
    // Leaves the population, destroys the animal's object, then removes the circle; once only.
    void Destroy() override;
    // Asks the registry to remove this animal.
    void RemoveMe();

    // Home changes passed on by the population: a lost home is replaced by the nearest remaining
    // one (emigrating there) or the animal dies; a homeless animal takes a new home.
    void OnBioSphereRemoved(BioSphere* bioSphere);
    void OnBioSphereAdded(BioSphere* bioSphere);

    // A tool at worldPos: the animal flees from it (radius 2).
    void ToolInteractionAt(engine::Vector3 worldPos);
    void OnFleeFrom(engine::Vector3 position, float radius);
    void ShowOverViewVersion();
    void ShowZoomViewVersion();
    void MakePolar();
    void MakeVariant();

    BioSphere* bioSphere = nullptr;
    engine::Ref<AnimalGameObject> animalGameObject;
    engine::Vector2 lastPos{0, 0};
    engine::Ref<engine::Transform> trans;
    AnimalPopulationInstance* PopulationInstance = nullptr;

private:
    bool m_Destroyed = false;
};

} // namespace Feldra::Runtime::Nature
