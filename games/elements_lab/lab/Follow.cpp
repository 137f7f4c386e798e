// The kept offset to the target.
#include "games/elements_lab/lab/Follow.h"

#include "engine/core/Transform.h"

namespace Zintra {

// Start takes the offsets once and Update adds them to the target's current values, so later moves
// of this object are overwritten.
void Follow::Start() {
    if (!Target) return;
    m_Offset = transform()->position() - Target->position();
    // Taken only if Rotation is already on; switched on later, it works with a zero offset.
    if (Rotation) m_AngleOffset = transform()->eulerAngles() - Target->eulerAngles();
}

void Follow::Update() {
    if (!Target) return;
    transform()->SetPosition(Target->position() + m_Offset);
    if (Rotation) transform()->SetEulerAngles(Target->eulerAngles() + m_AngleOffset);
}

} // namespace Zintra
