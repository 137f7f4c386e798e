// BopAnimation: rocks its object about z, sin(timer) x bopAmount degrees, the timer running at
// `speed` per second from a random start in [0, pi]; the x and y turns are kept.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BopAnimation : public engine::Component {
public:
    float speed = 5.0f;
    float bopAmount = 10.0f; // degrees
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    // One step of `dt` seconds.
    void Step(float dt);
};

} // namespace Zintra
