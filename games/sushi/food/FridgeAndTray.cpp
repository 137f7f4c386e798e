// The tray and its button (see the header).
#include "games/sushi/food/FridgeAndTray.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/food/TrayTrashCan.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/CircularMesh.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/kit/Utils.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Maroki {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {
// The screen height in pixels, at least 1 because swipes are divided by it. Both axes of a swipe
// use this one measure, so a finger moved 108 pixels up on a 1080 pixel high screen has gone 0.1.
float TraySwipeHeight() { return static_cast<float>(std::max(engine::Screen::height(), 1)); }
} // namespace

// [SECTION] TrayManager ----------------------------------------------------------------------------------

void TrayManager::Init() {
    // Puts the tray at its closed place without a slide. A negative _animTime means that no open
    // or close motion is running, which Tick() checks before it moves anything.
    trans()->SetLocalPosition(closedPosition);
    _animTime = -1.0f;
    if (platesTray) InitSubComponent(platesTray);
    if (trayFlap) InitSubComponent(trayFlap);
}

// PlatesSelected() is asked after the plates row has toggled, so the condiments are told the
// opposite of what it answers then, not of what it answered before the tap.
void TrayManager::ToggleTrayType() {
    if (platesTray) platesTray->Toggle();
    if (showCondimentsTray) showCondimentsTray(!PlatesSelected(), true);
    if (trayFlap) trayFlap->Toggle();
}

void TrayManager::Setup() {
    MasterBehaviour::Setup();
    SetupPlates();
    // The camera's local pose at this moment is kept as the closed pose, and the open pose is
    // built from it as an offset. Setup therefore has to run while the camera stands untilted;
    // until the pose is kept, opening and closing leave the camera alone.
    if (mainCamera) {
        _mainCameraClosePosition = mainCamera->transform()->localPosition();
        _mainCameraCloseRotation = mainCamera->transform()->localRotation();
        _mainCameraPoseKept = true;
    }
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayManager::OnTouch), STTouchPriority::GUI);
        _subscribed = true;
    }
    // The plates show first; the condiments wait below.
    if (platesTray) platesTray->Show(false);
    if (showCondimentsTray) showCondimentsTray(false, false);
}

// Does its work on the first call and afterwards just reports whether there are plates. The flag
// goes up before the work, so a row found too short isn't gathered, or its error logged, again
// each time AddFood() asks.
bool TrayManager::SetupPlates() {
    if (_platesReady) return !_plates.empty();
    _platesReady = true;
    _plates.clear();
    if (!highlightMesh) highlightMesh = CircularMesh::MakeRing(0.27f, 0.33f, 48);
    if (trayPlatesGroup)
        for (int i = 0; i < trayPlatesGroup->childCount(); ++i) {
            auto child = trayPlatesGroup->GetChild(i);
            // Inactive children are left out before numbering, so a plate's index is its place
            // among the active plates and not its child index under the group.
            if (!child->gameObject()->activeSelf()) continue;
            if (auto plate = child->GetComponent<TrayPlate>()) _plates.push_back(plate.get());
        }
    // Two is the least that works because GetLastMovingPlate() takes the last but one. The list is
    // emptied on failure, so the loops over plates do nothing, FreeSpots() gives 0 and AddFood()
    // refuses.
    if (_plates.size() < 2) {
        engine::Debug::LogError("[Tray] The tray needs at least two plates (the moving plates and, last, the trash "
                                "can); it has " +
                                std::to_string(_plates.size()) + ", so it takes no food");
        _plates.clear();
        return false;
    }
    TrayPlate* previous = nullptr;
    for (size_t i = 0; i < _plates.size(); ++i) {
        TrayPlate* plate = _plates[i];
        plate->curves = &plateCurves;
        plate->previous = previous;
        plate->maxFoodPerPlate = maxVisibleFoodsPerPlate;
        // The host callbacks capture this manager, so they must not outlive it: Unsetup() resets
        // each plate's host while the plates are still listed.
        plate->host.isMoving = [this] { return IsAnimating(); };
        plate->host.onIndication = [this](Vector3 at) {
            if (audio) audio->TrayIndication(at);
        };
        plate->host.onFoodImpact = [this](FoodInstance& food) {
            if (foodManager && foodManager->audio) foodManager->audio->PlayCollisionEffect(&food, 1.0f, 0.15f);
        };
        plate->SetupTrayPlate(static_cast<int>(i), highlightMesh);
        previous = plate;
    }
    // The bounds come first because the starting scroll is 0 clamped into them. The row is moved
    // by minus the scroll, here and in UpdateScroll(): a larger scroll shifts the plates left and
    // brings later ones into view.
    UpdateBounds();
    _scroll = _scrollTarget = Utils::Clamp(0.0f, _bounds.x, _bounds.y);
    if (trayPlatesGroup) {
        Vector3 p = trayPlatesGroup->localPosition();
        trayPlatesGroup->SetLocalPosition({-_scroll, p.y, p.z});
    }
    return true;
}

void TrayManager::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayManager::OnTouch));
    _subscribed = false;
    _draggingTouch.reset();
    // Must run before _plates is cleared, or the plates would keep callbacks that point at this
    // manager.
    for (TrayPlate* plate : _plates) plate->host = {};
    _plates.clear();
    _leftPlates.clear();
    foodManager = nullptr;
    audio = nullptr;
    onOpenSound = onCloseSound = onFoodOnSpotSound = nullptr;
    foodSpawnPlane = nullptr;
    showCondimentsTray = nullptr;
    throwIntoTrayButton = nullptr;
    trayButton = nullptr;
    stationTransitioning = nullptr;
    _flapTouch.reset();
    _swipeTouch.reset();
    MasterBehaviour::Unsetup();
}

// Does nothing when already open. With ignoreIfRecentlyChanged a request within kRecentChange
// seconds of the last open or close is dropped, so one gesture seen by two handlers can't open the
// tray and shut it again. Calls that must succeed pass false.
void TrayManager::Open(bool animateTransition, bool ignoreIfRecentlyChanged) {
    if (isOpen) return;
    const float now = FrameTimes::Current().time;
    if (ignoreIfRecentlyChanged && _changedAt >= 0.0f && now - _changedAt < kRecentChange) return;
    isOpen = true;
    _changedAt = now;
    AnimateButton("OpenTrayButtonAnimation", animateTransition);
    // The slide starts from where the tray is now and not from closedPosition, so opening it
    // halfway through a close doesn't make it jump.
    _animFrom = trans()->localPosition();
    // A second start in the same instant lands at once.
    _animating = animateTransition && _animTime != 0.0f;
    // Zero marks a slide that Tick() has not advanced yet. If Open() and then Close() come before
    // a tick, Close() finds 0, skips its slide and lands at once; after a tick of 0.016 s it would
    // slide back from where the tray had got to.
    _animTime = 0.0f;
    // Without a slide Tick() has nothing to run, so everything it would have reached is set here:
    // the place, the open amount and the camera's pose. The open amount matters to input, as
    // OnTouch() and TrayFoodAt() want at least 0.9.
    if (!_animating) {
        _animTime = -1.0f;
        trans()->SetLocalPosition(openPosition);
        _trayOpenAmount = 1.0f;
        if (mainCamera && _mainCameraPoseKept)
            mainCamera->transform()->SetLocalPositionAndRotation(
                _mainCameraClosePosition + mainCameraOpenOffset + openTrayOffset,
                _mainCameraCloseRotation * engine::Quat::Euler(openTrayRotation));
    }
    if (animateTransition && onOpenSound) onOpenSound();
}

