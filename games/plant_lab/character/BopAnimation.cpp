// The rocking component.
#include "games/plant_lab/character/BopAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Gruvio {

// Update swings the object that Start stored, adding to the phase and writing its sine as the z
// angle while x and y stay; without trans it does nothing.
void BopAnimation::Start() {
    trans = transform();
    timer = engine::Random::Range(0.0f, engine::Mathf::PI);
}

void BopAnimation::Update() {
    if (!trans) return;
    timer += engine::Time::deltaTime() * speed;
    const engine::Vector3 euler = trans->eulerAngles();
    trans->SetEulerAngles({euler.x, euler.y, std::sin(timer) * bopAmount});
}

} // namespace Gruvio
