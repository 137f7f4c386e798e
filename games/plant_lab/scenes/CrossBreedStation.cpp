// The cross-breed station's controller and scene (see the header).
//
// [SECTION] The plant's behaviour here
// [SECTION] CrossBreedController: plants and bottles
// [SECTION] CrossBreedController: the states
// [SECTION] The scene
#include "games/plant_lab/scenes/CrossBreedStation.h"
#include "games/plant_lab/scenes/ChangeCrossBreedButton.h"
#include "games/plant_lab/scenes/PerformCrossBreedButton.h"

#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/catalogue/ChartPoseHub.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterLegs.h"
#include "games/plant_lab/character/CharacterSceneController.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/ChartPoseMeshHub.h"
#include "games/plant_lab/character/CutSceneLocomotion.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/LocomotionIdle.h"
#include "games/plant_lab/character/PoseManager.h"
#include "games/plant_lab/character/TouchLocomotion.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/scenes/BackButton.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/StationScene.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SampleAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float CurveAt(const engine::AnimationCurve& c, float t, float fallback) {
    if (c.keyCount() == 0) return fallback;
    const float v = c.Evaluate(t);
    return std::isfinite(v) ? v : fallback;
}

// [SECTION] The plant's behaviour here --------------------------------------------------------------

class CharacterCrossBreedController : public CharacterSceneController {
public:
    bool isCurrentPlant = false;
    void Setup() override {
        if (_character && _character->characterAnimator) _character->characterAnimator->AnimateHello();
    }
    void Tick() override {
        if (!isCurrentPlant || !_character) return;
        auto station = CrossBreedController::Current();
        if (!station || !station->IsSelectingPlant()) return;
        if (_character->characterAnimator && _character->bottleFitter)
            _character->characterAnimator->SetMaskType(CharacterMaskType::BodyOnly);
        // Held still in its bottle the plant ticks no legs itself: they keep stepping here.
        if (_character->ignoreMovementAndCollision && _character->legs) _character->legs->Tick();
    }
    void OnPlantSwitchOut(const CharacterPlant* plant) {
        if (plant == _character.get() && _character && _character->characterVoice)
            _character->characterVoice->FadeOut(0.1f);
    }
    void OnPlantSwitchIn(const CharacterPlant* plant) {
        if (_character && plant != _character.get()) _character->AnimateHappyReaction();
    }
};

void SwitchOut(const Ref<CharacterPlant>& plant, const CharacterPlant* leaving) {
    if (!plant) return;
    if (auto c = plant->GetCharacterSceneController<CharacterCrossBreedController>()) c->OnPlantSwitchOut(leaving);
}
void SwitchIn(const Ref<CharacterPlant>& plant, const CharacterPlant* arriving) {
    if (!plant) return;
    if (auto c = plant->GetCharacterSceneController<CharacterCrossBreedController>()) c->OnPlantSwitchIn(arriving);
}

} // namespace

// [SECTION] CrossBreedController: plants and bottles ------------------------------------------------

Ref<CrossBreedController> CrossBreedController::Current() {
    return SceneController::Current().As<CrossBreedController>();
}

PlantTypeID CrossBreedController::partnerType() const {
    return crossBreedPlant ? crossBreedPlant->GetPlantType() : PlantTypeID::None;
}

void CrossBreedController::Setup() {
    WorkStationController::Setup();
    if (camera) _cameraRest = camera->transform()->localPosition();
    if (currentCharacterAttachPoint) _currentAttachRest = currentCharacterAttachPoint->localPosition();
    _camZoomOutFromPosition = _cameraRest;
}

void CrossBreedController::SetContainerFitter(const Ref<CharacterPlant>& plant,
                                              const Ref<CrossBreedContainer>& bottle) {
    if (!plant || !bottle) return;
    auto fitter = plant->gameObject()->GetComponent<BottleFitter>();
    if (!fitter && plant->blueprint) {
        auto rules = bottleRules.find(plant->blueprint->type);
        if (rules != bottleRules.end()) {
            fitter = plant->gameObject()->AddComponent<BottleFitter>();
            fitter->fixedTransforms = rules->second;
            plant->bottleFitter = fitter;
        }
    }
    if (fitter) {
        fitter->SetBottle(bottle);
        bottle->SetTopMaskEnabled(fitter->useTopBottleMask);
    } else {
        bottle->SetTopMaskEnabled(true);
    }
}

void CrossBreedController::SetCurrentPlant(int plantId) {
    WorkStationController::SetCurrentPlant(plantId);
    if (!currentPlant) return;
    currentPlant->SetLocomotion(std::make_shared<LocomotionIdle>());
    auto behaviour = std::make_shared<CharacterCrossBreedController>();
    behaviour->isCurrentPlant = true;
    currentPlant->SetCharacterSceneController(behaviour);
    currentPlant->ignoreMovementAndCollision = true;
    SetContainerFitter(currentPlant, currentBottle);
}

void CrossBreedController::SetCrossBreedPlant(PlantTypeID type) {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager) return;
    SetCrossBreedPlant(manager->plantManager->GetPlantIdForType(type));
}

void CrossBreedController::SetCrossBreedPlant(int plantId) {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager || !crossBreedCharacterAttachPoint) return;
    if (crossBreedPlant) engine::Object::Destroy(crossBreedPlant->gameObject());
    crossBreedPlant = nullptr;
    if (_curState == State::SwitchingTargetOut) {
        crossBreedCharacterAttachPoint->SetLocalScale(Vector3(1.0f));
        crossBreedCharacterAttachPoint->SetLocalPosition(engine::Vec3::up * -50.0f);
    }
    crossBreedCharacterAttachPoint->SetLocalRotation(engine::Quat::identity);
    crossBreedPlant = manager->plantManager->InstantiatePlant<CharacterPlant>(plantId, crossBreedCharacterAttachPoint);
    if (!crossBreedPlant) return;
    crossBreedPlant->transform()->SetLocalScale(Vector3(plantScale));
    crossBreedPlant->SetLocomotion(std::make_shared<LocomotionIdle>());
    crossBreedPlant->SetCharacterSceneController(std::make_shared<CharacterCrossBreedController>());
    crossBreedPlant->shouldUpdate = false;
    crossBreedPlant->ignoreMovementAndCollision = true;
    for (auto& bone : crossBreedPlant->jiggleBones)
        if (bone) bone->axisStiffness *= 2.0f;
    if (currentPlant && currentPlant->characterAnimator && !currentPlant->bottleFitter)
        currentPlant->characterAnimator->AnimateLookLeft();
    _nextPlantReaction = engine::Time::time() + engine::Random::Range(2.0f, 10.0f);
    SetContainerFitter(crossBreedPlant, partnerBottle);
    SwitchIn(currentPlant, crossBreedPlant.get());
    SwitchIn(crossBreedPlant, crossBreedPlant.get());
    if (crossBreedPlant->GetPlantType() == PlantTypeID::TreeCoconut)
        crossBreedPlant->transform()->SetPosition(crossBreedPlant->transform()->position() +
                                                  crossBreedPlant->transform()->up() * 0.3f);
}

void CrossBreedController::ToggleCrossBreedPlant() {
    if (_curState != State::Idle || !crossBreedPlant) return;
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantHub || !manager->plantManager) return;
    // The hub's next kind after the partner's, passing over the kinds the child has not found yet
    // (and the seedlings): the button offers only what the seed bags could.
    const auto offered = manager->plantManager->GetBlueprintsOfUnlockedPlants();
    const auto isOffered = [&](PlantTypeID type) {
        return std::any_of(offered.begin(), offered.end(), [type](const auto& b) { return b && b->type == type; });
    };
    const PlantTypeID from = crossBreedPlant->GetPlantType();
    PlantTypeID next = from;
    const std::size_t listed = manager->plantHub->GetBlueprints().size();
    for (std::size_t step = 0; step < listed; ++step) {
        next = manager->plantHub->GetNextPlantType(next);
        if (next == PlantTypeID::None || next == from || isOffered(next)) break;
    }
    if (next == PlantTypeID::None || !isOffered(next)) next = from;
    _targetId = next;
    SwitchState(State::SwitchingTargetOut);
}

