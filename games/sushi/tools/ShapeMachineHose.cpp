// The rice hose at the roll mat (see the header).
#include "games/sushi/tools/ShapeMachineHose.h"

#include "games/kit/tween/CurveExtensions.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Maroki {

void ShapeMachineHose::Setup() {
    ShapeToolGUI::Setup();
    if (interactWithShapeMachine) return;
    using GamesKit::AnimationCurveExtensions;
    _spawnRiceThroughAnimationDownDuration = AnimationCurveExtensions::Duration(spawnRiceThroughAnimationDownCurve);
    _spawnRiceThroughAnimationLoopDuration = AnimationCurveExtensions::Duration(spawnRiceThroughAnimationLoopCurve);
    _spawnRiceThroughAnimationUpDuration = AnimationCurveExtensions::Duration(spawnRiceThroughAnimationUpCurve);
    _spawnRiceThroughAnimationDownEndHeight = AnimationCurveExtensions::EndValue(spawnRiceThroughAnimationDownCurve);
    _spawnRiceOriginalPosition = transform()->position();
}

bool ShapeMachineHose::IsUsedByRollingTool() const {
    return _spawnRiceDownTime >= 0.0f || _spawnRiceLoopTime >= 0.0f || _spawnRiceUpTime >= 0.0f;
}

void ShapeMachineHose::SpawnRiceStart(OnSpawnRice onSpawnRice) {
    if (!IsUsedByRollingTool()) {
        _spawnRiceDownTime = 0.0f;
        _onSpawnRiceDelegate = std::move(onSpawnRice);
        return;
    }
    if (_spawnRiceUpTime < 0.0f) return; // going down or looping: nothing changes
    const float height = spawnRiceThroughAnimationUpCurve.Evaluate(_spawnRiceUpTime);
    float time = 0.0f;
    if (GamesKit::AnimationCurveExtensions::FindFirstTimeOfValue(spawnRiceThroughAnimationDownCurve, height, time)) {
        _spawnRiceDownTime = time;
        _spawnRiceLoopTime = -1.0f;
        _spawnRiceUpTime = -1.0f;
        _onSpawnRiceDelegate = std::move(onSpawnRice);
    }
}

void ShapeMachineHose::SpawnRiceUpdate(const OnSpawnRice&) { _riceButtonHold = true; }

void ShapeMachineHose::Tick() {
    ShapeToolGUI::Tick();
    if (interactWithShapeMachine) return;
    const float raw = FrameTimes::Current().deltaTime;
    const float dt = std::isfinite(raw) ? std::max(raw, 0.0f) : 0.0f;
    bool ran = false;
    float offset = 0.0f;
    if (_spawnRiceDownTime >= 0.0f) {
        ran = true;
        _spawnRiceDownTime += dt;
        offset = spawnRiceThroughAnimationDownCurve.Evaluate(_spawnRiceDownTime);
        if (_spawnRiceDownTime >= _spawnRiceThroughAnimationDownDuration) {
            _spawnRiceDownTime = -1.0f;
            _spawnRiceLoopTime = 0.0f;
        }
    }
    if (_spawnRiceLoopTime >= 0.0f) {
        ran = true;
        const float previous = _spawnRiceLoopTime;
        _spawnRiceLoopTime += dt;
        offset =
            _spawnRiceThroughAnimationDownEndHeight + spawnRiceThroughAnimationLoopCurve.Evaluate(_spawnRiceLoopTime);
        const float quarter = 0.25f * _spawnRiceThroughAnimationLoopDuration;
        if (previous < quarter && quarter <= _spawnRiceLoopTime && _onSpawnRiceDelegate) {
            auto call = _onSpawnRiceDelegate; // the callback may start the hose again
            call();
        }
        if (_spawnRiceLoopTime >= _spawnRiceThroughAnimationLoopDuration) {
            if (_riceButtonHold && _spawnRiceThroughAnimationLoopDuration > 0.0f) {
                _spawnRiceLoopTime = std::fmod(_spawnRiceLoopTime, _spawnRiceThroughAnimationLoopDuration);
            } else {
                _spawnRiceLoopTime = -1.0f;
                _spawnRiceUpTime = 0.0f;
            }
        }
    }
    _riceButtonHold = false;
    if (_spawnRiceUpTime >= 0.0f) {
        ran = true;
        _spawnRiceUpTime += dt;
        offset = spawnRiceThroughAnimationUpCurve.Evaluate(_spawnRiceUpTime);
        if (_spawnRiceUpTime >= _spawnRiceThroughAnimationUpDuration) _spawnRiceUpTime = -1.0f;
    }
    if (ran) transform()->SetPosition(_spawnRiceOriginalPosition + engine::Vector3(0.0f, offset, 0.0f));
}

} // namespace Maroki
