// The creature's hold beside the table (PTBlobMagnet.h).
#include "games/elements_lab/table/PTBlobMagnet.h"

#include "games/elements_lab/creature/BlobController.h"

#include "engine/core/Transform.h"

namespace Zintra {

// Pulls the creature like a spring in x and y on each update, with the creature held weakly so
// that the pull simply ends when it is gone.
void PTBlobMagnet::Start() {
    bc = BlobController::Instance();
    trans = transform();
    orgPos = trans->position();
}

void PTBlobMagnet::OnDestroy() { trans = nullptr; }

engine::Vector2 PTBlobMagnet::ForceAt(engine::Vector3 creature) const {
    const engine::Vector3 own = trans ? trans->position() : orgPos;
    const engine::Vector2 force{(own.x - creature.x) * kPull, (own.y - creature.y) * kPull};
    // Past the limit the force is dropped, not capped: 3 units away gives 30, 10 gives 100 and
    // still pulls, 11 would give 110 and so gives zero.
    return glm::length(force) > kMaxForce ? engine::Vector2(0.0f) : force;
}

void PTBlobMagnet::Update() {
    auto creature = bc.Lock();
    if (!creature) return;
    const engine::Vector2 force = ForceAt(creature->transform()->position());
    if (force != engine::Vector2(0.0f)) creature->ApplyForce(force);
}

} // namespace Zintra
