// The kitchen's own stations (see the header).
#include "games/sushi/stations/KitchenStations.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Maroki {

namespace {
// Gives the kitchen's stations their own behaviour on top of the base station, reaching the tray,
// buttons and tools through optional hooks that are tested before they are called. The door,
// bench, plating and serving stations listen to the manager's selection event from Setup to
// Unsetup; it reaches them for other stations too, so their handlers look at the manager's current
// type. The tray ties several of them together: the door opens it and moves on to the fridge, the
// bench closes it after a delay, and the plating table opens it for an empty plate.
bool TrayOpen(const StationManager* m) { return m && m->hooks.trayIsOpen && m->hooks.trayIsOpen(); }
float GameDelta() { return FrameTimes::Current().deltaTime; }
} // namespace

// Changes the given material in place. A negative renderQueue leaves the material's queue as it
// is.
void PushTableTowardsView(engine::Material& material, int renderQueue) {
    if (renderQueue >= 0) material.SetRenderQueue(renderQueue);
    material.SetFloat("_PushZ", -0.1f);
    // The two keywords are opposites, so one is switched on and the other off together.
    material.EnableKeyword("PUSH_Z");
    material.DisableKeyword("PUSH_Z_OFF");
}

// [SECTION] Door -----------------------------------------------------------------------------------

void DoorStation::Setup() {
    Station::Setup();
    if (stationManager) stationManager->onStationSelect.Add(this, &DoorStation::OnStationSelect);
    // A missing count hook reads as 0 visits. With tutorialShowCount at 3, counts 0, 1 and 2 make
    // a tutorial visit and 3 does not.
    const int count = stationManager && stationManager->hooks.tutorialCount ? stationManager->hooks.tutorialCount() : 0;
    s_isTutorialPending = count < tutorialShowCount;
    _isPendingToShowHomeButton = s_isTutorialPending;
    // In a tutorial visit the home button waits, hidden, until its time at the door has come.
    if (_isPendingToShowHomeButton && stationManager && stationManager->hooks.showHomeButton)
        stationManager->hooks.showHomeButton(false, 0.0f);
}

void DoorStation::Unsetup() {
    if (stationManager) stationManager->onStationSelect.Remove(this, &DoorStation::OnStationSelect);
    Station::Unsetup();
}

// Runs for a selection of any station: the first branch handles the view being elsewhere, the rest
// an arrival at the door.
void DoorStation::OnStationSelect() {
    auto* m = stationManager;
    if (!m) return;
    auto& hooks = m->hooks;
    if (m->type() != type) {
        // While the button is still pending, Setup has already hidden it, so there is nothing to
        // fade out.
        if (!_isPendingToShowHomeButton && hooks.showHomeButton) hooks.showHomeButton(false, 1.0f);
        // A visit counts towards the tutorial when the child first leaves the door.
        if (s_isTutorialPending) {
            // Cleared before counting, so later departures in the same visit do not count again.
            s_isTutorialPending = false;
            // From here on the button follows the ordinary rule, shown at the door and hidden
            // elsewhere, even if its delay had not run out.
            _isPendingToShowHomeButton = false;
            if (hooks.increaseTutorialCount) hooks.increaseTutorialCount();
        }
        return;
    }
    // An open tray would make the next OnStationUpdate send the view straight on to the fridge.
    if (TrayOpen(m) && hooks.closeTray) hooks.closeTray(true);
    _timeAtStation = 0.0f;
    _foodReminderCount = 0;
    if (!_isPendingToShowHomeButton && hooks.showHomeButton) hooks.showHomeButton(true, 1.0f);
}

void DoorStation::OnStationUpdate() {
    Station::OnStationUpdate();
    auto* m = stationManager;
    if (!m) return;
    auto& hooks = m->hooks;
    if (s_isTutorialPending) {
        // The flag makes this happen once; afterwards OnStationSelect shows and hides the button.
        if (_isPendingToShowHomeButton && _timeAtStation > delayToShowHomeButton) {
            _isPendingToShowHomeButton = false;
            if (hooks.showHomeButton) hooks.showHomeButton(true, 0.0f);
        }
        _timeAtStation += GameDelta();
        // Once the hook reports the tray open, the last line of this method selects the fridge,
        // and leaving the door then ends the tutorial.
        if (_timeAtStation > delayToOpenFridge && !TrayOpen(m) && hooks.openTray) hooks.openTray(true);
    } else {
        _timeAtStation += GameDelta();
        // The wait grows with the reminders given and then stays level, as the count stops at 2.
        // With fridgeFoodReminder at 10 s, the reminders come after 10, 20, 30 and again 30 s, the
        // time starting from zero after each one.
        if (_timeAtStation > fridgeFoodReminder * static_cast<float>(_foodReminderCount + 1)) {
            if (_foodReminderCount <= 1) ++_foodReminderCount;
            _timeAtStation = 0.0f;
            if (hooks.highlightFridgeFoods) hooks.highlightFridgeFoods();
        }
    }
    // An open tray at the door moves the view on to the fridge.
    if (TrayOpen(m)) m->Select(StationType::Fridge, true);
}