// Mirrors Open(), with the same guard against quick repeats, and also ends what makes sense only
// on an open tray: trash mode and the finger scrolling the plates.
void TrayManager::Close(bool animateTransition, bool ignoreIfRecentlyChanged) {
    if (!isOpen) return;
    const float now = FrameTimes::Current().time;
    if (ignoreIfRecentlyChanged && _changedAt >= 0.0f && now - _changedAt < kRecentChange) return;
    isOpen = false;
    SetTrashModeActive(false);
    _changedAt = now;
    AnimateButton("CloseTrayButtonAnimation", animateTransition);
    _animFrom = trans()->localPosition();
    _animating = animateTransition && _animTime != 0.0f;
    _animTime = 0.0f;
    // Dropped without going through OnScrollTouchEnd(), so the finger that was scrolling can't tap
    // a food once the tray is shutting.
    _draggingTouch.reset();
    if (!_animating) {
        _animTime = -1.0f;
        trans()->SetLocalPosition(closedPosition);
        _trayOpenAmount = 0.0f;
        if (mainCamera && _mainCameraPoseKept)
            mainCamera->transform()->SetLocalPositionAndRotation(_mainCameraClosePosition, _mainCameraCloseRotation);
    }
    if (animateTransition && onCloseSound) onCloseSound();
}

// Does nothing when the button, its animation component or the clip is missing. Without a
// transition the clip is started and moved straight to 99% of its length, so the button shows its
// nearly final pose at once.
void TrayManager::AnimateButton(const std::string& animation, bool animateTransition) {
    engine::Animation* clips = trayButton ? trayButton->buttonAnimation.get() : nullptr;
    if (!clips || !clips->HasClip(animation)) return;
    if (animateTransition) {
        clips->CrossFade(animation, 0.1f);
        return;
    }
    clips->Play(animation);
    if (auto* state = clips->GetState(animation)) state->SetNormalizedTime(0.99f);
}

// The two anchors lie exactly 2 apart (0.387 and -1.613). Hiding the button also shuts the tray,
// passing false so that a change made a moment ago can't block the close.
void TrayManager::ShowTrayButton(bool show) {
    if (trayButtonShown == show) return;
    trayButtonShown = show;
    trayButtonAnchorY = show ? 0.387f : -1.613f;
    if (!show) Close(true, false);
}

// Safe to repeat with the same value: the slide restarts only when the mode really changes. It
// runs from the present offset, so a change of mode in mid-slide turns round from there. The
// offset is 0 in trash mode and kTrashModeNormalOffset in normal mode.
void TrayManager::SetTrashModeActive(bool active) {
    if (active != _trashModeActive) {
        if (throwIntoTrayButton) active ? throwIntoTrayButton->SetTrashCan() : throwIntoTrayButton->SetTray();
        // The can slides aside in trash mode and back after it, the throw button with it.
        _trashModeCurve = active ? &activateTrashCanModeOffsetCurve : &deactivateTrashCanModeOffsetCurve;
        _trashModeOffsetStart = _trashModeOffset;
        _trashModeOffsetTarget = active ? 0.0f : kTrashModeNormalOffset;
        _trashModeTime = 0.0f;
    }
    _trashModeActive = active;
}

void TrayManager::UpdateTrashModeOffset(float dt) {
    // The can is placed by the offset as it stood before this frame's step.
    if (trayTrashCan) {
        const auto t = trayTrashCan->transform();
        // The can's rest place is read once, the first time it gets here, and later frames place
        // it as rest plus shift. Adding the shift to the current position instead would pile up
        // frame by frame.
        if (!_trashCanRestKept) {
            _trashCanRestKept = true;
            _trashCanRest = t->localPosition();
            if (trayTrashCan->graphics) _trashCanContentsRest = trayTrashCan->graphics->localPosition();
        }
        // At rest in normal mode; trash mode slides it in from the view's edge.
        const float shift = kTrashModeNormalOffset - _trashModeOffset;
        Vector3 p = t->localPosition();
        // At the normal offset the shift is 0 and the can is at its rest place; at offset 0 it is
        // the whole kTrashModeNormalOffset. Only x is replaced, so y and z stay as they are.
        p.x = _trashCanRest.x + shift;
        t->SetLocalPosition(p);
        // Its insides lag by half, so the can seems to lean into the slide.
        if (trayTrashCan->graphics)
            trayTrashCan->graphics->SetLocalPosition(_trashCanContentsRest + Vector3(-0.5f * shift, 0.0f, 0.0f));
    }
    if (_trashModeTime >= 0.0f && _trashModeCurve) {
        _trashModeTime += dt;
        const float length = _trashModeCurve->length();
        // A curve without length counts as finished, so the slide lands in one step. Time is
        // capped at the curve's end, so it isn't evaluated beyond its last key.
        const float v = length <= 0.0f ? 1.0f : _trashModeCurve->Evaluate(std::min(_trashModeTime, length));
        _trashModeOffset = _trashModeOffsetStart + (_trashModeOffsetTarget - _trashModeOffsetStart) * v;
        if (_trashModeTime >= length) {
            _trashModeTime = -1.0f;
            // Sets the exact target, since the curve's last value need not be exactly 1.
            _trashModeOffset = _trashModeOffsetTarget;
        }
    }
    // The throw-into-tray button keeps beside the can's slide.
    if (throwIntoTrayButton) {
        const auto t = throwIntoTrayButton->transform();
        if (!_throwButtonRestKept) {
            _throwButtonRestKept = true;
            _throwButtonRestX = t->localPosition().x;
        }
        Vector3 p = t->localPosition();
        p.x = _throwButtonRestX + (kTrashModeNormalOffset - _trashModeOffset);
        t->SetLocalPosition(p);
    }
}

// The index is ignored: one camera is returned whatever is asked for.
Ref<engine::Camera> TrayManager::GetTrayCamera(int) const { return trayCamera; }

// [SECTION] Plates

TrayPlate* TrayManager::GetTrayPlate(int index) const {
    if (index < 0 || index >= static_cast<int>(_plates.size())) return nullptr;
    return _plates[static_cast<size_t>(index)];
}

// The last but one in the row, since the last is the trash can, which does not count as a moving
// plate. Null when the plates are not set up.
TrayPlate* TrayManager::GetLastMovingPlate() const {
    return _plates.size() >= 2 ? _plates[_plates.size() - 2] : nullptr;
}

// Empty plates don't qualify, so the result is null when no plate of the type holds food. The
// comparison is strict, so of equally full plates the earliest in the row wins.
TrayPlate* TrayManager::GetFullestPlate(TrayPlateType type) const {
    TrayPlate* best = nullptr;
    for (TrayPlate* plate : _plates)
        if (plate->plateType == type && plate->FoodCount() > 0 && (!best || plate->FoodCount() > best->FoodCount()))
            best = plate;
    return best;
}

