// The gravity scale of the object's body set to 1 at start.
#include "games/elements_lab/lab/BodyGravityScale.h"

#include "games/elements_lab/physics/Physics.h"

namespace Zintra {

void BodyGravityScale::Start() {
    auto b = GetComponent<B2DBody>();
    if (!b) return;
    b->Start();
    if (b->body) API::SetGravityScale(b->body, 1.0f);
}

} // namespace Zintra
