// The lab's controller, its first-visit tour and its station places.
#include "games/plant_lab/scenes/LabController.h"

#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/PoseManager.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AmbienceSnippetsContent.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/scenes/ChartOpener.h"
#include "games/plant_lab/scenes/GroundDeformer.h"
#include "games/plant_lab/scenes/MotionParts.h"
#include "games/plant_lab/scenes/PlantsTouchProxy.h"

#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/stations/WaterTank.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Gruvio {

// [SECTION] LabController ---------------------------------------------------------------------------

engine::Ref<LabController> LabController::Current() { return SceneController::Current().As<LabController>(); }

// The order counts: the chosen start distance is read by ShowCurrentPlant, and the tour needs both
// the plant that method makes and the controller handed over by Init. Moving the tour up would
// make ShowTutorial return without doing anything.
void LabController::Setup() {
    SceneController::Setup();
    // The back button's click sounds as it is let go over it.
    if (backButton && AudioHub::general) backButton->pressSound = AudioHub::general->backButton;
    if (musicSnippets)
        if (auto snippets = musicSnippets->content<AmbienceSnippetsContent>()) snippets->LoadSnippets();
    // Each station place's own call as the tour presents it.
    if (auto hub = AudioHub::lab; hub && hub->labStationPresented.empty())
        for (size_t i = 0; i < workStations.size(); ++i) {
            const std::string name = "labStationPresented_" + std::to_string(i);
            // A place without a sound set still gets a null entry, so entry i belongs to
            // workStations[i]; the tour looks the call up by that index. The list is filled only
            // while it is empty, so a later set-up adds no second round.
            hub->labStationPresented.push_back(HasSoundSet(name) ? LoadSoundEffect(name) : nullptr);
        }
    // The first snippet waits a full random gap too, so none sounds as the lab opens.
    _nextMusicQueue = Now() + engine::Random::Range(MIN_TIME_BETWEEN_MUSIC_SNIPPETS, MAX_TIME_BETWEEN_MUSIC_SNIPPETS);
    // No tank in the lab: the water values any station left go back to rest.
    WaterTank::ResetWaterPushZ();
    // Back from a station the camera starts close on the plant, and follows it from there.
    _zoomInOnPlant = static_cast<bool>(WorkStationForScene(previousLoadedSceneName));
    ShowCurrentPlant();
    if (tutorialManager) {
        tutorialManager->Init(SelfRef<engine::Component>().As<LabController>());
        if (tutorialManager->ShouldShowTutorial()) tutorialManager->ShowTutorial();
        // The chart's handle stays out of the tour's way, above the screen, until it is over.
        if (chartOpener && (tutorialManager->ShouldShowTutorial() || tutorialManager->IsPlayingTutorial())) {
            // ShowTutorial marks the tour as seen when it starts, so a running tour is caught by
            // IsPlayingTutorial. ShouldShowTutorial still covers a tour that could not start, and
            // then TickHiddenHandle brings the handle back after its usual wait.
            chartOpener->HideHandle();
            _handleHiddenForTour = true;
            // A negative time means the end of the tour has not been noticed yet; TickHiddenHandle
            // fills it in.
            _tourOverTime = -1.0f;
        }
    }
}

// Answers null when no place leads to the scene. Setup uses just that to tell a return from a
// station from any other way into the lab.
engine::Ref<LabWorkStation> LabController::WorkStationForScene(const std::string& scene) const {
    for (const auto& station : workStations)
        if (station && station->toolScene == scene) return station;
    return nullptr;
}

// Puts the rig over the plant at the follow's own height offset, with its depth shifted by
// kNearerOnPlant, and inside the view's bounds. It has to run before the follow starts, since a
// follow glides from wherever the camera is then.
void LabController::ZoomInOnCharacter() {
    if (!labCameraController || !labCameraController->labCamera || !currentPlant) return;
    auto& rig = *labCameraController->labCamera;
    const engine::Vector3 at = currentPlant->transform()->position();
    rig.SetPosition({at.x, at.y + rig.followObject.offset.y, rig.GetUnoffsettedPosition().z + kNearerOnPlant}, true);
}

bool LabController::HoldsInterfaceBack() const { return tutorialManager && tutorialManager->IsPlayingTutorial(); }