// Gives each plate a score, the squared distance in the plates row's own x and y multiplied by
// preferences, and returns the lowest. minDist is held against that score, so it is a squared and
// weighted limit, and a plate must come in below it. The result is null when none does.
TrayPlate* TrayManager::GetClosestPlate(Vector3 position, float minDist, const FoodBlueprint* blueprint,
                                        bool prioritizeEmptyPlate, int plateTypeFilter) const {
    TrayPlate* best = nullptr;
    float bestScore = minDist;
    const int temporalOnly = TrayPlateMask(TrayPlateType::Temporal);
    for (TrayPlate* plate : _plates) {
        if (plateTypeFilter != kAnyTrayPlate && (plateTypeFilter & TrayPlateMask(plate->plateType)) == 0) continue;
        // Plates out of view are passed over, unless the filter asks for temporal plates alone.
        if (plateTypeFilter != temporalOnly && !plate->IsVisible()) continue;
        const Vector3 p = plate->GetTargetPosition();
        float score = (p.x - position.x) * (p.x - position.x) + (p.y - position.y) * (p.y - position.y);
        // The factors outweigh distance rather than just break ties. An empty plate 0.2 away
        // scores 0.04 * 0.01 = 0.0004 when empty ones are preferred, while a plate with the same
        // food a whole unit away scores 1 * 0.0001 = 0.0001 and wins. The trash can keeps its
        // plain squared distance.
        if (plate->plateType != TrayPlateType::TrashCan) {
            // A plate the can hides is a poor place to put a food.
            if (trayTrashCan && trayTrashCan->IsOverPlate(*plate)) score *= 10.0f;
            if (plate->IsEmpty()) {
                if (prioritizeEmptyPlate) score *= 0.01f;
            } else if (blueprint && plate->HasFoodWithBlueprint(blueprint)) {
                score *= 0.0001f;
            }
        }
        if (score < bestScore) {
            best = plate;
            bestScore = score;
        }
    }
    return best;
}

// For a player's drop in trash mode the can takes the food and the given plate is ignored, so it
// may be null there. Otherwise a null plate means nothing happens.
void TrayManager::DropFoodOnTrayPlate(TrayFood& food, TrayPlate* plate, bool jump, bool byPlayer) {
    if (byPlayer && _trashModeActive && trayTrashCan) {
        if (!isOpen) Open(true, false);
        DropFoodInTrash(food);
        return;
    }
    if (!plate) return;
    // The old plate lets go first, so the food is not counted on two plates, which FreeSpots() and
    // GetFullestPlate() would see.
    if (food.trayPlate && food.trayPlate != plate && food.foodInstance) food.trayPlate->RemoveFood(*food.foodInstance);
    plate->AddTrayFood(food, jump);
    // Only the player's own drop opens the tray and brings the plates row forward; a food placed
    // by the game leaves the tray as it is.
    if (!byPlayer) return;
    if (!isOpen) Open(true, false);
    OpenPlatesTray();
}

// False when there is no can or the food has lost its instance. TapFood() relies on that answer to
// try a plate of the trash can type next.
bool TrayManager::DropFoodInTrash(TrayFood& food) {
    if (!trayTrashCan || !food.foodInstance) return false;
    return trayTrashCan->Swallow(food);
}

bool TrayManager::DropFoodOnNearestPlate(TrayFood& food, const STTouch& touch, bool prioritizeSameBlueprint,
                                         bool prioritizeEmptyPlate, int plateTypeFilter) {
    Vector3 p;
    // When the finger's ray misses the plates' plane, the food's own local position stands in.
    // That fits because AddFood() parents tray foods to the plates group, the space
    // GetClosestPlate() measures in.
    if (!ScreenToPlatesPoint(touch.Position, p)) p = food.transform()->localPosition();
    // A null blueprint switches off the preference for plates that already hold the same food.
    const FoodBlueprint* blueprint =
        prioritizeSameBlueprint && food.foodInstance ? food.foodInstance->blueprint.get() : nullptr;
    TrayPlate* plate =
        GetClosestPlate(p, std::numeric_limits<float>::max(), blueprint, prioritizeEmptyPlate, plateTypeFilter);
    if (!plate) return false;
    DropFoodOnTrayPlate(food, plate, true);
    return true;
}

// Offers the food to one taker after another and stops at the first that accepts: the trash in
// trash mode, then the scene, then receiveTappedFood. False means that none of them took it.
bool TrayManager::TapFood(TrayFood& food, const STTouch& touch) {
    if (_trashModeActive) {
        if (DropFoodInTrash(food)) return true;
        const Vector3 at = food.transform()->localPosition();
        if (TrayPlate* can = GetClosestPlate(at, std::numeric_limits<float>::max(), nullptr, false,
                                             TrayPlateMask(TrayPlateType::TrashCan))) {
            DropFoodOnTrayPlate(food, can, true);
            return true;
        }
    }
    if (foodManager && foodManager->PassTrayFoodToScene(food, true, false, false, false)) return true;
    // The plating table may have taken it onto its plate (no table food then): it left the tray.
    if (!food.foodInstance) return true;
    if (receiveTappedFood && receiveTappedFood(food, touch)) return true;
    return false;
}

// The manager's limit is held within 1 to 1000, so a setting of 0 still allows one food. Without a
// manager the limit is kSpots.
int TrayManager::MaxFoods() const { return foodManager ? std::clamp(foodManager->maxTrayFoods, 1, 1000) : kSpots; }

// The limit covers all plates together, not each one. The result stops at 0 when more foods lie on
// the plates than the limit allows, and is 0 while there are no plates.
int TrayManager::FreeSpots() const {
    int used = 0;
    for (TrayPlate* plate : _plates) used += plate->FoodCount();
    return _plates.empty() ? 0 : std::max(MaxFoods() - used, 0);
}

// A spot without a plate, negative or past the end, gives a fixed point in the tray's own space,
// so callers get a usable place either way.
Vector3 TrayManager::SpotWorldPosition(int spot) const {
    TrayPlate* plate = GetTrayPlate(spot);
    if (plate) return plate->transform()->position();
    return trans()->TransformPoint({0.0f, 0.12f, -0.1f});
}

namespace {

// The x extent of a mesh's bounds turned and scaled by `rotation` and `scale`.
float TurnedWidth(const engine::Bounds& b, engine::Quaternion rotation, Vector3 scale) {
    // Walks the box's eight corners, the bits of i choosing the sides: bit 0 is x, bit 1 is y and
    // bit 2 is z, so i = 5 is +x, -y, +z. Each corner is scaled before it is turned, as a
    // transform does, and the first one sets both ends of the range.
    float lo = 0.0f, hi = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner =
            b.center + b.extents * Vector3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        const float x = (rotation * (corner * scale)).x;
        lo = i ? std::min(lo, x) : x;
        hi = i ? std::max(hi, x) : x;
    }
    return hi - lo;
}

} // namespace

// Evens out food sizes on the tray. The larger of the mesh's width and height goes through the
// remapping curve, and the scale is 1 over the result. Without a curve, or with a size or remap
// that can't be used, the plain foodScale is returned.
Vector3 TrayManager::TrayRestScale(const FoodInstance& instance) const {
    const Vector3 plain(foodScale);
    const AnimationCurveHub* hub = foodManager && foodManager->curves ? foodManager->curves.get() : nullptr;
    if (!hub || hub->tray.foodScaleRemappingCurve.keys().empty()) return plain;
    const engine::Bounds local = instance.GetCombinedLocalBounds();
    const float size = std::max(local.size().x, local.size().y);
    if (!std::isfinite(size) || size <= 0.0f) return plain;
    const float remap = hub->tray.foodScaleRemappingCurve.Evaluate(size);
    // A remap of nothing (or less) would blow the food up without end.
    if (!std::isfinite(remap) || remap <= 1e-3f) return plain;
    Vector3 scale(1.0f / remap);
    // The limit is on the vector's length, not on each axis. A remap of 0.5 gives 2 per axis,
    // length about 3.46, and stays; a remap of 0.25 gives 4 per axis, length about 6.93, and is
    // cut to about 2.89 per axis.
    if (glm::length(scale) > 5.0f) scale = glm::normalize(scale) * 5.0f;
    return scale;
}

