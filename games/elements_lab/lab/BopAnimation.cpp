// The rocking turn about z.
#include "games/elements_lab/lab/BopAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Zintra {

namespace {
// An angle in degrees in [0, 360).
float BopPositiveAngle(float degrees) {
    // fmod keeps the sign of its input: 370 gives 10, but -30 stays -30 and needs the added 360 to
    // become 330.
    const float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}
} // namespace

void BopAnimation::Start() { timer = engine::Random::Range(0.0f, 3.14159265f); }

void BopAnimation::Update() { Step(engine::Time::deltaTime()); }

void BopAnimation::Step(float dt) {
    timer += dt * speed;
    const engine::Vector3 e = transform()->localEulerAngles();
    // The z turn is replaced, not added to, so an authored z angle is lost. At speed 5 a full
    // swing takes 2 pi / 5, about 1.26 s.
    transform()->SetLocalEulerAngles({BopPositiveAngle(e.x), BopPositiveAngle(e.y), std::sin(timer) * bopAmount});
}

} // namespace Zintra
