// The heap needle's measuring routine and its per-frame swing (see the header).
#include "games/kit/scene/MemoryMeter.h"

#include "games/kit/scene/FPSMeter.h"

#include "engine/core/HeapStatistics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace GamesKit {

// With orgZ 0 and share 0.5 the needle swings 5 degrees either side of 90, at 0.5 * 8 + 2 = 6
// radians a second. The clamp bounds only the wobble's speed; the angle takes the share as it is.
float MemoryMeter::TargetAngle(float orgZ, float share, float t) {
    return orgZ + share * 180.0f + 5.0f * std::cos(t * (engine::Mathf::Clamp01(share) * 8.0f + 2.0f));
}

void MemoryMeter::Start() {
    trans = transform();
    org = trans->eulerAngles();
    StartCoroutine(Measure());
}

engine::Routine MemoryMeter::Measure() {
    for (;;) {
        // Read before the first wait, so the needle does not have to sit out a whole `frequency`
        // before it has a value.
        memoryPercent = readShare ? readShare() : static_cast<float>(engine::HeapStatistics::Read().UsedFraction());
        co_await engine::WaitForSeconds(frequency);
    }
}

void MemoryMeter::Update() {
    const float dt = engine::Time::deltaTime();
    if (dt > 0.0f) accum += engine::Time::timeScale() / dt;
    frames += 1;
    // The share is NaN until Measure has read one; turning by it would make the angle NaN too.
    if (std::isnan(memoryPercent) || !trans) return;
    const float z = trans->eulerAngles().z;
    // The difference is wrapped so the needle takes the short way round: from 350 to 10 it is 20,
    // not -340.
    const float d = FPSMeter::WrapDegrees(TargetAngle(org.z, memoryPercent, engine::Time::time()) - z);
    // At a dt of 0.02 the needle closes a tenth of the gap when falling and a fifth when rising.
    // The clamp below makes a long frame land on the target instead of passing it.
    const float rate = d < 0.0f ? 5.0f : 10.0f;
    trans->SetEulerAngles({org.x, org.y, z + d * engine::Mathf::Clamp01(dt * rate)});
}

} // namespace GamesKit
