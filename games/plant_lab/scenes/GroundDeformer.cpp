// The floor's mound under a dragging finger.
#include "games/plant_lab/scenes/GroundDeformer.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// Moves one mound over the floor and feeds its place, strength and radius to a material shared by
// the floor's renderers. SetTarget records the finger's point and its time and asks for the sound;
// Tick does the moving, first sinking an old mound, then swelling a new one, then following or
// relaxing. The two meet in _targetPos, _setTargetTime and _deflating, and Setup must come first
// for the floor to show anything.
float GroundClamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
// The clamped share keeps a long frame from overshooting: at rate 25, a dt of 0.02 covers half the
// gap, while 0.05 gives 1.25 and lands exactly on v.
float GroundToward(float x, float v, float f) { return x + (v - x) * GroundClamp01(f); }
float GroundFlat(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}
float GroundFinite(float x) { return std::isfinite(x) ? x : 0.0f; }

} // namespace

void GroundDeformer::Setup() {
    _distanceID = engine::Shader::PropertyToID("_Distance");
    _localPosID = engine::Shader::PropertyToID("_DeformWorldPos");
    if (floorMaterial) {
        // A copy, so the values written each frame don't change floorMaterial itself.
        _material = engine::MakeRef<engine::Material>(*floorMaterial);
        _material->SetVector(_localPosID, engine::Vector4(100.0f, 100.0f, 100.0f, 100.0f));
        _material->SetFloat(_distanceID, 0.01f);
        for (const auto& renderer : affectedRenderers)
            if (renderer) renderer->SetSharedMaterial(_material);
    }
    auto scene = SceneController::Current();
    if (scene && scene->currentPlant) _plant = scene->currentPlant->transform();
}

float GroundDeformer::PlantDistance(const engine::Vector3& at) const {
    auto plant = _plant.Lock();
    if (!plant) {
        // The plant swapped since: the new one is the scene's current plant.
        auto scene = SceneController::Current();
        // With no plant the floor counts as far away: 100 lies beyond the last key of both
        // distance curves.
        if (!scene || !scene->currentPlant) return 100.0f;
        plant = scene->currentPlant->transform();
    }
    return GroundFlat(plant->position(), at);
}

void GroundDeformer::RequestLoop(float volume, float pitch) {
    auto hub = AudioHub::lab;
    if (!hub || !hub->labDirtTouch) return;
    ++_loopRequests;
    _loopSource = AudioManager::PlayLoop(hub->labDirtTouch, _loopSource, 0.0f, GroundFinite(volume), pitch);
}

void GroundDeformer::SetTarget(const engine::Vector3& target) {
    // Rejected before the time is stored, so a broken point neither moves the mound nor keeps a
    // drag alive.
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    _goingToTarget = true;
    // Points at 2.00 s and 2.05 s belong to one drag; the next at 2.20 s starts a new mound. The
    // initial time of -1000 makes the first point start one too.
    if (now - _setTargetTime > kNewDragGap) {
        _deflating = true;
        _volumeMultiplier = 1.0f;
    }
    // The mound's lag behind the finger, capped at 1, drives the volume: a quick drag is loud, and
    // a resting finger fades out as the mound catches up.
    const float far = std::min(glm::distance(transform()->position(), target), 1.0f);
    _volumeMultiplier = GroundToward(_volumeMultiplier, far, 5.0f * dt);
    RequestLoop(_volumeMultiplier * _strength, 1.0f);
    _distancetoPlant = PlantDistance(transform()->position());
    _targetPos = target;
    _setTargetTime = now;
}

void GroundDeformer::Tick() {
    // Nothing clears this flag after the first SetTarget, so the mound can still relax once the
    // points stop.
    if (!_goingToTarget) return;
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    const engine::Vector3 p = transform()->position();
    if (_material) {
        _material->SetVector(_localPosID, engine::Vector4(p.x, p.y, p.z, GroundFinite(_strength)));
        _material->SetFloat(_distanceID, std::max(0.01f, GroundFinite(_distance)));
    }
    if (_deflating) {
        // The old mound sinks where it stands. At a dt of 0.02 the strength halves per tick, so
        // from 1.0 it takes seven ticks to fall below 0.01.
        _strength = GroundToward(_strength, 0.0f, 25.0f * dt);
        _deflating = _strength > 0.01f;
        if (!_deflating) {
            // The old mound is gone: the new one rises under the finger.
            transform()->SetPosition(_targetPos);
            _goingToInflatedValue = true;
            _goingToInflationTime = 0.0f;
            _distancetoPlant = PlantDistance(p);
            _inflatedValue = distanceToStrengthCurve.Evaluate(_distancetoPlant);
        }
        return;
    }
    // The mound keeps its own height while following, so it slides level.
    _targetPos.y = p.y;
    const float f = GroundClamp01(20.0f * dt);
    transform()->SetPosition(p + (_targetPos - p) * f);
    _distancetoPlant = std::min(_distancetoPlant, PlantDistance(p));
    _distance = GroundToward(_distance, distanceToDistanceCurve.Evaluate(_distancetoPlant), 25.0f * dt);
    // An empty curve has no last key to read; 0 then ends the swell on the first tick with a
    // positive dt.
    const float appearEnd = bulgeAppearCurve.keys().empty() ? 0.0f : bulgeAppearCurve.keys().back().time;
    if (_goingToInflatedValue) {
        _goingToInflationTime += dt;
        // With an _inflatedValue of 0.8 the default curve peaks at 0.96 after 0.12 s and settles
        // at 0.8 by 0.25 s.
        _strength = _inflatedValue * bulgeAppearCurve.Evaluate(_goingToInflationTime);
        _goingToInflatedValue = _goingToInflationTime <= appearEnd;
    } else if (now - _setTargetTime > kFingerGone) {
        // The finger has gone: the mound relaxes, its rustle falling with it.
        _strength = GroundToward(_strength, distanceToStrengthCurve.Evaluate(_strength), 5.0f * dt);
        // (a mound too low to hear rustles no more)
        if (_strength > kSilentStrength) RequestLoop(_strength, 0.5f + 0.5f * GroundClamp01(_strength));
    } else {
        _strength = GroundToward(_strength, distanceToStrengthCurve.Evaluate(_distancetoPlant), 20.0f * dt);
    }
    // Each blend starts from the previous strength, so a single NaN would otherwise stay for good.
    _strength = GroundFinite(_strength);
}

void GroundDeformer::Destroy() {
    _loopSource = nullptr;
    affectedRenderers.clear();
    _material = nullptr;
    floorMaterial = nullptr;
}

} // namespace Gruvio