// Replaces the shown plant with the saved current one, then rebuilds what hangs on it: the
// locomotion, the touch proxy, the scale and the camera's target. Without the game's managers it
// changes nothing.
void LabController::ShowCurrentPlant() {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager || !manager->applicationDataManager) return;
    auto& plants = *manager->plantManager;
    auto& data = *manager->applicationDataManager;
    int id = data.GetCurrentPlantId();
    if (!data.GetDataForPlantId(id)) {
        // A save whose current plant is gone opens on the first unlocked plant (and says so).
        const auto unlocked = plants.GetBlueprintsOfUnlockedPlants();
        // With nothing unlocked the default type is used, so there is always a type to ask an id
        // for. The id is stored as the current plant below, and the next call starts from it.
        const PlantTypeID type = unlocked.empty() ? PlantManager::DEFAULT_PLANT_TYPE() : unlocked.front()->type;
        id = data.GetOrCreatePlantIDForType(type);
        engine::Debug::LogWarning("[LabController] The saved current plant is missing; showing the first plant");
        data.SetCurrentPlantId(id);
    }
    if (currentPlant) engine::Object::Destroy(currentPlant->gameObject());
    currentPlant = plants.InstantiatePlant<CharacterPlant>(id, plantSpot);
    // When no plant could be made the rest is skipped, and _zoomInOnPlant stays set for the next
    // plant that does appear.
    if (!currentPlant) return;
    // Tagged for the scripted fingers of headless runs, which follow it round the room.
    currentPlant->gameObject()->SetTag("Plant");
    // Its touches come through the lab plants' touch proxy, made again for each plant shown.
    GiveLabLocomotion(currentPlant, true);
    // The old proxy was made for the plant just destroyed, so it goes before a new one is built
    // around the new plant.
    if (plantsTouchProxy) plantsTouchProxy->Destroy();
    plantsTouchProxy = PlantsTouchProxy::Create({currentPlant}, currentPlant);
    currentPlant->transform()->SetLocalScale(engine::Vector3(plantScale));
    if (_zoomInOnPlant) ZoomInOnCharacter();
    // Used up by the first plant shown; a plant swapped in later leaves the camera's distance
    // alone.
    _zoomInOnPlant = false;
    // The camera follows the plant from where it is.
    if (labCameraController) {
        // The target is set before the follow is forced, so the follow that starts without delay
        // already has the new plant to go to.
        labCameraController->SetFixedCameraFollow(currentPlant->transform());
        labCameraController->ForceFollow(0.0f);
    }
}

engine::Ref<ILabCamera> LabController::LabCamera() const { return labCameraController; }

void LabController::HideInterfaceForChart() {
    if (backButton && _backButtonShown) backButton->Disappear();
}

// Takes a touch only when the button is up, the tour is over and no scene change is under way.
// ReceiveTouch uses the button without testing it, so it may be called only for a touch accepted
// here.
bool LabController::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!backButton || !touch || touch->Used || IsPreparingSceneLoad() || HoldsInterfaceBack() || !_backButtonShown)
        return false;
    return backButton->InterestedInTouch(touch, true, guiCamera.get());
}

void LabController::ReceiveTouch(const STTouchRef& touch) {
    backButton->TakeTouch(touch);
    backButton->Press(true);
}

void LabController::TickBackButton() {
    if (backButton && FollowBackButtonFinger(*backButton, guiCamera.get())) LeaveGame();
}

void LabController::Tick() {
    SceneController::Tick();
    if (IsPreparingSceneLoad()) return;
    PoseManager::CachePoseForCrossBreed();
    // The back button hides as it sets up (after this controller) and grows in on the first tick
    // (on a first visit once the tour is over).
    if (backButton && !_backButtonShown && !HoldsInterfaceBack()) {
        // Set once and never cleared here, so Appear runs a single time. Touches on the button and
        // the back key both wait for this flag.
        _backButtonShown = true;
        backButton->Appear();
    }
    TickBackButton();
    // Asked a second time because TickBackButton may just have left the game; the rest of the tick
    // must not run on a lab that is going away.
    if (IsPreparingSceneLoad()) return;
    TickHiddenHandle();
    // The back key (a desktop's Escape, a phone's back) leaves as the button does (not while the
    // tour plays: the interface is not up yet).
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && _backButtonShown) {
        LeaveGame();
        return;
    }
    TickMusicSnippets();
    if (plantsTouchProxy) plantsTouchProxy->Tick(labCameraController);
}

