// Food kept on the tray and its shadow (see the header).
#include "games/cooking/tray/TrayFood.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/CookingMath.h"
#include "games/cooking/tray/TrayController.h"
#include "games/cooking/tray/TraySpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

void PlayTraySound(const char* name);

namespace {

// Depth of the plane on which Step and SetUpDraging place the finger: 2 less than the shelf's z,
// or plain -2 while there is no tray or shelf. Both must use the same plane, since Step compares
// its point with the one SetUpDraging stored.
float TrayDepth() {
    auto tray = TrayController::Instance();
    return (tray && tray->TrayShelf ? tray->TrayShelf->position().z : 0.0f) - 2.0f;
}

// The weak reference lets a food die before the frame ends; the callback is then skipped. Both
// parameters are taken by value, so they live on in the coroutine across the wait.
engine::Routine RegisterAtEndOfFrame(engine::WeakRef<TrayFood> food, std::function<void(TrayFood&)> then) {
    co_await engine::WaitForEndOfFrame();
    if (auto f = food.Lock()) then(*f);
}

} // namespace

// [SECTION] Life ----------------------------------------------------------------------------------

void TrayFood::StartUp() {
    // Init and Start both come here and whichever runs first does the work. Init can't wait for
    // Start, because it sizes boxCol.
    if (started) return;
    started = true;
    trans = transform();
    boxCol = GetComponent<engine::BoxCollider>();
    trayShadow = GetComponentInChildren<TrayShadow>(true);
    scale = 1.0f;
    StartCoroutine(RegisterAtEndOfFrame(SelfRef<TrayFood>(), [](TrayFood& f) {
        if (f.registered_) return;
        if (auto manager = DedozaZazad::Instance()) {
            manager->AddTouchDelegate(DedozaZazad::OnTouchDelegate(&f, &TrayFood::OnTouch), TouchPriority::TRAY_ITEMS);
            // Kept so that OnDestroy unregisters from this same manager. A food destroyed before
            // its registration has none here and skips the removal.
            f.manager_ = manager;
            f.registered_ = true;
        }
    }));
}

void TrayFood::Start() { StartUp(); }

void TrayFood::OnDestroy() {
    if (auto manager = manager_.Lock())
        manager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayFood::OnTouch));
    Destroyed.Invoke();
}

void TrayFood::Init(std::shared_ptr<FoodInstance> foodInstance, TraySpot* traySpot, float fgoScale) {
    StartUp();
    Instance = std::move(foodInstance);
    Spot = traySpot;
    // A box size of exactly zero is taken as not computed yet. The size must be there before the
    // collider is set and before FitScale reads it.
    if (Instance && Instance->rootAABBSize == engine::Vector3(0.0f)) Instance->RootComputeAABB();
    if (boxCol && Instance) boxCol->SetSize(Instance->rootAABBSize);
    fgoScaling = std::isfinite(fgoScale) && fgoScale > 0.0f ? fgoScale : 1.0f;
}

// [SECTION] Geometry ------------------------------------------------------------------------------

float TrayFood::FitScale(const engine::Vector3& size, float k, float maxScale) {
    // The drawn side is k * scale * size, so 8 / (k * size) is the largest scale that fits. With k
    // 1, maxScale 1 and a size of 10 by 4, the width gives 0.8 and the height 2, so the result is
    // 0.8. A side of zero sets no limit, which also avoids dividing by it.
    if (!(k > 0.0f) || !std::isfinite(k)) k = 1.0f;
    float s = std::isfinite(maxScale) && maxScale > 0.0f ? maxScale : 1.0f;
    if (size.x > 0.0f) s = std::min(s, 8.0f / (k * size.x));
    if (size.y > 0.0f) s = std::min(s, 8.0f / (k * size.y));
    return std::isfinite(s) ? s : 1.0f;
}

// The local position that puts the middle of the food's box on the parent's origin: the box centre
// negated, scaled and turned with the food. Unrotated, with a centre at x = 1 and k = 0.5, it
// gives x = -0.5.
engine::Vector3 TrayFood::Offset() const {
    if (!Instance || !trans) return engine::Vector3(0.0f);
    const float k = fgoScaling * scale;
    return trans->localRotation() * (Instance->rootAABBCenter * -k);
}

