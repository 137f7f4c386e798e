// The drain pipe's drops (FlowPivot.h).
#include "games/plant_lab/kit/FlowPivot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Gruvio {

// A small ring of drops is moved along a path and written to the pipe's material. Start builds the
// ring and finds the material, then Update steps it by the frame's time. A drop's time doubles as
// its state: below 1 it runs, at 1 it is parked and may start again once the next drop in the ring
// has passed _nextWaterSpawn.
void FlowPivot::Start() { SetupFlow(); }

void FlowPivot::Update() { Step(engine::Time::deltaTime()); }

void FlowPivot::SetupFlow() {
    if (targetTrans)
        if (auto renderer = targetTrans->gameObject()->GetComponent<engine::Renderer>())
            _material = renderer->material();
    _flowPoints.clear();
    const int count = std::clamp(flowPoints, 0, 16);
    for (int i = 0; i < count; ++i)
        _flowPoints.push_back({engine::Shader::PropertyToID("_DeformLocalPos" + std::to_string(i)), 1.0f, 0.0f, 0.0f});
}

void FlowPivot::Step(float dt) {
    const int n = static_cast<int>(_flowPoints.size());
    const float now = engine::Time::time();
    for (int i = 0; i < n; ++i) {
        FlowPoint& drop = _flowPoints[static_cast<std::size_t>(i)];
        engine::Vector3 position = kParked;
        if (drop.time < 1.0f) {
            // The place comes from the time before this frame's advance, so a new drop is first
            // shown at the very start of the path.
            position = spline ? spline(drop.time) : engine::Vector3(0.0f);
            if (targetTrans) position = targetTrans->InverseTransformPoint(position);
            drop.time =
                std::min(drop.time + dt * engine::Random::Range(0.8f, 1.2f) * speedCurve.Evaluate(drop.speed), 1.0f);
        } else if (isFlowing && _flowPoints[static_cast<std::size_t>((i + 1) % n)].time > _nextWaterSpawn) {
            // With two parked drops and a threshold of 0, drop 0 starts at once. Drop 1 then sees
            // drop 0 at time 0 and waits for the new threshold, 0.28 to 0.42 at speed 1.
            drop.time = 0.0f;
            drop.size = speedToSizeCurve.Evaluate(speed) * engine::Random::Range(0.8f, 1.1f);
            drop.speed = speed;
            _nextWaterSpawn = engine::Random::Range(0.4f, 0.6f) * (1.0f - 0.3f * engine::Mathf::Clamp01(speed));
        }
        if (_material)
            _material->SetVector(drop.propertyId, engine::Vector4(position, drop.size + 0.2f * std::sin(2.0f * now)));
    }
}

} // namespace Gruvio
