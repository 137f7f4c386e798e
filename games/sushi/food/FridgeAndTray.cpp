// The tray and its button (see the header).
#include "games/sushi/food/FridgeAndTray.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// [SECTION] TrayManager ----------------------------------------------------------------------------------

void TrayManager::Init() {
    _spots.assign(kSpots, {});
    trans()->SetLocalPosition(closedPosition);
    _closedRotation = trans()->localRotation();
}

void TrayManager::Unsetup() {
    _spots.clear();
    foodManager = nullptr;
    onOpenSound = onCloseSound = onFoodOnSpotSound = nullptr;
    MasterBehaviour::Unsetup();
}

void TrayManager::Open(bool animateTransition, bool ignoreIfRecentlyChanged) {
    if (isOpen) return;
    const float now = FrameTimes::Current().time;
    if (ignoreIfRecentlyChanged && _changedAt >= 0.0f && now - _changedAt < kRecentChange) return;
    isOpen = true;
    _changedAt = now;
    _animFrom = trans()->localPosition();
    _animFromRotation = trans()->localRotation();
    _animTime = 0.0f;
    _animating = animateTransition;
    if (!animateTransition) {
        trans()->SetLocalPosition(openPosition + openTrayOffset);
        trans()->SetLocalRotation(_closedRotation * engine::Quat::Euler(openTrayRotation));
        _trayOpenAmount = 1.0f;
    } else if (onOpenSound) {
        onOpenSound();
    }
}

void TrayManager::Close(bool animateTransition, bool ignoreIfRecentlyChanged) {
    if (!isOpen) return;
    const float now = FrameTimes::Current().time;
    if (ignoreIfRecentlyChanged && _changedAt >= 0.0f && now - _changedAt < kRecentChange) return;
    isOpen = false;
    _trashModeActive = false;
    _changedAt = now;
    _animFrom = trans()->localPosition();
    _animFromRotation = trans()->localRotation();
    _animTime = 0.0f;
    _animating = animateTransition;
    if (!animateTransition) {
        trans()->SetLocalPosition(closedPosition);
        trans()->SetLocalRotation(_closedRotation);
        _trayOpenAmount = 0.0f;
    } else if (onCloseSound) {
        onCloseSound();
    }
}

void TrayManager::ShowTrayButton(bool show) {
    if (trayButtonShown == show) return;
    trayButtonShown = show;
    trayButtonAnchorY = show ? 0.387f : -1.613f;
    if (!show) Close(true, false);
}

void TrayManager::SetTrashModeActive(bool active) { _trashModeActive = active; }

Ref<engine::Camera> TrayManager::GetTrayCamera(int) const { return trayCamera; }

int TrayManager::FreeSpots() const {
    return static_cast<int>(std::count_if(_spots.begin(), _spots.end(), [](const auto& s) { return !s.Lock(); }));
}

Vector3 TrayManager::SpotWorldPosition(int spot) const {
    const float x = (static_cast<float>(spot) - (kSpots - 1) * 0.5f) * spotSpacing;
    return trans()->TransformPoint({x, 0.12f, -0.1f});
}

bool TrayManager::AddFood(const std::shared_ptr<FoodInstance>& instance, TrayPlateType, bool animate) {
    if (!instance || !instance->blueprint) return false;
    auto it = std::find_if(_spots.begin(), _spots.end(), [](const auto& s) { return !s.Lock(); });
    if (it == _spots.end()) return false;
    const int spot = static_cast<int>(it - _spots.begin());
    auto go = engine::GameObject::Create(std::string("TrayFood") + ToString(instance->type()));
    go->transform()->SetParent(trans(), false);
    const float x = (static_cast<float>(spot) - (kSpots - 1) * 0.5f) * spotSpacing;
    go->transform()->SetLocalPosition({x, 0.12f, -0.1f});
    // The tray hangs under the camera, which looks along its +z: turned about, the food faces it.
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    go->transform()->SetLocalScale(Vector3(foodScale));
    auto renderer = AddFoodRenderer(go, *instance);
    auto trayFood = go->AddComponent<TrayFood>();
    trayFood->foodInstance = instance;
    trayFood->renderer = renderer;
    instance->transform = go->transform();
    trayFood->spot = spot;
    instance->trayFood = trayFood;
    *it = trayFood;
    if (foodManager && std::find(foodManager->trayFoods.begin(), foodManager->trayFoods.end(), instance) ==
                           foodManager->trayFoods.end())
        foodManager->trayFoods.push_back(instance);
    if (animate && onFoodOnSpotSound) onFoodOnSpotSound();
    return true;
}

void TrayManager::RemoveFood(const FoodInstance& instance) {
    for (auto& spot : _spots) {
        auto food = spot.Lock();
        if (!food || food->foodInstance.get() != &instance) continue;
        spot = {};
        food->foodInstance.reset();
        engine::Object::Destroy(food->gameObject());
    }
    if (foodManager)
        foodManager->trayFoods.erase(std::remove_if(foodManager->trayFoods.begin(), foodManager->trayFoods.end(),
                                                    [&](const auto& i) { return i.get() == &instance; }),
                                     foodManager->trayFoods.end());
    const_cast<FoodInstance&>(instance).trayFood = {};
}

