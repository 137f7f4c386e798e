// The cross-breed station: the scene "CrossBreedStation" and its controller. The current plant
// stands in the left bottle and the partner in the right one; above them the seed bags hang on
// their rope over the rail that runs down to the partner's bottle, the lever stands between
// the bottles, and two round buttons sit on the machine's front below them. A seed pulled from a
// bag rolls into the partner's bottle and the partner becomes that kind (it sinks out of its bottle
// and the new one rises in); the change button sends the partner on to the next kind found.
// Pulling the lever, or tapping the go button, starts the machine: both plants spin and sink, the
// camera pans down along the pipes while the machine runs its show, and 11.2 s after the pull the
// new cross-bred plant, saved and made the current plant, walks out of the machine's door at the
// bottom. A special pair runs the evolution flow instead.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/SplinePath.h"
#include "games/plant_lab/scenes/WorkStation.h"
#include "games/plant_lab/stations/CrossBreed.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <limits>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API CrossBreedController : public WorkStationController {
public:
    static constexpr float SWITCH_OUT_Y_POSITION = -3.0f;
    static constexpr float CAMERA_PAN_TARGET_Y_REVEAL = -28.0f;
    static constexpr float SWITCH_CHAR_TIME = 0.4f;
    static constexpr float CAMERA_PAN_TIME = 10.0f;
    static constexpr const char* SEEED_BAGS_LAYER_NAME = "SeedBags";
    static constexpr const char* DEFAULT_LAYER_NAME = "Default";
    static constexpr const char* kBottleRulesPath = "Data/BottleRules.json";

    enum class State : int { Idle = 0, SwitchingTargetOut = 1, SwitchingTargetIn = 2, CameraPan = 3, Revealing = 4 };

    engine::Ref<CrossBreedMachine> machineHandler;
    engine::Ref<CrossBreedSelector> crossBreedSelector;
    engine::Ref<CrossBreedLever> lever;
    engine::Ref<engine::GameObject> backgroundRails;
    // The room's colliders while the new plant walks out of the machine, and once it is the
    // child's (the machine's front closed off); swapped, and the room measured again, as the walk ends.
    engine::Ref<engine::GameObject> cutsceneColliders;
    engine::Ref<engine::GameObject> controllableColliders;
    engine::AnimationCurve plantScaleUpCurve;
    engine::AnimationCurve plantScaleDownCurveX;
    engine::AnimationCurve plantScaleDownCurveY;
    engine::AnimationCurve spinSpeedCurve;
    engine::AnimationCurve plantMoveIn;
    engine::AnimationCurve plantMoveOut;
    engine::Ref<engine::Transform> crossBreedCharacterAttachPoint;
    engine::Ref<CharacterPlant> crossBreedPlant;
    engine::Ref<engine::Transform> resultCharacterAttachPoint;
    engine::Ref<CharacterPlant> resultPlant;
    engine::Ref<CrossBreedContainer> currentBottle;
    engine::Ref<CrossBreedContainer> partnerBottle;
    float cameraPanTime = 10.0f;
    engine::AnimationCurve CameraPanCurve;
    float characterRevealDelay = 1.2f;
    float revealDelay = 0.2f;
    float revealWalkTime = 2.5f;
    std::shared_ptr<SplinePath> revealWalkingSpline;
    engine::Vector3 cameraWalkingTarget{0.0f};
    float cameraZoomOutTime = 2.0f;
    // The plant kinds' bottle rules (read from the game's data at the scene's start).
    std::map<PlantTypeID, std::vector<BottleFixedTransform>> bottleRules;

    static engine::Ref<CrossBreedController> Current();

    void Setup() override;
    void Tick() override;
    void SetCurrentPlant(int plantId) override;
    void SetCrossBreedPlant(int plantId);
    void SetCrossBreedPlant(PlantTypeID type);
    void ToggleCrossBreedPlant();
    void ChangeCrossBreedPlant(PlantTypeID id);
    void CrossBreedLeverPulled() {
        _pendingCrossBreed = true;
        _leverPulledAt = engine::Time::time();
    }
    bool IsSelectingPlant() const { return _curState != State::CameraPan && _curState != State::Revealing; }
    void PerformCrossBreed();
    void RevealResult();
    void CheckEvolution();
    void OnRevealWalkComplete();
    bool ShouldEvolveByCrossBreed(const CharacterPlant* basePlant, const CharacterPlant* crossBreedPlant) const;
    void SetResultPlant(bool fromCrossBreed);
    void SetResultPlant(int plantId, bool doCutscene);
    // The special pair's hand-over from the evolution flow: the special plant is the result.
    engine::Ref<CharacterPlant> ChangeCurrentPlantDueToEvolution(int plantID) override;
    // The current plant's record becomes a cross-breed and the plant is made anew from it; the
    // machine's lever is let go.
    void CrossBreedWithBreedAttributes();
    // Moves the state machine on to that state, its timer at 0.
    void SwitchState(State targetState);
    // For the tests of a broken state: the state as a raw number.
    void ForceStateForTesting(int state) { _curState = static_cast<State>(state); }

    State state() const { return _curState; }
    float stateTimer() const { return _stateTimer; }
    int resultId() const { return _resultId; }
    float revealSongTime() const { return _revealSongTime; }
    float leverPulledAt() const { return _leverPulledAt; }
    bool musicRequested() const { return _musicRequested; }
    bool shouldEvolveByCrossBreed() const { return _shouldEvolveByCrossBreed; }
    bool walkComplete() const { return _walkComplete; }
    PlantTypeID partnerType() const;

protected:
    void Destroy() override;

private:
    void SetContainerFitter(const engine::Ref<CharacterPlant>& plant, const engine::Ref<CrossBreedContainer>& bottle);
    void TickIdle();
    void TickSwitchOut(float t);
    void TickSwitchIn(float t);
    void TickCameraPan(float t, float dt);
    void TickRevealing(float t);
    void SetPanCamera(float y);
    State _curState = State::Idle;
    float _stateTimer = 0.0f;
    float _revealSongTime = std::numeric_limits<float>::infinity();
    float _nextPlantReaction = 0.0f;
    PlantTypeID _targetId = PlantTypeID::None;
    int _resultId = -1;
    bool _pendingCrossBreed = false;
    bool _shouldEvolveByCrossBreed = false;
    bool _musicRequested = false;
    bool _walkComplete = false;
    engine::Vector3 _cameraRest{0.0f};
    engine::Vector3 _currentAttachRest{0.0f};
    engine::Vector3 _camZoomOutFromPosition{0.0f};
    float _nextHintTime = -1.0f;
    float _leverPulledAt = -1.0f;
    engine::Ref<SASource> _musicSource;
};

// Registers the station's types and its scene in place of the bare one.
GAMES_PLANT_LAB_API void RegisterCrossBreedStation();

} // namespace Gruvio