engine::Vector3 TrayFood::GetCenter() const {
    const engine::Vector3 d = Offset();
    return {-d.x, -d.y, d.z};
}

// [SECTION] Per frame -----------------------------------------------------------------------------

void TrayFood::Update() { Step(engine::Time::deltaTime()); }

void TrayFood::Step(float dt) {
    if (!Instance || !trans) return;
    // A bad frame time counts as zero, so k is 0 and no NaN gets into the scale or position, where
    // it would stay.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    // Share of the remaining gap closed in this step: 0.2 at 0.02 s, and capped at 1 from 0.1 s
    // up, so a long frame lands on the target without overshooting.
    const float k = Clamp01(10.0f * dt);
    auto tray = TrayController::Instance();
    if (!touch) {
        const float target = FitScale(Instance->rootAABBSize, fgoScaling, tray ? tray->MaxFoodScale : 1.0f);
        scale += (target - scale) * k;
        // The scale is eased before Offset is called, because Offset depends on it.
        trans->SetLocalScale(engine::Vector3(scale));
        // Resting, the food's middle sits on the spot's middle.
        const engine::Vector3 T = Offset();
        if (!absorbing) {
            trans->SetLocalPosition(trans->localPosition() + (T - trans->localPosition()) * k);
            return;
        }
        const float lerpTime = tray ? tray->LerpTime : 1.0f;
        currentLerpTime += dt;
        // The time is held at lerpTime, so the curve is never read past 2. This last step still
        // places the food by the curve; from the next one the resting ease above takes over.
        if (currentLerpTime > lerpTime) {
            currentLerpTime = lerpTime;
            absorbing = false;
        }
        // The curve is read over 0..2 (at twice the flight's pace); a zero flight lands at once.
        const float at = lerpTime > 0.0f ? currentLerpTime / (0.5f * lerpTime) : 2.0f;
        const float u = Clamp01(tray ? tray->FoodAbsorbCurve.Evaluate(at) : at * 0.5f);
        // The start point rises with each step while its weight, 1 - u * u, shrinks: 0.75 at u =
        // 0.5 and 0 at u = 1. Early on the rise dominates and the food climbs, later the pull of T
        // brings it down to the spot.
        absorbStartPosition.y += 0.8f;
        const engine::Vector3 S = absorbStartPosition;
        trans->SetLocalPosition(S + u * u * (T - S));
        return;
    }
    const engine::Vector3 p = TrayRays::OnPlaneZ(*touch, TrayRays::TrayCamera(), TrayDepth());
    auto food = FoodController::Instance();
    const float yLifted = p.y + (food ? food->liftOffset : 0.0f);
    if (dragState == DragState::FULL) {
        const engine::Vector3 e = trans->rotation() * Instance->rootAABBCenter;
        const engine::Vector3 target(p.x - e.x, yLifted - e.y, p.z - e.z);
        trans->SetPosition(trans->position() + (target - trans->position()) * k);
        // In a full drag the scale heads for MaxFoodScale without the 8 unit limit, so a food
        // shrunk to fit its spot grows back in the hand.
        scale += ((tray ? tray->MaxFoodScale : 1.0f) - scale) * k;
        trans->SetLocalScale(engine::Vector3(scale));
        if (tray && !TrayRays::Hits(*touch, TrayRays::MainCamera(), tray->TrayCollider.get())) {
            // The finger left the tray: from now on it drags a kitchen food.
            STTouchRef finger = touch;
            // The finger is copied first because SpawnFood needs it after touch is cleared. The
            // food leaves its spot before the kitchen food is made, and is destroyed last because
            // SpawnFood still reads it.
            touch = nullptr;
            if (Spot) {
                Spot->DetachFood(this);
                Spot->SpawnFood(*this, finger);
            }
            engine::Object::Destroy(gameObject());
        }
        return;
    }
    // Reached only in a LIMITED drag, which doesn't move the food. With a liftOffset of 2 the two
    // offsets cancel, so 1.5 units sideways against 0.5 upwards hands the touch to the tray for
    // scrolling; equal distances do not.
    if (std::abs(firstTouchPos.x - p.x) > std::abs(firstTouchPos.y - (yLifted - 2.0f)))
        if (tray) tray->TakeDrag(touch);
}