// [SECTION] Bench ----------------------------------------------------------------------------------

void FoodPreparationStation::Setup() {
    Station::Setup();
    if (stationManager) stationManager->onStationSelect.Add(this, &FoodPreparationStation::OnStationSelect);
}

// Advances the shine of the shared materials and the countdown that closes the tray. The shine
// follows the engine's frame time, the countdown the FrameTimes delta.
void FoodPreparationStation::Tick() {
    Station::Tick();
    // The phase stays below 4 s: 3.99 plus a frame of 0.02 becomes 0.01, so it does not grow
    // during a long visit.
    _shineTime = std::fmod(_shineTime + engine::Time::deltaTime(), 4.0f);
    if (toolMaterial) toolMaterial->SetFloat("_CustomTime", _shineTime);
    if (fridgeWheelMaterial) fridgeWheelMaterial->SetFloat("_CustomTime", _shineTime);
    // Acts as a test rather than a loop: with the tray open it counts one frame and breaks, with
    // the tray closed it sets the timer to -1, which ends it. A negative timer means no countdown.
    while (_checkTrayCloseTimer >= 0.0f) {
        if (TrayOpen(stationManager)) {
            _checkTrayCloseTimer -= FrameTimes::Current().deltaTime;
            if (_checkTrayCloseTimer < 0.0f && stationManager->hooks.closeTray) stationManager->hooks.closeTray(true);
            break;
        }
        _checkTrayCloseTimer = -1.0f;
    }
}

void FoodPreparationStation::Unsetup() {
    if (stationManager) stationManager->onStationSelect.Remove(this, &FoodPreparationStation::OnStationSelect);
    // (the base's is not run: the materials are shared, only their shine is put back)
    if (toolMaterial) toolMaterial->SetFloat("_CustomTime", 0.0f);
    if (fridgeWheelMaterial) fridgeWheelMaterial->SetFloat("_CustomTime", 0.0f);
}

// Any selection cancels the earlier countdown. A new one starts on reaching the bench with the
// tray open, unless the view comes from a sub-station, where the tray is left as it stands.
void FoodPreparationStation::OnStationSelect() {
    _checkTrayCloseTimer = -1.0f;
    auto* m = stationManager;
    if (m && m->prevStation() && m->type() == StationType::FoodPreparation &&
        m->prevStation()->setupType != StationSetupType::SubStation && TrayOpen(m))
        _checkTrayCloseTimer = kTrayCloseDelay;
}

void FoodPreparationStation::OnStationStart() {
    Station::OnStationStart();
    // Back from a sub-station, the entrance that led there gets its reminder once, as the pointer
    // is cleared next.
    if (_selectedStation && _selectedStation->remind) _selectedStation->remind();
    _selectedStation = nullptr;
    // Cuts the remaining delay short: at 0 the next Tick with a frame time above zero takes it
    // below zero and closes the tray.
    if (_checkTrayCloseTimer > 0.0f) _checkTrayCloseTimer = 0.0f;
}

// Keeps the address of the entrance, not a copy, so the entrance has to stay in place until
// OnStationStart has used it. An entrance without a spawn transform leaves the previous one in
// force.
void FoodPreparationStation::SelectStation(const StationEntrance& entrance) {
    if (entrance.foodSpawnTransform) foodSpawnTransform = entrance.foodSpawnTransform;
    if (stationManager) stationManager->TransitionTo(entrance.stationType, entrance.zoomTargetPivot, true);
    _selectedStation = &entrance;
}

// Gives the first entrance of that type, or null when there is none, so callers must test the
// result. The pointer leads into entrances and ends with any change that moves its elements.
const StationEntrance* FoodPreparationStation::StationTypeToSelectStationTool(StationType t) const {
    for (const auto& e : entrances)
        if (e.stationType == t) return &e;
    return nullptr;
}

