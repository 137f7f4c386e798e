// The tray (see the header). Sections: start and life; per frame; open and close; layout; absorbing
// and tool changes; choosing a plate; touches; drawing.
#include "games/cooking/tray/TrayController.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/CookingMath.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayFood.h"
#include "games/cooking/tray/TrayItem.h"
#include "games/cooking/tray/TraySpot.h"
#include "games/cooking/tray/TrayTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Brasko {
namespace {

// Runs the sliding tray: each frame Step eases the shelf, the plates and the temporary spots
// towards their targets, while OnTouch decides which finger opens the tray, floats a food over it
// or scrolls it. Those three touches are the state the two share. Food arrives by a drop onto a
// plate, or on a temporary spot through AbsorbFood or a tool change. Start must come first, as it
// records the rest positions that the targets are built from. Easing covers 10 * dt of the
// remaining gap, so a frame of 0.1 s or longer arrives at once.
float EaseOfTrayController(float from, float to, float dt) { return from + (to - from) * Clamp01(10.0f * dt); }

void SetLocalX(engine::Transform& t, float x) {
    engine::Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

void SetLocalY(engine::Transform& t, float y) {
    engine::Vector3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

// Both references are weak, since the spot or the tray may go while the routine waits; it then
// does nothing. The spot takes the first plate's local rotation as it stands at the end of the
// frame.
engine::Routine CopyPlateRotationAtEndOfFrame(engine::WeakRef<TrayTemporarySpot> spot,
                                              engine::WeakRef<TrayController> tray) {
    co_await engine::WaitForEndOfFrame();
    auto s = spot.Lock();
    auto t = tray.Lock();
    if (s && t && !t->plates.empty() && t->plates[0])
        s->transform()->SetLocalRotation(t->plates[0]->transform()->localRotation());
}

} // namespace

// Every sound of the tray plays at volume 1 with the effect's own pitch.
void PlayTraySound(const char* name) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (!hub || !player) return;
    if (auto effect = hub->Effect(name)) player->PlayEffect(effect, 1.0f, -1.0f);
}

// [SECTION] Start and life ------------------------------------------------------------------------

void TrayController::Awake() {}

void TrayController::OnEnable() {
    SingleBehaviour::OnEnable();
    s_Current = this;
}

void TrayController::OnDisable() {
    // Another tray may have become the current one in the meantime; it is left in place.
    if (s_Current == this) s_Current = nullptr;
    SingleBehaviour::OnDisable();
}

void TrayController::Start() {
    // A second run would read the shelf's height after it was moved down below, and take the
    // hidden height for the open one.
    if (shelfStarted_) return;
    shelfStarted_ = true;
    if (TrayShelf) {
        trayOrgY = TrayShelf->localPosition().y;
        trayHiddenY = trayOrgY - kHiddenDrop;
        // The tray starts closed, so the shelf is put at its hidden height at once instead of
        // sliding there.
        SetLocalY(*TrayShelf, trayHiddenY);
    }
    // Holds only until the AddPlate calls below, each of which works the length out again.
    trayLength = 20.0f;
    holderOrgX = TrayStuffHolder ? TrayStuffHolder->localPosition().x : 0.0f;
    plateHolderOrgX = PlateHolder ? PlateHolder->localPosition().x : 0.0f;
    // The same value as the upper scroll limit in StepScroll, so the holder eases to that end of
    // its range when nobody scrolls.
    holderTargetX = holderOrgX + CondimentWidth;
    screenLeftSideX = ScreenLeftSide ? ScreenLeftSide->localPosition().x : 0.0f;
    if (auto manager = DedozaZazad::Instance(); manager && !touchesRegistered_) {
        manager->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayController::OnTouch), TouchPriority::TRAY);
        // Kept so that OnDestroy takes the delegate from the manager it was given to, whichever is
        // the instance by then.
        manager_ = manager;
        touchesRegistered_ = true;
    }
    plates.clear();
    tempSpots.clear();
    trayItemsInScene.clear();
    trayItems = TrayStuffHolder ? TrayStuffHolder->gameObject()->GetComponentsInChildren<TrayItem>(true)
                                : std::vector<engine::Ref<TrayItem>>{};
    for (int i = 0; i < 5; ++i) AddPlate();
}