// [SECTION] Picking -------------------------------------------------------------------------------

void TrayFood::SetUpDraging(const STTouchRef& t) {
    if (!t) return;
    if (trayShadow) trayShadow->SetTargetAlpha(1.0f);
    touch = t;
    const engine::Vector3 p = TrayRays::OnPlaneZ(*t, TrayRays::TrayCamera(), TrayDepth());
    firstTouchPos = {p.x, p.y};
    const engine::Vector3 m = TrayRays::OnPlaneZ(*t, TrayRays::MainCamera(), 0.0f);
    // Difference between the same touch seen by the main camera at z = 0 and by the tray camera.
    // OnTouch adds it back to compare start and release in main camera units.
    firstTouchPosOffset = engine::Vector2(m.x, m.y) - firstTouchPos;
    TrayFinger::Carry(*t, this);
    t->Used = true;
}

void TrayFood::StartVerticalDrag(const STTouchRef& t) {
    SetUpDraging(t);
    firstTouchTime = engine::Time::time();
    dragState = DragState::LIMITED;
}

void TrayFood::StartFullDrag(const STTouchRef& t) {
    SetUpDraging(t);
    PlayTraySound("PickupFoodFromTrayPlate");
    // Otherwise the tray could go on scrolling under a finger that now carries food.
    if (auto tray = TrayController::Instance()) tray->LoseScrollTouch();
    dragState = DragState::FULL;
}

void TrayFood::SetArbsorbing() {
    absorbing = true;
    currentLerpTime = 0.0f;
    // The flight starts from the current local position, so the food must be parented and placed
    // before this call.
    absorbStartPosition = transform()->localPosition();
}

void TrayFood::OnTouch(const STTouchList&) {
    if (!touch || touch->State != STTouchState::Release) return;
    STTouchRef finger = touch;
    // Cleared for every release, tap or not: if the checks below fail, the food stays on its spot
    // and Step eases it back to rest.
    touch = nullptr;
    auto tray = TrayController::Instance();
    const engine::Vector3 m = TrayRays::OnPlaneZ(*finger, TrayRays::MainCamera(), 0.0f);
    const bool quick = engine::Time::time() - firstTouchTime < 0.5f;
    // Only sideways movement counts here; vertical movement doesn't spoil a tap.
    const bool still = std::abs(m.x - (firstTouchPos.x + firstTouchPosOffset.x)) < 0.5f;
    const bool overTray = tray && TrayRays::Hits(*finger, TrayRays::MainCamera(), tray->TrayCollider.get());
    if (!quick || !still || !overTray) return;
    PlayTraySound("PickupFoodFromTrayPlate");
    if (Spot) {
        Spot->DetachFood(this);
        // No finger is passed, since the touch has ended and the new kitchen food has nothing to
        // follow.
        Spot->SpawnFood(*this, nullptr);
    }
    engine::Object::Destroy(gameObject());
}

// [SECTION] Drawing -------------------------------------------------------------------------------

void TrayFood::Render(int& renderQueue) {
    if (!trans || !Instance || !gameObject()) return;
    const engine::Vector3 d = Offset();
    // Offset points from the food's middle to its position in the parent's space, so it is negated
    // and turned into a world vector by the parent.
    const engine::Vector3 centre = trans->position() + trans->parent()->TransformVector(-d);
    const engine::Vector3& size = Instance->rootAABBSize;
    const float radius = 0.55f * std::max({size.x, size.y, size.z}) * std::abs(trans->lossyScale().x);
    if (auto camera = Brasko::TrayCamera::Instance())
        if (auto cullable = camera->GetComponent<CullableCamera>(); cullable && !cullable->CullSphere(centre, radius))
            return;
    auto food = FoodController::Instance();
    // A held food draws from the shared TopRenderQueue instead of the caller's queue, and the
    // value is written back so that any advance made by RootRender is kept.
    if (touch && food) {
        int top = food->TopRenderQueue;
        Instance->RootRender(trans->localToWorldMatrix(), gameObject()->layer(), top, true);
        food->TopRenderQueue = top;
    } else {
        Instance->RootRender(trans->localToWorldMatrix(), gameObject()->layer(), renderQueue, true);
    }
}

