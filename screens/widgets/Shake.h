// Shake: a short horizontal shake of its object (a wrong answer, a refused tap): the x swings
// m_Amplitude to either side m_Frequency times a second for m_Duration seconds of game time,
// and the object ends exactly where it started. One shake at a time.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace VumoStore {

class SCREENS_API Shake : public engine::Component {
public:
    float m_Frequency = 6;
    float m_Amplitude = 0.05f;
    float m_Duration = 0.5f;

    void DoShake();
    bool IsShaking() const { return m_IsShaking; }
    void SetIsShaking(bool v) { m_IsShaking = v; }

    void OnDisable() override { m_IsShaking = false; }

private:
    engine::Routine ShakeRoutine();
    bool m_IsShaking = false;
};

} // namespace VumoStore
