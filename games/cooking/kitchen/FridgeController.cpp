// The fridge and its slots (see the header).
//
// [SECTION] Creation and start
// [SECTION] Touches
// [SECTION] Each frame
// [SECTION] Drawing
// [SECTION] Slots
#include "games/cooking/kitchen/FridgeController.h"

#include "games/cooking/base/Statics.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kitchen/FridgeFood.h"
#include "games/cooking/kitchen/FridgeSets.h"
#include "games/cooking/kitchen/KitchenLinks.h"
#include "games/cooking/kitchen/ShelfController.h"
#include "games/cooking/tools/KitchenHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Vector3;

namespace {
// The links and UserHasClosed are statics, so they outlive any one fridge object. This registered
// callback puts them back to empty, otherwise values from an earlier run would carry over.
const bool kLinksReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                        "kitchen: the furniture's links", [] {
                                                            KitchenLinks::Clear();
                                                            FridgeController::UserHasClosed = false;
                                                        });

// The ray reaches 1000 units. A null collider counts as a miss, so TouchFilter then accepts
// nothing, while CloseFridgeFilter still accepts touches that are not new presses.
bool RayHits(const engine::Ref<engine::Collider>& col, const STTouch& t) {
    if (!col) return false;
    engine::RaycastHit hit;
    return col->Raycast(t.ToRay(), hit, 1000.0f);
}
} // namespace

// After this the function links are null, which is why the code below tests storedYOffset and
// fridgeHasAutoOpen before calling them. Clearing OnTrayOpen drops its listeners too.
void KitchenLinks::Clear() {
    storedYOffset = nullptr;
    fridgeHasAutoOpen = nullptr;
    trayIsOpen = nullptr;
    trayPlatesHoldFood = nullptr;
    OnTrayOpen.Clear();
    glassFill = nullptr;
}

// [SECTION] Creation and start -----------------------------------------------------------------------

void FridgeController::Awake() {
    SingleBehaviour::Awake();
    // Exactly one set of slots: the vegetarian one only when the preference exists and is not 0.
    _vegetarian_mode = FridgeSets::VegetarianMode();
    // The two roots get opposite values, so the slots of only one set are active. Either root may
    // be null.
    if (FoodSpawnerRoot) FoodSpawnerRoot->SetActive(!_vegetarian_mode);
    if (VegFoodSpawnerRoot) VegFoodSpawnerRoot->SetActive(_vegetarian_mode);
}

void FridgeController::Start() {
    col_ = GetComponent<engine::Collider>();
    auto trans = transform();
    const Vector3 p = trans->position();
    // The scene position is taken as the shut position and as the bottom of the scroll range.
    // Everything later is measured from it, so the fridge must stand shut when Start runs.
    closedX = p.x;
    maxX = closedX + SlideOutDist;
    float* stored = KitchenLinks::storedYOffset ? KitchenLinks::storedYOffset() : nullptr;
    // The stored height is an absolute world y, and -1 means nothing is stored. For example, with
    // p.y = 2 a stored 3.5 is used as it is, while -1 gives 2 + StartYOffset. The position set
    // below is clamped to minY..maxY.
    fridgeTargetY = stored && *stored != -1.0f ? *stored : p.y + StartYOffset;
    doorRot = 0.0f;
    minY = p.y;
    maxY = p.y + MaxScrollY;
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &FridgeController::OnTouch}, TouchPriority::SHELVES);
        registered_ = true;
    }
    KitchenLinks::OnTrayOpen.Add(this, &FridgeController::OnTrayOpen);
    if (auto shelf = ShelfController::Instance()) shelf->OnShelfOpen.Add(this, &FridgeController::OnShelfOpen);
    // Measured once, before the camera pans. TouchPoint uses this one depth for the press and for
    // later points, so their differences are comparable world distances.
    if (auto camera = GameCamera::Instance()) DepthToCamera = glm::length(camera->transform()->position() - p);
    trans->SetPosition({p.x, std::clamp(fridgeTargetY, minY, maxY), p.z});
    started_ = true;
}

