// WaveAnimator: sways its object about its start place: local position = start + waveAmount x
// sin(timer x speed), the timer in seconds since it started.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API WaveAnimator : public engine::Component {
public:
    engine::Vector3 waveAmount{0.0f};
    float speed = 1.0f;
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    void Step(float dt);

private:
    engine::Vector3 m_Start{0.0f};
};

} // namespace Zintra
