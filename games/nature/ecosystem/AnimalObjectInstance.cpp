// The registry's record of one animal: the collision circle that follows it, the links to its
// population and home, and its removal.
#include "games/nature/ecosystem/AnimalObjectInstance.h"

#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalMind.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureController.h"

#include "engine/core/Debug.h"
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

AnimalObjectInstance::~AnimalObjectInstance() {
    if (animalGameObject && animalGameObject->AnimalInstance == this) animalGameObject->AnimalInstance = nullptr;
}

void AnimalObjectInstance::UpdateCollision() {
    if (CollsionRefPtr == 0) {
        engine::Debug::LogWarning("Trying to delete deleted object. WTF?!");
        return;
    }
    if (!trans) return;
    const engine::Vector3 p = trans->position();
    engine::Vector2 pos{p.x, p.z};
    if (auto* nature = NatureController::Instance()) pos = nature->PosSafe2D(pos, 0.0f);
    const engine::Vector2 d = pos - lastPos;
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    const float radius = animalGameObject ? animalGameObject->CollisionRadius : kAnimalSpawnRadius;
    NatureLib::MoveCollision(pos, radius, static_cast<NatureLib::Handle>(CollsionRefPtr));
    CollisionPosition = pos;
    lastPos = pos;
}

void AnimalObjectInstance::Destroy() {
    if (m_Destroyed) return;
    m_Destroyed = true;
    // Leaving the population comes with the registry's population records.
    if (auto go = animalGameObject ? animalGameObject->gameObject() : nullptr) engine::Object::Destroy(go);
    CollisionRefObject::Destroy();
}

void AnimalObjectInstance::RemoveMe() {}

void AnimalObjectInstance::OnBioSphereRemoved(BioSphere* s) {
    if (s != bioSphere) return;
    bioSphere = nullptr;
    if (animalGameObject) animalGameObject->GoDie();
}

void AnimalObjectInstance::OnBioSphereAdded(BioSphere*) {}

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