void FridgeController::OnDestroy() {
    // fridgeTargetY is only worked out in Start, so a fridge destroyed before that must not
    // overwrite the stored height.
    if (started_)
        if (float* stored = KitchenLinks::storedYOffset ? KitchenLinks::storedYOffset() : nullptr)
            *stored = fridgeTargetY;
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &FridgeController::OnTouch});
    registered_ = false;
    KitchenLinks::OnTrayOpen.Remove(this, &FridgeController::OnTrayOpen);
    if (auto shelf = ShelfController::Instance()) shelf->OnShelfOpen.Remove(this, &FridgeController::OnShelfOpen);
    SingleBehaviour::OnDestroy();
}

// [SECTION] Touches ------------------------------------------------------------------------------------

Vector3 FridgeController::TouchPoint(const STTouch& t) const {
    return t.ScreenPositionAtDepthOnCameraPlane(DepthToCamera);
}

bool FridgeController::TouchFilter(const STTouch& t) const { return RayHits(col_, t); }

// Returns true for a touch that lets the fridge stay open: one that is on it, or one that is not a
// new press. OnTouch closes the fridge when no touch passes.
bool FridgeController::CloseFridgeFilter(const STTouch& t) const {
    return RayHits(col_, t) || t.State != STTouchState::Press;
}

void FridgeController::ReleaseItems() {
    for (const auto& spawner : gameObject()->GetComponentsInChildren<FridgeFoodSpawner>(true)) spawner->ReleaseTouch();
}

// Only changes state: the slide itself happens in Step, which eases x back to closedX once touch
// is null. It does not set UserHasClosed; OnTouch does that for the child's own tap or slide.
void FridgeController::QuickClose() {
    touch = nullptr;
    IsClosed = true;
    ReleaseItems();
}

// Hands an existing touch to the fridge, unless it already holds one. dragDir 0 is neither 1
// (slide) nor -1 (undecided), so Step scrolls at once, without the direction test. Marking the
// touch Used keeps the search for new touches in OnTouch from picking it up.
void FridgeController::TakeDrag(const STTouchRef& t) {
    if (touch || !t) return;
    touch = t;
    touch->Used = true;
    touchOrgPos = TouchPoint(*t);
    orgPos = transform()->position();
    prevTouchPos = touchOrgPos;
    tapTimer = 0.0f;
    dragDir = 0;
}

void FridgeController::OnTouch(const STTouchList& touches) {
    // 1. A press elsewhere (every touch of this frame a new press outside the fridge) closes it;
    // an empty list (everything let go at once) closes it too.
    if (!IsClosed) {
        // any_of is false for an empty list, which gives the close on letting go. One touch that
        // passes is enough to stay open: a press outside while another finger is still held does
        // not close the fridge.
        const bool any = std::any_of(touches.begin(), touches.end(),
                                     [this](const STTouchRef& t) { return t && CloseFridgeFilter(*t); });
        if (!any) QuickClose();
    }
    // 2. A new touch on the fridge.
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->Used || t->State != STTouchState::Press || !TouchFilter(*t)) continue;
            touch = t;
            touch->Used = true;
            touchOrgPos = TouchPoint(*t);
            orgPos = transform()->position();
            prevTouchPos = touchOrgPos;
            tapTimer = 0.0f;
            // A shut fridge can only slide, so its direction is fixed at once. On an open one -1
            // leaves Step to choose between slide and scroll from the first movement.
            dragDir = IsClosed ? 1 : -1;
            OnFrigdeOpen.Invoke();
            break;
        }
    }
    // 3. Its release: a tap toggles, a slide settles by its direction.
    if (touch && touch->Ended()) {
        // The release point has to be read before touch is cleared. Clearing it lets Step settle
        // the fridge by IsClosed.
        const float a = TouchPoint(*touch).x;
        touch = nullptr;
        const bool wasOpenBefore = !IsClosed;
        // tapTimer is summed in Step, which sets it to 1000 during a scroll. Ending a scroll
        // therefore goes to the other branch and, as dragDir is not 1, leaves IsClosed unchanged.
        if (tapTimer < 0.2f) {
            IsClosed = !IsClosed;
            if (wasOpenBefore) QuickClose();
        } else {
            // Only the net movement since the press counts. Pressed at x = 2.0 and let go at 1.5
            // gives -0.5, so it closes; let go at 2.3, or not moved at all, it counts as open.
            if (dragDir == 1) IsClosed = a - touchOrgPos.x < 0.0f;
            if (IsClosed) QuickClose();
        }
        if (IsClosed && wasOpenBefore) UserHasClosed = true;
        if (!IsClosed) OnFrigdeOpen.Invoke();
    }
    // 4. A food carried to the screen's right tenth closes the open fridge.
    if (!IsClosed)
        for (const auto& t : touches)
            if (t && !t->Ended() && FoodFinger::Carried(*t) && t->ViewPortPosition().x > 0.9f) {
                QuickClose();
                break;
            }
}

