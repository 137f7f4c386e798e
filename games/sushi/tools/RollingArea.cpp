// The roll mat's stack of layers (see the header).
#include "games/sushi/tools/RollingArea.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

engine::Vector3 RollingArea::Up() const {
    if (!rollRoot) return engine::Vec3::up;
    const engine::Vector3 up = rollRoot->rotation() * engine::Vec3::up;
    const float length = glm::length(up);
    return length > 1.0e-5f ? up / length : engine::Vec3::up;
}

engine::Vector3 RollingArea::GetLayersTopPos() const {
    const engine::Vector3 root = rollRoot ? rollRoot->position() : transform()->position();
    return root + Up() * _currentHeight;
}

float RollingArea::GetHeightInStack(const RollLayerObject& layer) const {
    const engine::Vector3 root = rollRoot ? rollRoot->position() : transform()->position();
    return glm::dot(layer.transform()->position() - root, Up());
}

float RollingArea::GetCurrentTopHeight() const {
    if (_activeRollLayers.empty() || !_activeRollLayers.back()) return 0.0f;
    return GetHeightInStack(*_activeRollLayers.back()) + _activeRollLayers.back()->GetLayerHeight();
}

bool RollingArea::IsUsing() const {
    return (sheetDispenser && sheetDispenser->IsUsing()) || (riceButton && riceButton->IsUsing());
}

void RollingArea::StartWave() {
    if (waveStartPos && waveEndPos) _jumpWave.StartWave(waveStartPos->position(), waveEndPos->position());
}

engine::Bounds RollingArea::GetRollBounds() const {
    if (rollBounds) return rollBounds->bounds();
    const engine::Vector3 root = rollRoot ? rollRoot->position() : transform()->position();
    return engine::Bounds(root, engine::Vec3::zero);
}

void RollingArea::PlaySmoke(const engine::Vector3& position) {
    if (auto effects = ParticleEffectsManager::Current())
        effects->PlayParticleFx(EffectType::FinishRollSmoke, position);
}

void RollingArea::TriggerStartHint() { _startHintTime = 0.0f; }

void RollingArea::TriggerLayerHint() {
    ++_layerHints;
    if (_hintToggle) {
        if (sheetDispenser) sheetDispenser->TriggerCornerPromt();
    } else if (riceButton) {
        riceButton->HintRattle();
    }
    _hintToggle = !_hintToggle;
}

const std::vector<engine::Ref<RollLayerObject>>& RollingArea::GetRollLayers() {
    _layersChanged = false;
    return _activeRollLayers;
}

engine::Ref<RollLayerObject> RollingArea::TakeLayerObject() {
    if (!_availableRollLayers.empty()) {
        auto layer = _availableRollLayers.front();
        _availableRollLayers.erase(_availableRollLayers.begin());
        return layer;
    }
    auto go = engine::GameObject::Create("RollLayer");
    go->transform()->SetParent(rollRoot ? rollRoot : transform(), false);
    auto layer = go->AddComponent<RollLayerObject>();
    layer->layerFilter = go->AddComponent<engine::MeshFilter>();
    layer->layerRenderer = go->AddComponent<engine::MeshRenderer>();
    return layer;
}

void RollingArea::ActivateRollLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint,
                                    const engine::Vector3& position, const engine::Quaternion& rotation, bool animate) {
    if (!blueprint) return;
    auto layer = TakeLayerObject();
    if (_activeRollLayers.empty()) _activateFoodHiderTimer = HIDING_QUAD_DELAY;
    layer->Activate(blueprint, position, rotation, animate);
    _activeRollLayers.push_back(layer);
    _layersChanged = true;
    _currentHeight += blueprint->layerHeight;
}

void RollingArea::AddRollLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint, bool animate) {
    if (!blueprint) return;
    const auto& top = _activeRollLayers.empty() ? nullptr : _activeRollLayers.back();
    if (top && top->rollLayerBlueprint == blueprint) {
        top->AddAnotherLayer(animate);
        _currentHeight += blueprint->layerHeight;
        _layersChanged = true;
    } else {
        const engine::Quaternion onto = engine::Quat::FromToRotation(blueprint->layerUp, Up());
        ActivateRollLayer(blueprint, GetLayersTopPos(), onto, animate);
        // A new kind on the mat: a roll under way rolls back, a finished one leaves for the tray.
        if (rollingTool) {
            rollingTool->TriggerRollback(false);
            rollingTool->TriggerFinnishedRollJumpDown();
        }
    }
    while (_currentHeight > maxHeight && !_activeRollLayers.empty()) RemoveLayerAt(0);
}

