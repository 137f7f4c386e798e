// The chart scene and the lab's hanging chart (see the header).
//
// [SECTION] Controller: set-up and selection
// [SECTION] Controller: pictures, lines and zoom
// [SECTION] Controller: frame, input and leaving
// [SECTION] Building the chart scene
// [SECTION] The lab's hanging chart
// [SECTION] Registration
#include "games/plant_lab/scenes/ChartScene.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/catalogue/CrossBreedEvolutionHub.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/FollowPositionLocomotion.h"
#include "games/plant_lab/character/PoseManager.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/CameraManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/BreedParts.h"
#include "games/plant_lab/scenes/ChartOpener.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/LooksParts.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/UprightLayout.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedSceneRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr const char* kChartScene = "ChartScene";
// The chart hangs on the plane z = 0; the plant stands on the floor in front of it.
constexpr Vector3 kChartCameraAt{0.0f, 3.2f, -10.0f};
// Where a new plant appears and where the old one is moved to before a switch. Its depth, seven
// units from the camera, is also the depth of CharacterSpot.
constexpr Vector3 kCharacterAt{1.1f, 0.0f, -3.0f};
constexpr float kChartUiHalfHeight = 5.0f;
// How quickly a replaced plant's voice dies away.
constexpr float kVoiceFadeTime = 0.1f;

// A triangle wave of period 2 for x of 0 or more: 0 gives 0, 0.5 gives 0.5, 1 gives 1, 1.5 gives
// 0.5 and 2 is back at 0.
float PingPong(float x) { return 1.0f - std::abs(std::fmod(x, 2.0f) - 1.0f); }

} // namespace

// [SECTION] Controller: set-up and selection -----------------------------------------------------------

Ref<ChartSceneController> ChartSceneController::Current() {
    return SceneController::Current().As<ChartSceneController>();
}

// One end of the selected picture's sway. Tick slerps between this turn and SelectedRotB, whose
// axis differs slightly, so the picture tilts a little differently on the two sides.
engine::Quaternion ChartSceneController::SelectedRotA() {
    return engine::Quat::AngleAxis(20.0f, glm::normalize(Vector3(0.2f, 0.6f, -0.2f)));
}

engine::Quaternion ChartSceneController::SelectedRotB() {
    return engine::Quat::AngleAxis(-20.0f, glm::normalize(Vector3(0.3f, 0.6f, -0.1f)));
}

void ChartSceneController::Setup() {
    SceneController::Setup();
    // A receiver of its own for the walking plant, so that touching the plant and panning the
    // chart are held apart. It keeps a pointer to this controller, and Destroy therefore has to
    // take it out of the TouchSystem.
    _chartPlantTouchReceiver = std::make_shared<ChartPlantTouchReceiver>(this);
    TouchSystem::AddTouchReceiver(_chartPlantTouchReceiver);
    // The chart fades in from the silhouette colour.
    _sceneTint.StartTintTo(0.0f, 1.0f, &normalTintCurve, Now());
    // A few lines ready before the first selection; undrawn ones go back a few a frame.
    _linePool = std::make_unique<ReusePool<ChartLine>>(kLinesUpFront, kMostLines, [this] { return MakeLine(); });
    PlaceCrossBreedPose();
    for (auto& plant : plants)
        if (plant) plant->Setup();
    if (infoBox) infoBox->Setup();
    if (backButton && AudioHub::general) backButton->pressSound = AudioHub::general->backButton;
}

// Puts a small copy of the latest cross-breed's pose on the chart in place of the drawn picture.
// Without a cross-breed picture or a pose it leaves everything as it was, and the drawing stays.
void ChartSceneController::PlaceCrossBreedPose() {
    if (!crossBreedPlant) return;
    auto pose = PoseManager::GetPoseForCrossBreed();
    if (!pose) return;
    auto t = pose->transform();
    // Reset before measuring, so that an old offset or scale does not end up in the bounds used
    // for the fit.
    TransformExtensions::ResetToPivot(*t);
    const engine::Bounds bounds = GameObjectExtensions::TotalBounds(pose, true);
    // It fits the picture's own area (centred on it) and is never enlarged.
    engine::Vector2 area(1.6f);
    if (auto box = crossBreedPlant->plantCollider.As<engine::BoxCollider2D>()) area = box->size();
    const float fit = std::min(area.x, area.y);
    float scale = 1.0f;
    // Extents are half sizes: a pose with extents.x of 2 is 4 wide and, for an area of 1.6,
    // shrinks to 0.4. A flat side of 0 is passed over, as it would divide by zero.
    if (bounds.extents.x > 0.0f) scale = std::min(scale, fit / (2.0f * bounds.extents.x));
    if (bounds.extents.y > 0.0f) scale = std::min(scale, fit / (2.0f * bounds.extents.y));
    t->SetParent(crossBreedPlant->transform(), false);
    t->SetLocalScale(Vector3(scale));
    // The pose's pivot need not be its middle. A centre one unit up at scale 0.4 moves the pose
    // down by 0.4, which brings that centre onto the picture's origin.
    t->SetLocalPosition(-bounds.center * scale);
    // The pose is the picture now: the drawn stand-in goes.
    if (crossBreedPlant->renderer) crossBreedPlant->renderer->SetEnabled(false);
    _crossBreedPose = pose;
}

bool ChartSceneController::IsUnlocked(PlantTypeID type) const {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager) return false;
    // None stands for the cross-breed picture throughout this scene. It has no blueprint of its
    // own type and counts as found once a latest cross-breed exists, that is, an id of 0 or more.
    if (type == PlantTypeID::None)
        return manager->applicationDataManager && manager->applicationDataManager->GetIdOfLatestCrossBreed() >= 0;
    return manager->plantManager->GetBlueprintFromPlantType(type) && manager->plantManager->IsPlantTypeUnlocked(type);
}

Ref<ChartPlant> ChartSceneController::PictureOf(PlantTypeID type) const {
    for (const auto& plant : plants)
        if (plant && plant->id == type) return plant;
    return nullptr;
}

// Brings the chart to the plant that came from the lab. The order matters: the plant's kind is
// unlocked first, then the pictures are shown or hidden, and only then can its picture be tested
// for being active and be selected.
void ChartSceneController::LateSetup() {
    auto manager = GameManager::Instance();
    int currentId = -1;
    PlantTypeID currentType = PlantTypeID::None;
    if (manager && manager->applicationDataManager) {
        currentId = manager->applicationDataManager->GetCurrentPlantId();
        if (auto record = manager->applicationDataManager->GetDataForPlantId(currentId)) {
            // A type's own saved plant has its type's picture, whatever looks it carries (a special
            // cross-breed's is cross-bred); any other cross-bred plant is the cross-breed picture's.
            const bool ownPlant = manager->applicationDataManager->GetPlantIdForType(record->baseType) == currentId;
            currentType = record->isCrossBred && !ownPlant ? PlantTypeID::None : record->baseType;
            // The plant the child brings is on the chart from now on, however it came.
            if (PictureOf(record->baseType)) manager->applicationDataManager->UnlockPlant(record->baseType, true);
        }
    }
    UpdatePlantVisibility();
    // The chart's opening tint as it stands, and the cross-breed picture grows in with it.
    UpdateTintAmount(_sceneTint.tintAmount, true);
    if (crossBreedPlant) crossBreedPlant->transform()->SetLocalScale(Vector3(0.0f));
    // Done whether or not the plant has a picture here, so a kind that is not on the chart still
    // walks in front of it.
    if (currentId >= 0) PerformCharacterSwitch(currentId);
    const auto picture = PictureOf(currentType);
    // With no picture to show, the chart stays unzoomed and nothing is selected.
    if (!picture || !picture->gameObject()->activeSelf()) {
        ChangeState(State::Normal);
        return;
    }
    const bool evolved = ChartBetweenScenesData::openWithEvolvedPlant;
    // After an evolution the lines are held back here; ChangeState draws them together with the
    // poof.
    SelectPlant(picture, !evolved);
    if (evolved) {
        // Used up here, so that the next ordinary visit does not play the reveal again.
        ChartBetweenScenesData::openWithEvolvedPlant = false;
        // The new plant shows as a lineless silhouette until its poof.
        picture->SetTintAmount(1.0f);
        ChangeState(State::ZoomingInForEvolve);
        UndrawLines();
        return;
    }
    ChangeState(State::ZoomingIn);
}