// Picks a plate, builds the tray object, links it with the instance and then drops it on the
// plate, or leaves it with the finger when held. The checks that can fail come before the object
// is created, so a false result leaves no half-made food behind.
bool TrayManager::AddFood(const std::shared_ptr<FoodInstance>& instance, TrayPlateType type, bool animate,
                          bool ownPlate, bool byPlayer, bool held, const SeenInScene* seen) {
    if (!instance || !instance->blueprint || !trayPlatesGroup) return false;
    // With the food manager the tray takes every food and the manager shrinks one away when it
    // holds too many; alone it takes no more than it holds.
    if (!SetupPlates() || (!foodManager && FreeSpots() == 0)) return false;
    // Where it comes from: its table food's place as the tray sees it, else below the view's middle.
    // Where it comes from: its table food's place as the tray sees it, else below the row's start.
    Vector3 from{_plates.front()->GetTargetPosition().x, -0.7f, -0.1f};
    // A picture handed over in `seen` goes before the live table food, so the start is right even
    // when that table food no longer exists.
    if (seen && mainCamera) from = ScenePosToTrayPos(seen->position);
    else if (auto scene = instance->sceneFood.Lock(); scene && mainCamera)
        from = ScenePosToTrayPos(scene->transform()->position());
    TrayPlate* plate = nullptr;
    // Clears out entries whose food is gone, so the list of left plates doesn't keep growing.
    _leftPlates.erase(
        std::remove_if(_leftPlates.begin(), _leftPlates.end(), [](const auto& e) { return e.first.expired(); }),
        _leftPlates.end());
    // RemoveFood() noted which plate this food was taken from. With ownPlate it goes back there if
    // that plate is not the can and is empty or holds the same food. The entry is used up either
    // way, so an old note can't steer a later return.
    for (auto it = _leftPlates.begin(); it != _leftPlates.end(); ++it) {
        if (it->first.lock() != instance) continue;
        TrayPlate* own = it->second;
        _leftPlates.erase(it);
        if (ownPlate && own->plateType != TrayPlateType::TrashCan &&
            (own->IsEmpty() || own->HasFoodWithBlueprint(instance->blueprint.get())))
            plate = own;
        break;
    }
    const bool temporal = type == TrayPlateType::Temporal;
    // Chosen by the scores of GetClosestPlate() with no distance limit: first a plate with the
    // same food, then an empty one, nearness deciding between equals. Only plates of the asked
    // type are considered.
    if (!plate)
        plate = GetClosestPlate(from, std::numeric_limits<float>::max(), instance->blueprint.get(), true,
                                TrayPlateMask(temporal ? TrayPlateType::Temporal : TrayPlateType::Normal));
    if (!plate) return false;
    auto go = engine::GameObject::Create(std::string("TrayFood") + ToString(instance->type()));
    go->transform()->SetParent(trayPlatesGroup, false);
    go->transform()->SetLocalPosition(from);
    // The tray hangs under the camera, which looks along its +z: turned about, the food faces it.
    const engine::Quaternion facing = engine::Quat::Euler(0.0f, 180.0f, 0.0f);
    go->transform()->SetLocalRotation(facing);
    const Vector3 restScale = TrayRestScale(*instance);
    // An animated food starts at 60% of its rest size. originalScale below gets the full rest
    // scale, so the size to settle at isn't lost.
    go->transform()->SetLocalScale(animate ? restScale * 0.6f : restScale);
    // The inverse of the main camera's rotation turns the food's rotation into one relative to
    // that view, and the tray camera's rotation puts it back into the world. The food thus keeps
    // the face it showed when it changes from one camera to the other.
    if (seen && mainCamera && trayCamera) {
        // Turned to the tray's view as the food was to the main view.
        go->transform()->SetRotation(trayCamera->transform()->rotation() *
                                     glm::inverse(mainCamera->transform()->rotation()) * seen->rotation);
        // As wide on the tray as it looked: its bounds' left and right ends seen from the tray.
        const Vector3 c = seen->bounds.center, e = seen->bounds.extents;
        const float across = std::abs(ScenePosToTrayPos({c.x + e.x, c.y + e.y, c.z}).x -
                                      ScenePosToTrayPos({c.x - e.x, c.y - e.y, c.z}).x);
        const engine::Bounds mesh = instance->GetCombinedLocalBounds();
        const float width = TurnedWidth(mesh, go->transform()->localRotation(), go->transform()->localScale());
        // If the food looked 0.3 wide and its turned mesh is 0.6 wide, the scale is halved. A
        // width of zero gives infinity or NaN, which the check below turns away, as it does a
        // factor so small that the food would vanish.
        const float rescale = across / width;
        if (std::isfinite(rescale) && rescale > 1e-4f)
            go->transform()->SetLocalScale(go->transform()->localScale() * rescale);
    }
    auto renderer = AddFoodRenderer(go, *instance);
    auto trayFood = go->AddComponent<TrayFood>();
    trayFood->foodInstance = instance;
    trayFood->renderer = renderer;
    trayFood->originalScale = restScale;
    trayFood->baseRotation = facing;
    trayFood->spot = plate->plateIndex;
    // Both directions of the link must stand before the food is dropped: the plate code works from
    // the TrayFood, while RemoveFood() finds it again through instance->trayFood.
    instance->transform = go->transform();
    instance->trayFood = trayFood;
    // This way out comes before the food is counted as used, listed in trayFoods or scrolled to,
    // so a food going straight into the can does none of these.
    if (byPlayer && _trashModeActive && trayTrashCan) {
        // Trash mode: whatever plate it was meant for, it flies from where it was into the can.
        DropFoodOnTrayPlate(*trayFood, plate, animate, true);
        return true;
    }
    // Every food given a place in the tray counts as a use of its kind.
    if (foodManager && foodManager->onFoodTypeUsed) foodManager->onFoodTypeUsed(instance->type());
    // Held, it waits in the finger for the plate it is let go over.
    if (!held) DropFoodOnTrayPlate(*trayFood, plate, animate, byPlayer);
    if (!held && !animate) plate->UpdateTrayPlate(0.0f);
    // A food put on a plate out of view scrolls the row to bring it in (not under a finger).
    if (!held && !_draggingTouch && plate->plateType != TrayPlateType::TrashCan) {
        // Moves the target just far enough to bring the plate inside the edge. With a reach of
        // 0.6, a plate at 1.5 and the target at 0, the target becomes 0.9 and the plate ends 0.6
        // from the middle. UpdateScroll() clamps the target to the bounds later.
        const float x = plate->GetTargetPosition().x;
        const float reach = 0.5f * viewWidth - kPlateRadius - 0.05f;
        if (x > _scrollTarget + reach) _scrollTarget = x - reach;
        else if (x < _scrollTarget - reach) _scrollTarget = x + reach;
    }
    // Listed once even if the instance is already there, since the list's size is what the limit
    // is checked against.
    if (foodManager && std::find(foodManager->trayFoods.begin(), foodManager->trayFoods.end(), instance) ==
                           foodManager->trayFoods.end())
        foodManager->trayFoods.push_back(instance);
    // Checked after the new food has joined the list, so with a limit of 10 the eleventh food sets
    // it off.
    if (foodManager && static_cast<int>(foodManager->trayFoods.size()) > MaxFoods())
        foodManager->DestroyLatestTrayFood(instance.get());
    if (animate && !held && onFoodOnSpotSound) onFoodOnSpotSound();
    return true;
}