TrayFood* TrayManager::TrayFoodAt(Vector2 screen) const {
    if (!trayCamera || _trayOpenAmount < 0.9f) return nullptr;
    TrayFood* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& spot : _spots) {
        auto food = spot.Lock();
        if (!food || !food->foodInstance) continue;
        const Vector3 p = food->transform()->position();
        const Vector3 s = trayCamera->WorldToScreenPoint(p);
        if (s.z <= 0.0f) continue;
        // The touch area: a little more than the food's picture, half a spot at least.
        const float reach = std::max(food->foodInstance->blueprint->radius * foodScale * 1.4f, spotSpacing * 0.5f);
        const Vector3 edge = trayCamera->WorldToScreenPoint(p + trayCamera->transform()->right() * reach);
        const float pixels = glm::length(Vector2(edge.x - s.x, edge.y - s.y));
        const float d = glm::length(Vector2(screen.x - s.x, screen.y - s.y));
        if (d <= pixels && (!best || d < bestDistance)) {
            best = food.get();
            bestDistance = d;
        }
    }
    return best;
}

void TrayManager::Tick() {
    if (!_animating) return;
    const auto& curve = isOpen ? openCurve : closeCurve;
    const float length = curve.length();
    _animTime += FrameTimes::Current().clampedDeltaTime;
    const float t = length <= 0.0f ? 1.0f : std::clamp(curve.Evaluate(std::min(_animTime, length)), 0.0f, 1.0f);
    const Vector3 target = isOpen ? openPosition + openTrayOffset : closedPosition;
    trans()->SetLocalPosition(_animFrom + (target - _animFrom) * t);
    const engine::Quaternion turn = isOpen ? _closedRotation * engine::Quat::Euler(openTrayRotation) : _closedRotation;
    trans()->SetLocalRotation(glm::slerp(_animFromRotation, turn, t));
    const float span = openPosition.y - closedPosition.y;
    _trayOpenAmount = span == 0.0f ? (isOpen ? 1.0f : 0.0f)
                                   : std::clamp((trans()->localPosition().y - closedPosition.y) / span, 0.0f, 1.0f);
    if (_animTime >= length) {
        _animating = false;
        _trayOpenAmount = isOpen ? 1.0f : 0.0f;
    }
}

// [SECTION] Tray button -----------------------------------------------------------------------------------

void TrayButton::Setup() {
    MasterBehaviour::Setup();
    _shownScale = trans()->localScale();
    _wasShown = IsShown();
    _sizeTime = -1.0f;
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayButton::OnTouch), STTouchPriority::FOOD);
        _subscribed = true;
    }
}

void TrayButton::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayButton::OnTouch));
    _subscribed = false;
    _touch.reset();
    tray = nullptr;
    canPress = nullptr;
    MasterBehaviour::Unsetup();
}

bool TrayButton::Contains(const engine::Ray& ray) const {
    const Vector3 c = trans()->position();
    const float r = touchRadius;
    return engine::Bounds(c, {2.0f * r, 2.0f * r, 2.0f * r}).IntersectRay(ray);
}

void TrayButton::OnTouch(const STTouchList& touches) {
    if (_touch) {
        if (!_touch->Ended()) return;
        auto touch = _touch;
        _touch.reset();
        if (touch->State == STTouchState::Release && !touch->IsOutsideTapMovementThreshold() &&
            Contains(touch->ToRay()) && IsShown() && (!canPress || canPress())) {
            if (tray->isOpen) tray->Close(true, true);
            else tray->Open(true, true);
        }
        return;
    }
    if (!IsShown() || (canPress && !canPress())) return;
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        if (Contains(touch->ToRay())) {
            _touch = touch;
            touch->Used = true; // the button's own: the view does not slide from it
            return;
        }
    }
}

void TrayButton::Tick() {
    const bool shown = IsShown();
    if (shown != _wasShown) {
        _wasShown = shown;
        _sizeTime = 0.0f;
    }
    float size = shown ? 1.0f : 0.0f;
    if (_sizeTime >= 0.0f) {
        const auto& curve = shown ? showCurve : hideCurve;
        const float length = curve.length();
        _sizeTime += FrameTimes::Current().clampedDeltaTime;
        if (_sizeTime >= length) _sizeTime = -1.0f;
        else size = std::max(0.0f, curve.Evaluate(_sizeTime));
    }
    trans()->SetLocalScale(_shownScale * size);
    const bool seen = size > 1e-3f;
    for (int i = 0; i < trans()->childCount(); ++i) trans()->GetChild(i)->gameObject()->SetActive(seen);
}

} // namespace Maroki
