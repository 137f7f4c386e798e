// The shown window of the display cycle.
#include "games/elements_lab/lab/DisplayIntervalAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zintra {

bool DisplayIntervalAnimator::ShownAt(float time) const {
    return time >= timeBefore && time < timeBefore + displayDuration;
}

void DisplayIntervalAnimator::Update() { Step(engine::Time::deltaTime()); }

void DisplayIntervalAnimator::Step(float dt) {
    const float cycle = timeBefore + displayDuration + timeAfter;
    timer += dt;
    // (a cycle of no length stays at its start)
    if (cycle > 0.0f)
        while (timer >= cycle) timer -= cycle;
    else timer = 0.0f;
    transform()->SetLocalEulerAngles(ShownAt(timer) ? engine::Vector3(0.0f) : engine::Vector3(0.0f, 180.0f, 0.0f));
}

} // namespace Zintra