void CrossBreedController::CrossBreedWithBreedAttributes() {
    _pendingCrossBreed = false;
    auto manager = GameManager::Instance();
    auto data = manager ? manager->applicationDataManager : nullptr;
    auto record =
        data && currentPlant && currentPlant->saveData ? data->GetDataForPlantId(currentPlant->saveData->id) : nullptr;
    if (record) {
        record->isCrossBred = true;
        // Saved, and made anew in the left bottle (the station's own set-up of its plant).
        WorkStationController::ChangeCurrentPlantDueToEvolution(record->id);
    }
    if (machineHandler) machineHandler->Reset();
}

void CrossBreedController::ChangeCrossBreedPlant(PlantTypeID id) {
    // A seed landing while a switch or the cross-breeding runs changes nothing.
    if (_curState != State::Idle || _pendingCrossBreed) return;
    _targetId = id;
    if (crossBreedPlant) {
        SwitchOut(crossBreedPlant, crossBreedPlant.get());
        SwitchOut(currentPlant, crossBreedPlant.get());
    }
    SwitchState(State::SwitchingTargetOut);
}

bool CrossBreedController::ShouldEvolveByCrossBreed(const CharacterPlant* basePlant,
                                                    const CharacterPlant* partner) const {
    auto manager = GameManager::Instance();
    if (!manager || !manager->crossBreedEvolutionsHub || !basePlant || !partner) return false;
    return manager->crossBreedEvolutionsHub->ShouldEvolve(basePlant->GetPlantType(), partner->GetPlantType());
}

void CrossBreedController::SwitchState(State targetState) {
    _curState = targetState;
    _stateTimer = 0.0f;
}

// [SECTION] CrossBreedController: the states --------------------------------------------------------

void CrossBreedController::PerformCrossBreed() {
    _pendingCrossBreed = false;
    if (!currentPlant || !crossBreedPlant) return;
    _shouldEvolveByCrossBreed = ShouldEvolveByCrossBreed(currentPlant.get(), crossBreedPlant.get());
    auto manager = GameManager::Instance();
    if (!_shouldEvolveByCrossBreed && manager && manager->plantManager)
        _resultId = manager->plantManager->CreateNewCrossBreedFromData(currentPlant->AsCrossBreedParent(),
                                                                       crossBreedPlant->AsCrossBreedParent());
    if (backgroundRails)
        GameObjectExtensions::SetLayerRecursively(backgroundRails,
                                                  std::max(0, LayerMask::NameToLayer(DEFAULT_LAYER_NAME)));
    SwitchState(State::CameraPan);
    const float weightA = currentPlant->blueprint ? static_cast<float>(currentPlant->blueprint->weight) : 0.0f;
    const float weightB = crossBreedPlant->blueprint ? static_cast<float>(crossBreedPlant->blueprint->weight) : 0.0f;
    if (machineHandler) machineHandler->StartAnimation(weightA * 0.25f, weightB * 0.25f);
    crossBreedPlant->DisableAudio();
}

void CrossBreedController::CheckEvolution() {
    if (!_shouldEvolveByCrossBreed) return;
    // The special plant of the pair comes out of the machine as an evolution: the machine farts
    // out its seed, the child taps it, and the plant grows where a cross-breed would have walked
    // to. The flow unlocks and saves it (a new kind opens the chart on it); the hand-over below
    // makes it the current plant.
    auto manager = GameManager::Instance();
    if (!manager || !manager->crossBreedEvolutionsHub || !manager->plantManager || !currentPlant || !crossBreedPlant)
        return;
    const PlantTypeID type = manager->crossBreedEvolutionsHub->GetResultingCrossBreedEvolutionPlantType(
        currentPlant->GetPlantType(), crossBreedPlant->GetPlantType());
    if (type == PlantTypeID::None) return;
    auto evolution = EvolutionManager::Current();
    if (!evolution) {
        engine::Debug::LogWarning("[CrossBreed] The station has no evolution flow: the special plant " +
                                  std::string(ToString(type)) + " is not made");
        return;
    }
    EvolutionInfo info;
    info.evolvesTo = type;
    if (auto blueprint = manager->plantManager->GetBlueprintFromPlantType(type)) info.seed = blueprint->seedType;
    evolution->landingSpot = revealWalkingSpline          ? revealWalkingSpline->GetPoint(0.9999f)
                             : resultCharacterAttachPoint ? resultCharacterAttachPoint->position()
                                                          : Vector3(0.0f);
    if (!evolution->Evolve(nullptr, info)) return;
    const Vector3 spawnAt = machineHandler && machineHandler->seedSpawnTransform
                                ? machineHandler->seedSpawnTransform->position()
                                : evolution->landingSpot;
    evolution->OnSeedShouldSpawn(nullptr, spawnAt, static_cast<int>(EvolutionFlow::EvoSeedSpawnType::Fart));
    engine::WeakRef<CrossBreedController> self(gameObject()->GetComponent<CrossBreedController>());
    evolution->fadeInComplete.push_back([self] {
        auto c = self.Lock();
        if (!c) return;
        if (c->resultPlant && !std::dynamic_pointer_cast<TouchLocomotion>(c->resultPlant->locomotion))
            c->resultPlant->SetLocomotion(std::make_shared<TouchLocomotion>());
        c->OnRevealWalkComplete();
    });
    if (auto hub = AudioHub::general; hub && hub->plantSpit)
        AudioManager::PlayEffect(hub->plantSpit, 0.0f, -1.0f, -1.0f);
    if (camera) {
        auto parent = camera->transform()->parent();
        evolution->SetOriginalCameraPositionOnZoomOut(parent ? parent->TransformPoint(cameraWalkingTarget)
                                                             : cameraWalkingTarget);
    }
}

Ref<CharacterPlant> CrossBreedController::ChangeCurrentPlantDueToEvolution(int plantID) {
    // The special plant stands where a cross-breed ends its walk out of the door, and becomes the
    // saved current plant.
    _resultId = plantID;
    SetResultPlant(true);
    return resultPlant;
}

void CrossBreedController::RevealResult() {
    if (!_shouldEvolveByCrossBreed) SetResultPlant(false);
    if (machineHandler) machineHandler->Reset();
    if (camera) _camZoomOutFromPosition = camera->transform()->localPosition();
}

void CrossBreedController::SetResultPlant(bool fromCrossBreed) {
    if (!currentPlant || _resultId < 0) return;
    const std::string a(ToString(currentPlant->GetPlantType()));
    const std::string b(ToString(partnerType()));
    Tracking::SendEvent("[In-App]-Plant Crossbreeding Success", {"Source A", a, "Source B", b, "Plant Name", a});
    SetResultPlant(_resultId, !fromCrossBreed);
    auto manager = GameManager::Instance();
    if (manager && manager->applicationDataManager) {
        manager->applicationDataManager->SetCurrentPlantId(_resultId);
        SeedlingManager::SetNumberOfSeedlings(0);
        // The new plant is kept at once: a visit cut short still finds it.
        Save();
    }
}

void CrossBreedController::SetResultPlant(int plantId, bool doCutscene) {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager) return;
    if (resultPlant) engine::Object::Destroy(resultPlant->gameObject());
    resultPlant = manager->plantManager->InstantiatePlant<CharacterPlant>(plantId, resultCharacterAttachPoint);
    if (!resultPlant) return;
    resultPlant->gameObject()->SetTag("Plant");
    resultPlant->transform()->SetLocalScale(Vector3(plantScale));
    auto behaviour = std::make_shared<CharacterCrossBreedController>();
    resultPlant->SetCharacterSceneController(behaviour);
    if (doCutscene && revealWalkingSpline) {
        auto walk = std::make_shared<CutsceneSubSet>();
        walk->delay = revealDelay;
        walk->walkingTime = revealWalkTime;
        walk->spline = revealWalkingSpline;
        walk->reachEndBeforeNext = true;
        walk->lookAt = camera ? camera->transform() : nullptr;
        walk->lookAtWeight = 0.8f;
        auto react = std::make_shared<CutsceneSubSet>();
        const auto personality =
            resultPlant->blueprint ? resultPlant->blueprint->personalityType : PersonalityType::Neutral;
        react->reaction = personality == PersonalityType::Grumpy        ? ReactionEnum::Puke
                          : personality == PersonalityType::Mischievous ? ReactionEnum::Surprised
                                                                        : ReactionEnum::StationLike;
        react->reactionTime = 2.0f;
        auto cutscene = std::make_shared<CutSceneLocomotion>();
        cutscene->SetCutscene(std::make_shared<TouchLocomotion>(), {walk, react});
        engine::WeakRef<CrossBreedController> self(gameObject()->GetComponent<CrossBreedController>());
        cutscene->OnComplete.push_back([self] {
            if (auto c = self.Lock()) c->OnRevealWalkComplete();
        });
        resultPlant->SetLocomotion(cutscene);
    } else {
        auto record =
            manager->applicationDataManager ? manager->applicationDataManager->GetDataForPlantId(plantId) : nullptr;
        if (record && record->isUnlocked) _revealSongTime = engine::Time::time();
        if (revealWalkingSpline) resultPlant->transform()->SetPosition(revealWalkingSpline->GetPoint(0.9999f));
        if (doCutscene) {
            // No path to walk: it stands at its end and is the child's at once.
            resultPlant->SetLocomotion(std::make_shared<TouchLocomotion>());
            OnRevealWalkComplete();
        }
        // (the special plant grows there in the evolution flow, which hands it over at its end)
    }
}

