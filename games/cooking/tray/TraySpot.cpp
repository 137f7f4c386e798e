// The tray's plates and temporary spots (see the header).
#include "games/cooking/tray/TraySpot.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/tray/TrayController.h"
#include "games/cooking/tray/TrayFood.h"
#include "games/cooking/tray/TrayTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

void PlayTraySound(const char* name);

namespace {

float TrayDepthOfTraySpot() {
    auto tray = TrayController::Instance();
    return (tray && tray->TrayShelf ? tray->TrayShelf->position().z : 0.0f) - 2.0f;
}

} // namespace

// [SECTION] Every spot ----------------------------------------------------------------------------

void TraySpot::StartUp() {
    if (started_) return;
    started_ = true;
    startTime = engine::Time::time();
    if (!Col) Col = GetComponent<engine::Collider>();
    if (auto manager = DedozaZazad::Instance(); manager && !registered_) {
        manager->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TraySpot::OnTouch), TouchPriority::TRAY_ITEMS);
        manager_ = manager;
        registered_ = true;
    }
}

void TraySpot::Start() { StartUp(); }

void TraySpot::OnDestroy() {
    if (auto manager = manager_.Lock())
        manager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TraySpot::OnTouch));
}

engine::Ref<TrayFood> TraySpot::MakeTrayFood(const engine::Vector3& at, float angle) {
    auto tray = TrayController::Instance();
    engine::Ref<engine::GameObject> go = tray && tray->TrayFoodPrefab ? tray->TrayFoodPrefab() : nullptr;
    if (!go) go = engine::GameObject::Create("TrayFood");
    if (tray) go->SetLayer(tray->TrayLayer);
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(engine::Quaternion(glm::radians(engine::Vector3(0.0f, 0.0f, angle))));
    auto trayFood = go->GetComponent<TrayFood>();
    if (!trayFood) trayFood = go->AddComponent<TrayFood>();
    return trayFood;
}

engine::Ref<TrayFood> TraySpot::AddTrayFood(FoodGameObject& fgo, float extraRotation) {
    StartUp();
    auto t = fgo.transform();
    const float z = glm::degrees(glm::eulerAngles(t->rotation()).z);
    auto trayFood = MakeTrayFood(t->position(), z + extraRotation);
    trayFood->Init(fgo.Instance, this, fgo.Scale.x);
    trayFood->transform()->SetParent(transform(), true);
    TrayFoods.push_back(trayFood);
    return trayFood;
}

engine::Ref<TrayFood> TraySpot::AddFood(const std::shared_ptr<FoodInstance>& instance, float extraRotation) {
    StartUp();
    if (!instance) return nullptr;
    auto trayFood = MakeTrayFood(transform()->position(), extraRotation);
    trayFood->Init(instance, this, 1.0f);
    trayFood->transform()->SetParent(transform(), true);
    TrayFoods.push_back(trayFood);
    return trayFood;
}

void TraySpot::AddFood(TrayFood& trayFood) {
    if (trayFood.Spot == this) return;
    if (trayFood.Spot) trayFood.Spot->DetachFood(&trayFood);
    trayFood.SwitchPlate(this);
    TrayFoods.push_back(RefOf(&trayFood));
    trayFood.transform()->SetParent(transform(), true);
    if (auto food = FoodController::Instance()) food->ClearFoodInstance(trayFood.Instance.get());
    PlayTraySound("AddFoodToTrayPlate");
}

void TraySpot::SpawnFood(TrayFood& trayFood, const STTouchRef& touch) {
    std::erase_if(TrayFoods, [&](const engine::Ref<TrayFood>& f) { return f.get() == &trayFood; });
    auto food = FoodController::Instance();
    auto tray = TrayController::Instance();
    if (food && trayFood.Instance) {
        food->RemoveFromTableFood(trayFood.Instance.get());
        food->CreateFood(trayFood.Instance, touch, trayFood.transform()->position(), trayFood.transform()->rotation(),
                         false, false, tray ? tray->TrayLayer : 0);
    }
    if (tray) tray->ReleaseTouch(touch);
}

void TraySpot::Render() {
    int queue = FoodController::RenderBase;
    for (const auto& f : TrayFoods)
        if (f) f->Render(queue);
    for (size_t i = 1; i < TrayFoods.size(); ++i)
        if (TrayFoods[i] && TrayFoods[i]->GetTrayShadow())
            TrayFoods[i]->GetTrayShadow()->SetTargetAlpha(TrayFoods[i]->touch ? 1.0f : 0.0f);
}

bool TraySpot::TouchFilter(const STTouch& t) const {
    if (!FoodFinger::Carried(t) && !TrayFinger::Food(t)) return false;
    return TrayRays::Hits(t, TrayRays::TrayCamera(), Col.get());
}

bool TraySpot::TouchFilter2(const STTouch& t) const { return TrayRays::Hits(t, TrayRays::TrayCamera(), Col.get()); }

bool TraySpot::TouchOutsideTrayFilter(const STTouch& t) const {
    auto tray = TrayController::Instance();
    return !tray || !TrayRays::Hits(t, TrayRays::MainCamera(), tray->TrayCollider.get());
}

