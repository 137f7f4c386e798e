/*
 * Runs the shake as a coroutine that rewrites the object's x each frame around the place it had at
 * the start. A flag turns a second request into a no-op until the first has ended.
 */
#include "screens/widgets/Shake.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterShake() { ViewTemplate::RegisterComponent<Shake>(); }

void Shake::DoShake() { StartCoroutine(ShakeRoutine()); }

engine::Routine Shake::ShakeRoutine() {
    if (m_IsShaking) co_return;
    m_IsShaking = true;
    const float start = engine::Time::time();
    const engine::Vector3 origin = transform()->localPosition();
    while (engine::Time::time() < start + m_Duration) {
        const float t = engine::Time::time() - start;
        // y and z are read afresh each frame, so movement on those axes goes on until the origin
        // is restored.
        const engine::Vector3 p = transform()->localPosition();
        transform()->SetLocalPosition(
            {origin.x + m_Amplitude * std::sin(2 * std::numbers::pi_v<float> * m_Frequency * t), p.y, p.z});
        co_await engine::NextFrame();
    }
    transform()->SetLocalPosition(origin);
    m_IsShaking = false;
}

} // namespace VumoStore