void CrossBreedController::OnRevealWalkComplete() {
    _walkComplete = true;
    if (cutsceneColliders) cutsceneColliders->SetActive(false);
    if (controllableColliders) controllableColliders->SetActive(true);
    if (auto room = CollisionManager::Instance()) room->Reset();
    if (!resultPlant) return;
    if (resultPlant->characterVoice) resultPlant->characterVoice->Enable();
    if (resultPlant->characterAnimator) resultPlant->characterAnimator->SetMaskType(CharacterMaskType::None);
}

void CrossBreedController::SetPanCamera(float y) {
    if (!camera) return;
    camera->transform()->SetLocalPosition(_cameraRest + engine::Vec3::up * y);
    if (cameraController && cameraController->labCamera)
        cameraController->labCamera->SetPosition(camera->transform()->position(), false);
}

void CrossBreedController::TickIdle() {
    if (currentPlant) currentPlant->DisableAudio();
    const float now = engine::Time::time();
    if (now > _nextPlantReaction && crossBreedPlant) {
        if (engine::Random::value() > 0.4f) {
            if (!crossBreedPlant->bottleFitter && crossBreedPlant->characterAnimator)
                engine::Random::value() > 0.3f ? crossBreedPlant->characterAnimator->AnimateLookRight()
                                               : crossBreedPlant->characterAnimator->AnimateHello();
        } else if (currentPlant && !currentPlant->bottleFitter && currentPlant->characterAnimator) {
            engine::Random::value() > 0.3f ? currentPlant->characterAnimator->AnimateLookLeft()
                                           : currentPlant->characterAnimator->AnimateHello();
        }
        _nextPlantReaction = now + engine::Random::Range(3.0f, 10.0f);
    }
    if (_pendingCrossBreed) PerformCrossBreed();
}

void CrossBreedController::TickSwitchOut(float t) {
    if (!crossBreedCharacterAttachPoint) return;
    const float u = t / SWITCH_CHAR_TIME;
    const float x = CurveAt(plantScaleDownCurveX, u, 1.0f - Clamp01(u));
    const float y = CurveAt(plantScaleDownCurveY, u, 1.0f - Clamp01(u));
    crossBreedCharacterAttachPoint->SetLocalPosition(engine::Vec3::up * SWITCH_OUT_Y_POSITION *
                                                     CurveAt(plantMoveOut, u, Clamp01(u)));
    crossBreedCharacterAttachPoint->SetLocalScale({x, y, x});
    if (u <= 1.0f) return;
    auto manager = GameManager::Instance();
    if (manager && manager->plantManager) SetCrossBreedPlant(manager->plantManager->GetPlantIdForType(_targetId));
    SwitchState(State::SwitchingTargetIn);
    if (auto hub = AudioHub::crossBreed; hub && hub->breedSeedToPlant)
        AudioManager::PlayEffect(hub->breedSeedToPlant, crossBreedCharacterAttachPoint->position(), -1.0f, -1.0f);
}

void CrossBreedController::TickSwitchIn(float t) {
    if (!crossBreedCharacterAttachPoint) return;
    const float u = (t - 0.08f) / SWITCH_CHAR_TIME;
    if (u > 0.0f) {
        const Vector3 down = engine::Vec3::up * SWITCH_OUT_Y_POSITION;
        crossBreedCharacterAttachPoint->SetLocalPosition(down +
                                                         (Vector3(0.0f) - down) * CurveAt(plantMoveIn, u, Clamp01(u)));
        crossBreedCharacterAttachPoint->SetLocalScale(Vector3(CurveAt(plantScaleUpCurve, u, Clamp01(u))));
    }
    if (u <= 1.0f) return;
    if (lever) lever->DoInteractionHint();
    SwitchState(State::Idle);
}

void CrossBreedController::TickCameraPan(float t, float dt) {
    const float p = CurveAt(CameraPanCurve, t / CAMERA_PAN_TIME, Clamp01(t / CAMERA_PAN_TIME));
    if (crossBreedCharacterAttachPoint)
        crossBreedCharacterAttachPoint->SetLocalRotation(
            crossBreedCharacterAttachPoint->localRotation() *
            engine::Quat::AngleAxis(CurveAt(spinSpeedCurve, t / 1.1f, 360.0f) * dt, engine::Vec3::up));
    if (currentCharacterAttachPoint)
        currentCharacterAttachPoint->SetLocalRotation(
            currentCharacterAttachPoint->localRotation() *
            engine::Quat::AngleAxis(-CurveAt(spinSpeedCurve, t, 360.0f) * dt, engine::Vec3::up));
    if (t > 1.5f && currentCharacterAttachPoint) {
        const float u = (t - 1.5f) / 0.4f;
        const float x = CurveAt(plantScaleDownCurveX, u, 1.0f - Clamp01(u));
        currentCharacterAttachPoint->SetLocalPosition(_currentAttachRest + engine::Vec3::up * SWITCH_OUT_Y_POSITION *
                                                                               CurveAt(plantMoveOut, u, Clamp01(u)));
        currentCharacterAttachPoint->SetLocalScale({x, CurveAt(plantScaleDownCurveY, u, 1.0f - Clamp01(u)), x});
    }
    if (t > 1.2f && crossBreedCharacterAttachPoint) {
        const float u = (t - 1.2f) / 0.4f;
        const float x = CurveAt(plantScaleDownCurveX, u, 1.0f - Clamp01(u));
        crossBreedCharacterAttachPoint->SetLocalScale({x, CurveAt(plantScaleDownCurveY, u, 1.0f - Clamp01(u)), x});
        crossBreedCharacterAttachPoint->SetLocalPosition(engine::Vec3::up * SWITCH_OUT_Y_POSITION * 5.0f * dt);
    }
    SetPanCamera(CAMERA_PAN_TARGET_Y_REVEAL * Clamp01(p));
    if (t > cameraPanTime + characterRevealDelay) {
        RevealResult();
        SwitchState(State::Revealing);
        // After a special pair the music waits for the hand-over of the special plant (which a
        // quick tap on its seed may have brought before the reveal: its time stands).
        if (!_shouldEvolveByCrossBreed) _revealSongTime = engine::Time::time();
        else if (!resultPlant) _revealSongTime = std::numeric_limits<float>::infinity();
    }
}

void CrossBreedController::TickRevealing(float t) {
    if (!_shouldEvolveByCrossBreed && resultPlant && resultPlant->characterVoice) {
        if (t < 1.0f) resultPlant->characterVoice->Disable();
        else if (!_walkComplete) resultPlant->characterVoice->Enable();
    }
    if (camera) {
        const float s = Clamp01(cameraZoomOutTime > 0.0f ? t / cameraZoomOutTime : 1.0f);
        const float k = s * s * (3.0f - 2.0f * s);
        const Vector3 at = _camZoomOutFromPosition + (cameraWalkingTarget - _camZoomOutFromPosition) * k;
        camera->transform()->SetLocalPosition(at);
        if (cameraController && cameraController->labCamera)
            cameraController->labCamera->SetPosition(camera->transform()->position(), false);
    }
    const float now = engine::Time::time();
    if (GetMusicEnabled() && now - _revealSongTime > 5.0f && !IsDoingTransition()) {
        if (auto hub = AudioHub::crossBreed; hub && hub->musicAfterCrossbreed) {
            _musicSource = AudioManager::PlayLoop(hub->musicAfterCrossbreed, _musicSource, 0.0f, 1.0f, 1.0f);
        }
        _musicRequested = true;
    }
    if (t >= 1.0f && now > _nextHintTime && backButton) {
        if (_nextHintTime < 0.0f) {
            if (auto pictures = backButton->GetComponentInChildren<BackButton>()) pictures->Flip();
            _nextHintTime = now + engine::Random::Range(10.0f, 15.0f);
        } else {
            backButton->DoHint();
            _nextHintTime = std::numeric_limits<float>::infinity();
        }
    }
    // Once the new plant is out, the back button turns its picture (asked each frame, it turns once).
    if (t >= 1.0f && backButton)
        if (auto pictures = backButton->GetComponentInChildren<BackButton>()) pictures->Flip();
}

