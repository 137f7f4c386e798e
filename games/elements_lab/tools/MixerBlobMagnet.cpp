// The mixer's pull after the explosion (see the header).
#include "games/elements_lab/tools/MixerBlobMagnet.h"

#include "games/elements_lab/creature/BlobController.h"

#include "engine/core/Transform.h"

namespace Zintra {

// The force grows in proportion to distance, like a spring. A magnet at (1, 3), a creature at (0,
// 1) and a factor of 10 give (20, 4); the factor touches x only.
engine::Vector2 MixerBlobMagnet::Pull(engine::Vector3 magnet, engine::Vector3 creature, float xFactor) {
    return {(magnet.x - creature.x) * xFactor * 2.0f, (magnet.y - creature.y) * 2.0f};
}

void MixerBlobMagnet::OnEnable() {
    bc = BlobController::Instance();
    trans = transform();
    orgPos = trans->position();
}

void MixerBlobMagnet::Update() {
    // Covers a creature that did not exist yet in OnEnable.
    if (!bc) bc = BlobController::Instance();
    if (!bc || !trans) return;
    bc->ApplyForce(Pull(trans->position(), bc->transform()->position(), Xfactor));
}

} // namespace Zintra