// Takes the food off the plates and out of the manager's list. With keepPicture the tray object
// and its hold on the instance survive for whoever goes on using them; otherwise the object is
// destroyed. The caller must hold the instance itself, because the tray's holds are released
// before the last line writes to it.
void TrayManager::RemoveFood(const FoodInstance& instance, bool keepPicture) {
    // Notes the plate for AddFood() to return to. This must come first, as trayPlate is cleared
    // further down.
    if (auto food = instance.trayFood.Lock(); food && food->trayPlate && food->foodInstance)
        _leftPlates.emplace_back(food->foodInstance, food->trayPlate);
    for (TrayPlate* plate : _plates) plate->RemoveFood(instance);
    if (auto food = instance.trayFood.Lock()) {
        food->trayPlate = nullptr;
        if (!keepPicture) {
            food->foodInstance.reset();
            engine::Object::Destroy(food->gameObject());
        }
    }
    if (foodManager)
        foodManager->trayFoods.erase(std::remove_if(foodManager->trayFoods.begin(), foodManager->trayFoods.end(),
                                                    [&](const auto& i) { return i.get() == &instance; }),
                                     foodManager->trayFoods.end());
    // Cleared last because the steps above find the tray object through it. The parameter is
    // const, yet this call does change the instance.
    const_cast<FoodInstance&>(instance).trayFood = {};
}

// [SECTION] Points

bool TrayManager::ScreenToPlatesPoint(Vector2 screen, Vector3& out) const {
    // Cuts the finger's ray with the plane through the plates group that faces along the tray's
    // forward. The result is in the group's own space, which moves with the scroll, so it compares
    // directly with plate positions. On false `out` is left untouched.
    if (!trayCamera || !trayPlatesGroup) return false;
    const engine::Ray ray = trayCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    const Vector3 normal = trans()->forward();
    const Vector3 origin = trayPlatesGroup->position();
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return false;
    const float enter = glm::dot(origin - ray.origin, normal) / facing;
    // Written as a negated test so that NaN fails too, along with planes behind the camera.
    if (!(enter > 0.0f)) return false;
    out = trayPlatesGroup->InverseTransformPoint(ray.GetPoint(enter));
    return true;
}

bool TrayManager::IsScreenPositionOverTray(Vector2 screen) const {
    Vector3 p;
    if (!ScreenToPlatesPoint(screen, p) || !trayPlatesGroup) return false;
    // The strip itself does not scroll: back into the tray's own space.
    const Vector3 local = trans()->InverseTransformPoint(trayPlatesGroup->TransformPoint(p));
    return std::abs(local.x) <= touchHalfWidth && local.y >= touchHeight.x && local.y <= touchHeight.y;
}

// Goes through the screen: the main camera gives the pixel, and the tray camera's ray through that
// pixel gives the point among the plates. A point behind the main camera, or a ray that misses,
// gives a place low in the view; its x is _scroll, which cancels the row's own shift.
Vector3 TrayManager::ScenePosToTrayPos(Vector3 worldPos) const {
    if (!mainCamera || !trayCamera) return Vector3(0.0f);
    const Vector3 s = mainCamera->WorldToScreenPoint(worldPos);
    Vector3 p{0.0f};
    if (s.z > 0.0f && ScreenToPlatesPoint({s.x, s.y}, p)) return p;
    return {_scroll, -0.7f, 0.0f};
}

bool TrayManager::TrayPosToScenePos(Vector3 trayPos, float offset, Vector3& out) const {
    Vector3 point{0.0f}, normal{0.0f, 0.0f, 1.0f};
    const bool plane = foodSpawnPlane && foodSpawnPlane(point, normal);
    if (plane && mainCamera && trayCamera && trayPlatesGroup) {
        const Vector3 s = trayCamera->WorldToScreenPoint(trayPlatesGroup->TransformPoint(trayPos));
        const engine::Ray ray = mainCamera->ScreenPointToRay({s.x, s.y, 0.0f});
        const float d = glm::dot(normal, ray.direction);
        // The plane is moved along its normal by `offset` and written as dot(normal, x) + distance
        // = 0. With an upward normal, a point at height 1 and offset 0.2, distance is -1.2; a ray
        // from height 5 going straight down enters at (-5 + 1.2) / -1 = 3.8, which is height 1.2.
        const float distance = -glm::dot(normal, point + normal * offset);
        // Turns away only a ray practically parallel to the plane. Larger but still tiny values
        // pass, and the finite check on `enter` catches an overflow from the division.
        if (std::abs(d) >= std::max(1e-6f * std::abs(d), 8.0f * std::numeric_limits<float>::min())) {
            const float enter = (-glm::dot(normal, ray.origin) - distance) / d;
            if (enter > 0.0f && std::isfinite(enter)) {
                out = ray.GetPoint(enter);
                return true;
            }
        }
    }
    engine::Debug::LogError("[Tray] This shouldn't happen O____O: a tray point's ray misses the food plane");
    return false;
}

// Gives the world origin when there is no hit, so callers who must tell a miss from a real point
// need the overload that returns a bool.
Vector3 TrayManager::TrayPosToScenePos(Vector3 trayPos, float offset) const {
    Vector3 out{0.0f};
    TrayPosToScenePos(trayPos, offset, out);
    return out;
}

TrayFood* TrayManager::TrayFoodAt(Vector2 screen) const {
    // Foods can be picked only once the tray is at least 90% open, the same threshold OnTouch()
    // uses.
    if (!trayCamera || _trayOpenAmount < 0.9f) return nullptr;
    Vector3 p;
    if (!ScreenToPlatesPoint(screen, p)) return nullptr;
    TrayPlate* plate = GetClosestPlate(p, kPlateRadius * 4.0f, nullptr, false, kAnyTrayPlate);
    if (!plate || plate->plateType == TrayPlateType::TrashCan) return nullptr;
    // On the plate's pile: within its radius across and a pile's height up or down.
    const Vector3 at = plate->GetTargetPosition();
    if (std::abs(at.x - p.x) > kPlateRadius * plate->GetSize() || std::abs(at.y - p.y) > kPileReach) return nullptr;
    return plate->TopFood();
}

// [SECTION] Scrolling

void TrayManager::UpdateBounds() {
    TrayPlate* last = GetLastMovingPlate();
    if (_plates.empty() || !last) return;
    // From the row as built (its first plate at the left) to the last moving plate just in from
    // the right edge; a short row keeps still.
    const float lo = 0.0f;
    // With the view 4 wide, the last moving plate at 3 and a radius of 0.25, the row may scroll to
    // 3 + 0.25 + 0.05 - 2 = 1.3. With that plate at 1.5 the sum is -0.2, so hi becomes 0 and the
    // row has no room to scroll.
    const float hi = std::max(last->GetTargetPosition().x + kPlateRadius + 0.05f - 0.5f * viewWidth, lo);
    _bounds = {lo, hi};
}

// Called from both OnTouch() and UpdateScroll(), whichever comes first; the second finds no touch
// and returns. The member is cleared before the end is handled, so code reached from there sees no
// scrolling finger. A touch that ended other than by release is just dropped.
void TrayManager::EndScrollTouchIfReleased() {
    if (!_draggingTouch || !_draggingTouch->Ended()) return;
    auto touch = _draggingTouch;
    _draggingTouch.reset();
    if (touch->State == STTouchState::Release) OnScrollTouchEnd(*touch);
}