void CrossBreedController::Tick() {
    WorkStationController::Tick();
    const float dt = engine::Time::deltaTime();
    _stateTimer += dt;
    switch (_curState) {
    case State::Idle: TickIdle(); break;
    case State::SwitchingTargetOut: TickSwitchOut(_stateTimer); break;
    case State::SwitchingTargetIn: TickSwitchIn(_stateTimer); break;
    case State::CameraPan: TickCameraPan(_stateTimer, dt); break;
    case State::Revealing: TickRevealing(_stateTimer); break;
    default:
        // A state outside the machine's: said once, and back to waiting for a partner.
        engine::Debug::LogError("[CrossBreed] The station met state " + std::to_string(static_cast<int>(_curState)) +
                                ", which it does not know; it goes back to idle");
        SwitchState(State::Idle);
        break;
    }
}

void CrossBreedController::Destroy() {
    machineHandler = nullptr;
    crossBreedSelector = nullptr;
    lever = nullptr;
    backgroundRails = nullptr;
    crossBreedCharacterAttachPoint = nullptr;
    crossBreedPlant = nullptr;
    resultCharacterAttachPoint = nullptr;
    resultPlant = nullptr;
    currentBottle = nullptr;
    partnerBottle = nullptr;
    _musicSource = nullptr;
    WorkStationController::Destroy();
}

// [SECTION] The scene -------------------------------------------------------------------------------

namespace {

// The station stands on two levels: the bottles, the lever, the rail and the bags 28 up, and the
// machine's bottom with its door on the floor, where the new plant walks out toward the camera.
constexpr float kTop = 28.0f;
const Vector3 kLeftBottleAt{-4.2f, kTop, 0.0f};
const Vector3 kRightBottleAt{4.2f, kTop, 0.0f};
const Vector3 kBreedLeverAt{0.0f, kTop + 0.6f, -0.6f};
constexpr float kRailY = kTop + 4.4f;
constexpr float kBagsY = kTop + 7.0f;
const Vector3 kDoorAt{0.0f, 0.0f, 2.45f};
// The buttons stand on the machine's front (z 2.6) a little under the bottles' level.
constexpr float kButtonRadius = 1.15f;
const Vector3 kPerformButtonAt{-1.6f, kTop - 3.2f, 2.55f};
const Vector3 kChangeButtonAt{1.6f, kTop - 3.2f, 2.55f};

engine::AnimationCurve StationCurve(std::vector<engine::Keyframe> keys) {
    return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Smooth);
}

std::map<PlantTypeID, std::vector<BottleFixedTransform>> LoadBottleRules() {
    std::string text, error;
    if (auto reference =
            VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(CrossBreedController::kBottleRulesPath))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            text = asset->bytesString();
    if (text.empty()) {
        engine::Debug::LogWarning(std::string("[CrossBreed] No ") + CrossBreedController::kBottleRulesPath +
                                  " in the game's content; no plant is fitted to its bottle");
        return {};
    }
    std::vector<std::string> problems;
    auto rules = ReadBottleRules(text, &problems);
    for (const auto& problem : problems) engine::Debug::LogWarning("[CrossBreed] " + problem);
    return rules;
}

// The bag's label: its middle and half size in the bag's space (as the bag's model has it).
const Vector3 kLabelAt{0.0f, -0.9f, -0.77f};
const Vector3 kLabelHalf{0.525f, 0.425f, 0.0f};

// The still poses the bags' labels show: for each plant on offer its model made once, stood in its
// chart pose (the main pose's end) and copied as it stands into a template "<type>_pose"; the hub
// made from them keeps one ready pose per type. The templates are kept, hidden, under the station.
Ref<ChartPoseMeshHub> PlaceBagPoses(const Ref<GameObject>& station) {
    auto manager = GameManager::Instance();
    auto* plants = manager ? manager->plantManager.get() : nullptr;
    auto templates = Child(station, "BagPoseTemplates");
    templates->SetActive(false);
    auto clips = ScopedAssets::Load<ChartPoseHub>(std::string(ChartPoseHub::RESOURCE_PATH) + ".asset");
    std::vector<Ref<GameObject>> made;
    if (plants)
        for (const auto& blueprint : plants->GetBlueprintsOfUnlockedPlants()) {
            if (!blueprint) continue;
            auto plant = plants->MakePlant(plants->GetPlantIdForType(blueprint->type));
            if (!plant.root) continue;
            if (auto pose = clips ? clips->GetPoseFromPlantType(blueprint->type) : nullptr)
                if (pose->pose.mainPose) {
                    auto animator = plant.root->GetComponentInChildren<engine::Animator>(true);
                    if (animator) animator->SetEnabled(false);
                    engine::SampleAnimation(pose->pose.mainPose, animator ? *animator->gameObject() : *plant.root,
                                            pose->pose.mainPose->length());
                }
            plant.root->transform()->SetPositionAndRotation(Vector3(0.0f), engine::Quat::identity);
            auto still = PoseManager::CreateSnapshot(plant.root);
            plant.root->SetActive(false);
            engine::Object::Destroy(plant.root);
            if (!still) continue;
            still->SetName(std::string(ToString(blueprint->type)) + "_pose");
            still->transform()->SetParent(templates->transform(), false);
            made.push_back(still);
        }
    auto hubObject = Child(station, "ChartPoseMeshHub");
    hubObject->SetActive(false);
    auto hub = hubObject->AddComponent<ChartPoseMeshHub>();
    hub->posesPrefabs = std::move(made);
    hubObject->SetActive(true);
    // The ready poses wait, hidden, on the hub: they go with the station.
    for (int v = 0; v < kPlantTypeIDCount; ++v)
        if (auto pose = hub->GetPoseFromId(static_cast<PlantTypeID>(v)))
            pose->transform()->SetParent(hubObject->transform(), false);
    return hub;
}

// The bottle's glass as its model's ribs run: 1.08 across from its foot (0.3) up to 1.45, narrowing
// smoothly to 0.62 at the neck (2.85), under the neck's ring (2.78 to 3.0, 0.72 across outside).
constexpr float kGlassFoot = 0.3f, kGlassNeck = 2.85f, kNeckRingFoot = 2.78f, kNeckTop = 3.0f;
constexpr float kNeckRingOuter = 0.72f, kNeckHeight = 2.9f;
float GlassRadius(float y) {
    const float t = std::clamp((y - kGlassFoot) / 2.55f, 0.0f, 1.0f);
    const float u = std::clamp((t - 0.45f) / 0.55f, 0.0f, 1.0f);
    return 1.08f - 0.46f * u * u * (3.0f - 2.0f * u);
}

Ref<engine::Mesh> MakeMesh(std::vector<Vector3> vertices, std::vector<Vector3> normals, const engine::Color& colour,
                           const std::vector<int>& triangles, float pad) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    const std::vector<engine::Color> colours(vertices.size(), colour);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    if (pad > 0.0f) {
        engine::Bounds b = mesh->bounds();
        b.extents += Vector3(pad);
        mesh->SetBounds(b);
    }
    return mesh;
}

void AddQuad(std::vector<int>& triangles, int a, int b, int c, int d) {
    for (int k : {a, b, c, a, c, d}) triangles.push_back(k);
}