void ChartSceneController::SelectPlant(const Ref<ChartPlant>& plant, bool drawLines) {
    // The picture already chosen keeps its lines, its box and the rhythm of its sway.
    if (!plant || plant == _selected) return;
    if (_selected && _selected != plant) {
        _selected->Release();
        // The old picture is handed to UpdateHover, which eases it back to its resting place and
        // size over the next frames.
        _releasedPlants.push_back(_selected);
    }
    if (_selected != plant) {
        UndrawLines();
        if (drawLines) {
            HighlightEvolvables(plant);
            DrawLinesForPlant(plant);
        }
    }
    _selected = plant;
    _selectionTime = Now();
    // The picture may still be on its way back to rest from an earlier choice. Left in the list,
    // it would be pulled back by UpdateHover while the wobble moves it.
    std::erase(_releasedPlants, plant);
    auto manager = GameManager::Instance();
    if (infoBox && manager && manager->plantManager) {
        if (!infoBox->IsShowing()) infoBox->AnimateIn();
        Ref<PlantBlueprint> blueprint;
        // A cross-bred picture has no type to look up, so its text comes from the latest
        // cross-breed's id.
        if (plant->isCrossBred && manager->applicationDataManager) {
            blueprint =
                manager->plantManager->GetBlueprintFromID(manager->applicationDataManager->GetIdOfLatestCrossBreed());
        } else {
            blueprint = manager->plantManager->GetBlueprintFromPlantType(plant->id);
        }
        if (blueprint) infoBox->PopulateWithPlantBlueprint(*blueprint, plant->isCrossBred);
    }
    UpdatePlantVisibility();
    // The camera follows a separate object set down at the picture, not the picture itself, whose
    // bobbing would otherwise shake the view.
    if (cameraFollowObject) cameraFollowObject->SetPosition(plant->transform()->position());
    if (chartCamera) {
        chartCamera->SetCameraFollow(cameraFollowObject, {0.0f, 0.0f}, 0.0f);
        chartCamera->StartFollow(1.5f);
    }
    // Lasts until a finger comes down, when TickInput goes back to Normal and the child steers the
    // view.
    _cameraState = CameraState::Centering;
}

// Makes the picture's plant the game's current one and starts the walking plant's change. The id
// is saved at once, so leaving in the middle of the switch still brings the chosen plant to the
// lab.
void ChartSceneController::SetCurrentPlant(const Ref<ChartPlant>& plant) {
    auto manager = GameManager::Instance();
    if (!plant || !manager || !manager->applicationDataManager) return;
    auto& data = *manager->applicationDataManager;
    // A plant chosen here starts afresh: the care it carried from a station stays with the old one.
    NurtureEffects::Reset();
    const int id = plant->isCrossBred ? data.GetIdOfLatestCrossBreed() : data.GetOrCreatePlantIDForType(plant->id);
    if (id < 0) return;
    // The chart's choice is the plant the lab shows next.
    data.SetCurrentPlantId(id);
    // There is no plant to move to the spot first, so the new one appears straight away.
    if (!currentPlant) {
        PerformCharacterSwitch(id);
        return;
    }
    // A second choice while the switch is running replaces only the id: the movement goes on from
    // where it is and ends in the plant chosen last.
    _switchId = id;
    if (_switching) return;
    _switching = true;
    _switchStart = Now();
    _switchFrom = currentPlant->transform()->position();
}

// Replaces the walking plant by the one with this id. The old plant is destroyed first, so if no
// new one can be made the scene goes on with currentPlant empty, which its users check for.
void ChartSceneController::PerformCharacterSwitch(int plantId) {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager || !characterAttachPoint) return;
    if (currentPlant) {
        // What the old plant was saying fades rather than stops (or talks on from nowhere).
        if (currentPlant->characterVoice) currentPlant->characterVoice->FadeOut(kVoiceFadeTime);
        engine::Object::Destroy(currentPlant->gameObject());
    }
    currentPlant = manager->plantManager->InstantiatePlant<CharacterPlant>(plantId, characterAttachPoint);
    if (!currentPlant) return;
    currentPlant->gameObject()->SetTag("Plant");
    currentPlant->transform()->SetLocalScale(Vector3(1.5f));
    // It walks (briskly, whatever its own pace) to its spot and keeps to it; a finger on it only
    // makes it feel the touch (the chart's plant touch receiver).
    auto follow = std::make_shared<FollowPositionLocomotion>();
    currentPlant->SetLocomotion(follow);
    follow->SetTarget(CharacterSpot());
    // The factor only speeds up: a plant with half the walk speed gets 2, one that is already
    // faster keeps 1. A maxSpeed of 0 is skipped because it would divide by zero.
    if (currentPlant->maxSpeed > 0.0f)
        currentPlant->speedBoostModifier = std::max(kCharacterWalkSpeed / currentPlant->maxSpeed, 1.0f);
    // From the second plant on each greets with its call.
    if (_charactersMade > 0 && currentPlant->blueprint)
        AudioManager::PlayEffect(currentPlant->blueprint->UniqueCall(), currentPlant->transform()->position(), -1.0f,
                                 -1.0f);
    // Counted after the greeting, so the plant the child arrives with comes in silently.
    ++_charactersMade;
}

// [SECTION] Controller: pictures, lines and zoom -------------------------------------------------------

void ChartSceneController::UpdatePlantVisibility() {
    // Tint 1 is the full silhouette colour and 0 the picture's own. Found pictures take the
    // scene's tint, pictures still to find become silhouettes, and fading ones are left to their
    // own fade.
    for (const auto& plant : plants) {
        if (!plant) continue;
        const bool unlocked = IsUnlocked(plant->id);
        const bool evolvable = std::ranges::find(_evolvableFromCurrent, plant) != _evolvableFromCurrent.end();
        const bool fading = std::ranges::find(_fading, plant) != _fading.end();
        if (plant->isCrossBred) {
            // Without a cross-breed (or its colours) the picture stays hidden.
            plant->gameObject()->SetActive(unlocked && plant->colorsSet());
            if (unlocked && plant->colorsSet()) plant->SetTintAmount(_sceneTint.tintAmount);
            continue;
        }
        // An undiscovered picture that the selected plant leads to is shown as well, but not
        // tinted here, since its lighter hint comes from FadePlant.
        if (unlocked || evolvable) {
            plant->gameObject()->SetActive(true);
            // During the reveal the selected picture is left out by comparing against it; in the
            // other states the comparison is against null, which excludes nothing. Without this
            // the new plant would show its colours before the poof.
            if (unlocked && !fading &&
                plant != (_state == State::ZoomingInForEvolve || _state == State::DelayParticles ? _selected : nullptr))
                plant->SetTintAmount(_sceneTint.tintAmount);
        } else if (!fading) {
            plant->SetTintAmount(1.0f);
        }
    }
}

// Gathers what the plant leads to from three places: its blueprint's evolutions, the special
// cross-breeds it has a part in, and the ends of its drawn lines. The same kind may turn up more
// than once; SetAsEvolvable enters it in the list only once.
void ChartSceneController::HighlightEvolvables(const Ref<ChartPlant>& plant) {
    auto manager = GameManager::Instance();
    if (!plant || !manager || !manager->plantManager || plant->isCrossBred) return;
    auto blueprint = manager->plantManager->GetBlueprintFromPlantType(plant->id);
    if (!blueprint) return;
    for (const auto& evolution : blueprint->evolutions) SetAsEvolvable(evolution.evolvesTo);
    if (manager->crossBreedEvolutionsHub)
        for (const auto& special : manager->crossBreedEvolutionsHub->GetAllEvolutions())
            if (special.ShouldEvolve(plant->id)) SetAsEvolvable(special.result);
    // The chart's own lines lead on too: each line's end picture shows.
    for (const auto& path : plant->connectionSplines) SetAsEvolvable(path.leadsTo);
}

void ChartSceneController::SetAsEvolvable(PlantTypeID type) {
    auto plant = PictureOf(type);
    if (!plant || plant->isCrossBred) return;
    // Only pictures still to be found go into the list, since those are the ones UndrawLines has
    // to turn back into silhouettes. A found picture merely plays its fade to colour.
    if (!IsUnlocked(type)) {
        plant->gameObject()->SetActive(true);
        if (std::ranges::find(_evolvableFromCurrent, plant) == _evolvableFromCurrent.end())
            _evolvableFromCurrent.push_back(plant);
    }
    FadePlant(plant, true);
}

