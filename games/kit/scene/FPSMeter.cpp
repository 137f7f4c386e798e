// The frame-rate needle's measuring routine and its per-frame swing (see the header).
#include "games/kit/scene/FPSMeter.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace GamesKit {

float FPSMeter::WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}

float FPSMeter::TargetAngle(float orgZ, float rate, float t) {
    const float l = engine::Mathf::Clamp01(rate / 60.0f);
    return orgZ + (0.5f - l) * -142.0f + (4.0f * l + 1.0f) * std::sin((198.0f * l + 2.0f) * t);
}

void FPSMeter::Start() {
    trans = transform();
    org = trans->eulerAngles();
    StartCoroutine(Measure());
}

engine::Routine FPSMeter::Measure() {
    for (;;) {
        // The first one, taken at once, has no frames and gives not-a-number: the needle waits.
        fps = accum / static_cast<float>(frames);
        accum = 0.0f;
        frames = 0;
        co_await engine::WaitForSeconds(frequency);
    }
}

void FPSMeter::Update() {
    const float dt = engine::Time::deltaTime();
    // A stopped clock (time scale 0) has no rate to add.
    if (dt > 0.0f) accum += engine::Time::timeScale() / dt;
    frames += 1;
    if (std::isnan(fps) || !trans) return;
    const float z = trans->eulerAngles().z;
    const float d = WrapDegrees(TargetAngle(org.z, fps, engine::Time::time()) - z);
    trans->SetEulerAngles({org.x, org.y, z + d * engine::Mathf::Clamp01(20.0f * dt)});
}

} // namespace GamesKit
