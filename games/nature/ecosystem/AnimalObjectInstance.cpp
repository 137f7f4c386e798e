// The registry's record of one animal.
#include "games/nature/ecosystem/AnimalObjectInstance.h"

#include "games/nature/ecosystem/AnimalGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Feldra::Runtime::Nature {

AnimalObjectInstance::AnimalObjectInstance(VegetationWorld* world, const engine::Ref<AnimalGameObject>& go,
                                           AnimalPopulationInstance* popInst, BioSphere* home, CollisionKey handle,
                                           engine::Vector2 position)
    : CollisionRefObject(world, handle, kAnimalSpawnRadius, position), bioSphere(home), animalGameObject(go),
      PopulationInstance(popInst) {
    if (go) {
        go->AnimalInstance = this;
        go->CollisionRadius = kAnimalSpawnRadius;
        trans = go->transform();
    }
}

AnimalObjectInstance::~AnimalObjectInstance() = default;

void AnimalObjectInstance::UpdateCollision() {}
void AnimalObjectInstance::Destroy() { CollisionRefObject::Destroy(); }
void AnimalObjectInstance::RemoveMe() {}
void AnimalObjectInstance::OnBioSphereRemoved(BioSphere*) {}
void AnimalObjectInstance::OnBioSphereAdded(BioSphere*) {}
void AnimalObjectInstance::ToolInteractionAt(engine::Vector3 worldPos) { OnFleeFrom(worldPos, 2.0f); }
void AnimalObjectInstance::OnFleeFrom(engine::Vector3, float) {}
void AnimalObjectInstance::ShowOverViewVersion() {}
void AnimalObjectInstance::ShowZoomViewVersion() {}
void AnimalObjectInstance::MakePolar() {}
void AnimalObjectInstance::MakeVariant() {}

} // namespace Feldra::Runtime::Nature