// [SECTION] Each frame ---------------------------------------------------------------------------------

void FridgeController::Update() { Step(engine::Time::deltaTime()); }

// Having no shelf counts as the shelf being closed. When any condition fails, Step sets the timer
// back to 0.
bool FridgeController::AutoOpenConditions() const {
    auto shelf = ShelfController::Instance();
    return IsClosed && !KitchenLinks::TrayIsOpen() && !(shelf && !shelf->IsClosed) && !KitchenHooks::IsFading() &&
           KitchenLinks::GlassIsEmpty() && KitchenHooks::EaterIsIdle();
}

void FridgeController::PlayEffect(const char* name) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (hub && player) player->PlayEffect(hub->Effect(name), 1.0f, -1.0f);
}

void FridgeController::Step(float dt) {
    // The negated test also catches NaN, which fails every comparison. A bad dt becomes 0, so the
    // frame moves nothing and adds nothing to the timers.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    auto trans = transform();
    // 1. Opening by itself while the child has nothing to play with.
    if (AutoOpenConditions()) {
        auto fc = FoodController::Instance();
        // Active food or food on the tray's plates only pauses the timer; it keeps the time
        // gathered so far.
        if ((!fc || fc->GetActiveFood().empty()) && !KitchenLinks::TrayPlatesHoldFood()) autoOpenTimer += dt;
        // The flag is kept behind the link, outside this object. With no link, before stays false
        // and FirstAutoOpenDelay applies each time.
        bool* opened = KitchenLinks::fridgeHasAutoOpen ? KitchenLinks::fridgeHasAutoOpen() : nullptr;
        const bool before = opened && *opened;
        if (autoOpenTimer >= (before ? AutoOpenDelay : FirstAutoOpenDelay)) {
            IsClosed = false;
            if (opened) *opened = true;
            autoOpenTimer = 0.0f;
            OnFrigdeOpen.Invoke();
        }
    } else autoOpenTimer = 0.0f;

    // 2. Moving.
    const Vector3 p = trans->position();
    float x = p.x;
    if (touch) {
        tapTimer += dt;
        const Vector3 v = TouchPoint(*touch);
        if (dragDir == 1) {
            const float target = std::clamp(orgPos.x + (v.x - touchOrgPos.x), closedX, maxX);
            // Covers a share of the remaining way: at dt = 1/60 the factor is 0.33, and from dt =
            // 0.05 it is 1. The clamp prevents overshooting on long frames.
            x = p.x + (target - p.x) * engine::Mathf::Clamp01(20.0f * dt);
            touchDirectionX = target - p.x;
            trans->SetPosition({x, p.y, p.z});
        } else if (dragDir == -1) {
            const Vector3 d = v - touchOrgPos;
            // Nothing moves until the finger is more than 0.1 units from the press. Then the
            // larger axis wins: (0.08, 0.05) is still undecided, (0.2, 0.1) slides, and equal
            // parts scroll.
            if (std::hypot(d.x, d.y) > 0.1f) dragDir = std::abs(d.x) > std::abs(d.y) ? 1 : 2;
        } else {
            float y = orgPos.y + (v.y - touchOrgPos.y);
            // Past an end the fridge gives way by at most 5 times the curve's value. With y 10
            // units below minY the curve is read at 0.2; from 50 units on it is read at 1.
            if (y < minY) y = minY - RubberCurve.Evaluate(engine::Mathf::Clamp01((minY - y) / 50.0f)) * 5.0f;
            else if (y > maxY) y = maxY + RubberCurve.Evaluate(engine::Mathf::Clamp01((y - maxY) / 50.0f)) * 5.0f;
            fridgeTargetY = y;
            trans->SetPosition({p.x, y, p.z});
            tapTimer = 1000.0f; // a scroll never counts as a tap
        }
        prevTouchPos = v;
    } else {
        // A last drag to the left also sends the fridge to closedX, even with IsClosed false.
        // Resetting the direction once the door is shut is needed, or a later automatic opening
        // would not slide out.
        if (lastProg == 0.0f) touchDirectionX = 1.0f;
        const float targetX = IsClosed || touchDirectionX < 0.0f ? closedX : maxX;
        // A scroll can leave the target outside the range. Clamping it here is what makes the
        // fridge spring back after the finger is gone.
        fridgeTargetY = std::clamp(fridgeTargetY, minY, maxY);
        const float k = engine::Mathf::Clamp01(10.0f * dt);
        x = p.x + (targetX - p.x) * k;
        trans->SetPosition({x, p.y + (fridgeTargetY - p.y) * k, p.z});
    }

    // 3. Progress and sound: the door stays shut over the first half of the slide.
    const float slide = SlideOutDist != 0.0f ? (x - closedX) / SlideOutDist : 0.0f;
    // Maps the second half of the slide to 0..1: slide 0.5 gives 0, 0.75 gives 0.5 and 1 gives 1.
    // Below 0.5 it is negative and c stays 0.
    const float q = (slide - 0.5f) * 2.0f;
    float c = 0.0f;
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (q < 0.0f) {
        if (lastProg > 0.1f) PlayEffect("FridgeClose");
    } else {
        c = std::min(q, 1.0f);
        // Comparing c with the last frame's lastProg plays each sound once per crossing of 0.1,
        // which is a slide of 0.55. The q < 0 branch covers a close that jumps past this range in
        // one frame.
        if (c > 0.1f && lastProg <= 0.1f) PlayEffect("FridgeOpen");
        else if (lastProg > 0.1f && c <= 0.1f) PlayEffect("FridgeClose");
        if (c > 0.1f && hub && player) loopSource = player->PlayLoop(hub->Loop("FridgeAmbiace"), loopSource);
    }

    // 4. Door.
    const float r = touch ? 20.0f : (c - lastProg > 0.01f ? 5.0f : 20.0f);
    // While the fridge slides open untouched the door follows at rate 5, otherwise at 20. At dt =
    // 1/60 that is about 8% or 33% of the remaining angle per frame, with 90 degrees as the full
    // swing.
    doorRot += (c * 90.0f - doorRot) * engine::Mathf::Clamp01(r * dt);
    if (DoorTransform) DoorTransform->SetLocalRotation(engine::Quat::Euler(0.0f, doorRot, 0.0f));
    // Must come after the sounds and the door rate, since both compare c with the previous frame's
    // value.
    lastProg = c;

    // 5. Closed event: raised while the fridge is shut (every second frame); the slots refill.
    if (slide < 0.1f && wasOpen) {
        wasOpen = false;
        OnFrigdeClosed.Invoke();
    } else wasOpen = true;

    // 6. The camera pans toward the open fridge unless the shelf is out.
    auto shelf = ShelfController::Instance();
    if (slide > 0.01f && !(shelf && !shelf->IsClosed))
        if (auto camera = GameCamera::Instance()) camera->MoveX(slide * -CameraScroll);
}