void LabController::TickHiddenHandle() {
    if (!_handleHiddenForTour || HoldsInterfaceBack()) return;
    // Half a second after the tour has stopped the handle comes down again.
    if (_tourOverTime < 0.0f) _tourOverTime = Now();
    // The clock starts on the first tick that finds the tour over, not on the tour's last
    // callback. Until the wait has passed the method returns here each tick, and afterwards the
    // cleared flag keeps it from running again.
    if (Now() - _tourOverTime < kHandleBackAfterTour) return;
    _handleHiddenForTour = false;
    if (chartOpener) chartOpener->ShowHandle();
}

void LabController::OnFloorDrag(const engine::Vector3& worldPoint) {
    if (groundDeformer) groundDeformer->SetTarget(worldPoint);
}

engine::Ref<engine::GameObject> LabController::ClosestToy(const engine::Vector3& position, float minDist) const {
    auto toys = ToyManager::Instance();
    return toys ? toys->GetClosestToy(position, minDist) : nullptr;
}

void LabController::ToyFromWetness(const engine::Vector3& position) {
    if (auto toys = ToyManager::Instance()) toys->AddToyFromWetness(position);
}

void LabController::TickMusicSnippets() {
    const float now = Now();
    if (!(now > _nextMusicQueue)) return;
    // The next time is drawn before the checks below, so with music off the timer still moves on.
    // Turning music on then waits for the next turn instead of setting off an overdue snippet.
    _nextMusicQueue = now + engine::Random::Range(MIN_TIME_BETWEEN_MUSIC_SNIPPETS, MAX_TIME_BETWEEN_MUSIC_SNIPPETS);
    if (!GetMusicEnabled() || !musicSnippets) return;
    auto snippets = musicSnippets->content<AmbienceSnippetsContent>();
    if (!snippets || snippets->effects.empty()) return;
    // Any of the edition's snippets, at random (a repeat is as likely as the next).
    const int count = static_cast<int>(snippets->effects.size());
    // Scales a random share to an index: with 4 snippets 0.6 gives 2.4, cut to 2. A share of
    // exactly 1 would give 4, one past the end, so the result is held at count - 1.
    const int pick = std::min(count - 1, static_cast<int>(engine::Random::value() * static_cast<float>(count)));
    _lastSnippet = pick;
    ++_snippetsPlayed;
    AudioManager::PlayEffect(snippets->effects[static_cast<size_t>(pick)], 0.0f, -1.0f, -1.0f);
}

void LabController::Destroy() {
    // A finger still held by the button is let go while the reference is there to reach it; the
    // base class is torn down last.
    if (backButton) backButton->ReleaseTouch();
    backButton = nullptr;
    if (plantsTouchProxy) plantsTouchProxy->Destroy();
    plantsTouchProxy = nullptr;
    groundDeformer = nullptr;
    labCameraController = nullptr;
    tutorialManager = nullptr;
    workStations.clear();
    wateringCan = nullptr;
    SceneController::Destroy();
}

// [SECTION] TutorialManager -------------------------------------------------------------------------

namespace {
// A share of 0 gives lo and a share of 1 gives hi: between -15 and -7 a share of 0.5 gives -11.
float TourRandom(float lo, float hi) { return lo + (hi - lo) * engine::Random::value(); }
} // namespace

float TutorialManager::Now() const { return engine::Time::time(); }

void TutorialManager::Init(const engine::Ref<LabController>& controller) {
    // Minus infinity makes the time since the start infinite, so IsLockingCameraPan answers false
    // until a tour really starts.
    _startTime = -std::numeric_limits<float>::infinity();
    _controller = controller;
    if (controller && controller->labCameraController) {
        // The camera controller keeps this function and may outlive the tour manager. The weak
        // reference avoids keeping the manager alive, and once it is gone the answer is false and
        // panning is free.
        engine::WeakRef<TutorialManager> self(SelfRef<engine::Component>().As<TutorialManager>());
        controller->labCameraController->panLocked = [self] {
            auto tour = self.Lock();
            return tour && tour->IsLockingCameraPan();
        };
    }
}

// Without the game manager or its saved data the answer is no, so a tour is not started when it
// could not be recorded as seen.
bool TutorialManager::ShouldShowTutorial() const {
    auto manager = GameManager::Instance();
    return !skipForTesting && manager && manager->applicationDataManager &&
           !manager->applicationDataManager->HasSeenTutorial();
}