void FoodPreparationStation::OnStationUpdate() {
    Station::OnStationUpdate();
    // A dragged food over the buttons: the button under it shows its hover look; let go there, the
    // food goes into that button's sub-station (unless the food's own release already carried it).
    if (_hoveringDragger && _hoveringTouch) {
        const StationEntrance* candidate = nullptr;
        const engine::Ray ray = _hoveringTouch->ToRay();
        // The first entrance hit wins, so the order of entrances decides where two buttons
        // overlap.
        for (const auto& e : entrances)
            if (e.rayHits && e.rayHits(ray)) {
                candidate = &e;
                break;
            }
        if (_hoveringTouch->Ended()) {
            // A touch the touch library let go of (Cancel: the app pausing) sends nothing.
            const bool forced = _hoveringTouch->State == GamesKit::Zuduze::STTouchState::Cancel;
            const bool carried = stationManager && stationManager->IsTransitioning();
            if (candidate && !carried && !forced && candidate->hoverSelect) candidate->hoverSelect(_hoveringFood);
            // The hover look ends however the touch ended, whether or not the food was handed
            // over.
            if (_hoveredStation && _hoveredStation->hoverEnd) _hoveredStation->hoverEnd();
            _hoveredStation = nullptr;
            ForgetHovering();
        } else if (candidate != _hoveredStation) {
            // The old button's look ends before the new one's begins, so two buttons are not lit
            // together. With no candidate, only the ending happens.
            if (_hoveredStation && _hoveredStation->hoverEnd) _hoveredStation->hoverEnd();
            if (candidate && candidate->hoverStart) candidate->hoverStart();
            _hoveredStation = candidate;
        }
    }
    SceneFoodDragger* last = foodDraggers ? foodDraggers->GetLastInteractedFoodDragger() : nullptr;
    // The drag is picked up after the hover test, so a new one is first tested on the next update.
    // The touch is compared as well, because the same dragger can be taken up again by another
    // touch.
    if (last != _hoveringDragger || (last && last->touch != _hoveringTouch)) {
        _hoveringDragger = last;
        _hoveringTouch = last ? last->GetTouch() : nullptr;
        _hoveringFood = last ? last->draggedFoodInstance : nullptr;
    }
}

void FoodPreparationStation::OnStationEnd() {
    Station::OnStationEnd();
    // Leaving in the middle of a drag would otherwise keep the button in its hover look, as
    // OnStationUpdate is where it normally ends.
    if (_hoveredStation && _hoveredStation->hoverEnd) _hoveredStation->hoverEnd();
    _hoveredStation = nullptr;
    ForgetHovering();
}

void FoodPreparationStation::ForgetHovering() {
    _hoveringDragger = nullptr;
    _hoveringTouch = nullptr;
    _hoveringFood = nullptr;
}

// [SECTION] Hot plate, mat and the others ----------------------------------------------------------

void FryingStation::Setup() {
    Station::Setup();
    if (tableRenderer)
        if (auto m = tableRenderer->material()) PushTableTowardsView(*m);
}

// Remembers the state even when no turnPan hook is set.
void FryingStation::TurnPan(bool on) {
    _panOn = on;
    if (turnPan) turnPan(on);
}

void FryingStation::OnStationStart() {
    Station::OnStationStart();
    TurnPan(true);
}

void FryingStation::OnStationTransitionOut() {
    Station::OnStationTransitionOut();
    TurnPan(false);
}

void FryingStation::OnFinnishFoodLerp(SceneFood& food) {
    if (!fryingPan) return;
    // A landing passes 1.0 and adds an impact sound; a removal, below, passes 0.5 and adds none.
    fryingPan->OnFoodImpactOnFloor(food, 1.0f);
    if (fryingPan->audioController) fryingPan->audioController->AddFoodImpact(food);
}

void FryingStation::OnFoodRemovedFromScene(SceneFood& food) {
    if (fryingPan) fryingPan->OnFoodImpactOnFloor(food, 0.5f);
}

void FryingStation::OnCondimentParticleEnter(const Condiment& condiment, engine::Vector3 position) {
    if (condimentParticleEnter) condimentParticleEnter(condiment, position);
}

// [SECTION] Roll mat -------------------------------------------------------------------------------

void RollingStation::Setup() {
    Station::Setup();
    // The resting position is taken once here, and UpdatePhysicsPlaneHeight measures from it, so
    // Setup has to come first.
    if (physicsPlaneTransform) _physicsPivotOrigPos = physicsPlaneTransform->position();
    // Each table renderer gets its own copy of its material, drawn just before the foods.
    for (auto& r : tableRenderers)
        if (auto m = r ? r->material() : nullptr) PushTableTowardsView(*m, 1997);
}

