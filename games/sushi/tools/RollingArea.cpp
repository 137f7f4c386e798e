// The roll mat's stack of layers (see the header).
#include "games/sushi/tools/RollingArea.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"
#include "games/sushi/tools/rolling/RollMatMaterials.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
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

engine::Bounds RollingArea::GetFoodMoveBounds(const Food& food) const {
    const engine::Bounds mat = GetRollBounds();
    const engine::Vector3 look = food.renderer ? food.renderer->bounds().size() : engine::Vec3::zero;
    return engine::Bounds(mat.center, glm::abs(mat.size() - look));
}

float RollingArea::GetTotalAreaOfFoods(const std::vector<engine::Ref<Food>>& foods) {
    float total = 0.0f;
    for (const auto& food : foods)
        if (food && std::isfinite(food->polygonArea)) total += std::max(food->polygonArea, 0.0f);
    return total;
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

void RollingArea::Setup() {
    MasterBehaviour::Setup();
    // The mat's own material instance: drawn where the stencil is clear, after the sheets.
    if (auto material = rollRenderer ? rollRenderer->material() : nullptr) RollMatMaterials::SetMatStencil(*material);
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
    KeepFoodsOnMat();
    if (_currentFakePhysicsHeight == _newHeight || !std::isfinite(_newHeight)) return;
    const float step = PHYSICS_PLANE_SPEED * deltaTime;
    const float gap = _newHeight - _currentFakePhysicsHeight;
    _currentFakePhysicsHeight =
        std::fabs(gap) <= step ? _newHeight : _currentFakePhysicsHeight + std::copysign(step, gap);
    if (rollingStation) rollingStation->UpdatePhysicsPlaneHeight(_currentFakePhysicsHeight);
}

namespace {

// A table food the mat may send away or push: lying free on the table (no finger, not flying into
// place, its look at rest, its body on). Foods being rolled are under the roll root with their
// bodies off, and so left alone.
bool RollingAreaFoodIsFree(const Food& food) {
    return !food.HasDragger() && !food.IsLerping() && !food.IsLerpingGraphics() && food.HasPhysics();
}

} // namespace

// The mat lies flat on the counter, across the view's depth, while the table's foods move in the
// 2-D physics of the plane facing the view: its x runs along the mat and its y is the height (the
// depth is the station's fake depth, held for every food alike). So the mat's box is read on that
// plane as the band of the mat's x, at any height: a food is off the mat when it lies wholly beyond
// one of the mat's ends, and is pushed back along x only. The box's own height, a thin slab round
// the mat's top, says nothing of where a food's look rests on the mat, nor of a food tossed up over
// it or one coming up from the tray below the view.
void RollingArea::KeepFoodsOnMat() {
    if (!foodManager || !rollBounds) return;
    const engine::Bounds mat = GetRollBounds();
    // Over the mat: the food's look reaches into the mat's band. The look's box is read, not the
    // physics' own overlap query, which knows a food come to the table this frame only after the
    // next physics step (and would send it straight back).
    const auto overMat = [&](const Food& food) {
        if (!food.renderer) return true;
        const engine::Bounds look = food.renderer->bounds();
        return look.max().x >= mat.min().x && look.min().x <= mat.max().x;
    };
    // A copy: foods leave the list as they go.
    const std::vector<engine::Ref<Food>> foods = foodManager->sceneFoods;
    std::vector<const Food*> sent;
    const engine::AnimationCurve* push = rollingTool ? &rollingTool->GetRollToolCurves().ingredientLimitForce : nullptr;
    for (auto it = foods.rbegin(); it != foods.rend(); ++it) {
        const engine::Ref<Food>& food = *it;
        if (!food || !RollingAreaFoodIsFree(*food)) continue;
        if (!overMat(*food)) {
            if (foodManager->MoveSceneFoodToTray(*food, false, TrayPlateType::Temporal)) sent.push_back(food.get());
            continue;
        }
        if (!food->renderer || !food->body || !push || push->keys().empty()) continue;
        const engine::Bounds keep = GetFoodMoveBounds(*food);
        const float c = food->renderer->bounds().center.x;
        const float d = std::clamp(c, keep.min().x, keep.max().x) - c;
        if (d == 0.0f || !std::isfinite(d)) continue;
        const float force = push->Evaluate(std::fabs(d));
        if (std::isfinite(force)) food->body->AddForce({std::copysign(force, d), 0.0f});
    }
    if (ingredientsAreaLimit <= 0.0f) return;
    // Over the limit: the free food left alone longest goes, until the foods fit or one is left.
    std::vector<Food*> staying;
    float total = 0.0f;
    for (const auto& food : foods)
        if (food && std::find(sent.begin(), sent.end(), food.get()) == sent.end()) {
            staying.push_back(food.get());
            if (std::isfinite(food->polygonArea)) total += std::max(food->polygonArea, 0.0f);
        }
    while (staying.size() >= 2 && total > ingredientsAreaLimit) {
        auto oldest = staying.end();
        float oldestTime = 0.0f;
        for (auto it = staying.begin(); it != staying.end(); ++it) {
            if (!RollingAreaFoodIsFree(**it)) continue;
            const float t = std::max((*it)->GetLastInteractionTime(), (*it)->creationTime);
            if (oldest == staying.end() || t < oldestTime) {
                oldest = it;
                oldestTime = t;
            }
        }
        if (oldest == staying.end()) break;
        Food& food = **oldest;
        if (!foodManager->MoveSceneFoodToTray(food, false, TrayPlateType::Temporal)) break;
        if (std::isfinite(food.polygonArea)) total -= std::max(food.polygonArea, 0.0f);
        staying.erase(oldest);
    }
}

} // namespace Maroki
