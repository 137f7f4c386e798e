// MoveIntervalAnimator: moves its object out and back once in each cycle of timeBeforeMove +
// moveDuration + timeAfterMove seconds: during the move window its local position is the start
// plus moveOffset x k, k rising evenly from 0 to 1 over the window's first half and falling back to
// 0 over its second; outside the window it stands at the start.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API MoveIntervalAnimator : public engine::Component {
public:
    float moveDuration = 0.0f;
    float timeBeforeMove = 0.0f;
    float timeAfterMove = 0.0f;
    engine::Vector3 moveOffset{0.0f};
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    void Step(float dt);
    // The share of moveOffset at `time` seconds into a cycle.
    float OffsetShareAt(float time) const;

private:
    engine::Vector3 m_Start{0.0f};
};

} // namespace Zintra
