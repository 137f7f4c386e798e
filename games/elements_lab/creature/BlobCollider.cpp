// The roll-over marker: set while the creature's trigger overlaps the tool.
#include "games/elements_lab/creature/BlobCollider.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/Collider.h"

namespace Zintra {

void BlobCollider::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
    if (other && other->CompareTag("Blob")) Hit = true;
}

void BlobCollider::OnTriggerExit(const engine::Ref<engine::Collider>& other) {
    if (other && other->CompareTag("Blob")) Hit = false;
}

void RegisterBlobCollider() { engine::TypeRegistry::Register<BlobCollider>(); }

} // namespace Zintra
