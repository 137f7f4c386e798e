// The shelf (see the header).
#include "games/cooking/kitchen/ShelfController.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kitchen/FridgeController.h"
#include "games/cooking/kitchen/KitchenLinks.h"
#include "games/cooking/kitchen/ToolButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Vector3;

namespace {
// Not in the game's scope: the flag outlives a visit. Only a whole reset (a test's) puts it back.
const bool kShelfOpenedReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "kitchen: the shelf has been open",
                                   [] { ShelfController::HasBeenOpened = false; });
} // namespace

void ShelfController::Start() {
    col_ = GetComponent<engine::Collider>();
    // The scene has to place the shelf closed, as this position becomes the closed end. MaxDist
    // must not be positive: Step clamps between minX and closedX and needs minX to be the smaller.
    closedX = transform()->position().x;
    minX = closedX + MaxDist;
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &ShelfController::OnTouch}, TouchPriority::SHELVES);
        registered_ = true;
    }
    // This event is static and outlives the shelf, so OnDestroy has to remove the handler or the
    // event would call a shelf that is gone.
    KitchenLinks::OnTrayOpen.Add(this, &ShelfController::OnTrayOpen);
    // The link is made only here; a fridge that appears after this Start does not close the shelf
    // by its event.
    if (auto fridge = FridgeController::Instance()) {
        fridge->OnFrigdeOpen.Add(this, &ShelfController::OnFrigdeOpen);
        fridgeLinked_ = true;
    }
    if (auto camera = GameCamera::Instance())
        DepthToCamera = glm::length(camera->transform()->position() - transform()->position());
}

void ShelfController::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &ShelfController::OnTouch});
    registered_ = false;
    KitchenLinks::OnTrayOpen.Remove(this, &ShelfController::OnTrayOpen);
    if (fridgeLinked_)
        if (auto fridge = FridgeController::Instance())
            fridge->OnFrigdeOpen.Remove(this, &ShelfController::OnFrigdeOpen);
    SingleBehaviour::OnDestroy();
}

// The press and the later drag go through the same fixed depth, so their difference is the
// finger's travel and can be added to the shelf's x.
Vector3 ShelfController::TouchPoint(const STTouch& t) const {
    return t.ScreenPositionAtDepthOnCameraPlane(DepthToCamera);
}

bool ShelfController::TouchFilter(const STTouch& t) const {
    if (!col_) return false;
    engine::RaycastHit hit;
    return col_->Raycast(t.ToRay(), hit, 1000.0f);
}

bool ShelfController::FoodTouchFilter(const STTouch& t) const {
    return TouchFilter(t) && t.Used && FoodFinger::Carried(t);
}

// False only for a finger released off the shelf. A finger still down anywhere, or any finger on
// the shelf, keeps it open.
bool ShelfController::CloseFilter(const STTouch& t) const { return TouchFilter(t) || t.State != STTouchState::Release; }

bool ShelfController::IsCurrentFood(const FoodGameObject* fgo) const {
    return CurrentFoodGameObject && CurrentFoodGameObject.get() == fgo;
}

FoodGameObject* ShelfController::GetFoodTouchFood() const {
    return foodTouch ? FoodFinger::Carried(*foodTouch) : nullptr;
}

void ShelfController::PlayEffect(const char* name) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (hub && player) player->PlayEffect(hub->Effect(name), 1.0f, -1.0f);
}

void ShelfController::QuickClose() {
    // Sent while IsClosed is still false, so listeners see the shelf as open. A locked shelf
    // closes without the event, which keeps ToolButton from deactivating the icon of the tool
    // being loaded.
    if (!IsClosed && !locked) OnShelfClose.Invoke();
    touch = nullptr;
    ReleaseFoodTouch();
    // Set last because ReleaseFoodTouch flips IsClosed; whichever way that went, the shelf ends
    // closed.
    IsClosed = true;
}

void ShelfController::QuickOpen() {
    // Calling this on an open shelf plays no sound and sends no second event.
    if (IsClosed) {
        PlayEffect("ShelfOpen");
        OnShelfOpen.Invoke();
    }
    IsClosed = false;
}