// The counterpart of HighlightEvolvables and DrawLinesForPlant. The lines go back to the pool for
// reuse, and the hinted pictures fade to silhouettes through _fading, so the list can be emptied
// at once.
void ChartSceneController::UndrawLines() {
    for (auto& line : _activeLines) line->Unretain();
    _activeLines.clear();
    for (auto& plant : _evolvableFromCurrent) FadePlant(plant, false);
    _evolvableFromCurrent.clear();
}

// The pool's factory for new lines. It needs lineTemplate, and returns null without it or when the
// copy carries no ChartLine.
std::shared_ptr<ChartLine> ChartSceneController::MakeLine() {
    if (!lineTemplate) return nullptr;
    auto copy = engine::Object::Instantiate(lineTemplate, lineTemplate->transform()->parent());
    auto line = copy->GetComponent<ChartLine>();
    if (!line) return nullptr;
    // The copy draws with its own renderer and arrow, and waits hidden until it is drawn.
    line->lineRenderer = copy->GetComponent<engine::LineRenderer>();
    auto arrow = copy->transform()->Find("Arrow");
    line->arrow = arrow ? arrow : nullptr;
    // Has to follow the two assignments above, so that the line is set up with the copy's parts
    // and not the template's.
    line->Setup();
    copy->SetActive(false);
    return line.shared();
}

Ref<ChartLine> ChartSceneController::TakeLine() {
    if (!_linePool) return nullptr;
    // Handed out retained: the line stays out of the pool until UndrawLines calls Unretain.
    return Ref<ChartLine>(_linePool->GetRetainedReusable());
}

void ChartSceneController::DrawLinesForPlant(const Ref<ChartPlant>& plant) {
    if (!plant) return;
    for (const auto& path : plant->connectionSplines) {
        auto line = TakeLine();
        // When the pool has no line to give, the remaining paths are left out and those already
        // drawn stay.
        if (!line) return;
        line->gameObject()->SetActive(true);
        // The start time is stored with the line, which then draws itself out as TickState ticks
        // it.
        line->SetPositionsFromSpline(path, Now());
        _activeLines.push_back(line);
    }
}

// Starts or turns round a picture's fade. Tick carries it on and takes the picture off _fading
// when the fade is over, so a picture is entered there only once.
void ChartSceneController::FadePlant(const Ref<ChartPlant>& plant, bool fadeIn) {
    if (!plant) return;
    const bool already = std::ranges::find(_fading, plant) != _fading.end();
    if (!already) _fading.push_back(plant);
    plant->fadeStartTime = Now();
    // A picture new to the list starts from the opposite end, 1 when fading in and 0 when fading
    // out. One that is already fading gets -1, outside the tint range, and so is not told to jump
    // to an end.
    const float start = already ? -1.0f : (fadeIn ? 1.0f : 0.0f);
    plant->tintAnimationInfo.StartTintTo(fadeIn ? 0.0f : 1.0f, start,
                                         fadeIn ? &transitionInTintCurve : &normalTintCurve, Now());
    // A found picture fades between its colours; one still to find between the silhouette and a
    // lighter hint of it.
    plant->SetTintAmount(IsUnlocked(plant->id) ? plant->tintAnimationInfo.tintAmount
                                               : 0.45f + 0.55f * plant->tintAnimationInfo.tintAmount);
}

// Sets one tint on the found pictures that are showing. The opening passes false to leave running
// fades alone; leaving passes true, so that all of them darken together.
void ChartSceneController::UpdateTintAmount(float amount, bool shouldUpdateFaders) {
    for (const auto& plant : plants) {
        if (!plant || !IsUnlocked(plant->id) || !plant->gameObject()->activeSelf()) continue;
        const bool fading = std::ranges::find(_fading, plant) != _fading.end();
        if (fading && !shouldUpdateFaders) continue;
        if ((_state == State::ZoomingInForEvolve || _state == State::DelayParticles) && plant == _selected) continue;
        plant->SetTintAmount(amount);
    }
}

void ChartSceneController::SetZoom(float zoom) {
    if (chartCamera) chartCamera->SetOrthographicZoom(zoom);
}

float ChartSceneController::zoom() const { return chartCamera ? chartCamera->GetCurrentZoom() : 1.0f; }

// Notes the present zoom as the starting point, so a zoom that begins part way in does not jump.
void ChartSceneController::StartZoomIn(float endZoom) {
    _zoomStart = zoom();
    _zoomEnd = endZoom;
    _zoomStartTime = Now();
    _zoomDuration = zoomInDuration;
    SetZoom(_zoomStart);
}

// Returns the progress from 0 to 1, by which TickState knows the end. A duration of 0 counts as
// finished and sets the final zoom at once.
float ChartSceneController::UpdateZoomIn(float now) {
    const float t = _zoomDuration > 0.0f ? std::clamp((now - _zoomStartTime) / _zoomDuration, 0.0f, 1.0f) : 1.0f;
    SetZoom(_zoomStart + (_zoomEnd - _zoomStart) * inCurve.Evaluate(t));
    return t;
}

// Enters a state and does what belongs to its start. An evolution runs through ZoomingInForEvolve,
// DelayParticles, EvolutionParticles and LineAfterEvolution to Normal; an ordinary visit goes from
// ZoomingIn to Normal.
void ChartSceneController::ChangeState(State state) {
    _state = state;
    _stateStart = Now();
    switch (state) {
    case State::ZoomingIn: StartZoomIn(zoomInEndZoom); break;
    case State::ZoomingInForEvolve: StartZoomIn(evolveZoom); break;
    case State::EvolutionParticles: {
        if (AudioHub::general) AudioManager::PlayEffect(AudioHub::general->evoAddToChart, 0.0f, -1.0f, -1.0f);
        if (_selected && _selected->plantCollider) {
            const auto bounds = _selected->plantCollider->bounds();
            // The size of the poof follows the height of the picture's hit area, so the burst
            // covers the change of colour behind it.
            const auto& poof = bounds.size().y > kBigPoofHeight ? bigPoofParticles : smallPoofParticles;
            // (in front of the picture, towards the viewer)
            if (poof) {
                poof->transform()->SetPosition(bounds.center + Vector3(0.0f, 0.0f, -2.0f));
                poof->Play();
            }
        }
        if (_selected) {
            // The silhouette turns to colour in the moment the burst starts. The lines and hints
            // that LateSetup held back follow at once, but the lines do not grow until
            // LineAfterEvolution ticks them.
            _selected->SetTintAmount(_sceneTint.tintAmount);
            HighlightEvolvables(_selected);
            DrawLinesForPlant(_selected);
        }
        break;
    }
    default: break;
    }
}

void ChartSceneController::TickState(float now) {
    switch (_state) {
    case State::Normal:
    case State::LineAfterEvolution:
        for (auto& line : _activeLines) line->Tick(now);
        if (_state == State::LineAfterEvolution && now - _stateStart > particleDuration + 0.9f) {
            ChangeState(State::Normal);
            UpdatePlantVisibility();
        }
        break;
    case State::ZoomingIn:
        for (auto& line : _activeLines) line->Tick(now);
        // A finger ends the opening zoom early and leaves the zoom where it has got to. The
        // evolution's zoom has no such way out, and ShouldReceiveTouch turns chart touches away
        // until the lines appear.
        if (UpdateZoomIn(now) >= 1.0f || !_touches.empty()) ChangeState(State::Normal);
        break;
    case State::ZoomingInForEvolve:
        if (UpdateZoomIn(now) >= 1.0f) ChangeState(State::DelayParticles);
        break;
    case State::DelayParticles:
        if (now - _stateStart > delayParticlesDuration) ChangeState(State::EvolutionParticles);
        break;
    case State::EvolutionParticles:
        if (now - _stateStart > particleDuration) {
            // Set directly and not through ChangeState, so that _stateStart keeps the start of the
            // poof. A restart here would make the line stage last particleDuration longer.
            _state = State::LineAfterEvolution;
        }
        break;
    }
}

// [SECTION] Controller: frame, input and leaving -------------------------------------------------------

Ref<ChartPlant> ChartSceneController::PlantAt(Vector3 worldPoint) const {
    // Where hit areas overlap, the picture that comes first in plants wins. Hidden pictures cannot
    // be hit.
    for (const auto& plant : plants) {
        if (!plant || !plant->gameObject()->activeInHierarchy() || !plant->plantCollider) continue;
        if (plant->plantCollider->OverlapPoint({worldPoint.x, worldPoint.y})) return plant;
    }
    return nullptr;
}

