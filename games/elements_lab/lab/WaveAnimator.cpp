// The sway about the start place.
#include "games/elements_lab/lab/WaveAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Zintra {

// Records the local position at start and rewrites the position from it each frame, so offsets do
// not accumulate and outside moves are overwritten.
void WaveAnimator::Start() { m_Start = transform()->localPosition(); }

void WaveAnimator::Update() { Step(engine::Time::deltaTime()); }

void WaveAnimator::Step(float dt) {
    timer += dt;
    transform()->SetLocalPosition(m_Start + waveAmount * std::sin(timer * speed));
}

} // namespace Zintra