void ShelfController::ReleaseFoodTouch() {
    if (!CurrentFoodGameObject) return;
    CurrentFoodGameObject->StopFloat();
    // A food carried onto the shelf opened it, so letting that food go normally flips it to
    // closed.
    IsClosed = !IsClosed;
    if (!IsClosed) OnShelfOpen.Invoke();
    else if (!locked) OnShelfClose.Invoke();
    // Cleared after the events, so their listeners can still ask HasFood and IsCurrentFood about
    // the food being let go.
    CurrentFoodGameObject = nullptr;
    foodTouch = nullptr;
}

STTouchRef ShelfController::FindTouch(const STTouchList& touches, bool foodOnly) {
    for (const auto& t : touches) {
        // With foodOnly the filter passes only Used fingers that carry a food, so that mode can
        // pick up a food but does not return a press.
        if (!t || !(foodOnly ? FoodTouchFilter(*t) : TouchFilter(*t))) continue;
        if (t->Used) {
            // A claimed finger carrying a food onto the shelf: the food floats over the buttons.
            if (!foodTouch && !t->Ended())
                if (FoodGameObject* food = FoodFinger::Carried(*t)) {
                    if (CurrentFoodGameObject) CurrentFoodGameObject->StopFloat();
                    // A shared reference keeps the food alive while it floats, even if its other
                    // owners let go of it.
                    CurrentFoodGameObject =
                        engine::Ref<FoodGameObject>(std::static_pointer_cast<FoodGameObject>(food->shared_from_this()));
                    IsClosed = false;
                    food->StartFloat(ShelfLayer);
                    foodTouch = t;
                    OnShelfOpen.Invoke();
                    // Null although something was found: the food finger lives in foodTouch, and
                    // OnTouch must not take it for a drag of the shelf.
                    return nullptr;
                }
            continue;
        }
        if (t->State == STTouchState::Press) return t;
    }
    return nullptr;
}

void ShelfController::OnTouch(const STTouchList& touches) {
    // 1. A release elsewhere closes the open shelf (an empty list: everything let go).
    if (!IsClosed && !foodTouch) {
        // any_of over an empty list is false, which is how letting everything go closes the shelf.
        // With a food floating this step is skipped, as ReleaseFoodTouch decides then.
        const bool any =
            std::any_of(touches.begin(), touches.end(), [this](const STTouchRef& t) { return t && CloseFilter(*t); });
        if (!any) QuickClose();
    }
    if (touch) {
        // Read before touch is cleared below, since the drag's direction is judged from it.
        const float x = TouchPoint(*touch).x;
        if (!foodTouch) FindTouch(touches, true);
        // touch is tested again because FindTouch may raise OnShelfOpen, and a listener that calls
        // QuickClose clears it.
        if (touch && touch->Ended()) {
            touch = nullptr;
            // Under 0.2 s it is a tap and flips the shelf. Longer, the side decides: pressed at x
            // = 4 and let go at 5 closes, let go at 3 or at exactly 4 opens.
            if (tapTimer < 0.2f) {
                IsClosed = !IsClosed;
                if (!IsClosed) {
                    PlayEffect("ShelfOpen");
                    HasBeenOpened = true;
                    OnShelfOpen.Invoke();
                } else OnShelfClose.Invoke();
            } else {
                IsClosed = x - touchOrgPos.x > 0.0f;
                if (IsClosed) OnShelfClose.Invoke();
                else {
                    HasBeenOpened = true;
                    OnShelfOpen.Invoke();
                }
            }
        }
    } else if (auto t = FindTouch(touches, false)) {
        touch = t;
        touch->Used = true;
        touchOrgPos = prevPos = TouchPoint(*t);
        // The shelf's own x at the press; Step adds the finger's travel to it, so the shelf does
        // not jump to the finger.
        orgX = transform()->position().x;
        tapTimer = 0.0f;
        dragDir = IsClosed ? -1 : 1;
        // Raised at the press, before it is known whether the shelf will end open, so listeners
        // react as soon as it starts to move.
        OnShelfOpen.Invoke();
    }
    if (foodTouch && foodTouch->Ended()) ReleaseFoodTouch();
}

