// The shelf's tool buttons (see the header).
#include "games/cooking/kitchen/ToolButton.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kitchen/KitchenLinks.h"
#include "games/cooking/kitchen/ShelfController.h"
#include "games/cooking/tools/KitchenHooks.h"
#include "games/cooking/tools/ToolLoader.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Vector3;

void ToolButton::Start() {
    col_ = GetComponent<engine::Collider>();
    // The press scale is computed from this stored scale, so it does not add up from frame to
    // frame.
    originalScale = transform()->localScale();
    // Held weakly, since the shelf may go before the button. Without a shelf at this point the
    // button works on its own and gets no close event.
    shelf_ = ShelfController::Instance();
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &ToolButton::OnTouch}, TouchPriority::SHELVES_FOOD);
        registered_ = true;
    }
    if (auto shelf = shelf_.Lock()) shelf->OnShelfClose.Add(this, &ToolButton::HandleOnShelfClose);
}

void ToolButton::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &ToolButton::OnTouch});
    registered_ = false;
    if (auto shelf = shelf_.Lock()) shelf->OnShelfClose.Remove(this, &ToolButton::HandleOnShelfClose);
}

bool ToolButton::TouchFilter(const STTouch& t) const {
    // OnTouch relies on this: a true result proves that col_ is set, so it may read the bounds
    // without another test.
    if (!col_) return false;
    engine::RaycastHit hit;
    return col_->Raycast(t.ToRay(), hit, 1000.0f);
}

bool ToolButton::DragsFood(const STTouch& t) const { return FoodFinger::Carried(t) != nullptr; }

bool ToolButton::OverShelf(const STTouch& t) const {
    auto shelf = shelf_.Lock();
    return shelf && shelf->TouchFilter(t);
}

void ToolButton::Activate() {
    // Set even without an icon, because Step and HandleOnShelfClose decide by this flag.
    animationActive = true;
    if (!IconAnimation) return;
    IconAnimation->CrossFade("Activate", 0.12f);
    // Queued behind the opening clip, so the idle clip starts once the others have finished.
    IconAnimation->CrossFadeQueued("ActiveIdle", 0.12f, engine::QueueMode::CompleteOthers);
}

void ToolButton::Deactivate() {
    animationActive = false;
    if (IconAnimation) IconAnimation->CrossFade("Deactivate", 0.12f);
}

// Dropping the touch also cancels the choice: a finger lifted after the shelf closed does not
// start the tool.
void ToolButton::HandleOnShelfClose() {
    if (animationActive) Deactivate();
    touch = nullptr;
}

void ToolButton::OnTouch(const STTouchList& touches) {
    auto shelf = shelf_.Lock();
    // Animating is true below a progress of 0.95, so a closed shelf counts too. With a MaxDist of
    // -18 the buttons react only once the shelf is 17.1 units out.
    if (shelf && shelf->Animating()) return;
    // A. Taking a touch: a fresh press on the button, or the finger carrying the shelf's food.
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || !TouchFilter(*t)) continue;
            const bool fresh = !t->Used && t->State == STTouchState::Press;
            FoodGameObject* carried = t->Used ? FoodFinger::Carried(*t) : nullptr;
            // A finger carrying some other food is passed over; it has to be the one the shelf is
            // floating.
            const bool withFood = carried && shelf && shelf->IsCurrentFood(carried);
            if (!fresh && !withFood) continue;
            // Selected on arrival, so the controller already knows the food while the finger rests
            // on the button.
            if (withFood)
                if (auto fc = FoodController::Instance()) fc->SelectFood(carried->Instance.get());
            touch = t;
            touch->Used = true;
            if (IconAnimation) Activate();
            else animationActive = true;
            break;
        }
        // A touch just taken is not checked for its release until the next report.
        return;
    }
    if (!touch->Ended()) return;
    // B. Release.
    if (TouchFilter(*touch)) {
        // In this block touches means the touch manager, not the list passed in. Returning here
        // leaves touch set, and that is what makes the release come up again.
        auto touches = DedozaZazad::Instance();
        if (!touches || !touches->IsRunning() || KitchenHooks::IsFading()) return; // looked at again next report
        auto fc = FoodController::Instance();
        if (shelf && shelf->GetFoodTouch() && fc)
            if (FoodGameObject* food = FoodFinger::Carried(*shelf->GetFoodTouch())) {
                fc->SelectFood(food->Instance.get());
                // Frozen before it shrinks towards the middle of the button's collider, shifted by
                // the two offsets.
                food->Freeze();
                const auto bounds = col_->bounds();
                food->Shrink({bounds.center.x + XLerpOffset, bounds.center.y + YLerpOffset, bounds.center.z});
            }
        if (fc) fc->AddSelectAllTouchedFood();
        touch = nullptr;
        StartLoadTool();
        return;
    }
    // A finger lifted on the shelf but off the button, or while a food floats, cancels the choice.
    if (OverShelf(*touch) || (shelf && shelf->HasFood())) {
        if (animationActive) Deactivate();
        touch = nullptr;
        return;
    }
    // Lifted off both button and shelf, the tool still starts, and a food under the finger is
    // selected for it first.
    if (auto fc = FoodController::Instance())
        if (FoodGameObject* hit = fc->HitTestRay(touch->ToRay(), nullptr)) fc->SelectFood(hit->Instance.get());
    touch = nullptr;
    StartLoadTool();
}