Vector3 ChartSceneController::TouchWorld(const STTouch& touch) const {
    if (!camera) return Vector3(0.0f);
    // The chart hangs on z = 0, so a touch is carried along its ray to that plane. Pans are then
    // measured in chart units, and the point under the finger stays under it.
    return STTouch::RayOnPlane(touch.ToRay(camera.get()), engine::Plane({0.0f, 0.0f, -1.0f}, Vector3(0.0f)));
}

bool ChartSceneController::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || IsPreparingSceneLoad() || _leaving) return false;
    // The back button is asked before the state, so the child can leave even during the
    // evolution's reveal. ReceiveTouch makes the same test again to tell the two uses apart, and
    // the two conditions have to stay alike.
    if (backButton && _interfaceShown && !_backTouch && backButton->InterestedInTouch(touch, true, guiCamera.get()))
        return true;
    return _state == State::Normal || _state == State::ZoomingIn || _state == State::LineAfterEvolution;
}

// Takes the newest two fingers as the pinch and notes zoom, distance and midpoint. TickInput works
// from these starting values, so a change in the fingers must come through here or the view would
// jump.
void ChartSceneController::StartPinch() {
    const size_t n = _touches.size();
    if (n < 2) return;
    const auto& a = _touches[n - 2];
    const auto& b = _touches[n - 1];
    _pinchStartZoom = zoom();
    // The floor of 0.01 keeps two fingers at the same point from causing a division by zero later.
    _pinchStartDistance = std::max(0.01f, glm::distance(a->Touch->Position, b->Touch->Position));
    _pinchStartPosition = (a->CurrentTransformedPosition + b->CurrentTransformedPosition) * 0.5f;
}

void ChartSceneController::ReceiveTouch(const STTouchRef& touch) {
    if (backButton && _interfaceShown && !_backTouch && backButton->InterestedInTouch(touch, true, guiCamera.get())) {
        _backTouch = touch;
        // The button holds this finger until TickBackButton lets it go. As _backTouch is set, a
        // second finger on the button falls through to panning.
        backButton->TakeTouch(touch);
        backButton->Press(true);
        return;
    }
    auto ts = TouchSystem::Instance();
    if (!ts) return;
    auto state = ts->AcquireRetainedTouchState<PanState>();
    state->Setup(touch, [this](const STTouch& t) { return TouchWorld(t); });
    _touches.push_back(state);
    // A third finger also starts the pinch afresh, now between the two that came last.
    if (_touches.size() >= 2) StartPinch();
}

void ChartSceneController::TickBackButton() {
    if (!backButton || !_backTouch) return;
    const bool over = backButton->InterestedInTouch(_backTouch, false, guiCamera.get());
    if (!_backTouch->Ended()) {
        backButton->UpdateOnButton(over);
        return;
    }
    backButton->ReleaseTouch();
    // Only a proper release over the button leaves the chart. A touch that ended in another way,
    // or slid off, springs the button back and does nothing more.
    const bool released = over && _backTouch->State == STTouchState::Release;
    _backTouch = nullptr;
    if (released) {
        backButton->Release(true);
        Back();
    } else {
        backButton->Release(false);
    }
}