void ShelfController::Update() { Step(engine::Time::deltaTime()); }

void ShelfController::Step(float dt) {
    // A broken or negative time counts as 0: the timers stand still and nothing moves in that
    // frame.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    // 1. Opening by itself, once per run, 5 s after food is first on the table.
    if (IsClosed) {
        auto fc = FoodController::Instance();
        if (!HasBeenOpened && fc && !fc->GetActiveFood().empty()) {
            autoOpenTimer += dt;
            // With the tray open at 5 s the timer keeps running, and the shelf opens in the first
            // frame that finds the tray closed. An emptied table pauses the timer without
            // resetting it.
            if (autoOpenTimer >= 5.0f && !KitchenLinks::TrayIsOpen()) {
                IsClosed = false;
                HasBeenOpened = true;
                OnShelfOpen.Invoke();
            }
        }
    } else {
        // Any way of opening counts, QuickOpen and a carried food included, so the shelf no longer
        // opens by itself after it.
        HasBeenOpened = true;
        autoOpenTimer = 0.0f;
    }
    auto trans = transform();
    const Vector3 p = trans->position();
    float x = p.x;
    if (!locked) {
        // 2. Moving.
        if (touch) {
            tapTimer += dt;
            const Vector3 v = TouchPoint(*touch);
            // With closedX = 10 and minX = -8, a press at 2 on the closed shelf and a finger now
            // at -3 give a target of 5.
            const float target = std::clamp(orgX + (v.x - touchOrgPos.x), minX, closedX);
            if (glm::length(v - prevPos) > 0.1f) dragDir = v.x > prevPos.x ? 1 : -1;
            // The shelf follows a finger twice as fast as it glides on its own: at dt = 0.02 it
            // covers 0.4 of the gap here and 0.2 below.
            x = p.x + (target - p.x) * engine::Mathf::Clamp01(20.0f * dt);
            prevPos = v;
        } else {
            const float target = IsClosed ? closedX : minX;
            x = p.x + (target - p.x) * engine::Mathf::Clamp01(10.0f * dt);
        }
        trans->SetPosition({x, p.y, p.z});
        // The floating food follows the finger while it stays over the shelf.
        if (CurrentFoodGameObject) {
            // Leaving the shelf with the food ends the float just as lifting the finger does.
            if (foodTouch && TouchFilter(*foodTouch))
                CurrentFoodGameObject->FloatTo(foodTouch->ScreenPositionAtDepthOnPlane(-2.0f));
            else ReleaseFoodTouch();
        }
    }
    // 3. Progress and the camera's pan.
    progress = MaxDist != 0.0f ? (x - closedX) / MaxDist : 0.0f;
    // An open fridge keeps the camera to itself, and a shelf that is practically closed leaves it
    // alone. With the defaults, 9 units out is a progress of 0.5 and a pan of 6.
    auto fridge = FridgeController::Instance();
    if ((!fridge || fridge->IsClosed) && progress > 0.01f)
        if (auto camera = GameCamera::Instance()) camera->MoveX(CameraScroll * progress);
    // 4. Sound.
    if (lastProg <= 0.1f && progress > 0.1f) PlayEffect("ShelfOpen");
    else if (lastProg > 0.1f && progress <= 0.1f) PlayEffect("ShelfClose");
    // Stored after the comparison, so a sound plays only in the frame that crosses 0.1, however
    // the shelf was moved.
    lastProg = progress;
}

void RegisterShelfTypes() {
    // The static runs its initializer on the first call only, so repeated calls do not register
    // the types twice.
    static const bool once = [] {
        engine::TypeRegistry::Register<ShelfController>("Brasko.ShelfController");
        engine::TypeRegistry::Register<ToolButton>("Brasko.ToolButton");
        return true;
    }();
    (void)once;
}

} // namespace Brasko