void TrayController::OnDestroy() {
    // The reference is weak: if the manager went first, there is nothing to remove. The delegate
    // is built again from the same object and method to name the one that was added.
    if (auto manager = manager_.Lock())
        manager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayController::OnTouch));
    if (s_Current == this) s_Current = nullptr;
}

// [SECTION] Per frame -----------------------------------------------------------------------------

void TrayController::Update() { Step(engine::Time::deltaTime()); }

// Opening comes before the shelf height, so a tray that opens by itself starts to rise in the same
// frame. The floating food is handled before the scrolling, and each step reads the touches as
// OnTouch last left them.
void TrayController::Step(float dt) {
    // A time that is not a number would go through the easing into the positions and stay there;
    // as 0 it leaves them where they are.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    StepOpenByItself(dt);
    StepShelfHeight(dt);
    if (!IsClosed)
        if (auto root = ToolRootController::Instance())
            if (auto camera = GameCamera::Instance()) camera->MoveY(root->TrayCameraOffset);
    StepFloatingFood();
    PlacePlates(dt);
    PlaceTempSpots(dt);
    StepScroll(dt);
}

// The tray opens by itself when the other shelf is closed, this tray is closed and a finger with
// food has stayed in the opening zone for longer than OpenTrayDelay. The timer returns to 0 as
// soon as one of these fails, so separate short visits do not add up. A hook that is not set
// counts as the shelf not being closed.
void TrayController::StepOpenByItself(float dt) {
    const bool shelfClosed = ShelfTrayHooks::shelfIsClosed && ShelfTrayHooks::shelfIsClosed();
    if (shelfClosed && IsClosed && openTouch) {
        openTrayTimer += dt;
        if (openTrayTimer > OpenTrayDelay) Open();
    } else {
        openTrayTimer = 0.0f;
    }
}

void TrayController::StepShelfHeight(float dt) {
    if (!TrayShelf) return;
    const float y = TrayShelf->localPosition().y;
    SetLocalY(*TrayShelf, EaseOfTrayController(y, IsClosed ? trayHiddenY : trayOrgY, dt));
}

// While the finger is over the tray the food follows it on the drop plane. Once the finger leaves,
// or the touch is gone, the tray shadow is hidden and the food is released.
void TrayController::StepFloatingFood() {
    if (!currentFoodGameObject) return;
    if (foodTouch && TouchFilter(*foodTouch)) {
        currentFoodGameObject->FloatTo(TrayRays::OnPlaneZ(*foodTouch, TrayRays::MainCamera(), DropDepth()));
    } else {
        if (currentFoodGameObject->TrayShadowRenderer) currentFoodGameObject->TrayShadowRenderer->SetEnabled(false);
        ReleaseFoodTouch();
    }
}

float TrayController::ScrollDepth() const { return TrayStuffHolder ? TrayStuffHolder->position().z : 0.0f; }

// Used both to float a food and to find where it was dropped, so the plate is chosen from the same
// plane the food was seen on.
float TrayController::DropDepth() const { return (TrayShelf ? TrayShelf->position().z : 0.0f) - 2.0f; }

// Without a tool root the factor is 1. In the frying pan a finger that moves 2 units scrolls the
// holder by 3.
float TrayController::ScrollFactor() {
    auto root = ToolRootController::Instance();
    return root && root->toolType == ToolType::FryingPan ? 1.5f : 1.0f;
}