// The glass between the ribs: a faint sky skin, its edges catching the light, through which the
// plant shows.
void AddGlass(const Ref<GameObject>& bottle) {
    constexpr int kRows = 24, kSides = 32;
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (int i = 0; i <= kRows; ++i) {
        const float y = kGlassFoot + (kGlassNeck - kGlassFoot) * static_cast<float>(i) / kRows;
        const float r = GlassRadius(y), slope = (GlassRadius(y + 0.01f) - GlassRadius(y - 0.01f)) / 0.02f;
        for (int k = 0; k < kSides; ++k) {
            const float a = 2.0f * engine::Mathf::PI * static_cast<float>(k) / kSides;
            vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
            normals.push_back(glm::normalize(Vector3(std::cos(a), -slope, std::sin(a))));
        }
    }
    for (int i = 0; i < kRows; ++i)
        for (int k = 0; k < kSides; ++k) {
            const int n = (k + 1) % kSides;
            AddQuad(triangles, i * kSides + k, (i + 1) * kSides + k, (i + 1) * kSides + n, i * kSides + n);
        }
    auto glass = Child(bottle, "Glass");
    glass->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        MakeMesh(std::move(vertices), std::move(normals), engine::Color(0.78f, 0.92f, 0.97f, 1.0f), triangles, 0.0f));
    auto look = engine::MakeRef<engine::Material>(engine::Shader::Find(kSeeThroughPropsShader));
    look->SetName("CrossBreedGlass");
    look->SetFloat("_Alpha", 0.16f);
    look->SetFloat("_RimStrength", 0.6f);
    glass->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
}

// The neck mask, facing the camera in the bottle's plane: two bands beside the glass from below the
// shoulders up to the neck ring's top, from the glass's edge (the ring's, along the ring) 1.4 out.
// What of a plant shows there pokes out through the glass; the mask marks it hidden. Its object
// stands at the neck (kNeckHeight), its points are given from there.
Ref<engine::Mesh> MakeNeckMaskMesh() {
    constexpr float kFrom = 1.2f, kWidth = 1.4f;
    constexpr int kRows = 18;
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (float side : {-1.0f, 1.0f}) {
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i <= kRows; ++i) {
            const float y = kFrom + (kNeckTop - kFrom) * static_cast<float>(i) / kRows;
            const float inner = y >= kNeckRingFoot ? kNeckRingOuter : GlassRadius(y) + 0.045f;
            vertices.push_back({side * inner, y - kNeckHeight, 0.0f});
            vertices.push_back({side * (inner + kWidth), y - kNeckHeight, 0.0f});
            normals.insert(normals.end(), 2, Vector3(0.0f, 0.0f, -1.0f));
        }
        for (int i = 0; i < kRows; ++i)
            AddQuad(triangles, base + 2 * i, base + 2 * i + 1, base + 2 * i + 3, base + 2 * i + 2);
    }
    return MakeMesh(std::move(vertices), std::move(normals), engine::Color::white(), triangles, 0.0f);
}

Ref<CrossBreedContainer> BuildBottle(const Ref<GameObject>& root, const char* name, Vector3 at, BottleTargetEnum side) {
    auto go = Child(root, name, at);
    PlaceLabProp(go, "CrossBreedBottle", Vector3(0.0f));
    AddGlass(go);
    auto bottle = go->AddComponent<CrossBreedContainer>();
    bottle->bottleType = side;
    bottle->topOfContainerPivot = Child(go, "TopOfContainer", {0.0f, kNeckHeight, 0.0f})->transform();
    auto mask = Child(go, "TopMask", {0.0f, kNeckHeight, 0.0f});
    mask->AddComponent<engine::MeshFilter>()->SetSharedMesh(MakeNeckMaskMesh());
    auto maskLook = engine::MakeRef<engine::Material>(engine::Shader::Find(kNeckMaskShader));
    maskLook->SetName("CrossBreedNeckMask");
    mask->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(maskLook);
    bottle->topOfContainerMask = mask->transform();
    return bottle;
}

// A pipe along `path`: a sky tube (a ring every 0.12 or so, close enough for a bulge to round it)
// with cream collars along it, every renderer of it for the machine's pipe material.
std::vector<Ref<engine::Renderer>> BuildPipe(const Ref<GameObject>& parent, const std::string& name,
                                             const SplinePath& path) {
    constexpr int kRings = 240, kSides = 16, kCollars = 7;
    constexpr float kRadius = 0.42f;
    std::vector<Vector3> centres;
    for (int i = 0; i <= kRings; ++i) centres.push_back(path.GetPoint(static_cast<float>(i) / kRings));
    const auto along = [&](int i) {
        const Vector3 d = centres[static_cast<std::size_t>(std::min(i + 1, kRings))] -
                          centres[static_cast<std::size_t>(std::max(i - 1, 0))];
        return glm::length(d) > 1e-6f ? glm::normalize(d) : Vector3(0.0f, -1.0f, 0.0f);
    };
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    // A frame carried along the tube (no twist): `side` kept square to the way the tube runs.
    Vector3 side = glm::normalize(glm::cross(along(0), engine::Vec3::forward));
    for (int i = 0; i <= kRings; ++i) {
        const Vector3 t = along(i);
        side = side - t * glm::dot(side, t);
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : glm::normalize(glm::cross(t, engine::Vec3::right));
        const Vector3 other = glm::cross(t, side);
        for (int k = 0; k < kSides; ++k) {
            const float a = 2.0f * engine::Mathf::PI * static_cast<float>(k) / kSides;
            const Vector3 out = side * std::cos(a) + other * std::sin(a);
            vertices.push_back(centres[static_cast<std::size_t>(i)] + out * kRadius);
            normals.push_back(out);
        }
    }
    for (int i = 0; i < kRings; ++i)
        for (int k = 0; k < kSides; ++k) {
            const int n = (k + 1) % kSides;
            AddQuad(triangles, i * kSides + k, (i + 1) * kSides + k, (i + 1) * kSides + n, i * kSides + n);
        }
    auto tube = Child(parent, name);
    tube->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        MakeMesh(std::move(vertices), std::move(normals), engine::Color(0.75f, 0.9f, 0.95f, 1.0f), triangles, 1.5f));
    std::vector<Ref<engine::Renderer>> renderers{tube->AddComponent<engine::MeshRenderer>()};
    for (int c = 0; c < kCollars; ++c) {
        const int i = kRings * (c + 1) / (kCollars + 1);
        auto collar = PlaceLabProp(parent, "CrossBreedPipe", centres[static_cast<std::size_t>(i)]);
        collar->SetName(name + "Collar" + std::to_string(c));
        const Vector3 t = along(i);
        collar->transform()->SetRotation(engine::Quat::LookRotation(
            glm::normalize(glm::cross(t, std::abs(t.x) < 0.9f ? engine::Vec3::right : engine::Vec3::forward)), t));
        // (a little wider than the tube, clear of its wall, and half as long)
        collar->transform()->SetLocalScale({1.15f, 0.5f, 1.15f});
        if (auto r = collar->GetComponent<engine::MeshRenderer>()) renderers.push_back(r);
    }
    return renderers;
}

// A screen `size` across facing the camera at `at`, its UVs 0 to 1 across and up it, in a cream
// frame a little larger behind it.
Ref<engine::Renderer> BuildScreen(const Ref<GameObject>& parent, const std::string& name, const Vector3& at,
                                  const Ref<engine::Material>& look) {
    constexpr float kHalfW = 0.85f, kHalfH = 0.55f, kFrame = 0.16f;
    const auto quad = [](float w, float h, const engine::Color& colour) {
        auto mesh = MakeMesh({{-w, -h, 0.0f}, {w, -h, 0.0f}, {w, h, 0.0f}, {-w, h, 0.0f}},
                             std::vector<Vector3>(4, Vector3(0.0f, 0.0f, -1.0f)), colour, {0, 2, 1, 0, 3, 2}, 0.0f);
        mesh->SetUVs({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
        return mesh;
    };
    auto frame = Child(parent, name + "Frame", at);
    frame->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        quad(kHalfW + kFrame, kHalfH + kFrame, engine::Color(1.0f, 0.945f, 0.84f, 1.0f)));
    frame->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find(kVertexColorShader)));
    auto screen = Child(frame, name, {0.0f, 0.0f, -0.03f});
    screen->AddComponent<engine::MeshFilter>()->SetSharedMesh(quad(kHalfW, kHalfH, engine::Color::white()));
    auto renderer = screen->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(look);
    return renderer;
}