// A tap counts where the finger lifted and an upward slide where it began, since by then the
// finger has left the food. A sideways or downward slide takes nothing.
void TrayManager::OnScrollTouchEnd(const STTouch& touch) {
    Vector2 at;
    if (touch.Tapped()) at = touch.Position;
    else if (touch.VerticallySlided() && touch.StartPosition.y < touch.Position.y) at = touch.StartPosition;
    else return;
    if (TrayFood* food = ScreenPosToTrayFood(at)) TapFood(*food, touch);
}

// The order matters: the finished scroll is settled first, then trash mode, the flap and the
// opening swipe are looked at, and only then are new presses handed out. The first parts also run
// while the tray is shut; the last needs it open.
void TrayManager::OnTouch(const STTouchList& touches) {
    EndScrollTouchIfReleased();
    // Trash mode lasts while the fingers only tap (or scroll the plates): any other touch ends it.
    if (_trashModeActive)
        for (const auto& touch : touches)
            if (touch && touch != _draggingTouch && !touch->Ended() && !touch->Tapped()) {
                SetTrashModeActive(false);
                break;
            }
    // A tap on the flap swaps the rows.
    if (_flapTouch && _flapTouch->Ended()) {
        // The flap swaps the rows on release, not on press: the finger must have stayed within the
        // tap threshold and still be over the flap, and the tray must still be open.
        auto touch = _flapTouch;
        _flapTouch.reset();
        if (touch->State == STTouchState::Release && !touch->IsOutsideTapMovementThreshold() && isOpen && trayFlap &&
            trayFlap->Contains(touch->ToRay()))
            ToggleTrayType();
    }
    // A finger pressed along the bottom edge of the shut tray and swiped up opens it (where the
    // tray's button shows).
    if (_swipeTouch && _swipeTouch->Ended()) _swipeTouch.reset();
    if (_swipeTouch && !isOpen && trayButtonShown) {
        // Both axes are fractions of the screen's height, so the slope test means the same on any
        // screen shape. A finger 0.05 off to the side must have risen more than 0.1, and more than
        // kSwipeDistance, to open the tray.
        const Vector2 d = (_swipeTouch->Position - _swipeTouch->StartPosition) / TraySwipeHeight();
        if (d.y > kSwipeDistance && d.y > 2.0f * std::abs(d.x)) {
            _swipeTouch.reset();
            Open(true, true);
        }
    }
    if (!isOpen && trayButtonShown && !_swipeTouch)
        for (const auto& touch : touches)
            if (touch && !touch->Used && touch->State == STTouchState::Press &&
                touch->ViewPortPosition().y < kSwipeEdge) {
                // The touch is remembered but not marked as used, so others may still take the
                // same press until it proves to be a swipe.
                _swipeTouch = touch;
                break;
            }
    if (!isOpen || _trayOpenAmount < 0.9f || _plates.empty()) return;
    for (const auto& touch : touches) {
        // The flap gets its pick before the scrolling does. Marking the touch as used makes the
        // loop below pass over it.
        if (touch && !touch->Used && touch->State == STTouchState::Press && !_flapTouch && trayFlap &&
            trayFlap->Contains(touch->ToRay())) {
            _flapTouch = touch;
            touch->Used = true;
        }
    }
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != STTouchState::Press || _draggingTouch) continue;
        if (!IsScreenPositionOverTray(touch->Position)) continue;
        // A press on a food is the food draggers' to take (in trash mode the tray's, a tap throws
        // the food away); anywhere else on the tray it scrolls.
        if (!_trashModeActive && TrayFoodAt(touch->Position)) continue;
        _draggingTouch = touch;
        // The row keeps still until the finger shows what it wants: leaving the tray or sliding up
        // takes a food out, moving sideways scrolls.
        _waitingToDecide = true;
        Vector3 p;
        // Kept in world space. The plates group moves while scrolling, so a position in its own
        // space would mix the row's movement with the finger's.
        _draggingPrevX = ScreenToPlatesPoint(touch->Position, p) ? trayPlatesGroup->TransformPoint(p).x : 0.0f;
        touch->Used = true;
        if (audio) audio->TrayScrollStart(touch->Position.x);
    }
}

// Needs a scrolling finger. Returns true when the finger now carries a food and scrolling is over;
// false means it goes on as a scroll, either still undecided or settled.
bool TrayManager::HandScrollTouchToFood() {
    // A reference to the member and not a copy: after _draggingTouch.reset() it is empty, so
    // whatever needs the touch has to come before the reset.
    const auto& touch = _draggingTouch;
    // Off the tray, or slid up out of it: the food the finger first pressed near goes with it.
    const bool up = touch->VerticallySlided() && touch->StartPosition.y < touch->Position.y;
    if (!IsScreenPositionOverTray(touch->Position) || up) {
        _waitingToDecide = false;
        TrayFood* food = ScreenPosToTrayFood(touch->StartPosition);
        if (!food || !foodManager || !foodManager->draggers) return false;
        // Copied before the handover because the tray food may lose its instance in it, and the
        // check for a plating food below still needs it.
        const auto instance = food->foodInstance;
        auto scene = foodManager->PassTrayFoodToScene(*food, true, false, true, false, touch);
        if (!scene) {
            // Onto the plating table: a plating food the plate's tool holds in this finger.
            if (!instance || !instance->platingFood.Lock()) return false;
            // Starts the wait in UpdateThrowButton(), so the throw button doesn't pop up while
            // this food is on its way.
            _lastTouchTime = FrameTimes::Current().time;
            _draggingTouch.reset();
            _scrollTarget = _scroll;
            return true;
        }
        _lastTouchTime = FrameTimes::Current().time;
        foodManager->draggers->Grab(*scene, touch)->fromTray = true;
        _draggingTouch.reset();
        // Brings the target back to where the row stands, so it doesn't drift on after the finger
        // has gone over to the food.
        _scrollTarget = _scroll;
        return true;
    }
    if (touch->HorizontallySlided() || std::abs(touch->Position.x - touch->StartPosition.x) > 5.0f)
        _waitingToDecide = false;
    return false;
}

// More forgiving than TrayFoodAt(): it doesn't ask how far the tray is open or how high the point
// lies, and it uses the full plate radius instead of one scaled by the plate's size.
TrayFood* TrayManager::ScreenPosToTrayFood(Vector2 screen) const {
    Vector3 p;
    if (!ScreenToPlatesPoint(screen, p)) return nullptr;
    TrayPlate* plate = GetClosestPlate(p, kPlateRadius * 4.0f, nullptr, false, kAnyTrayPlate);
    if (!plate || plate->plateType == TrayPlateType::TrashCan) return nullptr;
    if (std::abs(plate->GetTargetPosition().x - p.x) > kPlateRadius) return nullptr;
    return plate->TopFood();
}