// Goes by time alone: the pan is free once lockCameraPanDuration has passed since the start,
// whether or not the tour is still playing.
bool TutorialManager::IsLockingCameraPan() const { return Now() - _startTime < lockCameraPanDuration; }

// Hides the plant, then queues the whole tour as camera visits: the marker, each place, the
// watering can and the marker again. The camera's callbacks carry it from there, and the last one
// brings the plant in. An early return leaves the tour unseen.
void TutorialManager::ShowTutorial() {
    auto lab = _controller.Lock();
    auto manager = GameManager::Instance();
    if (!lab || !lab->currentPlant || !lab->labCameraController) return;
    _startTime = Now();
    _playingTutorial = true;
    _ended = false;
    // Seen from its start: a tour cut short by leaving is not shown again.
    if (manager && manager->applicationDataManager) {
        manager->applicationDataManager->SetHasSeenTutorial(true);
        lab->Save();
    }
    auto plant = lab->currentPlant;
    auto marker = engine::GameObject::Create("");
    marker->transform()->SetParent(lab->transform()->parent(), false);
    // Placed before the plant is moved, since it is measured from where the plant stands. A plant
    // at y = 0 gives a marker at 4 and then goes down to -20, out of view; the marker is where it
    // comes back.
    marker->transform()->SetPosition(plant->transform()->position() + engine::Vector3(0.0f, 4.0f, 0.0f));
    _plantStartingPivot = marker->transform();
    plant->transform()->SetPosition(plant->transform()->position() - engine::Vector3(0.0f, 20.0f, 0.0f));
    // Held still while it is out of sight; CompletedLastCameraMove switches it on again.
    plant->shouldUpdate = false;

    auto& camera = *lab->labCameraController;
    engine::WeakRef<TutorialManager> self(SelfRef<engine::Component>().As<TutorialManager>());
    // The visits here are two to the marker, one for each place that is set and one for the can,
    // while the camera controller's kMaxQueued is 10. Keep that in mind when adding stops, because
    // the last visit is the one that ends the tour.
    camera.QueueTemporaryCameraFollow(_plantStartingPivot, 1.2f, {0.0f, 0.0f}, 0.0f);
    for (size_t i = 0; i < lab->workStations.size(); ++i) {
        auto station = lab->workStations[i];
        if (!station) continue;
        // The empty argument is the completion callback; the function after it runs on arrival, so
        // the call and the bounce come as the camera reaches the place. Each place gets its own
        // random depth.
        camera.QueueTemporaryCameraFollow(
            station->transform(), 0.5f, {0.0f, 0.0f}, TourRandom(-15.0f, -7.0f) * stationDepthScale, {},
            [self, i, place = engine::WeakRef<LabWorkStation>(station)](TemporaryFollow&) {
                // The visits wait in the camera controller's queue, so the tour or the place may
                // be gone by the time one runs; both are held weakly and looked up again.
                auto tour = self.Lock();
                if (!tour) return;
                ++tour->_placesPresented;
                if (auto hub = AudioHub::lab; hub && i < hub->labStationPresented.size())
                    AudioManager::PlayEffect(hub->labStationPresented[i], 0.0f, -1.0f, -1.0f);
                if (auto station = place.Lock()) station->Bounce();
            });
    }
    if (lab->wateringCan)
        camera.QueueTemporaryCameraFollow(lab->wateringCan, 0.5f, {0.0f, 0.0f},
                                          TourRandom(-15.0f, -7.0f) * stationDepthScale);
    // This callback is the completion one, so the plant returns after the camera has stayed its
    // half second at the marker, not on arrival.
    camera.QueueTemporaryCameraFollow(_plantStartingPivot, 0.5f, {0.0f, 0.0f}, 0.0f, [self](TemporaryFollow&) {
        if (auto tour = self.Lock()) tour->CompletedLastCameraMove();
    });
}