// [SECTION] Shadow --------------------------------------------------------------------------------

void TrayShadow::Start() {
    if (auto renderer = GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial()) {
        // Each shadow gets its own copy of the material; fading the shared one would fade every
        // shadow using it.
        material = engine::MakeRef<engine::Material>(*renderer->sharedMaterial());
        renderer->SetSharedMaterial(material);
        baseAlpha = material->color().a;
    }
    targetAlpha = 1.0f;
    // The link is made while the food is still the parent. Update later moves the shadow under a
    // plate, where destroying the food would no longer remove it, so it listens to Destroyed
    // instead.
    if (auto parent = transform()->parent())
        if (auto food = parent->gameObject()->GetComponent<TrayFood>()) {
            trayFood = food;
            auto self = SelfRef<TrayShadow>();
            food->Destroyed.Add([self] {
                if (self) self->Kill();
            });
        }
}

void TrayShadow::Update() {
    const float dt = engine::Time::deltaTime();
    auto tray = TrayController::Instance();
    if (tray) transform()->SetRotation(tray->GetPlateRotation());
    if (auto food = trayFood.Lock(); food && food->trans) {
        const engine::Vector3 c = food->trans->position() + food->GetCenter() * std::abs(food->trans->lossyScale().x);
        // Tried each frame until a plate exists, then done once. From then on the shadow no longer
        // inherits the food's movement, which is why x and y are copied below.
        if (!switchedParent && tray && tray->GetAPlate()) {
            switchedParent = true;
            transform()->SetParent(tray->GetAPlate()->transform(), true);
        }
        engine::Vector3 p = transform()->position();
        transform()->SetPosition({c.x, c.y, p.z});
        if (switchedParent) {
            engine::Vector3 l = transform()->localPosition();
            l.z = Z_OFFSET;
            transform()->SetLocalPosition(l);
        }
        // As wide as the food is drawn: its larger side at its drawn scale, in the parent's units.
        if (food->Instance) {
            const engine::Vector3 size = food->Instance->rootAABBSize;
            // A 4 by 2 food drawn at scale 0.5 gives 1.15 * 4 * 0.5 = 2.3 across; under a parent
            // of scale 0.5 the local scale becomes 4.6.
            const float across = SizeFactor * std::max(size.x, size.y) * std::abs(food->trans->lossyScale().x);
            auto parent = transform()->parent();
            const float parentScale = parent ? std::abs(parent->lossyScale().x) : 1.0f;
            if (std::isfinite(across) && across > 0.0f && parentScale > 1e-6f)
                transform()->SetLocalScale(engine::Vector3(across / parentScale));
        }
    } else if (foodGameObject && foodGameObject->gameObject()) {
        // For a floating kitchen food the shadow follows x and y but keeps its own depth.
        const engine::Vector3 c = foodGameObject->transform()->position() + foodGameObject->GetCenter();
        transform()->SetPosition({c.x, c.y, transform()->position().z});
    }
    alpha += (targetAlpha - alpha) * Clamp01(10.0f * dt);
    if (material) {
        material->SetFloat("_Alpha", alpha);
        engine::Color colour = material->color();
        // Scaled from the stored baseAlpha, not from the current colour, which would fade further
        // every frame. A base of 0.6 at alpha 0.5 gives 0.3.
        colour.a = baseAlpha * Clamp01(alpha);
        material->SetColor(colour);
    }
}

void TrayShadow::Kill() {
    if (gameObject()) engine::Object::Destroy(gameObject());
}

} // namespace Brasko