void TrayController::StepScroll(float dt) {
    if (!TrayStuffHolder) return;
    // The holder rests between these two limits. With a holder origin of 0, a condiment width of
    // 5, a left side at -10 and a tray length of 20, they are 5 and -30; a longer tray moves only
    // the lower one.
    const float hi = holderOrgX + CondimentWidth;
    const float lo = holderOrgX + screenLeftSideX - trayLength;
    if (scrollTouch) {
        const engine::Vector3 v = TrayRays::OnPlaneZ(*scrollTouch, TrayRays::TrayCamera(), ScrollDepth());
        // TakeDrag sets scrollLastPos to zero to mark a new drag. The first step therefore only
        // records the finger, and the holder target changes from the second step on.
        if (glm::dot(scrollLastPos, scrollLastPos) > 0.0f) {
            str = (v.x - orgScrollPos.x) * ScrollFactor();
            // Measured from where the drag began rather than added up frame by frame, so no error
            // builds up. The holder goes against the sign of the finger's x: a start at 4 and a
            // move of 2 at factor 1 gives 2.
            float t = orgHolderX - str;
            // Past a limit the holder gives way by at most what the curve allows: 25 units too far
            // reads the curve at 0.5, and a result of 0.5 there puts the target 2.5 beyond the
            // limit.
            if (t > hi) t = hi + RubberCurve.Evaluate((t - hi) / 50.0f) * 5.0f;
            if (t < lo) t = lo - RubberCurve.Evaluate((lo - t) / 50.0f) * 5.0f;
            holderTargetX = t;
        }
        scrollLastPos = v;
        SetLocalX(*TrayStuffHolder, holderTargetX);
    } else {
        // With the finger gone the target returns inside the limits and the holder eases back from
        // any stretch. A short tray can put hi below lo, and std::clamp needs its bounds in order,
        // hence the min and max.
        holderTargetX = std::clamp(holderTargetX, std::min(hi, lo), std::max(hi, lo));
        SetLocalX(*TrayStuffHolder, EaseOfTrayController(TrayStuffHolder->localPosition().x, holderTargetX, dt));
    }
}

// [SECTION] Open and close ------------------------------------------------------------------------

void TrayController::Open() {
    // Opening an open tray does nothing, so the sound and the event come once for each change.
    // Close has the same guard.
    if (!IsClosed) return;
    PlayTraySound("TrayOpen");
    IsClosed = false;
    OnTrayOpen.Invoke();
}

void TrayController::Close() {
    if (IsClosed) return;
    PlayTraySound("TrayClose");
    IsClosed = true;
    if (scrollTouch) {
        // Gives the finger back, so that something else may take it while it is still down.
        scrollTouch->Used = false;
        scrollTouch = nullptr;
    }
    // The tray may close with a food still floating over it; the float has to end here, before
    // listeners hear of the closing.
    ReleaseFoodTouch();
    OnTrayClose.Invoke();
}

// [SECTION] Layout --------------------------------------------------------------------------------

float TrayController::TotalSpotsWidth() const {
    // Plates and temporary spots take the same width and form one row: 5 plates and 2 spots make 7
    // widths.
    return static_cast<float>(plates.size() + tempSpots.size()) * PLATE_WIDTH;
}

void TrayController::RecomputeTrayLength() { trayLength = plateHolderOrgX + TotalSpotsWidth(); }

void TrayController::AddPlate() {
    // A prefab that is not set, or that gives nothing, is replaced by a bare object, and the
    // component is added when the object lacks it.
    auto go = PlatePrefab ? PlatePrefab() : nullptr;
    if (!go) go = engine::GameObject::Create("TrayPlate");
    auto plate = go->GetComponent<TrayPlate>();
    if (!plate) plate = go->AddComponent<TrayPlate>();
    // Read before the plate joins the list, so it lands just after the existing ones: with two
    // plates and no temporary spots, the third stands at 2 widths.
    const float x = TotalSpotsWidth();
    if (PlateHolder) go->transform()->SetParent(PlateHolder, false);
    // Set after the parent, because the position is meant relative to the holder.
    go->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    plates.push_back(plate);
    RecomputeTrayLength();
}

engine::Ref<TrayTemporarySpot> TrayController::AddNewTempSpot() {
    auto go = TempSpotPrefab ? TempSpotPrefab() : nullptr;
    if (!go) go = engine::GameObject::Create("TrayTemporarySpot");
    auto spot = go->GetComponent<TrayTemporarySpot>();
    if (!spot) spot = go->AddComponent<TrayTemporarySpot>();
    if (TempSpotHolder) go->transform()->SetParent(TempSpotHolder, false);
    // New spots go to the front at x = 0. The others move up one index, and PlaceTempSpots and
    // PlacePlates then ease them and the plates along by one width.
    tempSpots.insert(tempSpots.begin(), spot);
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    StartCoroutine(CopyPlateRotationAtEndOfFrame(spot, SelfRef<TrayController>()));
    return spot;
}