void TutorialManager::CompletedLastCameraMove() {
    if (!_playingTutorial) return;
    // Cleared before the lab and plant are looked for, so the back button and the chart's handle
    // are released even when there is no plant to bring back.
    _playingTutorial = false;
    _ended = true;
    if (auto general = AudioHub::general) AudioManager::PlayEffect(general->plantFootstepWet, 0.0f, -1.0f, -1.0f);
    auto lab = _controller.Lock();
    if (!lab || !lab->currentPlant) return;
    auto plant = lab->currentPlant;
    if (_plantStartingPivot) plant->transform()->SetPosition(_plantStartingPivot->position());
    plant->shouldUpdate = true;
    plant->ForceJumpState(false);
    if (plant->characterReactor) plant->characterReactor->React(ReactionEnum::Hello, 2.0f, -1.0f, false);
    if (auto hub = lab->particleSystemHub; hub && hub->pottedPlantSegmentRemovalParticles)
        hub->pottedPlantSegmentRemovalParticles->Play(plant->transform()->position(), engine::Quat::identity, 1.0f);
    scaleUpAnimation.transform = plant->transform();
    // The full size is read before the scale is set to zero below. The other way round the plant
    // would grow from nothing to nothing.
    scaleUpAnimation.scale = plant->transform()->localScale();
    scaleUpAnimation.startTime = Now();
    scaleUpAnimation.isActive = true;
    plant->transform()->SetLocalScale(engine::Vector3(0.0f));
}

void TutorialManager::Tick() {
    auto& grow = scaleUpAnimation;
    if (!grow.isActive || !grow.transform) return;
    // A duration of zero or less counts as finished, which avoids the division and shows the plant
    // at full size on the first tick.
    const float progress =
        grow.duration > 0.0f ? std::clamp((Now() - grow.startTime) / grow.duration, 0.0f, 1.0f) : 1.0f;
    // A pop past full size and a settle.
    const float s = progress >= 1.0f ? 1.0f : 1.0f - std::cos(progress * 4.7f) * (1.0f - progress);
    // The factor is 0 at the start, about 1.35 halfway (1 + 0.70 * 0.5) and exactly 1 at the end,
    // so the last write restores the stored scale without a remainder.
    grow.transform->SetLocalScale(grow.scale * std::max(0.0f, s));
    if (progress >= 1.0f) grow.isActive = false;
}

void TutorialManager::Destroy() {
    // The marker is an object of its own beside the lab's controller, so it is destroyed here by
    // hand.
    if (_plantStartingPivot) engine::Object::Destroy(_plantStartingPivot->gameObject());
    _plantStartingPivot = nullptr;
    scaleUpAnimation.transform = nullptr;
}

// [SECTION] LabWorkStation --------------------------------------------------------------------------

void LabWorkStation::Setup() {
    _interactionPlane = engine::Plane({0.0f, 0.0f, 1.0f}, engine::Vector3(0.0f));
    // The squeeze is played on the first child, which leaves the place's own transform, the
    // camera's target in the tour, at its size. A place without children simply does not squeeze.
    if (transform()->childCount() > 0) {
        _scalingPivot = transform()->GetChild(0);
        _originalScale = _scalingPivot->localScale();
    }
}

void LabWorkStation::LateSetup() {
    if (!collider) return;
    // The box is read while the collider is still enabled and kept in world space. Touches are
    // tested against this copy, so a place moved after set-up would still answer at its old spot.
    _buttonBounds = collider->bounds();
    collider->SetEnabled(false);
}

bool LabWorkStation::RayMeetsButton(const STTouch& touch) const {
    auto camera = engine::Camera::main();
    if (!camera || !collider) return false;
    // The collider is off by now and serves only as the sign that the box was filled in; the test
    // is against the stored box, not the collider's exact shape.
    return _buttonBounds.IntersectRay(touch.ToRay(camera.get()));
}

bool LabWorkStation::ShouldReceiveTouch(const STTouchRef& touch) {
    // Only a fresh press is taken, so a finger sliding in from elsewhere does not start one. A
    // held _panState also turns a second finger away.
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState) return false;
    auto lab = LabController::Current();
    if (lab && (lab->IsPreparingSceneLoad() || lab->HoldsInterfaceBackForPlaces())) return false;
    return RayMeetsButton(*touch);
}

void LabWorkStation::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch) return;
    // The state is retained for as long as the finger is followed; Tick gives it back when the
    // touch ends, and Destroy does so if the place goes first.
    _panState = touches->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [this](const STTouch& t) { return t.PositionOnPlane(_interactionPlane, nullptr); });
    _touchIn = true;
    _playedStartingPress = false;
}

void LabWorkStation::SetShelfPressed(bool pressed) {
    if (shelf) shelf->isPressed = pressed;
}