void TraySpot::OnTouch(const STTouchList& touches) {
    if (engine::Time::time() - startTime < TouchDelay) return;
    // 1. Food carried over the spot.
    if (touch && (touch->Ended() || !TouchFilter(*touch))) touch = nullptr;
    if (!touch)
        for (const auto& t : touches)
            if (t && !t->Ended() && TouchFilter(*t)) {
                touch = t;
                t->Used = true;
                break;
            }
    // 2. A press on the spot's food.
    if (!touch && !TrayFoods.empty() && !longPressing && !foodTouch) {
        for (const auto& t : touches) {
            if (!t || t->Used || t->State != STTouchState::Press || !TouchFilter2(*t)) continue;
            foodTouch = t;
            foodTouchOriginalPosition = TrayRays::OnPlaneZ(*t, TrayRays::MainCamera(), TrayDepthOfTraySpot());
            touchingFood = TrayFoods.back();
            if (touchingFood) {
                touchingFood->SetUpDraging(t);
                touchingFood->firstTouchTime = engine::Time::time();
                touchingFood->dragState = DragState::LIMITED;
            }
            t->Used = true;
            StopLongPress();
            StartCoroutine("LongPress", LongPress());
            break;
        }
    }
    // 3. Following the picking finger.
    if (!foodTouch) return;
    if (foodTouch->Ended()) {
        foodTouch = nullptr;
        StopLongPress();
        return;
    }
    if (longPressing) {
        const engine::Vector3 p = TrayRays::OnPlaneZ(*foodTouch, TrayRays::MainCamera(), TrayDepthOfTraySpot());
        if (std::abs(p.x - foodTouchOriginalPosition.x) > 0.5f) StopLongPress();
        else if (std::abs(p.y - foodTouchOriginalPosition.y) > 1.0f && touchingFood && touchingFood->touch)
            SetFullFoodDrag();
    } else if (TouchOutsideTrayFilter(*foodTouch)) {
        SetFullFoodDrag();
        if (auto tray = TrayController::Instance()) tray->LoseScrollTouch();
    }
}

engine::Routine TraySpot::LongPress() {
    longPressing = true;
    co_await engine::WaitForSeconds(0.2f);
    if (foodTouch && !foodTouch->Ended() && TouchFilter2(*foodTouch)) {
        if (!TrayFoods.empty() && TrayFoods.back()) TrayFoods.back()->StartFullDrag(foodTouch);
    } else {
        foodTouch = nullptr;
        longPressing = false;
    }
}

void TraySpot::SetFullFoodDrag() {
    if (touchingFood) {
        if (touchingFood->dragState == DragState::LIMITED) PlayTraySound("PickupFoodFromTrayPlate");
        touchingFood->dragState = DragState::FULL;
    }
    foodTouch = nullptr;
    StopLongPress();
}

void TraySpot::StopLongPress() {
    StopCoroutine("LongPress");
    longPressing = false;
}

// [SECTION] Plates --------------------------------------------------------------------------------

void TrayPlate::DetachFood(TrayFood* trayFood) {
    std::erase_if(TrayFoods, [&](const engine::Ref<TrayFood>& f) { return f.get() == trayFood; });
}

engine::Ref<TrayFood> TrayPlate::AddFood(FoodGameObject& fgo, float) {
    auto trayFood = AddTrayFood(fgo, 0.0f);
    if (auto food = FoodController::Instance()) food->DestroyFoodGameObject(&fgo, true);
    else if (fgo.gameObject()) engine::Object::Destroy(fgo.gameObject());
    PlayTraySound("AddFoodToTrayPlate");
    return trayFood;
}

// [SECTION] Temporary spots -----------------------------------------------------------------------

void TrayTemporarySpot::Start() {
    StartUp();
    if (!child && transform()->childCount() > 0) child = transform()->GetChild(0);
    if (child) {
        originalScale = child->localScale();
        targetScale = originalScale.x;
        child->SetLocalScale(engine::Vector3(0.2f));
    }
}

void TrayTemporarySpot::Update() { Step(engine::Time::deltaTime()); }

void TrayTemporarySpot::Step(float dt) {
    if (removed) return;
    if (child) {
        const float s = child->localScale().x;
        const float k = std::clamp(10.0f * dt, 0.0f, 1.0f);
        child->SetLocalScale(engine::Vector3(s + (targetScale - s) * k));
        // Measured against the tray's own scale (the tray is drawn smaller than the kitchen), so
        // a spot growing in from 0.2 never counts as gone.
        if (std::abs(child->localScale().x) >= 0.1f) return;
    } else if (targetScale > 0.0f) {
        return;
    }
    removed = true;
    if (auto tray = TrayController::Instance()) tray->RemoveTempSpot(this);
    engine::Object::Destroy(gameObject());
}

void TrayTemporarySpot::DetachFood(TrayFood* trayFood) {
    std::erase_if(TrayFoods, [&](const engine::Ref<TrayFood>& f) { return f.get() == trayFood; });
    if (TrayFoods.empty())
        if (auto tray = TrayController::Instance()) tray->RemoveTempTraySpot(this);
    if (auto food = FoodController::Instance(); food && trayFood) food->UnCacheFoodInstance(trayFood->Instance.get());
}

engine::Ref<TrayFood> TrayTemporarySpot::AddFood(FoodGameObject& fgo, float extraRotation) {
    return AddTrayFood(fgo, extraRotation);
}

} // namespace Brasko