// The bags' cord: a thin tube skinned to a row of bones 5 apart along -x under "Rope" at `at` (as
// many as the rope can have points and one more), each stretch between two bones bending with
// them; the tube runs a little above its bones, where a bag's tie meets it when a bone stands at
// the bag's place.
Ref<engine::Transform> BuildRopeMesh(const Ref<GameObject>& parent, const Vector3& at, int layer) {
    constexpr int kBones = CrossBreedSelector::BOXES_COUNT + 3;
    constexpr int kRingsPerBone = 8, kSides = 10;
    constexpr float kStep = 5.0f, kRadius = 0.08f;
    const Vector3 hang(0.0f, CrossBreedSelectorRopeMesh::kHookHeight, 0.0f);
    const auto rest = [&](int i) { return Vector3(kStep - kStep * static_cast<float>(i), 0.0f, 0.0f); };
    auto root = Child(parent, "Rope", at);
    root->SetLayer(layer);
    std::vector<Ref<engine::Transform>> bones;
    std::vector<engine::Matrix4x4> bind;
    for (int i = 0; i < kBones; ++i) {
        bones.push_back(Child(root, "Bone" + std::to_string(i), rest(i))->transform());
        bind.push_back(glm::translate(engine::Matrix4x4(1.0f), -rest(i)));
    }
    std::vector<Vector3> vertices, normals;
    std::vector<engine::BoneWeight> weights;
    std::vector<int> triangles;
    const int rings = (kBones - 1) * kRingsPerBone + 1;
    for (int r = 0; r < rings; ++r) {
        const int a = std::min(r / kRingsPerBone, kBones - 2);
        const float s = static_cast<float>(r - a * kRingsPerBone) / kRingsPerBone;
        const Vector3 centre = rest(a) + (rest(a + 1) - rest(a)) * s + hang;
        for (int k = 0; k < kSides; ++k) {
            const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(k) / kSides;
            const Vector3 out(0.0f, std::cos(angle), std::sin(angle));
            vertices.push_back(centre + out * kRadius);
            normals.push_back(out);
            engine::BoneWeight w;
            w.boneIndex0 = a;
            w.weight0 = 1.0f - s;
            w.boneIndex1 = a + 1;
            w.weight1 = s;
            weights.push_back(w);
        }
    }
    for (int r = 0; r + 1 < rings; ++r)
        for (int k = 0; k < kSides; ++k) {
            const int n = (k + 1) % kSides;
            AddQuad(triangles, r * kSides + k, r * kSides + n, (r + 1) * kSides + n, (r + 1) * kSides + k);
        }
    auto mesh =
        MakeMesh(std::move(vertices), std::move(normals), engine::Color(0.66f, 0.46f, 0.29f, 1.0f), triangles, 0.0f);
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindposes(std::move(bind));
    auto renderer = root->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetBones(bones);
    renderer->SetRootBone(root->transform());
    // (its bones go far off the screen: the bounds follow the pose)
    renderer->SetUpdateWhenOffscreen(true);
    auto look = engine::MakeRef<engine::Material>(engine::Shader::Find(kVertexColorShader));
    look->SetName("CrossBreedRope");
    renderer->SetSharedMaterial(look);
    return root->transform();
}