// Follows the held finger: on the place it presses the shelf, off it the shelf lets go, and
// lifting it on the place opens the station. The squeeze is ticked with or without a finger, so it
// can ease back after a release.
void LabWorkStation::Tick() {
    if (_panState && _panState->Touch) {
        _panState->Update();
        const STTouch& touch = *_panState->Touch;
        const bool inside = RayMeetsButton(touch);
        auto lab = LabController::Current();
        auto hub = AudioHub::lab;
        const engine::Vector3 at = transform()->position();
        if (touch.Ended()) {
            // Judged by where the finger is as it lifts: sliding off before letting go, or a
            // cancelled touch, opens nothing.
            const bool open = inside && touch.State != STTouchState::Cancel && lab && !lab->IsPreparingSceneLoad();
            _panState->Unretain();
            _panState = nullptr;
            _touchIn = false;
            if (open) {
                if (hub) AudioManager::PlayEffect(hub->labSelectStation, at, -1.0f, -1.0f);
                // A shut place lets its shelf go again.
                if (!LoadScene()) SetShelfPressed(false);
            } else {
                SetShelfPressed(false);
            }
        } else {
            // This is still the last tick's answer; a crossing of the edge is noted further down,
            // so the shelf follows on the next tick.
            if (_touchIn) {
                SetShelfPressed(true);
                // The press sounds only once the finger has been down longer than
                // kPressSoundDelay, so a quick tap gives the select sound alone.
                if (!_playedStartingPress && engine::Time::time() - touch.StartTime > kPressSoundDelay) {
                    _playedStartingPress = true;
                    if (hub) AudioManager::PlayEffect(hub->labPressStation, at, -1.0f, -1.0f);
                }
            } else {
                SetShelfPressed(false);
            }
            if (inside != _touchIn) {
                _touchIn = inside;
                // Back on the place it presses again; off it, it lets go.
                if (hub)
                    AudioManager::PlayEffect(inside ? hub->labPressStation : hub->labPressOutStation, at, -1.0f, -1.0f);
                // Coming back has just played the press sound, so the delayed first one is counted
                // as played and does not double it.
                if (inside) _playedStartingPress = true;
            }
            if (lab && lab->labCameraController) lab->labCameraController->StallCamera(0.0f, -1.0f);
        }
    }
    TickSqueeze();
}

void LabWorkStation::TickSqueeze() {
    if (!_scalingPivot) return;
    const bool in = (_panState && _touchIn) || _shouldBounce;
    const float target = in ? 1.0f : 0.0f;
    // The speeds are shares per second: a speed of 5 over a frame of 0.02 s would move the squeeze
    // by 0.1. The min and max below stop it exactly on its target.
    const float step = (in ? kSqueezeInSpeed : kSqueezeOutSpeed) * engine::Time::deltaTime();
    _pressScaleLerp =
        _pressScaleLerp < target ? std::min(target, _pressScaleLerp + step) : std::max(target, _pressScaleLerp - step);
    // A bounce ends once the squeeze is full; with no finger on the place the target falls to 0
    // and it eases out, giving one push in and back.
    if (_shouldBounce && _pressScaleLerp >= 1.0f) _shouldBounce = false;
    engine::Vector3 curve = onPressScaleCurve.Evaluate(_pressScaleLerp, 1.0f);
    // A curve that gives no finite number counts as 1 on that axis, which keeps the original size
    // there.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(curve[i])) curve[i] = 1.0f;
    // Built from the stored scale each tick, so the factors do not pile up from frame to frame.
    _scalingPivot->SetLocalScale(curve * _originalScale);
}

void LabWorkStation::Bounce() {
    ++_bounces;
    _shouldBounce = true;
}

// Answers whether the change of scene was accepted. Tick keeps the shelf pressed on true and
// releases it on false.
bool LabWorkStation::LoadScene() {
    auto lab = LabController::Current();
    if (!lab || !lab->TransitionTo(toolScene)) {
        // The build holds no such station: the place stays shut and answers with a squeeze.
        Bounce();
        return false;
    }
    if (auto camera = lab->labCameraController) {
        // Asked for only after the transition was accepted, so a shut place leaves the camera's
        // queue untouched.
        camera->QueueTemporaryCameraFollow(transform(), 10.0f, engine::Vector2(0.0f), -10.0f);
        camera->ForceFollow(0.0f);
    }
    return true;
}

void LabWorkStation::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    // Must come before the reference is dropped, because SetShelfPressed does nothing without a
    // shelf and the board would stay down.
    SetShelfPressed(false);
    shelf = nullptr;
    _scalingPivot = nullptr;
}

} // namespace Gruvio
