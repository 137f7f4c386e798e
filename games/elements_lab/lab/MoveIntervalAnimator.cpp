// The out-and-back move of the move cycle.
#include "games/elements_lab/lab/MoveIntervalAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zintra {

// Start keeps the local position the object stands at as its rest point, and Step rewrites the
// position from that point each frame instead of adding to it, so no drift builds up.
void MoveIntervalAnimator::Start() { m_Start = transform()->localPosition(); }

float MoveIntervalAnimator::OffsetShareAt(float time) const {
    const float into = time - timeBeforeMove;
    if (moveDuration <= 0.0f || into < 0.0f || into >= moveDuration) return 0.0f;
    const float half = moveDuration * 0.5f;
    // With a window of 2 s, 0.5 s into it gives 0.5, 1 s gives 1 and 1.5 s gives 0.5 again.
    return into <= half ? into / half : (moveDuration - into) / half;
}

void MoveIntervalAnimator::Update() { Step(engine::Time::deltaTime()); }

void MoveIntervalAnimator::Step(float dt) {
    const float cycle = timeBeforeMove + moveDuration + timeAfterMove;
    timer += dt;
    // Subtracting whole cycles keeps the remainder, so a long frame does not shift the rhythm; a
    // cycle of 0 would never leave the loop.
    if (cycle > 0.0f)
        while (timer >= cycle) timer -= cycle;
    else timer = 0.0f;
    transform()->SetLocalPosition(m_Start + moveOffset * OffsetShareAt(timer));
}

} // namespace Zintra
