// The water surface: follows the creature's x on its wave and lifts floating elements.
#include "games/elements_lab/creature/BlobWaterLimit.h"

#include "games/elements_lab/creature/BlobController.h"

#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

// Moves the water surface along its wave under a floating creature and pushes that creature up
// while it is below. Start stores the rest position in RootPos, and Update computes every
// placement from it rather than from the current transform, so wave offsets do not add up.
void BlobWaterLimit::Start() {
    trans = transform();
    RootPos = trans->position();
    bc = BlobController::Instance();
    bct = bc ? bc->transform() : nullptr;
}

void BlobWaterLimit::Update() {
    if (!bc || !bct) {
        bc = BlobController::Instance();
        bct = bc ? bc->transform() : nullptr;
        if (!bct) return;
    }
    // For an element that does not float, the surface also stays where it last stood.
    if (!bc->MainDescription || !bc->MainDescription->Floats) return;
    const engine::Vector3 creature = bct->position();
    const float x = creature.x;
    // Where x equals _Progress the sine is 0 and the surface lies at rest height; raising
    // _Progress moves the wave towards larger x.
    const float surface = RootPos.y + _WaveHeight * std::sin((_Progress - x) * _WaveLength);
    trans->SetPosition(engine::Vector3(x, surface, RootPos.z));
    if (creature.y < surface) {
        const engine::Vector2 v = bc->GetForce();
        // A depth of 1 gives an upward value of 2, and a depth of 3 would give 6 but is capped at
        // 4.
        bc->ApplyForce(engine::Vector2(v.x, std::min(2.0f * (surface - creature.y), 4.0f)));
    }
}

void RegisterBlobWaterLimit() { engine::TypeRegistry::Register<BlobWaterLimit>(); }

} // namespace Zintra
