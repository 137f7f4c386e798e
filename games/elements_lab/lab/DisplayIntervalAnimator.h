// DisplayIntervalAnimator: shows its object in one window of a repeating cycle: the cycle is
// timeBefore + displayDuration + timeAfter seconds, and from timeBefore to timeBefore +
// displayDuration the object faces the camera (no turn); the rest of the cycle it is turned 180
// degrees about y, its back (drawn by nothing) to the camera.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API DisplayIntervalAnimator : public engine::Component {
public:
    float displayDuration = 0.0f;
    float timeBefore = 0.0f;
    float timeAfter = 0.0f;
    float timer = 0.0f;

    void Update() override;
    void Step(float dt);
    // Whether a cycle at `time` seconds shows the object.
    bool ShownAt(float time) const;
};

} // namespace Zintra