// Moves the whole plate row to make room for the temporary spots before it: 3 spots shift the
// holder by 3 widths.
void TrayController::PlacePlates(float dt) {
    if (!PlateHolder) return;
    const float target = plateHolderOrgX + static_cast<float>(tempSpots.size()) * PLATE_WIDTH;
    SetLocalX(*PlateHolder, EaseOfTrayController(PlateHolder->localPosition().x, target, dt));
}

// A spot's index sets its place, so removing one from the list closes the gap over the next
// frames.
void TrayController::PlaceTempSpots(float dt) {
    for (size_t i = 0; i < tempSpots.size(); ++i) {
        if (!tempSpots[i]) continue;
        auto t = tempSpots[i]->transform();
        SetLocalX(*t, EaseOfTrayController(t->localPosition().x, static_cast<float>(i) * PLATE_WIDTH, dt));
    }
}

// [SECTION] Absorbing and tool changes ------------------------------------------------------------

namespace {
float RandomTilt(float range) { return engine::Random::Range(-range, range); }
} // namespace

void TrayController::AbsorbFood(FoodGameObject* fgo) {
    if (!fgo || !fgo->Instance) return;
    // The instance has to outlive its game object: it is cached after the object has been
    // destroyed.
    auto instance = fgo->Instance;
    // Pieces cut from one food share an origin ID, so they gather on one spot. Only a spot created
    // here gets a random tilt; later pieces are added with none.
    TraySpot* spot = FindSpotWithFoodID(*instance);
    float tilt = 0.0f;
    if (!spot) {
        spot = AddNewTempSpot().get();
        tilt = RandomTilt(InitialRotationRange);
    }
    auto trayFood = spot->AddFood(*fgo, tilt);
    RecomputeTrayLength();
    if (trayFood) trayFood->SetArbsorbing();
    // The spot has taken the food by now, so the kitchen object can go. The controller destroys it
    // and keeps the instance in its cache; without a controller the object is simply destroyed.
    if (auto food = FoodController::Instance()) {
        food->DestroyFoodGameObject(fgo, true);
        food->AddCachedFoodInstance(instance);
    } else if (fgo->gameObject()) {
        engine::Object::Destroy(fgo->gameObject());
    }
}

// Shows the food lying on the table as tray food, grouped by origin as in AbsorbFood, but from the
// instances alone: no kitchen object is destroyed here.
void TrayController::AddTempTraySpotsWithTableFood() {
    auto food = FoodController::Instance();
    if (!food) return;
    for (const auto& instance : food->GetTableFood()) {
        if (!instance) continue;
        TraySpot* spot = FindSpotWithFoodID(*instance);
        float tilt = 0.0f;
        if (!spot) {
            spot = AddNewTempSpot().get();
            tilt = RandomTilt(InitialRotationRange);
        }
        spot->AddFood(instance, tilt);
    }
    RecomputeTrayLength();
}

// The search does not stop at a match, so if several spots hold the same origin the last in the
// list wins, which is the one added earliest. Plates are not searched.
TrayTemporarySpot* TrayController::FindSpotWithFoodID(const FoodInstance& food) const {
    TrayTemporarySpot* found = nullptr;
    for (const auto& spot : tempSpots) {
        if (!spot) continue;
        for (const auto& f : spot->TrayFoods)
            if (f && f->Instance && f->Instance->OriginInstanceID == food.OriginInstanceID) found = spot.get();
    }
    return found;
}

void TrayController::RemoveTempTraySpots() {
    for (const auto& spot : tempSpots)
        if (spot && spot->gameObject()) {
            // Marked before the destroy call, so the spot already carries the flag when its
            // destruction is handled. The list is emptied at once, with no shrinking.
            spot->removed = true;
            engine::Object::Destroy(spot->gameObject());
        }
    tempSpots.clear();
    RecomputeTrayLength();
}

// Only asks the spot to shrink. It stays in the list and keeps its width in the row until
// RemoveTempSpot takes it out.
void TrayController::RemoveTempTraySpot(TrayTemporarySpot* spot) {
    for (const auto& s : tempSpots)
        if (s.get() == spot) spot->targetScale = 0.0f;
}