// Turns the fingers on the chart into pan, pinch or tap and moves the camera. The states are
// updated first, the ended ones are used once more for this frame and removed after that, so a
// lifting finger can still choose a picture.
void ChartSceneController::TickInput(float now, float dt) {
    for (auto& state : _touches) state->Update();
    if (!_touches.empty()) {
        _cameraState = CameraState::Normal;
        const bool pinching = _touches.size() >= 2;
        Vector3 translation(0.0f);
        if (pinching) {
            const auto& a = _touches[_touches.size() - 2];
            const auto& b = _touches[_touches.size() - 1];
            const float distance = glm::distance(a->Touch->Position, b->Touch->Position);
            // Past the zoom's limits the chart stretches on a rubber band.
            if (chartCamera) chartCamera->ZoomOrthograhicTowards(_pinchStartZoom * distance / _pinchStartDistance);
            translation = _pinchStartPosition - (a->CurrentTransformedPosition + b->CurrentTransformedPosition) * 0.5f;
        } else {
            // Start minus present, as it is the camera that moves: a finger one unit to the right
            // sends the camera one to the left, and the chart appears to follow the finger.
            translation = _touches.back()->StartTransformedPosition - _touches.back()->CurrentTransformedPosition;
            if (chartCamera) chartCamera->UpdateOrthographicZoomDeceleration(dt);
        }
        // Refers to an element of _touches, so it must not be read after the loop below has erased
        // entries. What is needed later is kept in tap.
        const auto& newest = _touches.back();
        // A finger that has stayed where it pressed is a tap however long it stays: a slow child's
        // press still picks the picture when it lifts.
        const bool tap = newest->Touch && !newest->hasMovedOutsideTapThreshold &&
                         !newest->Touch->IsOutsideTapMovementThreshold() && !pinching;
        if (tap) {
            auto plant = PlantAt(newest->CurrentTransformedPosition);
            // Silhouettes do not react to a tap. The cross-breed picture needs no further test,
            // because it is hidden while there is no cross-breed and PlantAt passes over hidden
            // pictures.
            if (plant && (plant->id == PlantTypeID::None || IsUnlocked(plant->id))) {
                if (newest->Touch->State == STTouchState::Release) {
                    // Selection comes first and moves picture, box and camera; SetCurrentPlant
                    // then saves the choice and changes the walking plant. Tapping the picture
                    // already selected skips the first but still does the second.
                    SelectPlant(plant, true);
                    SetCurrentPlant(plant);
                    _hovered = nullptr;
                    if (AudioHub::chart) AudioManager::PlayEffect(AudioHub::chart->chartPlantUp, 0.0f, -1.0f, -1.0f);
                } else if (plant != _hovered) {
                    // The selected picture is not sent back to rest, because the wobble in Tick is
                    // moving it.
                    if (_hovered && _hovered != _selected) {
                        _hovered->Release();
                        _releasedPlants.push_back(_hovered);
                    }
                    _hovered = plant;
                    if (AudioHub::chart) AudioManager::PlayEffect(AudioHub::chart->chartPlantDown, 0.0f, -1.0f, -1.0f);
                    std::erase(_releasedPlants, plant);
                }
            }
        } else if (chartCamera && glm::length(translation) > 0.0f) {
            chartCamera->PanTowardsPosition(chartCamera->GetUnoffsettedPosition() + translation, dt);
        }
        // Ended fingers go; the one left pans on from where it is.
        const size_t before = _touches.size();
        bool newestGone = false;
        for (size_t i = 0; i < _touches.size();) {
            if (_touches[i]->IsEnded()) {
                // Of three fingers, those at index 1 and 2 form the pinch. When one of them lifts,
                // the two that are left become a new pinch with new starting values, so the zoom
                // does not leap.
                if (i + 2 >= before) newestGone = true;
                _touches[i]->Unretain();
                _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        if (newestGone) {
            if (_touches.size() >= 2) StartPinch();
            else if (_touches.size() == 1)
                _touches.back()->StartTransformedPosition = _touches.back()->CurrentTransformedPosition;
        }
        // A resting finger keeps its hovered picture, so the frame ends here, before the code
        // below that lets it go.
        if (tap) {
            UpdateHover(dt);
            if (chartCamera) chartCamera->UpdatePosition(dt);
            return;
        }
    } else if (chartCamera) {
        // With no finger down, the camera either goes on centring on the chosen picture or glides
        // to a stop after a pan.
        if (_cameraState == CameraState::Centering) chartCamera->UpdateFollowing(dt);
        else chartCamera->UpdateDeceleration(dt);
        // A zoom left stretched eases back inside its limits, also while the camera centres on a
        // picture chosen right after the pinch.
        chartCamera->UpdateOrthographicZoomDeceleration(dt);
    }
    // Once the finger pans (or lifts) the hovered picture is let go.
    if (_hovered) {
        if (_hovered != _selected) {
            _hovered->Release();
            _releasedPlants.push_back(_hovered);
        }
        _hovered = nullptr;
    }
    UpdateHover(dt);
    (void)now;
    if (chartCamera) chartCamera->UpdatePosition(dt);
}

// The hovered picture grows while the finger rests on it; released ones return to rest.
void ChartSceneController::UpdateHover(float dt) {
    if (_hovered) {
        auto t = _hovered->transform();
        const float s = t->localScale().x;
        // Closes part of the gap to 1.18 in each frame, 0.32 of it at dt 0.02; the clamp stops a
        // long frame from overshooting.
        t->SetLocalScale(Vector3(s + (1.18f - s) * std::clamp(16.0f * dt, 0.0f, 1.0f)));
    }
    for (size_t i = 0; i < _releasedPlants.size();) {
        // A picture stays in the list until it reports itself back at rest, then it is left alone.
        _releasedPlants[i]->ReturnOriginalValues(dt);
        if (_releasedPlants[i]->IsAtOriginalPosition())
            _releasedPlants.erase(_releasedPlants.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

// Starts the way out. LoadScene only prepares the lab here, while TickLeaving plays the zoom, the
// fade and the tint and opens it at their end. A second call returns at the first line because the
// load is under way by then.
void ChartSceneController::Back() {
    if (IsPreparingSceneLoad()) return;
    // The plant chosen here goes back with the child to the lab it came from.
    if (previousLoadedSceneName == kLabSceneName && currentPlant)
        Tracking::SendEvent("[In-App]-Select Plant",
                            {"Plant Name", std::string(ToString(currentPlant->GetPlantType()))});
    LoadScene(kLabSceneName);
    // Tells the lab's ChartOpener to start with the chart lowered and let it rise, so the curtain
    // seems to lift from this scene.
    ChartBetweenScenesData::shouldMoveUpCurtain = true;
    // The floor goes from under the plant, which jumps and falls out of view.
    if (floorTransform) floorTransform->SetPosition(floorTransform->position() - Vector3(0.0f, 30.0f, 0.0f));
    if (currentPlant) currentPlant->ForceJumpState(false);
    if (auto* cover = FadeQuad::Instance()) cover->FadeOutColor(loadingColor, false);
    _leaving = true;
    _zoomStart = zoom();
    _zoomEnd = 1.0f;
    _zoomStartTime = Now();
    // The zoom out shares its length and start time with the whole exit, so TickLeaving derives
    // zoom, camera, sound and tint from one fraction.
    _zoomDuration = loadSceneDelay;
    if (camera) _leaveStartPosition = camera->transform()->localPosition();
    _leaveEndPosition = chartCamera ? chartCamera->GetStartPosition() : _leaveStartPosition;
    UndrawLines();
    _sceneTint.StartTintTo(1.0f, -1.0f, nullptr, Now());
    _sceneTintStart = _sceneTint.tintAmount;
    for (auto& plant : _fading) plant->tintAnimationInfo.StartTintTo(1.0f, -1.0f, nullptr, Now());
    // Tick no longer reaches TickInput once _leaving is set, so fingers still down have to be
    // given back now.
    for (auto& state : _touches) state->Unretain();
    _touches.clear();
}

void ChartSceneController::TickLeaving(float now) {
    const float T = loadSceneDelay;
    const float t = T > 0.0f ? std::clamp((now - _zoomStartTime) / T, 0.0f, 1.0f) : 1.0f;
    if (t >= 1.0f) {
        UpdateTintAmount(1.0f, true);
        if (crossBreedPlant) crossBreedPlant->gameObject()->SetActive(false);
        // The end takes two frames: the first puts zoom and camera exactly in place, and a later
        // one finds the zoom at 1 and opens the lab as soon as the delayed load allows it.
        if (zoom() == 1.0f) {
            if (ShouldLoadDelayedScene()) LoadDelayedScene();
        } else {
            SetZoom(1.0f);
            if (camera) camera->transform()->SetLocalPosition(_leaveEndPosition);
        }
        return;
    }
    SetZoom(_zoomStart + (_zoomEnd - _zoomStart) * outCurve.Evaluate(t));
    // The sound runs ahead of the picture and reaches 0 at five sixths of the way.
    SetAmbientVolume(1.0f - 1.2f * t);
    if (camera)
        camera->transform()->SetLocalPosition(glm::mix(_leaveStartPosition, _leaveEndPosition, moveCurve.Evaluate(t)));
    if (t > 0.5f && !_boxOut && infoBox) {
        // The flag makes the box slide out once, in the second half of the exit.
        _boxOut = true;
        if (infoBox->IsShowing()) infoBox->AnimateOut();
    }
    // Runs from the tint at the moment of leaving up to 1: starting at 0.2, it is 0.6 half way.
    // The cross-breed picture shrinks with it, from full size at 0 to a fifth at 1.
    const float tint = _sceneTintStart + t * (1.0f - _sceneTintStart);
    _sceneTint.tintAmount = tint;
    UpdateTintAmount(tint, true);
    if (crossBreedPlant) crossBreedPlant->transform()->SetLocalScale(Vector3(1.0f - 0.8f * tint));
}

// The frame's order: lines back to the pool, back button, the touch on the plant, then either the
// exit alone or tint, fades, character switch, wobble, state and input. As the button comes before
// the test of _leaving, a press begins the exit in the same frame.
void ChartSceneController::Tick() {
    SceneController::Tick();
    const float now = Now();
    const float dt = engine::Time::deltaTime();
    if (_linePool) _linePool->AttemptRecycle(3);
    // The button appears with the first frame, not in Setup. Until then both touch methods ignore
    // it.
    if (!_interfaceShown && backButton) {
        _interfaceShown = true;
        backButton->Appear();
    }
    TickBackButton();
    if (_chartPlantTouchReceiver) _chartPlantTouchReceiver->Tick();
    if (_leaving) {
        TickLeaving(now);
        return;
    }
    // The opening tint (fading pictures keep their own), the cross-breed picture growing in with it.
    if (_sceneTint.isActive) {
        _sceneTint.Update(now);
        // The opening passes false, as the pictures in _fading get their tint from the loop below.
        UpdateTintAmount(_sceneTint.tintAmount, false);
        if (crossBreedPlant)
            crossBreedPlant->transform()->SetLocalScale(Vector3(
                xBreedScaleInCurve.Evaluate(std::min(now - _sceneTint.tintStartTime, _sceneTint.GetTintDuration()))));
    }
    // Fading pictures.
    for (size_t i = 0; i < _fading.size();) {
        auto& plant = _fading[i];
        plant->tintAnimationInfo.Update(now);
        plant->SetTintAmount(IsUnlocked(plant->id) ? plant->tintAnimationInfo.tintAmount
                                                   : 0.45f + 0.55f * plant->tintAnimationInfo.tintAmount);
        // The selected picture's size belongs to the wobble and the hovered one's to UpdateHover;
        // writing it here too would make them flicker between two scales.
        if (plant != _hovered && plant != _selected)
            plant->transform()->SetLocalScale(Vector3(silhouetteScaleCurve.Evaluate(now - plant->fadeStartTime)));
        if (!plant->tintAnimationInfo.isActive) {
            // A picture still to find that faded out is a silhouette again.
            if (plant->tintAnimationInfo.targetTintAmount >= 1.0f) plant->SetTintAmount(1.0f);
            _fading.erase(_fading.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // The character switch: the plant walks to the spot and turns into the chosen one.
    if (_switching && currentPlant && characterAttachPoint) {
        const float t = switchDuration > 0.0f ? (now - _switchStart) / switchDuration : 1.0f;
        // Moves the old plant along the curve from where it stood to the attach point, where the
        // new one will appear, so the change happens in one place.
        currentPlant->transform()->SetPosition(_switchFrom + (characterAttachPoint->position() - _switchFrom) *
                                                                 switchCurve.Evaluate(std::min(t, 1.0f)));
        if (t >= 1.0f) {
            _switching = false;
            PerformCharacterSwitch(_switchId);
        }
    } else if (_switching) {
        // With the plant or the attach point gone there is nothing to move, so the switch is
        // completed at once and not left hanging.
        _switching = false;
        PerformCharacterSwitch(_switchId);
    }
    // The selected picture bobs and sways.
    if (_selected && _state != State::ZoomingInForEvolve && _state != State::DelayParticles) {
        // The half second added starts the bob and the sway inside their cycles. At 0.8 and 0.25
        // times the time, one full bob takes 2.5 s and one full sway 8 s.
        const float s = now - _selectionTime + 0.5f;
        const float c = selectedUpDownCurve.Evaluate(PingPong(0.8f * s));
        const auto sway =
            engine::Quat::Slerp(SelectedRotA(), SelectedRotB(), selectedRotationCurve.Evaluate(PingPong(0.25f * s)));
        // Grows from 0 to 1 over two seconds after the selection, so the picture eases out of its
        // rest. At full strength the bob runs between -0.2 and 0.15.
        const float w = std::clamp((now - _selectionTime) * 0.5f, 0.0f, 1.0f);
        _selected->UpdateSelectionWobble(w * (-0.2f + 0.35f * std::clamp(c, 0.0f, 1.0f)), 1.05f,
                                         engine::Quat::Slerp(engine::Quat::identity, sway, w), dt);
    }
    TickState(now);
    TickInput(now, dt);
}

Vector3 ChartSceneController::CharacterSpot() const {
    // On the floor at the chart's right, as deep as it stands in front. (A spot beyond the back
    // wall would keep it treading against the wall for good.)
    const auto collisions = CollisionManager::Instance();
    const Vector3 attach = characterAttachPoint ? characterAttachPoint->position() : Vector3(0.0f);
    // The floor comes from the collision manager's bounds; without one the attach point's own
    // height serves, so the target is still usable.
    const float floorY = collisions ? collisions->sceneBounds.min().y : attach.y;
    return {kCharacterSpotX, floorY, attach.z};
}

bool ChartPlantTouchReceiver::ShouldReceiveTouch(const STTouchRef& touch) {
    // One finger at a time: while _panState is held, further touches on the plant are refused here
    // and may go to the chart.
    if (!touch || touch->Used || _panState || !_controller || _controller->IsPreparingSceneLoad()) return false;
    const auto& plant = _controller->currentPlant;
    if (!plant || !plant->collider || !_controller->camera) return false;
    engine::RaycastHit hit;
    return plant->collider->Raycast(touch->ToRay(_controller->camera.get()), hit, 1000.0f);
}

void ChartPlantTouchReceiver::ReceiveTouch(const STTouchRef& touch) {
    auto ts = TouchSystem::Instance();
    if (!ts || !_controller || !_controller->currentPlant) return;
    _panState = ts->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [](const STTouch& t) { return PanState::RawPosition(t); });
    // The plant is told through the same state that Tick goes on updating it with; the state stays
    // retained until the touch ends or the receiver is destroyed.
    _controller->currentPlant->OnTouchStart(_panState, true);
}

void ChartPlantTouchReceiver::Tick() {
    if (!_panState) return;
    // The plant is looked up anew in each frame, since a character switch can replace it under the
    // finger. The new plant then gets the remaining updates and the end.
    const auto& plant = _controller ? _controller->currentPlant : nullptr;
    if (!_panState->IsEnded()) {
        if (plant) plant->OnTouchUpdate(_panState);
        return;
    }
    // The plant hears of the end before the state is given back, because it still reads the state
    // in that call.
    if (plant) plant->OnTouchEnd(_panState);
    _panState->Unretain();
    _panState = nullptr;
}

void ChartPlantTouchReceiver::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    // The controller is going away, so the pointer is dropped; the methods above test it before
    // use.
    _controller = nullptr;
}

void ChartSceneController::Destroy() {
    if (_chartPlantTouchReceiver) {
        // The receiver leaves the TouchSystem before its state is cleared, so that no new touch
        // can reach it in between.
        TouchSystem::RemoveTouchReceiver(_chartPlantTouchReceiver);
        _chartPlantTouchReceiver->Destroy();
        _chartPlantTouchReceiver = nullptr;
    }
    for (auto& state : _touches) state->Unretain();
    _touches.clear();
    _backTouch = nullptr;
    _selected = _hovered = nullptr;
    _evolvableFromCurrent.clear();
    _fading.clear();
    _releasedPlants.clear();
    // The references to lines in use are dropped before the pool that made them. The base class's
    // Destroy comes last, after everything this class added.
    _activeLines.clear();
    _linePool.reset();
    plants.clear();
    crossBreedPlant = nullptr;
    SceneController::Destroy();
}

// [SECTION] Building the chart scene --------------------------------------------------------------------

namespace {

void AssembleChart(const Ref<GameObject>& root);

// A missing picture is logged and leaves a renderer without a sprite, so callers that need its
// size have to check for one, as BuildPicture does.
Ref<engine::SpriteRenderer> ChartSprite(const Ref<GameObject>& go, const std::string& name) {
    auto renderer = go->AddComponent<engine::SpriteRenderer>();
    if (auto sprite = ScopedAssets::Load<engine::Sprite>("Chart/" + name + ".svg")) renderer->SetSprite(sprite);
    else engine::Debug::LogWarning("[Chart] No picture Chart/" + name + ".svg in the game's content");
    return renderer;
}

std::shared_ptr<engine::Font> ChartFont() {
    // The holder is allocated once and not deleted, so the shared font is not torn down with the
    // other statics at exit. If creating it fails, the next call tries again.
    static auto* font = new std::shared_ptr<engine::Font>();
    if (!*font) *font = engine::Font::CreateDynamicFontFromOSFont(std::vector<std::string>{"DejaVu Sans"}, 64);
    return *font;
}

// Where each kind hangs on the chart, and the lines leaving it (to a point of another picture).
struct ChartSpot {
    PlantTypeID type;
    // Serves three purposes: the picture's file name under Chart/, the object's name and the tag.
    // Renaming it therefore needs the file and the scripted sessions to follow.
    const char* picture;
    Vector3 at;
    // The longer side of the finished picture in chart units, whatever the size of the artwork.
    float size;
};
constexpr ChartSpot kSpots[] = {
    {PlantTypeID::FlowerLily, "FlowerLily", {-1.25f, 5.3f, 0.0f}, 1.7f},
    {PlantTypeID::AlgaeWaterMelonSnow, "AlgaeWaterMelonSnow", {1.3f, 5.3f, 0.0f}, 1.6f},
    {PlantTypeID::MossHypnum, "MossHypnum", {1.3f, 2.4f, 0.0f}, 1.7f},
    {PlantTypeID::None, "CrossBreed", {-1.25f, 2.4f, 0.0f}, 1.6f},
    // (between its parents and the rows, inside the view the chart keeps to)
    {PlantTypeID::SpecialLilyRafflesia, "SpecialLilyRafflesia", {0.0f, 3.85f, 0.0f}, 1.15f},
};

ChartPath PathBetween(Vector3 from, Vector3 to) {
    // A gentle bow from picture to picture, starting and ending a little outside each.
    const Vector3 way = to - from;
    // At right angles to the way, 0.35 long. The two pictures must not share a position, because a
    // zero vector cannot be normalised.
    const Vector3 side = glm::normalize(Vector3(-way.y, way.x, 0.0f)) * 0.35f;
    // (a little in front of the pictures)
    const Vector3 lift(0.0f, 0.0f, -0.05f);
    // From the alga at y 5.3 down to the moss at y 2.4 the line starts at about 4.49 and ends at
    // about 3.21, with the middle two points bowed 0.35 to the right.
    const Vector3 a = from + way * 0.28f + lift, d = from + way * 0.72f + lift;
    return {a, a + way * 0.15f + side, d - way * 0.15f + side, d};
}

Ref<ChartPlant> BuildPicture(const Ref<GameObject>& root, const ChartSpot& spot) {
    auto go = Child(root, std::string("ChartPlant_") + spot.picture, spot.at);
    // (the scripted sessions' "@Chart_<kind>")
    go->SetTag(std::string("Chart_") + spot.picture);
    // Each picture about spot.size across (its art a child, so the picture rests at scale 1), its
    // hit area the picture's own.
    auto art = Child(go, "Art");
    auto renderer = ChartSprite(art, spot.picture);
    Vector3 extent(spot.size);
    if (auto sprite = renderer->sprite()) extent = sprite->bounds().extents * 2.0f;
    const float across = std::max(extent.x, extent.y);
    // Artwork 3.4 by 2 for a spot of size 1.7 is scaled by 0.5 to 1.7 by 1, and the hit area below
    // gets the same size. Without a sprite the scale is 1 and the area a square.
    const float scale = across > 0.0f ? spot.size / across : 1.0f;
    art->transform()->SetLocalScale(Vector3(scale));
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({extent.x * scale, extent.y * scale});
    auto plant = go->AddComponent<ChartPlant>();
    plant->id = spot.type;
    plant->renderer = renderer;
    plant->plantCollider = box;
    return plant;
}

Ref<GameObject> BuildLineTemplate(const Ref<GameObject>& root) {
    auto go = Child(root, "ChartLine");
    auto line = go->AddComponent<engine::LineRenderer>();
    // The paths are made from the pictures' world positions, so the line must not be shifted by
    // its parent.
    line->SetUseWorldSpace(true);
    line->SetWidthMultiplier(0.12f);
    line->SetStartColor(engine::Color(0.78f, 0.43f, 0.23f, 1.0f));
    line->SetEndColor(engine::Color(0.78f, 0.43f, 0.23f, 1.0f));
    // MakeLine looks the arrow up by this name in its copies, so the two have to match.
    auto arrow = Child(go, "Arrow");
    ChartSprite(arrow, "LineArrow");
    arrow->transform()->SetLocalScale(Vector3(0.6f));
    auto chartLine = go->AddComponent<ChartLine>();
    chartLine->lineRenderer = line;
    chartLine->arrow = arrow->transform();
    // The template itself is never drawn; DrawLinesForPlant switches on the copies as it uses
    // them.
    go->SetActive(false);
    return go;
}

// A burst of soft cream discs that hides a picture as it turns from silhouette to colour.
struct PoofLook {
    const char* name;
    int count;
    float size, speed, radius;
    std::uint32_t seed;
};

Ref<engine::ParticleSystem> BuildPoof(const Ref<GameObject>& root, const PoofLook& look) {
    auto go = Child(root, look.name);
    auto system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->main();
    // The poof waits for Play in ChangeState and would otherwise go off when the scene opens.
    main.playOnAwake = false;
    main.loop = false;
    main.duration = 0.6f;
    main.startLifetime = engine::MinMaxCurve(0.45f, 0.8f);
    main.startSpeed = engine::MinMaxCurve(0.6f * look.speed, look.speed);
    main.startSize = engine::MinMaxCurve(0.6f * look.size, look.size);
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Room for two bursts, so a second one is not cut short while discs of the first are still in
    // the air.
    main.maxParticles = 2 * look.count;
    main.startColor =
        engine::MinMaxGradient(engine::Color(1.0f, 0.96f, 0.84f, 1.0f), engine::Color(0.9f, 0.96f, 0.8f, 1.0f));
    engine::ParticleBurst burst;
    burst.count = look.count;
    burst.maxCount = look.count;
    // No steady flow: the discs come from the single burst below.
    system->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    system->emission().bursts.push_back(burst);
    auto& shape = system->shape();
    shape.enabled = true;
    shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    shape.radius = look.radius;
    auto& life = system->lifetime();
    // The discs grow while the drag slows them and their colour fades to fully transparent, so the
    // cloud spreads and thins out without a hard end.
    life.endSize = 1.6f;
    life.drag = 3.0f;
    life.endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    system->SetDiscSoftness(0.6f);
    // Its own random stream, so a poof leaves the game's as it was.
    system->SetRandomSeed(look.seed);
    return system;
}

Ref<ChartInfoBox> BuildInfoBox(const Ref<engine::Camera>& ui, int uiLayer) {
    auto go = Child(ui->gameObject(), "InfoBox", {0.0f, 0.0f, 6.0f});
    go->SetLayer(uiLayer);
    auto anchor = go->AddComponent<ViewportAnchor>();
    anchor->ViewportCamera = ui;
    anchor->XAnchor = ViewportAnchor::Center;
    anchor->YAnchor = ViewportAnchor::Bottom;
    // Hidden below the view's bottom edge; it slides up by offsetY.
    anchor->Anchor = {0.0f, -1.6f};
    anchor->CorrectPosition();
    auto panel = Child(go, "Panel", {0.0f, 0.0f, 0.2f});
    panel->SetLayer(uiLayer);
    ChartSprite(panel, "InfoBox");
    auto box = go->AddComponent<ChartInfoBox>();
    // Twice the depth at which the box is hidden: from 1.6 below the view's edge it slides to 1.6
    // above it.
    box->offsetY = 3.2f;
    auto text = [&](const char* name, float y, engine::Color colour) {
        auto t = Child(go, name, {0.0f, y, 0.0f});
        t->SetLayer(uiLayer);
        // Drawn at 64 px for sharp letters, a quarter of that across.
        t->transform()->SetLocalScale(Vector3(0.25f));
        auto mesh = t->AddComponent<engine::TextMesh>();
        mesh->SetFont(ChartFont());
        mesh->SetFontSize(64);
        mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
        mesh->SetAlignment(engine::TextAlignment::Center);
        mesh->SetColor(colour);
        mesh->SetCharacterSize(0.3f);
        // A copy of the default material for this text alone, so changes to it do not show in the
        // other texts that use the shared one.
        mesh->SetSharedMaterial(engine::MakeRef<engine::Material>(*engine::TextMesh::defaultMaterial()));
        return mesh;
    };
    box->latinTextBox.textMesh = text("LatinName", 0.75f, engine::Color(0.55f, 0.3f, 0.16f, 1.0f));
    box->latinTextBox.size = 3.0f;
    box->localizedTextBox.textMesh = text("LocalName", 0.05f, engine::Color(0.33f, 0.18f, 0.1f, 1.0f));
    box->localizedTextBox.size = 3.0f;
    constexpr std::pair<PlantCareIconType, const char*> kIcons[] = {{PlantCareIconType::Nutrition, "IconNutrition"},
                                                                    {PlantCareIconType::Water, "IconWater"},
                                                                    {PlantCareIconType::Light, "IconLight"},
                                                                    {PlantCareIconType::CrossBreed, "IconCrossBreed"}};
    for (const auto& [type, picture] : kIcons) {
        auto iconGo = Child(go, picture, {0.0f, -0.75f, 0.0f});
        iconGo->SetLayer(uiLayer);
        iconGo->transform()->SetLocalScale(Vector3(0.75f));
        auto icon = iconGo->AddComponent<ChartCareIcon>();
        icon->iconType = type;
        icon->renderer = ChartSprite(iconGo, picture);
        // The box is given an icon for each of the four kinds of care; all start at the same spot.
        box->careIcons.push_back(icon);
    }
    // The icons row sits to the right of its start: the box's panel holds it in its middle.
    for (auto& icon : box->careIcons) icon->transform()->SetLocalPosition({0.0f, -0.75f, 0.0f});
    return box;
}

// Builds the whole scene under root. The controller stays inactive until its cameras, pictures,
// lines and floor are in place, and the services are switched on after it at the very end.
void AssembleChart(const Ref<GameObject>& root) {
    const SceneStart start = BuildSceneStart(root);
    const auto& services = start.services;
    const auto& cameras = start.cameras;
    const auto& general = start.general;
    const int uiLayer = SceneLayer("UI", 5);
    auto chartHub = start.hubs->AddComponent<ChartAudioHub>();
    chartHub->general = general;
    chartHub->LoadSounds();

    auto mainGo = Child(root, "Main Camera", kChartCameraAt);
    mainGo->SetTag("MainCamera");
    auto main = mainGo->AddComponent<engine::Camera>();
    main->SetClearFlags(engine::CameraClearFlags::SolidColor);
    main->SetBackgroundColor(engine::Color(0.96f, 0.84f, 0.66f, 1.0f));
    main->SetFieldOfView(40.0f);
    main->SetNearClipPlane(0.1f);
    main->SetFarClipPlane(60.0f);
    UprightLayout::FitViewAcross(main, 64.0f, 44.0f);
    AddTouchLibrary(*services, main);
    mainGo->AddComponent<FadeQuad>();
    auto rig = mainGo->AddComponent<LabCamera>();
    rig->camera = main;
    // The chart's area the view keeps inside (the plane z = 0).
    rig->sceneBounds = engine::Rect(-3.2f, -0.6f, 6.4f, 8.0f);
    // Pinched, the chart zooms from the whole of it to a picture close up, and stretches a little
    // past either end.
    rig->minZoom = 1.0f;
    rig->maxZoom = 2.4f;
    rig->zoomRubberBanding = {0.2f, 0.6f};
    AddSceneSun(root, engine::Color(0.6f, 0.55f, 0.5f, 1.0f));

    auto controllerObject = Child(root, "ChartController");
    // Inactive while the fields are filled in, so the controller does not start with half of them
    // empty.
    controllerObject->SetActive(false);
    auto controller = controllerObject->AddComponent<ChartSceneController>();
    controller->camera = main;
    controller->audioHub = chartHub;
    controller->chartCamera = rig;
    controller->loadSceneDelay = 1.2f;

    auto paper = Child(root, "ChartPaper", {0.0f, 3.7f, 0.4f});
    ChartSprite(paper, "ChartPaper");
    paper->transform()->SetLocalScale(Vector3(0.62f));

    auto manager = GameManager::Instance();
    for (const auto& spot : kSpots) {
        // A kind without a blueprint in the game's catalogue gets no picture. addLine then finds
        // none either and leaves out the lines to and from it.
        if (spot.type != PlantTypeID::None && manager && manager->plantManager &&
            !manager->plantManager->GetBlueprintFromPlantType(spot.type))
            continue;
        auto plant = BuildPicture(root, spot);
        controller->plants.push_back(plant);
        // The cross-breed picture stands in plants as well as here: the list serves taps and tint,
        // this reference the pose and the growing in.
        if (spot.type == PlantTypeID::None) controller->crossBreedPlant = plant;
    }
    // The lines the chart draws: the lily and the alga make cross-breeds together and the special
    // snow lily, the alga leads on to the moss.
    auto addLine = [&](PlantTypeID from, PlantTypeID to) {
        auto a = controller->PictureOf(from);
        auto b = controller->PictureOf(to);
        if (!a || !b) return;
        auto path = PathBetween(a->transform()->position(), b->transform()->position());
        // Names the kind at the line's far end, from which HighlightEvolvables knows which picture
        // to show with it.
        path.leadsTo = to;
        a->connectionSplines.push_back(path);
    };
    addLine(PlantTypeID::FlowerLily, PlantTypeID::None);
    addLine(PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::None);
    addLine(PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::MossHypnum);
    addLine(PlantTypeID::MossHypnum, PlantTypeID::FlowerLily);
    // The special snow lily of the lily and the alga crossed.
    addLine(PlantTypeID::FlowerLily, PlantTypeID::SpecialLilyRafflesia);
    addLine(PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::SpecialLilyRafflesia);
    auto lines = Child(root, "Lines");
    controller->lineTemplate = BuildLineTemplate(lines);
    controller->bigPoofParticles = BuildPoof(root, {"BigPoof", 42, 0.9f, 5.0f, 1.3f, 0xC4A47u});
    controller->smallPoofParticles = BuildPoof(root, {"SmallPoof", 20, 0.5f, 2.6f, 0.55f, 0xC4A48u});

    // The floor the plant stands on, and where it stands.
    auto floor = Child(root, "Floor", {0.0f, 0.0f, -3.0f});
    auto leftShelf = Child(floor, "ShelfOutOfView", {-40.0f, -40.0f, 0.0f});
    BuildLabCollisions(floor, leftShelf, nullptr);
    // Back lowers this by 30 units to let the plant fall out of view.
    controller->floorTransform = floor->transform();
    controller->characterAttachPoint = Child(root, "CharacterAttach", kCharacterAt)->transform();
    controller->cameraFollowObject = Child(root, "CameraFollow", Vector3(0.0f, 3.2f, 0.0f))->transform();

    // Placed far in front of the chart with a range of only 20, so the interface lies in a space
    // of its own. The info box, 6 in front of it, sits at z = -94.
    auto uiGo = Child(root, "GuiCamera", {0.0f, 0.0f, -100.0f});
    auto ui = uiGo->AddComponent<engine::Camera>();
    // Clears depth alone and draws after the main camera, so the chart stays visible behind the
    // interface.
    ui->SetClearFlags(engine::CameraClearFlags::Depth);
    ui->SetOrthographic(true);
    ui->SetOrthographicSize(UprightLayout::InterfaceHalfHeight(kChartUiHalfHeight));
    ui->SetCullingMask(1 << uiLayer);
    ui->SetDepth(1.0f);
    ui->SetNearClipPlane(0.1f);
    ui->SetFarClipPlane(20.0f);
    controller->guiCamera = ui;
    controller->backButton = BuildSceneBackButton(ui, uiLayer, false, "Chart");
    controller->infoBox = BuildInfoBox(ui, uiLayer);
    cameras->mainCamera = main;
    cameras->guiCamera = ui;

    // Everything the controller reads is set by now. It is woken before the services, so it is
    // already there when they start.
    controllerObject->SetActive(true);
    services->SetActive(true);
}

} // namespace

void BuildChartScene() {
    auto root = GameObject::Create(kChartScene);
    // The assembly is handed over together with its asset scope and not called directly, since the
    // sprites it loads come from that scope.
    GamesKit::ScopedSceneRoot::Add(root, kStaticsScope, &AssembleChart);
}

// [SECTION] The lab's hanging chart ---------------------------------------------------------------------

Ref<ChartOpener> PlaceChartOpener(const Ref<GameObject>& root, const Ref<engine::Camera>& guiCamera, int uiLayer) {
    if (!guiCamera) return nullptr;
    // Hung from the view's top edge at the right, in the interface camera's space.
    const float halfHeight = guiCamera->orthographicSize();
    // The lower limit on the aspect keeps the width from collapsing to nothing for an extremely
    // narrow view.
    const float halfWidth = halfHeight * std::max(0.1f, guiCamera->aspect());
    // With a half height of 5 and an aspect of 0.5 the chart hangs 1.2 right of the view's centre
    // and 4 above it, six units in front of the camera.
    const Vector3 base = guiCamera->transform()->position() + Vector3(halfWidth - 1.3f, halfHeight - 1.0f, 6.0f);
    auto opener = Child(root, "ChartOpener", base);
    opener->SetLayer(uiLayer);
    auto body = [&](const char* name, const char* picture, Vector3 at, float mass, float scale) {
        auto go = Child(opener, name, at - base);
        go->SetLayer(uiLayer);
        auto art = Child(go, "Art");
        art->SetLayer(uiLayer);
        ChartSprite(art, picture);
        art->transform()->SetLocalScale(Vector3(scale));
        auto rb = go->AddComponent<engine::Rigidbody>();
        rb->SetMass(mass);
        // Without gravity the chain moves only by ChartOpener's forces and the hinges, so it can
        // be held at its hanging place and drawn upwards as easily as down.
        rb->SetUseGravity(false);
        rb->SetDrag(2.0f);
        rb->SetAngularDrag(4.0f);
        // Leaves movement within the picture's plane and turning about z, so the chain swings like
        // a flat drawing and does not twist out of view.
        rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ |
                           engine::RigidbodyConstraints::FreezeRotationX |
                           engine::RigidbodyConstraints::FreezeRotationY);
        return rb;
    };
    auto chart = body("Chart", "OpenerChart", base, 4.0f, 0.5f);
    auto connector = body("Connector", "OpenerConnector", base + Vector3(0.0f, -1.35f, 0.0f), 1.0f, 0.6f);
    auto handle = body("Handle", "OpenerHandle", base + Vector3(0.0f, -1.9f, 0.0f), 1.0f, 0.55f);
    // The joint sits on a and is tied to b; the anchor is given in a's own space and the parts
    // turn about z.
    auto hinge = [](const Ref<engine::Rigidbody>& a, const Ref<engine::Rigidbody>& b, Vector3 anchor) {
        auto joint = a->gameObject()->AddComponent<engine::HingeJoint>();
        joint->SetAxis({0.0f, 0.0f, 1.0f});
        joint->SetAnchor(anchor);
        joint->SetConnectedBody(b);
    };
    // The connector's hinge lies 1.0 below the chart's centre (-1.35 + 0.35), the handle's 1.6
    // below it (-1.9 + 0.3). Moving a part means adjusting its anchor as well.
    hinge(connector, chart, {0.0f, 0.35f, 0.0f});
    hinge(handle, connector, {0.0f, 0.3f, 0.0f});
    // (the scripted sessions' "@ChartHandle")
    handle->gameObject()->SetTag("ChartHandle");
    auto collider = handle->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize({1.2f, 1.0f, 1.0f});
    // The collider is there for the touch ray in ShouldReceiveTouch; as a trigger it does not push
    // against other bodies.
    collider->SetIsTrigger(true);
    auto component = opener->AddComponent<ChartOpener>();
    component->chartRigidBody = chart;
    component->connectorRigidBody = connector;
    component->handleRigidBody = handle;
    component->handleCollider = collider;
    component->handleRootTransform = handle->transform();
    return component;
}

// [SECTION] Registration ----------------------------------------------------------------------------------

void RegisterChartScene() {
    UpdatePriorityHub::RegisterManagedType<ChartSceneController>();
    UpdatePriorityHub::RegisterManagedType<ChartOpener>();
    // Only the recipe is registered here; the scene is built when it is loaded by this path.
    engine::SceneManager::RegisterScene(ScenePath(kChartScene), [](engine::Scene) { BuildChartScene(); });
}

} // namespace Gruvio