void AssembleCrossBreedStation(const Ref<GameObject>& root) {
    StationLayout layout;
    layout.cameraAt = {0.0f, kTop + 3.4f, -16.0f};
    layout.cameraLooksAt = {0.0f, kTop + 2.8f, 2.0f};
    layout.plantAt = kLeftBottleAt + Vector3(0.0f, 0.15f, 0.0f);
    layout.plantScale = 1.2f;
    StationScene scene = BeginStationScene<CrossBreedController, CrossBreedAudioHub>(root, layout);
    auto controller = scene.controller.As<CrossBreedController>();
    const int bagsLayer = SceneLayer(CrossBreedController::SEEED_BAGS_LAYER_NAME, 0);
    if (scene.camera) scene.camera->SetCullingMask(scene.camera->cullingMask() | (1 << bagsLayer));
    engine::WeakRef<CrossBreedController> self(controller);

    CrossBreedHooks hooks;
    hooks.leverPulled = [self] {
        if (auto c = self.Lock()) c->CrossBreedLeverPulled();
    };
    hooks.checkEvolution = [self] {
        if (auto c = self.Lock()) c->CheckEvolution();
    };
    hooks.seedArrived = [self](PlantTypeID type) {
        if (auto c = self.Lock()) c->ChangeCrossBreedPlant(type);
    };
    hooks.isSelecting = [self] {
        auto c = self.Lock();
        return c && c->IsSelectingPlant();
    };

    auto station = Child(root, "CrossBreedMachine");
    PlaceLabProp(Child(station, "Floor"), "CloningStationFloor", Vector3(0.0f));
    auto left = BuildBottle(station, "BottleLeft", kLeftBottleAt, BottleTargetEnum::Left);
    auto right = BuildBottle(station, "BottleRight", kRightBottleAt, BottleTargetEnum::Right);
    auto partnerAttach = Child(right->gameObject(), "PartnerAttach", {0.0f, 0.15f, 0.0f});
    auto partnerPivot = Child(partnerAttach, "CrossBreedCharacterAttachPoint");

    // The machine's body between the levels, its pipes from under each bottle down to the grinder.
    PlaceLabProp(Child(station, "Body", {0.0f, 0.0f, 2.6f}), "CrossBreedMachineBody", Vector3(0.0f));
    auto machine = station->AddComponent<CrossBreedMachine>();
    machine->hooks = hooks;
    const auto pipe = [&](const char* name, Vector3 from, float bend) {
        return std::make_shared<SplinePath>(SplinePath::SmoothThrough({from + Vector3(0.0f, -0.3f, 0.8f),
                                                                       {from.x * 0.8f, kTop * 0.6f, 1.4f},
                                                                       {bend, kTop * 0.25f, 1.4f},
                                                                       {bend * 0.3f, 3.0f, 1.4f}}));
    };
    machine->splineA = pipe("PipeA", kLeftBottleAt, -2.0f);
    machine->splineB = pipe("PipeB", kRightBottleAt, 2.0f);
    machine->deformRenderersA = BuildPipe(station, "PipeA", *machine->splineA);
    machine->deformRenderersB = BuildPipe(station, "PipeB", *machine->splineB);
    // Each pipe shakes round its bulge while it runs, calming as it reaches the grinder.
    machine->shakeAnimCurveA = StationCurve({{0.0f, 0.0f}, {0.1f, 0.35f}, {0.8f, 0.3f}, {1.0f, 0.0f}});
    machine->shakeAnimCurveB = StationCurve({{0.1f, 0.0f}, {0.2f, 0.35f}, {0.8f, 0.3f}, {1.0f, 0.0f}});
    machine->shakeAnimSizeCurveA = StationCurve({{0.0f, 2.5f}, {1.0f, 2.5f}});
    machine->shakeAnimSizeCurveB = StationCurve({{0.0f, 2.5f}, {1.0f, 2.5f}});
    machine->splineAnimCurveA = StationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    machine->splineAnimCurveB = StationCurve({{0.0f, 0.0f}, {0.1f, 0.0f}, {1.0f, 1.0f}});
    machine->plantSoundSpotsA = {{0.3f}, {0.7f}};
    machine->plantSoundSpotsB = {{0.4f}, {0.8f}};
    auto grinder = Child(station, "Grinder", {0.0f, 3.4f, 1.0f});
    PlaceLabProp(Child(grinder, "Cog"), "CloningCog", Vector3(0.0f));
    grinder->transform()->SetLocalScale(Vector3(2.0f));
    machine->grinder = grinder->transform();
    machine->grinderSpeedCurve = StationCurve({{0.0f, 0.0f}, {1.0f, 600.0f}, {6.0f, 600.0f}, {9.0f, 60.0f}});
    // The oscilloscope: a screen on each side of the door, both drawn in the one look the machine
    // runs (the first screen's, copied at set-up).
    auto scopeLook = engine::MakeRef<engine::Material>(engine::Shader::Find(kOscilloscopeShader));
    scopeLook->SetName("CrossBreedOscilloscopeScreen");
    for (const auto& [name, at] : {std::pair{"OscilloscopeRight", Vector3(2.65f, 2.7f, 2.4f)},
                                   std::pair{"OscilloscopeLeft", Vector3(-2.65f, 2.7f, 2.4f)}})
        machine->oscilloscopeRenderers.push_back(BuildScreen(station, name, at, scopeLook));
    auto litDoor = Child(station, "LitDoor", kDoorAt + Vector3(0.0f, 0.0f, -0.05f));
    PlaceLabProp(litDoor, "CrossBreedDoor", Vector3(0.0f));
    auto unlitDoor = Child(station, "UnlitDoor", kDoorAt + Vector3(-0.9f, 0.0f, -0.05f));
    PlaceLabProp(Child(unlitDoor, "Leaf", {0.9f, 0.0f, 0.0f}), "CrossBreedDoor", Vector3(0.0f));
    machine->litDoor = litDoor->transform();
    machine->unlitDoor = unlitDoor->transform();
    machine->openingCurve = StationCurve({{0.0f, 0.0f}, {0.6f, 100.0f}, {0.9f, 85.0f}});
    machine->seedSpawnTransform = Child(station, "SeedSpawn", kDoorAt + Vector3(0.0f, 1.0f, -1.0f))->transform();

    // The lever between the bottles.
    auto leverBase = Child(station, "LeverBase", kBreedLeverAt);
    PlaceLabProp(leverBase, "GrowLightLeverBase", Vector3(0.0f));
    auto leverArm = Child(leverBase, "Lever", {0.0f, 0.2f, -0.1f});
    PlaceLabProp(leverArm, "CrossBreedLever", Vector3(0.0f));
    auto lever = leverArm->AddComponent<CrossBreedLever>();
    lever->hooks = hooks;
    lever->grip = Child(leverArm, "pull", {0.0f, 1.7f, 0.0f})->transform();
    // Tagged for the scripted fingers of headless runs: the grip and where a full pull ends.
    lever->grip->gameObject()->SetTag("CrossBreedLever");
    Child(station, "LeverPulled", lever->grip->position() + Vector3(-5.5f, 0.0f, 0.0f))
        ->SetTag("CrossBreedLeverPulled");
    lever->resistanceOverLength = StationCurve({{0.0f, 0.0f}, {0.5f, 0.35f}, {0.9f, 0.8f}, {1.0f, 1.0f}});
    lever->finalSnapCurve = StationCurve({{0.0f, 0.8f}, {0.3f, 1.05f}, {0.6f, 1.0f}});
    // Held, the arm squats a little wider and shorter the further it is pulled, trembling near the
    // end; the snap swells it and it settles back to its size.
    lever->baseHoldScale = {1.1f, 0.88f, 1.1f};
    lever->holdScaleCurve = StationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}});
    lever->scaleOverLength = StationCurve({{0.0f, 1.0f}, {1.0f, 0.95f}});
    lever->vibrationOverLength = StationCurve({{0.0f, 0.0f}, {0.6f, 0.4f}, {1.0f, 1.0f}});
    lever->finalSnapSizeCurve = StationCurve({{0.0f, 1.18f}, {0.3f, 0.94f}, {0.6f, 1.0f}});
    lever->interactionHintCurve =
        StationCurve({{0.0f, 0.0f}, {0.25f, 22.0f}, {0.5f, 0.0f}, {0.7f, 10.0f}, {0.9f, 0.0f}});
    machine->lever = lever;

    // The two round buttons on the machine's front under the bottles, in a child's reach at the
    // screen's lower half: the go button under the lever's side (it starts the machine as a full
    // pull does), the change button toward the partner's bottle (the next plant found goes in).
    // Each fires when a finger that came down on it lifts.
    const auto button = [&](const char* name, const char* model, const Vector3& at) {
        auto go = Child(station, name, at);
        go->SetActive(false);
        PlaceLabProp(go, model, Vector3(0.0f));
        go->transform()->SetLocalScale(Vector3(kButtonRadius));
        auto hit = go->AddComponent<engine::SphereCollider>();
        hit->SetCenter({0.0f, 0.0f, -0.25f});
        hit->SetRadius(1.0f);
        // Tagged for the scripted fingers of headless runs.
        go->SetTag(name);
        return std::pair{go, hit};
    };
    auto [performObject, performHit] = button("CrossBreedPerformButton", "CrossBreedButtonPerform", kPerformButtonAt);
    auto perform = performObject->AddComponent<PerformCrossBreedButton>();
    perform->collider = performHit;
    performObject->SetActive(true);
    auto [changeObject, changeHit] = button("CrossBreedChangeButton", "CrossBreedButtonChange", kChangeButtonAt);
    auto change = changeObject->AddComponent<ChangeCrossBreedButton>();
    change->collider = changeHit;
    changeObject->SetActive(true);

    // The rail from the bags down to the partner's bottle, and its receiver at the bottle's neck.
    auto rails = Child(station, "Rails");
    for (int i = 0; i < 6; ++i)
        PlaceLabProp(
            Child(rails, "Rail" + std::to_string(i), {-6.4f + 2.0f * static_cast<float>(i), kRailY - 0.1f, 0.0f}),
            "CrossBreedRail", Vector3(0.0f), bagsLayer);
    // The partner bottle's catch across the rail's end; kept out of the scene's ray queries.
    auto receiverObject = Child(right->gameObject(), "SeedReceiver", {0.0f, kRailY - kRightBottleAt.y, 0.0f});
    receiverObject->SetLayer(2);
    auto receiverBox = receiverObject->AddComponent<engine::BoxCollider>();
    receiverBox->SetIsTrigger(true);
    receiverBox->SetSize({1.6f, 3.0f, 2.0f});
    auto receiver = receiverObject->AddComponent<CrossBreedSeedReceiver>();
    receiver->hooks = hooks;
    receiver->receiverCollider = receiverBox;
    receiver->targetPositionForSeed = Child(right->gameObject(), "SeedTarget", {0.0f, 1.2f, 0.0f})->transform();

    // The seed bags on their rope.
    auto selectorObject = Child(station, "CrossBreedSelector", {0.0f, kBagsY, 0.0f});
    // The bags hang from the first along -x: one, two or three of them centred over the rail.
    const Vector3 boxesAt{5.5f, 0.0f, 0.0f};
    auto boxParent = Child(selectorObject, "Boxes", boxesAt);
    // The cord the bags hang from, bent through them as they swing.
    auto cord = BuildRopeMesh(selectorObject, boxesAt, bagsLayer);
    auto bag = Child(selectorObject, "BagTemplate");
    // The sack wobbles on its hook: a spring bone hanging from the rope's point.
    auto body = Child(bag, "BagBody");
    PlaceLabProp(body, "CrossBreedBag", Vector3(0.0f), bagsLayer);
    auto wobble = body->AddComponent<JiggleBone>();
    wobble->boneAxis = {0.0f, -1.0f, 0.0f};
    wobble->boneUpAxis = {0.0f, 0.0f, 1.0f};
    // (turned back onto the bag's own axes at rest)
    wobble->boneFixRotation =
        engine::Quat::ToEuler(glm::inverse(engine::Quat::LookRotation(wobble->boneAxis, wobble->boneUpAxis)));
    wobble->targetDistance = 1.0f;
    wobble->axisStiffness = Vector3(0.12f);
    wobble->bMass = 0.9f;
    wobble->bDamping = 0.8f;
    wobble->clampAngle = 25.0f;
    // The label at the bag's front: the plant's pose on it, framed in the plant's colour. A pose
    // stands with its foot 0.2 under the holder and at most 0.9 of the border's half height above
    // its middle, so the holder stands that far under the label's middle: the tallest pose fills
    // the border's height evenly, a wide one sits on the same foot line.
    const float poseFoot = (kLabelHalf.y - 0.1f) * 0.9f;
    Child(body, "poseHolder", kLabelAt + Vector3(0.0f, 0.2f - poseFoot, -0.02f));
    auto border =
        AddColourLine(Child(body, "labelBorder"), engine::Color::white(), engine::Color::white(), 0.06f, 0.06f);
    border->SetUseWorldSpace(false);
    border->SetLoop(true);
    const Vector3 frame = kLabelHalf - Vector3(0.05f, 0.05f, 0.0f);
    border->SetPositions({kLabelAt + Vector3(-frame.x, -frame.y, -0.03f), kLabelAt + Vector3(frame.x, -frame.y, -0.03f),
                          kLabelAt + Vector3(frame.x, frame.y, -0.03f), kLabelAt + Vector3(-frame.x, frame.y, -0.03f)});
    Child(body, "seedSpawn", {0.0f, -0.9f, 0.0f});
    bag->SetActive(false);
    auto seed = Child(selectorObject, "SeedTemplate");
    PlaceLabProp(seed, "CrossBreedSeed", Vector3(0.0f), bagsLayer);
    seed->SetActive(false);
    // Each seed kind its own model: the honey bean, the dotted pea, the slim tipped drop.
    std::vector<CrossBreedSeed::Graphics> seedModels;
    for (const auto& [kind, model] :
         {std::pair{SeedType::A, "CrossBreedSeed"}, std::pair{SeedType::B, "CrossBreedSeedB"},
          std::pair{SeedType::C, "CrossBreedSeedC"}}) {
        if (auto mesh = ScopedAssets::Load<engine::Mesh>(std::string("Models/") + model + ".mesh"))
            seedModels.push_back({kind, mesh});
        else engine::Debug::LogWarning(std::string("[CrossBreed] No seed model Models/") + model + ".mesh");
    }
    auto selector = selectorObject->AddComponent<CrossBreedSelector>();
    selector->hooks = hooks;
    selector->bagTemplate = bag;
    selector->seedTemplate = seed;
    selector->seedGraphics = std::move(seedModels);
    selector->selectorBoxParent = boxParent->transform();
    selector->seedBottleReceiver = receiver;
    // A seed knocking on the partner's bottle makes it squat and spring back: its glass and body
    // together, the plant inside left as it stands.
    auto knock = engine::MakeRef<engine::AnimationClip>();
    knock->SetName(CrossBreedSelector::kBottleTapClip);
    knock->SetWrapMode(engine::WrapMode::Once);
    const auto knockCurve = [](std::vector<engine::Keyframe> keys) {
        return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Smooth);
    };
    for (const char* part : {"CrossBreedBottle", "Glass"}) {
        for (const char* across : {"localScale.x", "localScale.z"})
            knock->SetCurve(part, across, knockCurve({{0.0f, 1.0f}, {0.08f, 1.07f}, {0.2f, 0.97f}, {0.35f, 1.0f}}));
        knock->SetCurve(part, "localScale.y", knockCurve({{0.0f, 1.0f}, {0.08f, 0.93f}, {0.2f, 1.03f}, {0.35f, 1.0f}}));
    }
    auto knocking = right->gameObject()->AddComponent<engine::Animation>();
    knocking->SetPlayAutomatically(false);
    knocking->AddClip(knock, CrossBreedSelector::kBottleTapClip);
    selector->bottleTapAnimation = knocking;
    selector->railTopY = kRailY + 0.25f; // (where a seed rolls: its middle, on the rail)
    selector->seedLayer = bagsLayer;
    // The rope: stiff enough to hold the bags a little below its line, a bag let go springing back
    // in about half a second, the carousel sliding in from the left a second after the station opens.
    selector->rope.stiffness = 12.0f;
    selector->rope.elasticity = 1.12f; // (drawn taut: the springs pull a little under their length)
    selector->rope.friction = 0.8f;
    selector->rope.releaseToTarget = 240.0f;
    selector->rope.releaseDamp = 0.2f;
    selector->rope.introDelay = 1.0f;
    selector->rope.introductionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.2f, 1.0f);
    selector->rope.onTouchCurve = StationCurve({{0.0f, 0.0f}, {0.1f, -0.2f}, {0.3f, 0.0f}});
    selector->rope.horizontalDragMoveDampenCurve =
        StationCurve({{0.0f, 0.0f}, {1.0f, 0.8f}, {4.0f, 2.0f}, {12.0f, 3.0f}});
    selector->rope.verticalDragMoveDampenCurve = StationCurve({{-6.0f, -3.0f}, {0.0f, 0.0f}, {3.0f, 0.8f}});
    selector->rope.mesh.rootTrans = cord;
    selector->onTouchScaleCurve = StationCurve({{0.0f, 1.0f}, {0.08f, 1.15f}, {0.25f, 0.95f}, {0.4f, 1.0f}});
    selector->plantPoses = PlaceBagPoses(station);
    selector->stickerHalfSize = kLabelHalf;
    selector->unlockedPlants = [] {
        auto manager = GameManager::Instance();
        return manager && manager->plantManager ? manager->plantManager->GetBlueprintsOfUnlockedPlants()
                                                : std::vector<Ref<PlantBlueprint>>{};
    };
    selector->currentPlantType = [self] {
        auto c = self.Lock();
        return c && c->currentPlant ? c->currentPlant->GetPlantType() : PlantTypeID::None;
    };
    selector->chooseFirstPartner = [self](PlantTypeID type) {
        if (auto c = self.Lock()) c->SetCrossBreedPlant(type);
    };

    // Where the new plant is made inside the machine and walks out toward the camera.
    auto result = Child(station, "ResultCharacterAttachPoint", kDoorAt + Vector3(0.0f, 0.0f, 0.6f));
    // The room's back while the new plant walks out through the door: behind where it starts; and
    // once it is the child's: the machine's front, so it is not dragged back inside.
    const auto backWall = [&](const char* set, const char* name, float face) {
        auto holder = Child(station, set);
        auto wall = Child(holder, name, {0.0f, 3.0f, face + 0.5f});
        wall->SetLayer(std::max(0, LayerMask::NameToLayer("Wall")));
        auto box = wall->AddComponent<engine::BoxCollider>();
        box->SetSize({14.0f, 8.0f, 1.0f});
        box->SetIsTrigger(true);
        return holder;
    };
    auto walkColliders = backWall("CutsceneColliders", "DoorWayBack", result->transform()->position().z + 0.5f);
    auto playColliders = backWall("ControllableColliders", "MachineFront", kDoorAt.z - 0.2f);
    playColliders->SetActive(false);
    if (controller) {
        controller->bottleRules = LoadBottleRules();
        controller->machineHandler = machine;
        controller->crossBreedSelector = selector;
        controller->lever = lever;
        controller->backgroundRails = rails;
        controller->cutsceneColliders = walkColliders;
        controller->controllableColliders = playColliders;
        controller->currentBottle = left;
        controller->partnerBottle = right;
        // The current plant stands in the left bottle.
        if (scene.attachPoint) scene.attachPoint->SetParent(left->transform(), true);
        controller->crossBreedCharacterAttachPoint = partnerPivot->transform();
        controller->resultCharacterAttachPoint = result->transform();
        controller->revealWalkingSpline = std::make_shared<SplinePath>(SplinePath::SmoothThrough(
            {result->transform()->position(), kDoorAt + Vector3(0.0f, 0.0f, -1.1f), {1.0f, 0.0f, -1.4f}}));
        controller->cameraWalkingTarget = layout.cameraAt + Vector3(0.0f, -kTop - 1.2f, 6.0f);
        controller->CameraPanCurve = StationCurve({{0.0f, 0.0f}, {0.15f, 0.0f}, {0.9f, 1.0f}, {1.0f, 1.0f}});
        controller->spinSpeedCurve = StationCurve({{0.0f, 0.0f}, {1.0f, 400.0f}, {2.0f, 720.0f}});
        controller->plantScaleUpCurve = StationCurve({{0.0f, 0.0f}, {0.7f, 1.12f}, {1.0f, 1.0f}});
        controller->plantScaleDownCurveX = StationCurve({{0.0f, 1.0f}, {0.3f, 1.1f}, {1.0f, 0.0f}});
        controller->plantScaleDownCurveY = StationCurve({{0.0f, 1.0f}, {0.3f, 0.85f}, {1.0f, 0.0f}});
        controller->plantMoveIn = StationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
        controller->plantMoveOut = StationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    }
    machine->plantA = [self]() -> Ref<CharacterPlant> {
        auto c = self.Lock();
        return c ? c->currentPlant : nullptr;
    };
    machine->plantB = [self]() -> Ref<CharacterPlant> {
        auto c = self.Lock();
        return c ? c->crossBreedPlant : nullptr;
    };
    EndStationScene(scene);
}

} // namespace

void RegisterCrossBreedStation() {
    RegisterCrossBreedMachine();
    UpdatePriorityHub::RegisterManagedType<CrossBreedController>();
    UpdatePriorityHub::RegisterManagedType<ChangeCrossBreedButton>();
    UpdatePriorityHub::RegisterManagedType<PerformCrossBreedButton>();
    RegisterStationScene(LabScenes::kStationScenes[1], &AssembleCrossBreedStation);
}

} // namespace Gruvio