void RollingArea::RemoveLayerAt(int index) {
    if (index < 0 || index >= static_cast<int>(_activeRollLayers.size())) return;
    auto layer = _activeRollLayers[static_cast<size_t>(index)];
    const float height = layer && layer->rollLayerBlueprint ? layer->rollLayerBlueprint->layerHeight : 0.0f;
    if (layer && layer->numberOfLayers() > 1) {
        layer->RemoveLayer(true);
    } else {
        _activeRollLayers.erase(_activeRollLayers.begin() + index);
        if (layer) {
            _deSpawningRollLayers.push_back(layer);
            layer->DeSpawn();
        }
    }
    _currentHeight = std::max(0.0f, _currentHeight - height);
    _layersChanged = true;
}

void RollingArea::GoingToAddLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint) {
    if (!blueprint) return;
    while (maxHeight < _currentHeight + blueprint->layerHeight && !_activeRollLayers.empty()) RemoveLayerAt(0);
}

void RollingArea::TriggerPhysicsPlaneShift(const std::shared_ptr<RollLayerBlueprint>& blueprint) {
    _newHeight = _currentHeight + (blueprint ? blueprint->layerHeight : 0.0f);
}

void RollingArea::ClearLayers() {
    for (auto it = _activeRollLayers.rbegin(); it != _activeRollLayers.rend(); ++it)
        if (*it) {
            (*it)->Deactivate();
            _availableRollLayers.push_back(*it);
        }
    _activeRollLayers.clear();
    if (rollHidingFoodQuad) rollHidingFoodQuad->gameObject()->SetActive(false);
    _activateFoodHiderTimer = -1.0f;
    _newHeight = _currentHeight = 0.0f;
    _layersChanged = true;
}

void RollingArea::Tick() {
    MasterBehaviour::Tick();
    const float raw = FrameTimes::Current().deltaTime;
    const float dt = std::isfinite(raw) ? std::max(raw, 0.0f) : 0.0f;
    const engine::Vector3 root = rollRoot ? rollRoot->position() : transform()->position();
    float below = 0.0f;
    for (const auto& layer : _activeRollLayers) {
        if (!layer) continue;
        layer->ActiveTick(dt);
        const float h = GetHeightInStack(*layer);
        if (h > below) layer->SetPosition(root + Up() * std::max(below, h - LAYER_FALL_SPEED * dt));
        below += layer->GetLayerHeight();
    }
    for (int i = static_cast<int>(_deSpawningRollLayers.size()) - 1; i >= 0; --i) {
        auto layer = _deSpawningRollLayers[static_cast<size_t>(i)];
        if (!layer) {
            _deSpawningRollLayers.erase(_deSpawningRollLayers.begin() + i);
            continue;
        }
        layer->DeSpawnTick(dt);
        if (layer->IsReadyForDeactivation()) {
            layer->Deactivate();
            _deSpawningRollLayers.erase(_deSpawningRollLayers.begin() + i);
            _availableRollLayers.push_back(layer);
        }
    }
    if (_activateFoodHiderTimer >= 0.0f) {
        _activateFoodHiderTimer -= dt;
        if (_activateFoodHiderTimer <= 0.0f) {
            _activateFoodHiderTimer = -1.0f;
            if (rollHidingFoodQuad) {
                rollHidingFoodQuad->gameObject()->SetActive(true);
                rollHidingFoodQuad->SetLocalScale(engine::Vec3::zero);
            }
        }
    }
    if (foodManager) _jumpWave.WaveTick(dt, foodManager->sceneFoods);
    if (isStationCurrent && isStationCurrent()) OnStationUpdate(dt);
    if (_startHintTime >= 0.0f) {
        const float before = _startHintTime;
        _startHintTime += dt;
        if (before < 1.0f && _startHintTime >= 1.0f && sheetDispenser) sheetDispenser->TriggerCornerPromt();
        if (before < 2.0f && _startHintTime >= 2.0f) {
            if (riceButton) riceButton->HintRattle();
            _startHintTime = -1.0f;
        }
    }
}

void RollingArea::OnStationUpdate(float deltaTime) {
    if (_currentFakePhysicsHeight == _newHeight || !std::isfinite(_newHeight)) return;
    const float step = PHYSICS_PLANE_SPEED * deltaTime;
    const float gap = _newHeight - _currentFakePhysicsHeight;
    _currentFakePhysicsHeight =
        std::fabs(gap) <= step ? _newHeight : _currentFakePhysicsHeight + std::copysign(step, gap);
    if (rollingStation) rollingStation->UpdatePhysicsPlaneHeight(_currentFakePhysicsHeight);
}

} // namespace Maroki
