// The camera offset, taken only while the camera rests on the followed character.
#include "games/inventions/scenes/CameraOffsetCalculator.h"

#include "engine/core/Transform.h"

namespace Tinkra::Scripts {

void CameraOffsetCalculator::Update() {
    if (!followedObject || !isKindOfStill) return;
    engine::Transform* followed = followedObject();
    if (!followed || !isKindOfStill()) return;
    lastFoundOffset = transform()->position() - followed->position();
}

} // namespace Tinkra::Scripts