void RollingStation::OnStationStart() {
    Station::OnStationStart();
    // With no button chosen here before, the roll tool's button is.
    if (!(hasRememberedToolGUI && hasRememberedToolGUI()) && selectRollToolGUI) selectRollToolGUI();
    if (rollingTool.stationStart) rollingTool.stationStart();
}

void RollingStation::OnMoveSceneFoodToTray() {
    if (rollingTool.triggerRollback) rollingTool.triggerRollback(true);
}

void RollingStation::OnFoodRemovedFromScene(SceneFood&) {
    // The flag lets a removal pass without rolling the mat back; moving food to the tray, above,
    // asks for the rollback regardless of it.
    if (_checkFoodRemoved && rollingTool.triggerRollback) rollingTool.triggerRollback(true);
}

void RollingStation::OnFoodCreate(Food& food) {
    if (rollingTool.foodAddedToTheScene) rollingTool.foodAddedToTheScene(food);
}

void RollingStation::OnFinnishFoodLerp(SceneFood& food) {
    // A food brought from the tray, or moved by the mat itself, lands without a knock.
    const bool fromTray = food.dragger && food.dragger->fromTray;
    const bool toolDragger = rollingTool.isToolDragger && rollingTool.isToolDragger(food);
    if (!fromTray && !toolDragger && food.foodInstance && playFoodCollision) playFoodCollision(*food.foodInstance);
}

void RollingStation::UpdatePhysicsPlaneHeight(float height) {
    if (!physicsPlaneTransform) return;
    // The height is measured from the resting position along the plane's forward axis, so it does
    // not add up: asking for 0.2 twice leaves the plane at 0.2, and 0 brings it back.
    physicsPlaneTransform->SetPosition(_physicsPivotOrigPos + physicsPlaneTransform->forward() * height);
    // Comes after the move, so the hook works with the plane's new position.
    if (stationManager && stationManager->hooks.applyPhysics) stationManager->hooks.applyPhysics(*this);
}

// [SECTION] Plating table --------------------------------------------------------------------------

engine::Ref<engine::GameObject> PlatingStation::MakeFromTemplate(const engine::Ref<engine::GameObject>& source,
                                                                 int index) {
    // Returns null when no copy could be made; Init leaves such a copy out, so a pool can hold
    // fewer than kPoolSize.
    auto copy = engine::Object::Instantiate(source);
    if (!copy) return nullptr;
    copy->SetName(source->name() + std::to_string(index));
    copy->transform()->SetParent(transform(), true);
    // Placed after the change of parent, so the copy stands exactly where its template stands,
    // whatever this station's own transform is.
    copy->transform()->SetPosition(source->transform()->position());
    copy->transform()->SetRotation(source->transform()->rotation());
    return copy;
}

void PlatingStation::Init() {
    Station::Init();
    // The pools are made once; a second Init (a template missing) makes nothing more.
    if (selectionGuiTemplate && selectionGuiPool.empty())
        for (int i = 0; i < kPoolSize; ++i)
            if (auto g = MakeFromTemplate(selectionGuiTemplate, i)) {
                g->SetActive(true); // the template may be kept switched off; its rings run
                selectionGuiPool.push_back(g);
            }
    if (prePlacementColliderTemplate && prePlacementColliders.empty())
        for (int i = 0; i < kPoolSize; ++i)
            if (auto c = MakeFromTemplate(prePlacementColliderTemplate, i)) {
                c->SetActive(false); // lent out switched off
                prePlacementColliders.push_back(c);
            }
}

void PlatingStation::Setup() {
    Station::Setup();
    if (stationManager) stationManager->onStationSelect.Add(this, &PlatingStation::OnStationSelect);
}

void PlatingStation::Unsetup() {
    if (stationManager) stationManager->onStationSelect.Remove(this, &PlatingStation::OnStationSelect);
    Station::Unsetup();
}

// Plating and serving both want the photo button, so moving between them calls nothing; the hook
// runs when the wanted state differs from the present one.
void PlatingStation::OnStationSelect() {
    if (!stationManager) return;
    const StationType at = stationManager->type();
    const bool wanted = at == StationType::Serving || at == type;
    // Without a hook to read the button, the last state asked for stands in for it.
    const bool now = photoButtonEnabled ? photoButtonEnabled() : _photoButtonAsked;
    if (wanted == now) return;
    _photoButtonAsked = wanted;
    if (setPhotoButtonEnabled) setPhotoButtonEnabled(wanted, 1.0f);
}