void ToolButton::StartLoadTool() {
    auto touches = DedozaZazad::Instance();
    // When the touch manager is missing or stopped nothing happens, and toolStarted stays as it
    // was.
    if (!touches || !touches->IsRunning()) return;
    toolStarted = true;
    if (auto player = VovadiDudov::Instance())
        if (ToolSelectedSound)
            if (auto source = player->PlayEffect(ToolSelectedSound, 1.0f, -1.0f)) source->KeepPlaying = true;
    // At black the selected food leaves the table and the tool is asked for (at once without an
    // interface to fade). The button may have gone by then with its scene: then nothing is asked.
    engine::WeakRef<ToolButton> self(engine::Ref<ToolButton>(std::static_pointer_cast<ToolButton>(shared_from_this())));
    KitchenHooks::FadeToBlack(0.6f, true, [self] {
        if (auto button = self.Lock()) button->LoadTool();
    });
    // The coroutine waits some frames before it measures the button, so the lock on the next line
    // is in place by then and the shelf stands still.
    StartCoroutine(ZoomSetUpCO());
    if (auto shelf = shelf_.Lock()) shelf->Lock();
}

void ToolButton::LoadTool() {
    if (auto fc = FoodController::Instance()) {
        // Selection comes first, because the removal works on what is selected at that moment.
        fc->ForceSelectFood();
        fc->RemoveSelectedFoodFromTable();
    }
    // Without a loader nothing is loaded and no loader is made here: a second one would fight the
    // kitchen's own over the tool scenes.
    if (auto loader = ToolLoader::Instance()) loader->Load(ToolScene);
    else if (missingLoaderLogs++ == 0)
        engine::Debug::LogError("No tool loader for the tool button of " + ToolScene + "; nothing is loaded");
}

Vector3 ToolButton::ZoomTarget(float cx, float cy, const Vector3& from) const {
    // x is limited only upwards, y both ways. A centre that is not finite leaves the camera where
    // it is on that axis, and z is passed through for ZoomPosition to handle.
    const float x = std::isfinite(cx) ? std::min(cx, maxCameraX) : from.x;
    const float y = std::isfinite(cy) ? std::clamp(cy, minCameraY, maxCameraY) : from.y;
    return {x, y, from.z};
}

Vector3 ToolButton::ZoomPosition(float t) const {
    // A broken t counts as the end of the zoom, so the camera gets no NaN position.
    t = std::isfinite(t) ? engine::Mathf::Clamp01(t) : 1.0f;
    const float z = originalPosition.z + (ZoomZ - originalPosition.z) * t;
    Vector3 p = originalPosition + (newPos - originalPosition) * t;
    // t enters z twice, so depth moves with t squared while x and y move evenly. From z = -10 to a
    // ZoomZ of 0, t = 0.5 gives -5 above and -7.5 here; t = 1 gives 0.
    p.z = originalPosition.z + (z - originalPosition.z) * t;
    return p;
}

engine::Routine ToolButton::ZoomSetUpCO() {
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
    auto camera = GameCamera::Instance();
    if (!camera || !col_) co_return;
    // FixedUpdate does nothing while this is 1 or more. There is no wait after this line, so the
    // start, target and time below are set before FixedUpdate can use them.
    currentLerpValue = 0.0f;
    originalPosition = camera->transform()->position();
    const auto bounds = col_->bounds();
    newPos = ZoomTarget(bounds.center.x, bounds.center.y, originalPosition);
    startTime = engine::Time::time();
    d = 0.6f;
}

void ToolButton::FixedUpdate() {
    if (currentLerpValue >= 1.0f) return;
    auto camera = GameCamera::Instance();
    if (!camera) return;
    // Taken from the clock and not summed up, so the zoom's length does not depend on the number
    // of fixed steps: 0.3 s into 0.6 s is t = 0.5. A d of 0 goes straight to the end.
    const float t = d > 0.0f ? engine::Mathf::Clamp01((engine::Time::time() - startTime) / d) : 1.0f;
    camera->SetAnimationPos(ZoomPosition(t));
}

void ToolButton::Update() { Step(engine::Time::deltaTime()); }

void ToolButton::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    auto shelf = shelf_.Lock();
    // E. The icon while held.
    if (touch && !touch->Ended()) {
        // The icon shows what a release would do, matching OnTouch: active on the button or off
        // the shelf, where the tool would start, and inactive on the shelf beside the button or
        // while a food floats.
        if (!DragsFood(*touch)) {
            const bool overButton = TouchFilter(*touch), overShelf = OverShelf(*touch);
            if (overButton && overShelf) {
                if (!animationActive) Activate();
            } else if (overShelf) {
                if (animationActive) Deactivate();
            } else if (!overButton) {
                if (shelf && shelf->HasFood()) {
                    if (animationActive) Deactivate();
                } else if (!animationActive) Activate();
            }
        } else if (!TouchFilter(*touch)) {
            // Letting go of the touch here lets another button take the same finger when the food
            // is carried on to it.
            touch = nullptr;
            if (animationActive) Deactivate();
        }
    }
    // F. Press scale.
    time = std::clamp(time + (touch ? 10.0f : -10.0f) * dt, 0.0f, 1.0f);
    // time needs 0.1 s from 0 to 1. Without a shelf it is used directly: one press frame of 0.02 s
    // gives 0.2 and a scale of 1.005, with 1.025 as the most.
    const float c = shelf ? engine::Mathf::Clamp01(shelf->TouchDownToolCurve.Evaluate(time)) : time;
    transform()->SetLocalScale(originalScale * (1.0f + 0.025f * c));
}

} // namespace Brasko
