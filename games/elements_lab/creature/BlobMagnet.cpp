// The magnet: pulls the creature while the voltage is high.
#include "games/elements_lab/creature/BlobMagnet.h"

#include "games/elements_lab/creature/BlobController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Zintra {

// Remembers where the magnet stands, then on each frame with enough voltage pushes the creature
// towards a point picked at random beside that place.
void BlobMagnet::Start() {
    trans = transform();
    orgPos = trans->position();
    bc = BlobController::Instance();
}

float BlobMagnet::CurrentVoltage() const {
    if (Voltage) return Voltage();
    return bc && bc->StatusData ? bc->StatusData->Voltage : 0.0f;
}

void BlobMagnet::Update() {
    // The creature may not exist yet when Start runs, so it is looked up again until found.
    if (!bc) bc = BlobController::Instance();
    if (!bc) return;
    const float v = CurrentVoltage();
    if (v <= 0.2f) return;
    const float r = engine::Random::Range(-1.0f, 1.0f);
    // At voltage 0.5 the target lies up to 1 to either side and the offset is multiplied by 5.
    const engine::Vector3 target(orgPos.x + 2.0f * r * v, orgPos.y, 0.0f);
    const engine::Vector3 at = bc->transform()->position();
    bc->ApplyForce(engine::Vector2(10.0f * v * (target.x - at.x), 10.0f * v * (target.y - at.y)));
}

void RegisterBlobMagnet() { engine::TypeRegistry::Register<BlobMagnet>(); }

} // namespace Zintra