void TrayController::RemoveTempSpot(TrayTemporarySpot* spot) {
    std::erase_if(tempSpots, [&](const engine::Ref<TrayTemporarySpot>& s) { return s.get() == spot; });
    RecomputeTrayLength();
}

void TrayController::OnToolLoaded() {
    auto root = ToolRootController::Instance();
    // Having no tool root counts as the character view, where the temporary spots are cleared; in
    // the other tools they are filled from the table.
    const bool characterView = !root || root->toolType == ToolType::CharacterView;
    if (!characterView) AddTempTraySpotsWithTableFood();
    else RemoveTempTraySpots();
    if (TrayStuffHolder) SetLocalX(*TrayStuffHolder, holderOrgX);
    RecomputeTrayLength();
}

int TrayController::FoodCount() const {
    size_t n = 0;
    for (const auto& s : tempSpots)
        if (s) n += s->TrayFoods.size();
    for (const auto& p : plates)
        if (p) n += p->TrayFoods.size();
    return static_cast<int>(n);
}

// Looks at the plates only, so food that lies just on temporary spots gives false, although
// FoodCount includes it.
bool TrayController::GotFood() const {
    return std::any_of(plates.begin(), plates.end(), [](const auto& p) { return p && p->GotFood(); });
}

// [SECTION] Choosing a plate ----------------------------------------------------------------------

TraySpot* TrayController::FindClosestPlate(const engine::Vector3& point, const std::vector<TraySpot*>* ignores) const {
    TraySpot* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& plate : plates) {
        if (!plate) continue;
        if (ignores && std::find(ignores->begin(), ignores->end(), plate.get()) != ignores->end()) continue;
        const float d = glm::length(plate->transform()->position() - point);
        // The first plate not ignored is taken whatever its distance; after that only a strictly
        // nearer one replaces it, so on a tie the earlier plate stays.
        if (!best || d < bestDistance) {
            best = plate.get();
            bestDistance = d;
        }
    }
    return best;
}

// Tries the plates from the nearest outwards and returns the first that can take the food. Each
// refused plate joins the ignore list, which also ends the loop: with five plates there are at
// most five tries. If the nearest holds a whole tomato and the next is empty, a tomato slice goes
// to the second.
TraySpot* TrayController::FindClosestAvailablePlateForFood(const FoodInstance& food,
                                                           const engine::Vector3& point) const {
    std::vector<TraySpot*> ignores;
    const FoodType kind = food.Kind();
    while (ignores.size() < plates.size()) {
        TraySpot* c = FindClosestPlate(point, &ignores);
        if (!c) return nullptr;
        if (c->TrayFoods.empty()) return c;
        // A plate in use takes only a slice, only beside slices of the same kind, and only below
        // the limit. A whole food therefore needs an empty plate.
        const bool sameSlices =
            food.Sliced && static_cast<int>(c->TrayFoods.size()) < kMaxSlicesPerPlate &&
            std::all_of(c->TrayFoods.begin(), c->TrayFoods.end(), [&](const engine::Ref<TrayFood>& f) {
                return f && f->Instance && f->Instance->Kind() == kind && f->Instance->Sliced;
            });
        if (sameSlices) return c;
        ignores.push_back(c);
    }
    return nullptr;
}

// [SECTION] Touches -------------------------------------------------------------------------------

bool TrayController::TouchFilter(const STTouch& touch) const {
    return TrayRays::Hits(touch, TrayRays::MainCamera(), TrayCollider.get());
}

// Only a finger that carries kitchen food low on the screen may open the tray: a viewport height
// of 0.15 passes, 0.3 does not.
bool TrayController::OpenTouchFilter(const STTouch& touch) const {
    if (!touch.Used || !FoodFinger::Carried(touch)) return false;
    const engine::Camera* camera = TrayRays::MainCamera();
    if (!camera) return false;
    const engine::Vector3 vp = camera->ScreenToViewportPoint({touch.Position.x, touch.Position.y, 0.0f});
    return vp.y <= 0.2f;
}

