// Sheets shown on the roll mat (RollLayerObject.h).
#include "games/sushi/tools/rolling/RollLayerObject.h"

#include "games/sushi/tools/rolling/RollLayerBlueprint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <ostream>

namespace Maroki {

// Runs a sheet object through its states. Activate enters Spawning or Active, ActiveTick plays the
// spawn curve and then moves the scale toward _targetScale, and DeSpawn starts the shrink that
// DeSpawnTick carries to ReadyForDeactivation. Deactivate then drops the kind, mesh and material
// and hides the object. The spawn curves and the stack's height share the one local scale, so the
// status decides which of them writes it in a tick.
void RollLayerObject::Activate(const std::shared_ptr<RollLayerBlueprint>& blueprint, bool animate) {
    rollLayerBlueprint = blueprint;
    if (blueprint) {
        if (layerFilter) layerFilter->SetSharedMesh(blueprint->GetMesh());
        if (layerRenderer) layerRenderer->SetSharedMaterial(blueprint->GetMaterial());
    }
    auto t = transform();
    if (animate) {
        _activeTime = 0.0f;
        // Starting at the curve's first value keeps the scale left from an earlier use from
        // showing before the first tick.
        if (t) t->SetLocalScale(blueprint ? blueprint->spawnAnimation.Evaluate(0.0f, 1.0f) : engine::Vec3::one);
        _status = RollLayerStatus::Spawning;
    } else {
        if (t) t->SetLocalScale(engine::Vec3::one);
        _status = RollLayerStatus::Active;
    }
    if (auto go = gameObject()) go->SetActive(true);
}

void RollLayerObject::Activate(const std::shared_ptr<RollLayerBlueprint>& blueprint, const engine::Vector3& position,
                               const engine::Quaternion& rotation, bool animate) {
    Activate(blueprint, animate);
    SetPositionAndRotation(position, rotation);
    // The shorter Activate leaves the count and target alone; without this reset, an object that
    // last held 3 sheets would grow back to height 3 once Active.
    _numberOfLayers = 1;
    _targetScale = engine::Vec3::one;
}

void RollLayerObject::Deactivate() {
    rollLayerBlueprint.reset();
    if (layerFilter) layerFilter->SetSharedMesh(nullptr);
    if (layerRenderer) layerRenderer->SetSharedMaterial(nullptr);
    if (auto go = gameObject()) go->SetActive(false);
    _status = RollLayerStatus::Deactive;
}

void RollLayerObject::DeSpawn() {
    // The kind stays set because DeSpawnTick still reads its curve; calling Deactivate before the
    // shrink ends would lose it.
    _status = RollLayerStatus::DeSpawning;
    _deSpawnTime = 0.0f;
}

void RollLayerObject::SetTargetHeight(bool animate) {
    // Three sheets give (1, 3, 1). When animated, only the target changes here, and ActiveTick
    // starts moving toward it once the status is Active, so a sheet added during Spawning waits
    // for the curve to end.
    _targetScale = engine::Vector3(1.0f, static_cast<float>(_numberOfLayers), 1.0f);
    if (!animate) SetScale(_targetScale);
}

void RollLayerObject::AddAnotherLayer(bool animate) {
    ++_numberOfLayers;
    SetTargetHeight(animate);
}

void RollLayerObject::RemoveLayer(bool animate) {
    // Taking the last sheet gives a target height of 0 but does not change the status; going away
    // is started by DeSpawn.
    --_numberOfLayers;
    SetTargetHeight(animate);
}

void RollLayerObject::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (auto t = transform()) t->SetPositionAndRotation(position, rotation);
}

void RollLayerObject::SetPosition(const engine::Vector3& position) {
    if (auto t = transform()) t->SetPosition(position);
}

void RollLayerObject::SetScale(const engine::Vector3& scale) {
    if (auto t = transform()) t->SetLocalScale(scale);
}

engine::Ref<engine::Mesh> RollLayerObject::GetMesh() const { return layerFilter ? layerFilter->mesh() : nullptr; }

float RollLayerObject::GetLayerHeight() const {
    auto t = transform();
    // Uses the current scale, not the target: a 0.01 sheet at y scale 2.5, on its way to 3,
    // reports 0.025.
    return rollLayerBlueprint && t ? rollLayerBlueprint->layerHeight * t->localScale().y : 0.0f;
}

void RollLayerObject::ActiveTick(float deltaTime) {
    _activeTime += deltaTime;
    auto t = transform();
    if (!t) return;
    if (_status == RollLayerStatus::Active) {
        const engine::Vector3 s = t->localScale();
        const engine::Vector3 d = _targetScale - s;
        const float step = GROW_SPEED * deltaTime;
        const float len = glm::length(d);
        // With deltaTime 0.02 the step is 0.2, so y goes from 1 to 1.2 on the way to 2. Landing on
        // the target when the rest fits in one step prevents overshoot, and the zero test keeps
        // the division from seeing a length of 0.
        t->SetLocalScale(len <= step || len == 0.0f ? _targetScale : s + d / len * step);
    } else if (_status == RollLayerStatus::Spawning && rollLayerBlueprint) {
        const float duration = rollLayerBlueprint->spawnAnimation.Duration();
        if (_activeTime <= duration) {
            t->SetLocalScale(rollLayerBlueprint->spawnAnimation.Evaluate(_activeTime, 1.0f));
        } else {
            // Evaluating at the duration itself makes the final scale independent of how far the
            // last frame ran past it.
            t->SetLocalScale(rollLayerBlueprint->spawnAnimation.Evaluate(duration, 1.0f));
            _status = RollLayerStatus::Active;
        }
    }
}

void RollLayerObject::DeSpawnTick(float deltaTime) {
    if (_status != RollLayerStatus::DeSpawning) return;
    _deSpawnTime += deltaTime;
    auto t = transform();
    // Without a kind the duration is 0 and the scale zero, so the first tick with a positive
    // deltaTime finishes the shrink.
    const float duration = rollLayerBlueprint ? rollLayerBlueprint->deSpawnAnimation.Duration() : 0.0f;
    const auto scaleAt = [&](float time) {
        return rollLayerBlueprint ? rollLayerBlueprint->deSpawnAnimation.Evaluate(time, 1.0f) : engine::Vec3::zero;
    };
    if (_deSpawnTime <= duration) {
        if (t) t->SetLocalScale(scaleAt(_deSpawnTime));
    } else {
        if (t) t->SetLocalScale(scaleAt(duration));
        // Reached even without a transform, so the owner's IsReadyForDeactivation check still
        // comes true.
        _status = RollLayerStatus::ReadyForDeactivation;
    }
}

const char* ToString(RollLayerObject::RollLayerStatus s) {
    switch (s) {
    case RollLayerObject::RollLayerStatus::None: return "None";
    case RollLayerObject::RollLayerStatus::Active: return "Active";
    case RollLayerObject::RollLayerStatus::Deactive: return "Deactive";
    case RollLayerObject::RollLayerStatus::Spawning: return "Spawning";
    case RollLayerObject::RollLayerStatus::DeSpawning: return "DeSpawning";
    case RollLayerObject::RollLayerStatus::ReadyForDeactivation: return "ReadyForDeactivation";
    }
    // Reached only by a value outside the enum, since each named state returns above.
    return "?";
}

void PrintTo(RollLayerObject::RollLayerStatus s, std::ostream* os) { *os << ToString(s); }

} // namespace Maroki