void PlatingStation::OnStationStart() {
    Station::OnStationStart();
    // An empty plate: the tray opens to offer the foods.
    const int onPlate = platingTool.platingFoodsCount ? platingTool.platingFoodsCount() : 0;
    if (onPlate == 0 && !TrayOpen(stationManager) && stationManager && stationManager->hooks.openTray)
        stationManager->hooks.openTray(true);
}

void PlatingStation::OnStationEnd() {
    Station::OnStationEnd();
    if (platingTool.releaseFoodDraggers) platingTool.releaseFoodDraggers();
    if (platingTool.releaseGui) platingTool.releaseGui();
}

bool PlatingStation::CanAddFoodToPlate() const {
    // With no hook to refuse it, a food may be added.
    return platingTool.canAddFoodToPlate ? platingTool.canAddFoodToPlate() : true;
}

engine::Bounds PlatingStation::GetFoodBoundsForCamera() const {
    // Without the hook the caller gets default bounds, which do not describe any food.
    return platingTool.foodBoundsForCamera ? platingTool.foodBoundsForCamera() : engine::Bounds{};
}

// The same call prepares the plated foods (true) and puts them back (false); null entries are
// skipped.
void PlatingStation::ForPhoto(bool on) {
    if (!platingFoods || !platingTool.setFoodForPhoto) return;
    for (const auto& food : platingFoods())
        if (food) platingTool.setFoodForPhoto(*food, on);
}

// [SECTION] Serving counter ------------------------------------------------------------------------

void ServingStation::Setup() {
    Station::Setup();
    if (stationManager) stationManager->onStationSelect.Add(this, &ServingStation::OnStationSelect);
}

void ServingStation::Unsetup() {
    if (stationManager) stationManager->onStationSelect.Remove(this, &ServingStation::OnStationSelect);
    Station::Unsetup();
}

// Remembers what was last asked, so it can be called every frame and the hook runs on a change.
// overrideRemoveByPress is the exception: it sends the removal even when the button already counts
// as hidden.
void ServingStation::ShowCharacterButton(bool active, bool overrideRemoveByPress) {
    if (active) {
        if (_showCharacterChangeButton) return;
        _showCharacterChangeButton = true;
        if (customers.setChangeCustomerButtonEnabled) customers.setChangeCustomerButtonEnabled(true, false);
        return;
    }
    if (!overrideRemoveByPress && !_showCharacterChangeButton) return;
    _showCharacterChangeButton = false;
    if (customers.setChangeCustomerButtonEnabled)
        customers.setChangeCustomerButtonEnabled(false, overrideRemoveByPress);
}

void ServingStation::OnStationSelect() {
    if (!stationManager) return;
    // Away from the counter the removal is forced, whatever the remembered state says.
    if (stationManager->type() != type) ShowCharacterButton(false, true);
    else if (customers.activeCustomerAtServing && customers.activeCustomerAtServing()) ShowCharacterButton(true, false);
}

void ServingStation::OnStationUpdate() {
    Station::OnStationUpdate();
    const bool atCounter = customers.activeCustomerAtServing && customers.activeCustomerAtServing();
    const bool leaving = customers.activeCustomerLeaving && customers.activeCustomerLeaving();
    // A customer on the way out still counts as active, so leaving is tested too; otherwise the
    // button would stay up during the departure.
    ShowCharacterButton(atCounter && !leaving, false);
}

// [SECTION] Shape machine --------------------------------------------------------------------------

void ShapingStation::OnMoveSceneFoodToTray() {
    if (shaperTool.toolReleaseSuctionedFood) shaperTool.toolReleaseSuctionedFood();
}

// Hands over the food held by the tool when the dragged instance is that food. Null means the tool
// does not have it, or has no hook to release it.
std::shared_ptr<FoodInstance> ShapingStation::TryGettingDraggedFood(const std::shared_ptr<FoodInstance>& instance) {
    if (!instance || !shaperTool.hasFood || !shaperTool.hasFood(*instance)) return nullptr;
    return shaperTool.releaseSuctionedFood ? shaperTool.releaseSuctionedFood(false) : nullptr;
}

// True when the touch's ray meets the tool's buttons; without the hook no touch is intercepted.
bool ShapingStation::InterceptTouch(const GamesKit::Zuduze::STTouch& touch) {
    return shaperTool.buttonsIntersectsRay && shaperTool.buttonsIntersectsRay(touch.ToRay());
}

void ShapingStation::OnFoodCreate(Food&) {
    // The food created is not looked at: any new food prompts the tool to check its pieces.
    if (shaperTool.checkPiecesToReturnToTray) shaperTool.checkPiecesToReturnToTray();
}

} // namespace Maroki