bool TrayController::TouchOutsideFilter(const STTouch& touch) const {
    // A finger that carries something is putting it down, not tapping beside the tray, so its
    // release must not close the tray.
    if (FoodFinger::Carried(touch) || TrayFinger::Food(touch) || TrayFinger::Item(touch)) return false;
    return !TrayRays::Hits(touch, TrayRays::MainCamera(), TrayCollider.get());
}

void TrayController::TakeDrag(const STTouchRef& touch) {
    if (scrollTouch || !touch || !TrayStuffHolder) return;
    scrollTouch = touch;
    touch->Used = true;
    // The finger's and the holder's starting places are kept together, as StepScroll works out
    // every later position from this pair.
    orgScrollPos = TrayRays::OnPlaneZ(*touch, TrayRays::TrayCamera(), ScrollDepth());
    orgHolderX = TrayStuffHolder->localPosition().x;
    scrollLastPos = engine::Vector3(0.0f);
}

void TrayController::ReleaseFoodTouch() {
    if (currentFoodGameObject) {
        // When the open shelf already holds this same food, its float belongs to the shelf now,
        // and stopping it here would drop it from under the finger.
        const bool shelfTookIt = ShelfTrayHooks::shelfIsOpen && ShelfTrayHooks::shelfIsOpen() &&
                                 ShelfTrayHooks::shelfFoodTouchFood &&
                                 ShelfTrayHooks::shelfFoodTouchFood() == currentFoodGameObject.get();
        if (!shelfTookIt) currentFoodGameObject->StopFloat();
    }
    currentFoodGameObject = nullptr;
    foodTouch = nullptr;
}

// Forgets the food without ending its float, unlike ReleaseFoodTouch. A touch other than the
// tray's food touch changes nothing.
void TrayController::ReleaseTouch(const STTouchRef& touch) {
    if (touch && touch == foodTouch) {
        currentFoodGameObject = nullptr;
        foodTouch = nullptr;
    }
}

void TrayController::OnTrayItemMoved(TrayItem* item) {
    if (!item) return;
    trayItemsInScene.push_back(RefOf(item));
    OnTrayItemMovedDelegate.Invoke();
}

void TrayController::OnTrayItemReturnedToTray(TrayItem* item) {
    // Takes out every entry for the item, so one that was recorded more than once is gone after a
    // single return.
    std::erase_if(trayItemsInScene, [&](const engine::Ref<TrayItem>& i) { return i.get() == item; });
}

TrayPlate* TrayController::GetAPlate() const { return plates.empty() ? nullptr : plates[0].get(); }

engine::Quaternion TrayController::GetPlateRotation() const {
    auto plate = GetAPlate();
    return plate ? plate->transform()->rotation() : engine::Quaternion(1, 0, 0, 0);
}

float TrayController::GetPlateZ() const {
    auto plate = GetAPlate();
    return plate ? plate->transform()->position().z : 0.0f;
}