void TrayManager::UpdateScroll(float dt) {
    if (!trayPlatesGroup || _plates.empty()) return;
    UpdateBounds();
    const float margin = 0.15f * viewWidth;
    EndScrollTouchIfReleased();
    if (!_draggingTouch) {
        const float sdt = FrameTimes::Current().clampedSmoothDeltaTime;
        // After a fling the target runs on at the release speed, which dies away at about 20 per
        // second.
        _scrollTarget += sdt * _releaseSpeed;
        if (_focusLeftMostUsedPlate) {
            _focusLeftMostUsedPlate = false;
            for (TrayPlate* plate : _plates)
                if (!plate->IsEmpty() && plate->plateType != TrayPlateType::TrashCan) {
                    // Puts the first used plate a fifth of the view left of the middle: the row is
                    // shifted by minus the scroll, so the plate shows at x - (x + 0.2 *
                    // viewWidth). It happens once per request, and a finger on the row cancels it.
                    _scrollTarget = plate->GetTargetPosition().x + 0.2f * viewWidth;
                    break;
                }
        }
        _scrollTarget = Utils::Clamp(_scrollTarget, _bounds.x, _bounds.y);
        _releaseSpeed -= std::min(sdt * 20.0f, 1.0f) * _releaseSpeed;
        // A damped spring pulls the row to its target. From rest, with the target 0.1 ahead and a
        // step of 0.02 s, the speed becomes 0.02 * 0.1 * 50 = 0.1 and the row moves 0.002. Capping
        // the damping share at 1 keeps a long frame from reversing the speed.
        _scrollSpeed =
            _scrollSpeed - std::min(sdt * 10.0f, 1.0f) * _scrollSpeed + sdt * (_scrollTarget - _scroll) * 50.0f;
        _scroll += sdt * _scrollSpeed;
        if (isOpen && audio) audio->TrayScrollUpdate(_scrollSpeed, dt);
    } else {
        _focusLeftMostUsedPlate = false;
        // The finger's sideways move in the tray's own space (the plates slide under it).
        Vector3 p;
        // A finger on the tray swiped down, not sideways, shuts it.
        const Vector2 swipe = (_draggingTouch->Position - _draggingTouch->StartPosition) / TraySwipeHeight();
        // Checked before the food handover, so a clear downward swipe that has left the tray shuts
        // it instead of pulling a food out.
        if (-swipe.y > kSwipeDistance && -swipe.y > 2.0f * std::abs(swipe.x)) {
            _draggingTouch.reset();
            _scrollTarget = _scroll;
            Close(true, true);
            return;
        }
        if (_waitingToDecide && HandScrollTouchToFood()) return;
        if (ScreenToPlatesPoint(_draggingTouch->Position, p)) {
            const float x = trayPlatesGroup->TransformPoint(p).x;
            const float dx = trans()->InverseTransformVector({x - _draggingPrevX, 0.0f, 0.0f}).x;
            _draggingPrevX = x;
            // Until it is known to scroll, the row keeps still under the finger.
            if (!_waitingToDecide) {
                // A finger moving right lowers the scroll, so the plates follow it. The limits are
                // widened by 15% of the view on each side while the finger is down; once it lifts,
                // the hard clamp above brings the row back.
                const float proposed = _scrollTarget - dx;
                _scrollTarget =
                    Utils::SoftClamp(_scrollTarget, proposed, {_bounds.x - margin, _bounds.y + margin}, margin);
            }
        }
        // The row closes a tenth of the gap per 0.01 s, so a frame of 0.02 s covers 20%. The speed
        // is taken from the movement really made, and twice that becomes the fling at release. A
        // frame without time is skipped, as the speed divides by dt.
        if (dt > 0.0f) {
            const float next = _scroll + (_scrollTarget - _scroll) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
            _scrollSpeed = (next - _scroll) / dt;
            _releaseSpeed = 2.0f * _scrollSpeed;
            _scroll = next;
        }
        if (audio) audio->TrayScrollUpdate(_scrollSpeed, dt);
    }
    // One bad number would otherwise stay in the scroll for good, since each frame builds on the
    // last.
    if (!std::isfinite(_scroll)) _scroll = _scrollTarget = 0.0f;
    const Vector3 g = trayPlatesGroup->localPosition();
    trayPlatesGroup->SetLocalPosition({-_scroll, g.y, g.z});
}

void TrayManager::UpdateSideDrag(float dt) {
    // A food held against a side of the open tray scrolls the plates that way (not while a finger
    // scrolls them itself).
    if (_draggingTouch || !isOpen || !foodManager || !foodManager->draggers || !trayCamera || dt <= 0.0f) return;
    const float width = static_cast<float>(std::max(engine::Screen::width(), 1));
    const float height = static_cast<float>(std::max(engine::Screen::height(), 1));
    // One finger holding a food; false once the scroll for this frame is settled.
    const auto step = [&](const STTouchRef& touch) {
        if (!touch || touch->Ended()) return true;
        if (!IsScreenPositionOverTray(touch->Position)) {
            // Leaving the strip restarts the clock, so a food has to stay over the tray for more
            // than 0.2 s before its sides scroll.
            _isInSideDraggingTime = 0.0f;
            return true;
        }
        _isInSideDraggingTime += dt;
        // On a screen 1080 high this allows about half a pixel of downward movement per frame, so
        // a finger pulling a food down does not scroll the row.
        const bool notMovingDown = touch->PrevPosition.y - touch->Position.y < height * 0.0005f;
        if (!notMovingDown || std::abs(touch->StartPosition.x - touch->Position.x) <= width * 0.01f ||
            _isInSideDraggingTime <= 0.2f)
            return true;
        // The tray's strip on screen; its sides are as wide as half the strip's distance from the
        // view's edge (the can and the tray's button lie beyond its ends).
        const float a = trayCamera->WorldToScreenPoint(trans()->TransformPoint({-touchHalfWidth, 0.0f, 0.0f})).x;
        const float b = trayCamera->WorldToScreenPoint(trans()->TransformPoint({touchHalfWidth, 0.0f, 0.0f})).x;
        if (!(a > 0.0f) || !(b > a)) return false;
        const float x = touch->Position.x;
        const float m = a + (b - a) * 0.5f;
        // h turns negative inside a side zone. With the strip from a = 100 to b = 900 the middle
        // is 500 and the zones begin 350 from it: at x = 880, h is 350 - 380 = -30, so the push is
        // 30 to the right; x = 120 gives 30 to the left. The push is capped at a.
        const float h = std::abs(a - m) - a * 0.5f - std::abs(x - m);
        if (h < 0.0f) {
            float side = std::min(-h, a);
            if (x < m) side = -side;
            // Eases towards the wanted speed instead of jumping to it: a push of 30 on a view 1000
            // wide aims for 0.9 units per second. The clamp keeps a long frame from overshooting.
            _draggingDueToFoodOnSides +=
                (side / width * 30.0f - _draggingDueToFoodOnSides) * std::clamp(dt * 20.0f, 0.0f, 1.0f);
            _scrollTarget += dt * _draggingDueToFoodOnSides;
            _focusLeftMostUsedPlate = false;
            return false;
        }
        _draggingDueToFoodOnSides = 0.0f;
        return true;
    };
    // The fingers holding foods, walked in place each frame: table foods carried over the tray,
    // then tray foods held on it.
    for (const auto& dragger : foodManager->draggers->draggers())
        if (dragger && !dragger->IsAvailable() && !step(dragger->GetTouch())) return;
    for (const auto& dragger : foodManager->draggers->trayDraggers())
        if (dragger && !dragger->isAvailable && !step(dragger->touch)) return;
}

