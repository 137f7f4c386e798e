// The steady turn about the object's own axes.
#include "games/elements_lab/lab/RotationAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zintra {

void RotationAnimator::Update() { transform()->Rotate(speed * engine::Time::deltaTime(), true); }

} // namespace Zintra