// The four parts run in order on the same touches, and the order matters: closing in part 1
// releases the floating food before part 2 looks at it, and an early return in part 2 skips the
// scrolling and the tray food for this call.
void TrayController::OnTouch(const STTouchList& touches) {
    // 1. Closing on a release elsewhere, and the finger that may open the tray by itself.
    for (const auto& t : touches) {
        if (!t || t->State != STTouchState::Release || !TouchOutsideFilter(*t)) continue;
        // The shelf must be within a tenth of its travel from the open height, so a release while
        // it is still rising does not close it again. With a travel of 5 that is less than 0.5
        // away. A running scroll also prevents the closing.
        if (!scrollTouch && !IsClosed && TrayShelf &&
            std::abs(TrayShelf->localPosition().y - trayOrgY) < 0.1f * std::abs(trayOrgY - trayHiddenY)) {
            Close();
            break;
        }
    }
    if (IsClosed) {
        // Once the finger ends, loses its food or leaves the zone it is dropped; if no other
        // finger replaces it, the opening timer starts again from 0.
        if (openTouch && (openTouch->Ended() || !OpenTouchFilter(*openTouch))) openTouch = nullptr;
        if (!openTouch)
            for (const auto& t : touches)
                if (t && !t->Ended() && OpenTouchFilter(*t)) {
                    openTouch = t;
                    break;
                }
    } else {
        openTouch = nullptr;
    }

    // 2. Kitchen food floating over the tray, and its drop.
    if (foodTouch) {
        if (foodTouch->Ended()) {
            FoodGameObject* fgo = FoodFinger::Carried(*foodTouch);
            if (fgo && fgo->Instance) {
                // The food comes from the finger's own record, and the plate is chosen by the
                // finger's place at the moment of release.
                const engine::Vector3 drop = TrayRays::OnPlaneZ(*foodTouch, TrayRays::MainCamera(), DropDepth());
                TraySpot* plate = FindClosestAvailablePlateForFood(*fgo->Instance, drop);
                if (!plate) {
                    // No plate can take the food, so its float ends and it goes back to the
                    // kitchen's handling.
                    ReleaseFoodTouch();
                    return;
                }
                plate->AddFood(*fgo, 0.0f);
                // The plate has the food now. Both references are cleared first, so the release
                // that follows finds no food and does not call StopFloat on it.
                foodTouch = nullptr;
                currentFoodGameObject = nullptr;
                ReleaseFoodTouch();
            } else if (currentFoodGameObject && !currentFoodGameObject->gameObject()) {
                // The object is already gone, so it is only forgotten; ReleaseFoodTouch would
                // still call into it.
                currentFoodGameObject = nullptr;
                foodTouch = nullptr;
                return;
            } else {
                ReleaseFoodTouch();
            }
        }
    } else if (!IsClosed) {
        for (const auto& t : touches) {
            // A food finger is already in use, while scrolling below starts only from an unused
            // finger just pressed, so the two never claim the same one.
            if (!t || t->Ended() || !t->Used || !TouchFilter(*t)) continue;
            FoodGameObject* fgo = FoodFinger::Carried(*t);
            if (!fgo || !fgo->gameObject()) continue;
            foodTouch = t;
            currentFoodGameObject = RefOf(fgo);
            fgo->StartFloat(TrayLayer);
            if (fgo->TrayShadowRenderer) fgo->TrayShadowRenderer->SetEnabled(true);
            break;
        }
    }

    // 3. The scroll touch.
    if (!scrollTouch) {
        for (const auto& t : touches)
            if (t && !t->Used && t->State == STTouchState::Press && TouchFilter(*t)) {
                TakeDrag(t);
                break;
            }
    } else if (scrollTouch->Ended()) {
        // The holder is not moved here; the next StepScroll sees no touch and eases it back within
        // its limits.
        scrollTouch = nullptr;
    }

    // 4. A carried tray food let go over the tray: onto the plate under it, when one takes it.
    for (const auto& t : touches) {
        if (!t || t->State != STTouchState::Release || !TouchFilter(*t)) continue;
        TrayFood* trayFood = TrayFinger::Food(*t);
        if (!trayFood) continue;
        // Such a food is not placed, and the loop ends for the remaining touches as well.
        if (trayFood->dragState == DragState::LIMITED) break;
        const engine::Vector3 drop = TrayRays::OnPlaneZ(*t, TrayRays::MainCamera(), DropDepth());
        // The finger must be over some plate, yet the food goes to the nearest one that accepts
        // it, which may be another: a release over a full plate can land on its neighbour.
        const bool overPlate = std::any_of(plates.begin(), plates.end(), [&](const engine::Ref<TrayPlate>& p) {
            return p && TrayRays::Hits(*t, TrayRays::MainCamera(), p->Col.get());
        });
        if (!overPlate || !trayFood->Instance) break;
        TraySpot* plate = FindClosestAvailablePlateForFood(*trayFood->Instance, drop);
        if (!plate) {
            ReleaseFoodTouch();
            // Only this touch is given up; other released fingers may still place their food.
            continue;
        }
        plate->AddFood(*trayFood);
    }
}

// [SECTION] Drawing -------------------------------------------------------------------------------

void TrayController::LateUpdate() {
    // Drawing comes after Update has eased the plates and spots, so they appear where this frame
    // put them.
    for (const auto& plate : plates)
        if (plate) plate->Render();
    for (const auto& spot : tempSpots)
        if (spot) spot->Render();
}

} // namespace Brasko
