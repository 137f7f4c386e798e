// A flying food's place held on the plate (PrePlacementCollider.h).
#include "games/sushi/tools/plating/PrePlacementCollider.h"

#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"

namespace Maroki {

// Lends the mesh of a food in flight to this object's own collider, set in the pose where that
// food will come to rest. SetPlacementCollider switches the object on and stamps the time; Update
// then watches the food and switches the object off again. The food is held weakly, so keeping its
// place does not keep it alive.
void PrePlacementCollider::Init() {
    if (!placementCollider || placementCollider->gameObject() != gameObject())
        placementCollider = GetComponent<engine::MeshCollider>();
    _initialised = true;
}

void PrePlacementCollider::Disable() {
    if (gameObject()) gameObject()->SetActive(false);
}

void PrePlacementCollider::SetPlacementCollider(PlatingFood& food, const engine::Vector3& position) {
    if (!_initialised) Init();
    gameObject()->SetActive(true);
    if (placementCollider && food.collider) placementCollider->SetSharedMesh(food.collider->sharedMesh());
    platingFood = engine::Ref<PlatingFood>(std::static_pointer_cast<PlatingFood>(food.shared_from_this()));
    // Without a collider the pose goes to this object's own transform instead.
    auto t = placementCollider && placementCollider->transform() ? placementCollider->transform() : transform();
    t->SetPositionAndRotation(position, food.GetEndRotation());
    t->SetLocalScale(food.GetEndScale());
    _timeSet = FrameTimes::Current().time;
}

void PrePlacementCollider::Update() {
    if (!_initialised) Init();
    auto food = platingFood.Lock();
    if (!food) {
        Disable();
        return;
    }
    // The hold time counts from _timeSet, not from the landing: a flight of three seconds has used
    // it up, so the object goes off at the first Update after it.
    if (food->IsLerpingGraphics()) return;
    if (FrameTimes::Current().time - _timeSet > kHoldTime) Disable();
}

} // namespace Maroki