// [SECTION] Drawing ------------------------------------------------------------------------------------

void FridgeController::LateUpdate() { Render(); }

void FridgeController::Render() {
    // Set before the early return, so the queue is up to date even while the door is shut and no
    // slot is drawn.
    foodDragRenderQueue = FridgeDoor && FridgeDoor->sharedMaterial() ? FridgeDoor->sharedMaterial()->renderQueue()
                                                                     : FoodController::RenderBase + 40;
    if (lastProg <= 0.0f) return;
    // Both counters go by reference through every slot in turn, so what one slot changes is where
    // the next one starts.
    int queue = FoodController::RenderBase, topQueue = FoodController::MaxRenderQueue;
    for (const auto& spawner : gameObject()->GetComponentsInChildren<FridgeFoodSpawner>(false))
        spawner->Render(queue, topQueue);
}

// [SECTION] Slots ----------------------------------------------------------------------------------------

void FridgeFoodSpawner::Start() {
    // The fridge must be found before SpawnFood, which takes the prefab from it. Without a fridge
    // the slot still fills, using the item built in code, but gets no refill event.
    m_Fridge = GetComponentInParent<FridgeController>(true);
    SpawnFood();
    if (auto fridge = m_Fridge.Lock()) fridge->OnFrigdeClosed.Add(this, &FridgeFoodSpawner::OnFrigdeClosed);
}

