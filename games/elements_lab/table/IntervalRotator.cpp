// A cell's flipper (IntervalRotator.h).
#include "games/elements_lab/table/IntervalRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zintra {

// Sets the side outright as a y rotation of 0 or 180 degrees, while a timer, emptied by each timed
// turn and by Activate, decides when Update flips it.
void IntervalRotator::ShowSide(bool front) {
    transform()->SetLocalRotation(engine::Quat::Euler(0.0f, front ? 0.0f : 180.0f, 0.0f));
    showingFront = front;
}

void IntervalRotator::Activate(bool activate) {
    timer = 0.0f;
    SetEnabled(activate);
}

void IntervalRotator::Update() {
    // Without this, a zero interval would flip every frame.
    if (interval <= 0.0f) return;
    timer += engine::Time::deltaTime();
    if (timer < interval) return;
    timer = 0.0f;
    ShowSide(!showingFront);
}

} // namespace Zintra
