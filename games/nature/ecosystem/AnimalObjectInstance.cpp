// The registry's record of one animal: the collision circle that follows it, the links to its
// population and home, and its removal.
#include "games/nature/ecosystem/AnimalObjectInstance.h"

#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalMind.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"
#include "games/nature/ecosystem/BioSphere.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Feldra::Runtime::Nature {

// Ties one animal's object, its population and its circle on the (x, z) plane together while the
// animal lives. The constructor makes the links, UpdateCollision then carries the transform's
// position over to the circle, and Destroy undoes the links. Home changes arrive through the
// population's notices and go on to the object as an emigration or a death. The look and flee
// calls are passed on and do nothing without an object. Population and home are raw pointers, so
// both must outlive their use here.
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
    if (PopulationInstance) PopulationInstance->AddAnimal(this);
}

// After Destroy the population link is already null, so the record leaves the list only once. The
// object's back link is cleared only if it still names this record, which spares a link set since
// by another one.
AnimalObjectInstance::~AnimalObjectInstance() {
    if (PopulationInstance) PopulationInstance->RemoveAnimalRecord(this);
    if (animalGameObject && animalGameObject->AnimalInstance == this) animalGameObject->AnimalInstance = nullptr;
}

void AnimalObjectInstance::UpdateCollision() {
    if (CollsionRefPtr == 0) {
        engine::Debug::LogWarning("Trying to delete deleted object. WTF?!");
        return;
    }
    // Without a transform there is no position to follow, so the circle stays where it was last
    // put.
    if (!trans) return;
    const engine::Vector3 p = trans->position();
    engine::Vector2 pos{p.x, p.z};
    // The position is bounded before it is compared, so an animal pushing against the map's edge
    // yields the same point each time and causes no further moves.
    if (auto* nature = NatureController::Instance()) pos = nature->PosSafe2D(pos, 0.0f);
    const engine::Vector2 d = pos - lastPos;
    // The squared limit stands for 0.00001 units. A changed CollisionRadius alone does not pass
    // this test; it reaches the library with the next real move.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    const float radius = animalGameObject ? animalGameObject->CollisionRadius : kAnimalSpawnRadius;
    NatureLib::MoveCollision(pos, radius, static_cast<NatureLib::Handle>(CollsionRefPtr));
    CollisionPosition = pos;
    lastPos = pos;
}

void AnimalObjectInstance::Destroy() {
    if (m_Destroyed) return;
    // Set before any teardown, so a call that comes back here during it returns at once.
    m_Destroyed = true;
    if (PopulationInstance) PopulationInstance->RemoveAnimalRecord(this);
    PopulationInstance = nullptr;
    if (auto go = animalGameObject ? animalGameObject->gameObject() : nullptr) engine::Object::Destroy(go);
    CollisionRefObject::Destroy();
}

void AnimalObjectInstance::RemoveMe() {
    if (auto registry = AnimalController::Instance()) registry->RemoveAnimal(this);
}

void AnimalObjectInstance::OnBioSphereRemoved(BioSphere* s) {
    if (s != bioSphere) return;
    // RemoveBioSphere has already taken the lost sphere out of the list, so the search cannot
    // return it. The search starts from the circle's last synced position.
    BioSphere* next =
        PopulationInstance ? PopulationInstance->FindClosestBioAvalibleBioSphere(CollisionPosition) : nullptr;
    bioSphere = next;
    if (!animalGameObject) return;
    // Half the radius keeps the target area well inside the new home: a sphere of radius 20 gives
    // 10.
    if (next) animalGameObject->EmigrateTo(next->Position, next->Radius * 0.5f);
    else animalGameObject->GoDie();
}

void AnimalObjectInstance::OnBioSphereAdded(BioSphere* s) {
    if (bioSphere || !s) return;
    bioSphere = s;
    if (animalGameObject) animalGameObject->EmigrateTo(s->Position, s->Radius * 0.5f);
}

void AnimalObjectInstance::ToolInteractionAt(engine::Vector3 worldPos) { OnFleeFrom(worldPos, 2.0f); }

void AnimalObjectInstance::OnFleeFrom(engine::Vector3 position, float radius) {
    if (animalGameObject && animalGameObject->animalBehaviour)
        animalGameObject->animalBehaviour->OnFleeFrom(position, radius);
}

void AnimalObjectInstance::ShowOverViewVersion() {
    if (animalGameObject) animalGameObject->ShowOverViewVersion();
}

void AnimalObjectInstance::ShowZoomViewVersion() {
    if (animalGameObject) animalGameObject->ShowZoomViewVersion();
}

void AnimalObjectInstance::MakePolar() {
    if (animalGameObject) animalGameObject->MakePolar();
}

void AnimalObjectInstance::MakeVariant() {
    if (animalGameObject) animalGameObject->MakeVariant();
}

} // namespace Feldra::Runtime::Nature