void FridgeFoodSpawner::OnDestroy() {
    if (auto fridge = m_Fridge.Lock()) fridge->OnFrigdeClosed.Remove(this, &FridgeFoodSpawner::OnFrigdeClosed);
}

void FridgeFoodSpawner::SpawnFood() {
    if (!FoodBlueprint) return;
    auto fridge = m_Fridge.Lock();
    engine::Ref<engine::GameObject> item;
    if (fridge && fridge->FridgeFoodPrefab) {
        item = engine::Object::Instantiate(fridge->FridgeFoodPrefab, transform()->position(), transform()->rotation());
    } else {
        item = engine::GameObject::Create("FridgeFood");
        item->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
        // The item stays inactive until its components, layer and place under the slot are set; it
        // is switched on further down.
        item->SetActive(false);
        item->AddComponent<engine::BoxCollider>();
        item->AddComponent<FridgeFood>();
        item->AddComponent<FridgeDragable>();
    }
    item->SetLayer(gameObject()->layer());
    item->transform()->SetParent(transform(), false);
    item->transform()->SetLocalPositionAndRotation(Vector3(0.0f), engine::Quat::identity);
    item->transform()->SetLocalScale(Vector3(1.0f)); // the slot's own scale sizes the food shown
    item->SetActive(true);
    // Stored before Init, so Item() already finds the food if it is asked for during Init.
    activeFood = item;
    if (auto ff = item->GetComponent<FridgeFood>()) ff->Init(FoodBlueprint, this);
}

void FridgeFoodSpawner::OnFrigdeClosed() {
    // The event repeats while the fridge is shut, so without this test a full slot would get
    // another food each time.
    if (!activeFood) SpawnFood();
}

// The pointer does not own the food, so use it at once and do not keep it. It is null for an empty
// slot or an item without a FridgeFood.
FridgeFood* FridgeFoodSpawner::Item() const {
    if (!activeFood) return nullptr;
    auto ff = activeFood->GetComponent<FridgeFood>();
    return ff ? ff.get() : nullptr;
}

void FridgeFoodSpawner::ReleaseTouch() {
    if (!activeFood) return;
    if (auto drag = activeFood->GetComponent<FridgeDragable>()) drag->Release();
}

void FridgeFoodSpawner::Render(int& queue, int& topQueue) {
    if (auto* ff = Item()) ff->Render(queue, topQueue);
}

void RegisterFridgeTypes() {
    // A local static is initialised once, so calling this function again registers nothing twice.
    static const bool once = [] {
        engine::TypeRegistry::Register<FridgeController>("Brasko.FridgeController");
        engine::TypeRegistry::Register<FridgeFoodSpawner>("Brasko.FridgeFoodSpawner");
        engine::TypeRegistry::Register<FridgeFood>("Brasko.FridgeFood");
        engine::TypeRegistry::Register<FridgeDragable>("Brasko.FridgeDragable");
        return true;
    }();
    (void)once;
}

} // namespace Brasko