void TrayManager::Tick() {
    const float dt = FrameTimes::Current().clampedDeltaTime;
    if (_animTime >= 0.0f && _animating) {
        const auto& curve = isOpen ? openCurve : closeCurve;
        const float length = curve.length();
        _animTime += dt;
        const float v = length <= 0.0f ? 1.0f : curve.Evaluate(std::min(_animTime, length));
        const Vector3 target = isOpen ? openPosition : closedPosition;
        trans()->SetLocalPosition(_animFrom + (target - _animFrom) * v);
        // Follows time and not the curve, so it rises or falls evenly even where the curve
        // overshoots. Halfway through either motion it is 0.5; a curve without length gives the
        // end value at once.
        _trayOpenAmount = length <= 0.0f
                              ? (isOpen ? 1.0f : 0.0f)
                              : std::clamp(isOpen ? _animTime / length : 1.0f - _animTime / length, 0.0f, 1.0f);
        // The view tilts with the tray: towards the station's open pose as it opens, back as it shuts.
        if (mainCamera && _mainCameraPoseKept) {
            // w is the share of the closed pose in both directions. A quarter of the way through
            // opening, v = 0.25 gives 0.75; at the same point of closing it is 0.25.
            const float w = isOpen ? 1.0f - v : v;
            const Vector3 openAt = _mainCameraClosePosition + mainCameraOpenOffset + openTrayOffset;
            const engine::Quaternion openTurn = _mainCameraCloseRotation * engine::Quat::Euler(openTrayRotation);
            mainCamera->transform()->SetLocalPositionAndRotation(openAt + (_mainCameraClosePosition - openAt) * w,
                                                                 glm::slerp(openTurn, _mainCameraCloseRotation, w));
        }
        if (_animTime >= length) {
            _animTime = -1.0f;
            _animating = false;
            _trayOpenAmount = isOpen ? 1.0f : 0.0f;
        }
    }
    // Scrolling goes first, so the side drag's change of target is picked up on the next frame.
    // Hovering is worked out after both, against the row as it now stands.
    UpdateScroll(dt);
    UpdateSideDrag(dt);
    // A food held over the open tray lights the ring of the plate it would land on.
    TrayPlate* hoverPlate = nullptr;
    TrayFood* hoverFood = nullptr;
    GamesKit::Zuduze::STTouchRef hoverTouch;
    if (isOpen && PlatesSelected() && foodManager && foodManager->draggers)
        for (const auto& dragger : foodManager->draggers->draggers()) {
            auto touch = dragger ? dragger->GetTouch() : nullptr;
            Vector3 p;
            if (!touch || touch->Ended() || !IsScreenPositionOverTray(touch->Position) ||
                !ScreenToPlatesPoint(touch->Position, p))
                continue;
            // Over the open tray the finger goes on holding it as a tray food: the plate it would land
            // on from there.
            const auto& instance = dragger->draggedFoodInstance;
            hoverPlate = GetClosestPlate(p, std::numeric_limits<float>::max(), nullptr, false, kAnyTrayPlate);
            hoverFood = instance ? instance->trayFood.Lock().get() : nullptr;
            hoverTouch = touch;
            break;
        }
    // A tray food held over the tray lights the plate it would land on.
    if (!hoverPlate && isOpen && PlatesSelected() && foodManager && foodManager->draggers)
        for (const auto& dragger : foodManager->draggers->trayDraggers()) {
            auto touch = dragger ? dragger->GetTouch() : nullptr;
            auto food = dragger ? dragger->trayFood.Lock() : nullptr;
            Vector3 p;
            if (!touch || !food || touch->Ended() || !IsScreenPositionOverTray(touch->Position) ||
                !ScreenToPlatesPoint(touch->Position, p))
                continue;
            hoverPlate = GetClosestPlate(p, std::numeric_limits<float>::max(), nullptr, false, kAnyTrayPlate);
            hoverFood = food.get();
            hoverTouch = touch;
            break;
        }
    // Plates that aren't hovered are called as well, with nulls, so a plate learns that the finger
    // has left it. At most one plate is hovered at a time.
    for (TrayPlate* plate : _plates) {
        const bool hovered = hoverPlate && plate == hoverPlate;
        plate->HoveringFood(hovered ? hoverFood : nullptr, hovered ? hoverTouch : nullptr);
        plate->UpdateTrayPlate(dt);
    }
}

void TrayManager::LateTick() {
    MasterBehaviour::LateTick();
    // Runs after the ordinary ticks, so a change of trash mode made in one of them already moves
    // the can in this frame.
    UpdateTrashModeOffset(FrameTimes::Current().clampedDeltaTime);
    UpdateThrowButton();
}

// Hiding is immediate once the table is empty. Showing needs food on the table, no change of
// station under way and more than kThrowButtonWait seconds since a food was pulled out of the
// tray. The sound for hiding plays only with the tray open and the view settled.
void TrayManager::UpdateThrowButton() {
    ThrowIntoTrayButton* button = throwIntoTrayButton;
    if (!button) return;
    const bool tableHasFood = foodManager && !foodManager->sceneFoods.empty();
    const bool transitioning = stationTransitioning && stationTransitioning();
    if (button->IsShown() && !tableHasFood) {
        if (isOpen && !transitioning && audio) audio->MagicButtonDisappear();
        button->Hide(true);
    } else if (!button->IsShown() && tableHasFood && !transitioning &&
               FrameTimes::Current().time - _lastTouchTime > kThrowButtonWait) {
        // A food just taken out of the tray is on its way somewhere: the button waits a second.
        button->Show(true);
        if (audio) audio->MagicButtonAppear();
    }
}

// [SECTION] Tray button -----------------------------------------------------------------------------------

void TrayButton::Setup() {
    MasterBehaviour::Setup();
    // Whatever scale the button has now is taken as its full size, so Setup must run before
    // anything shrinks it. Noting the shown state here keeps the first Tick() from playing a show
    // or hide motion.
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
    buttonAnimation = nullptr;
    MasterBehaviour::Unsetup();
}

// The target is an upright cube in world space, 2 * touchRadius along each edge. It does not
// shrink with the button's scale, which is why OnTouch() checks IsShown() separately.
bool TrayButton::Contains(const engine::Ray& ray) const {
    const Vector3 c = trans()->position();
    const float r = touchRadius;
    return engine::Bounds(c, {2.0f * r, 2.0f * r, 2.0f * r}).IntersectRay(ray);
}

// A press claims a finger and its release does the work. Until that finger ends, other touches are
// ignored. Whether the button is shown and may be pressed is asked again on release, as both can
// change while the finger is down.
void TrayButton::OnTouch(const STTouchList& touches) {
    if (_touch) {
        if (!_touch->Ended()) return;
        auto touch = _touch;
        _touch.reset();
        if (touch->State == STTouchState::Release && !touch->IsOutsideTapMovementThreshold() &&
            Contains(touch->ToRay()) && IsShown() && (!canPress || canPress())) {
            // The second true makes quick double taps harmless: the tray ignores a change that
            // follows too soon after the last one.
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
    // While the curve runs it decides the size; at its end the plain 1 or 0 from above takes over,
    // so the button ends exactly full or gone. The curve is kept from going below 0, which would
    // mirror the button.
    if (_sizeTime >= 0.0f) {
        const auto& curve = shown ? showCurve : hideCurve;
        const float length = curve.length();
        _sizeTime += FrameTimes::Current().clampedDeltaTime;
        if (_sizeTime >= length) _sizeTime = -1.0f;
        else size = std::max(0.0f, curve.Evaluate(_sizeTime));
    }
    trans()->SetLocalScale(_shownScale * size);
    // Only the children are switched off. The button's own object stays active, so it goes on
    // ticking and can notice that it should show again.
    const bool seen = size > 1e-3f;
    for (int i = 0; i < trans()->childCount(); ++i) trans()->GetChild(i)->gameObject()->SetActive(seen);
}

} // namespace Maroki
