// The grow-light station's mechanics:
//   GrowLightLamp       the lamp head on its hinge chain: a finger holding it switches it on (the
//                       ray shows and hums at the lever's level) and pulls it by forces toward a
//                       point above the plant, aiming its light below the finger by torques; let go,
//                       the light goes out and the lamp swings. At the start, and when the child
//                       leaves it high on the right, it swings in along its intro curves
//   LampCable           the cable beside the lamp, its links following each other with a lag
//   LampPowerLever      the three-level power lever: a tap turns it to the next level (0, 1, 2, 0),
//                       a drag to the level nearest the finger; the level sets the ray's colour and
//                       wiggle (faded over 0.3 s) and the hum
//   CharacterGrowLightController
//                       the plant's behaviour under the lamp: close to the ray it warms (5.5 weighted
//                       seconds give it the warm nurture it takes back to the lab; a plant that
//                       evolves from warmth evolves at 4.5 s instead), speaks, and walks into the
//                       ray (a light-loving plant) or out of it
//   ReadGrowLightSettings
//                       the lever's levels and the cable's links as the game's content gives them,
//                       the built-in ones standing in for a part that is missing or damaged
// What they ask of the station's scene goes through IGrowLightStation (the scene's controller).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/character/CharacterSceneController.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/PanState.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class HingeJoint;
class Material;
class Renderer;
class Rigidbody;
class Transform;
} // namespace engine

namespace Gruvio {

class StrengthBasedParticleSystem;

// The look of the light ray.
struct GAMES_PLANT_LAB_API LightWiggleSettings {
    engine::Color32 color{255, 255, 255, 255};
    float speed = 1.0f;
    float strength = 0.0f;
    float frequence = 1.0f;
};

// The settings `progress` of the way from a to b: the colour's bytes and the frequency and strength
// interpolated, the speed b's at once. The progress is clamped to [0, 1].
GAMES_PLANT_LAB_API LightWiggleSettings LerpLightWiggleSettings(const LightWiggleSettings& a,
                                                                const LightWiggleSettings& b, float progress);

// What the lamp tells the station each frame.
struct GAMES_PLANT_LAB_API LampInfo {
    engine::Vector3 position{0.0f};
    engine::Vector3 lightDirection{0.0f, -1.0f, 0.0f};
    bool affectsCharacter = false;
};

// The station's side of the lamp and the plant (filled by the station's scene controller).
class GAMES_PLANT_LAB_API IGrowLightStation {
public:
    virtual ~IGrowLightStation() = default;
    virtual LampInfo GetLampInfo() const = 0;
    // The scenery's spot-lit material (null when the scene has none).
    virtual engine::Ref<engine::Material> GetSpotLitMaterial() const = 0;
    // How long the light must shine before the plant reacts, and how long it must want to move
    // before it walks.
    virtual float AnimationDelay() const = 0;
    virtual float MoveDelay() const = 0;
    // How far (degrees) a light-disliking plant bends away from the ray, at most and at least.
    virtual float MaxAvoidBendAngle() const { return 60.0f; }
    virtual float MinAvoidBendAngle() const { return 10.0f; }
    // The station's plant (null while none stands there).
    virtual engine::Ref<engine::GameObject> StationPlant() const = 0;
};

// The running scene's station, when the scene is the grow light's.
GAMES_PLANT_LAB_API IGrowLightStation* CurrentGrowLightStation();

// [SECTION] The cable ---------------------------------------------------------------------------------

class GAMES_PLANT_LAB_API LampCable : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    struct CableData {
        engine::Ref<engine::Transform> transform;
        float speed = 5.0f;
        engine::Vector3 offset{0.0f};
    };
    std::vector<CableData> cableDataCollection;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    engine::Vector3 GetRootPosition() const;
    void SetRootPosition(const engine::Vector3& position);
    // One frame's follow of every link (Tick with the frame's time).
    void Follow(float dt);

protected:
    void Destroy() override { cableDataCollection.clear(); }

private:
    bool _usable = false;
};

// [SECTION] The lamp ----------------------------------------------------------------------------------

class GAMES_PLANT_LAB_API GrowLightLamp : public UpdateManagedBehaviour,
                                          public ISetuppable,
                                          public ITickable,
                                          public IFixedTickable,
                                          public ITouchReceiver {
public:
    static constexpr float MOVE_AUDIO_THRESHOLD_DISTANCE = 2.0f;
    static constexpr float MIN_TIME_BETWEEN_MOVE_AUDIO = 1.2f;
    // A drag point higher than this counts as this high.
    static constexpr float kMaxDragY = 12.5f;
    // The pull target stays this far above the plant's top.
    static constexpr float kAbovePlant = 3.0f;

    engine::Ref<engine::Collider> lampCollider;
    engine::Ref<engine::Rigidbody> lampRigidbody;
    engine::Ref<engine::Transform> lampTransform;
    std::vector<engine::Ref<engine::HingeJoint>> lampJoints;
    float rotatonSpeedMultiplier = 200.0f;
    engine::AnimationCurve dampingCurve;
    engine::Ref<LampCable> sideCable;
    float cableMovementScale = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> lightOnObjects;
    std::vector<engine::Ref<engine::GameObject>> lightOffObjects;
    engine::Ref<engine::Renderer> lightRayRenderer;
    engine::AnimationCurve introXCurve;
    engine::AnimationCurve introYCurve;
    float introDuration = 1.5f;
    float introDelay = 0.3f;
    // The hub's sounds (none: silent).
    engine::Ref<SAEffect> lightOn, lightOff, lightMove;
    engine::Ref<SALoop> rayLoops[3];
    engine::Ref<SAEffect> rayOnEffects[3];
    // The scene's clock (the game clock; tests may move it).
    std::function<float()> clock;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    void FixedTick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Game); }

    LampInfo GetLampInfo() const;
    void SetIntensityLevel(int level);
    int intensityLevel() const { return _curIntensityLevel; }
    void FadeInLightWiggleSettings(const LightWiggleSettings& settings, float duration);
    void SwitchLightsOn(bool on);
    bool isOn() const { return _isOn; }
    bool isHeld() const { return static_cast<bool>(_panState); }
    bool isPlayingIntro() const { return _isPlayingIntro; }
    const LightWiggleSettings& currentLightWiggleSettings() const { return _currentLightWiggleSettings; }
    // The point the pull aims at for a drag point P over a plant whose top is at characterHeight.
    static engine::Vector3 PullTarget(const engine::Vector3& head, engine::Vector3 dragPoint, float characterHeight);
    // The torque factor of the last hinge's room left (the damping curve, or 1 without one).
    float RotationMultiplier(float angle) const;
    float characterHeight() const { return _characterHeight; }
    float Now() const;

protected:
    void Destroy() override;

private:
    void MoveToTargetPosition(engine::Vector3 target);
    void UpdateLookAtTarget(const engine::Vector3& dragPoint);
    void RotateToPosition(const engine::Vector3& target);
    void ApplyLook(const LightWiggleSettings& settings);
    void StartIntro();
    bool IsCharacterSetup();
    std::vector<float> _restZRotations;
    engine::Vector3 _originalCablePosition{0.0f};
    float _originalCableDistance = 0.0f;
    std::shared_ptr<PanState> _panState;
    engine::Plane _interactionPlane;
    bool _isOn = false;
    LightWiggleSettings _currentLightWiggleSettings, _targetLightWiggleSettings;
    float _lightSettingsChangeStartTime = -100.0f;
    float _lightSettingsChangeDuration = 0.3f;
    bool _fadingLight = false;
    bool _invertIntroYMovement = false;
    float _introStartTime = 0.0f;
    bool _isPlayingIntro = false;
    engine::Vector3 _startPosition{0.0f};
    float _characterHeight = 0.0f;
    int _curIntensityLevel = 0;
    engine::Vector3 _prevMoveAudioPosition{0.0f};
    float _lastMoveSoundTime = -1.0f;
    engine::Ref<SASource> _loopSources[3];
    engine::Vector3 _lookAtTarget{0.0f};
    engine::Vector3 _rayScale{1.0f};
};

// [SECTION] The power lever ---------------------------------------------------------------------------

class GAMES_PLANT_LAB_API LampPowerLever : public UpdateManagedBehaviour,
                                           public ISetuppable,
                                           public ITickable,
                                           public ITouchReceiver {
public:
    enum class State { Idle = 0, Transitioning = 1 };
    struct LevelSettings {
        LightWiggleSettings lightWiggleSettings;
    };
    static constexpr const char* kLevelStates[] = {"slow", "intermediate", "fast"};
    static constexpr const char* kIdleState = "idle";

    engine::Ref<engine::Transform> leverRootTransform;
    engine::Ref<engine::Transform> leverTransform;
    engine::Ref<engine::Collider> collider;
    float maxRotation = -60.0f;
    float minRotation = 0.0f;
    // How far from the lever's root each level's touch point lies, along the handle.
    float levelReach = 1.9f;
    std::vector<LevelSettings> levelSettings;
    engine::AnimationCurve levelChangeCurve;
    engine::Ref<GrowLightLamp> lamp;
    engine::Ref<SAEffect> lightLeverGrab;
    // The machine's animation: the state it cross-fades to, over that many seconds (unset: none).
    std::function<void(const char* state, float seconds)> crossFade;
    std::function<float()> clock;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::GameBackground); }

    void ChangeLevel(int level);
    void StartTransitionToLevel(int level);
    // The level whose touch point is nearest across the touch plane (x and y), the first on a tie.
    int LevelClosestToPosition(const engine::Vector3& position) const;
    static float ClosestToZeroAngle(float angle);
    int currentLevel() const { return _currentLevel; }
    int targetLevel() const { return _targetLevel; }
    State state() const { return _state; }
    bool animating() const { return _animating; }
    const char* animationState() const { return _animationState; }
    const std::vector<engine::Vector3>& levelPositions() const { return _levelPositions; }
    float Now() const;

protected:
    void Destroy() override;

private:
    void AnimateLevel(int level);
    void StopAnimating();
    float TransitionProgress() const;
    void ReleasePan();
    std::shared_ptr<PanState> _panState;
    engine::Plane _interactionPlane;
    bool _touchHasChangedLevel = false;
    int _targetLevel = 0, _currentLevel = 0, _levelCount = 0;
    float _angleBetweenLevels = 0.0f;
    float _levelChangeStartTime = -100.0f;
    float _levelChangeDuration = 0.3f;
    float _levelChangeStartAngle = 0.0f;
    bool _animating = false;
    const char* _animationState = kIdleState;
    float _originalXRotation = 0.0f;
    std::vector<engine::Vector3> _levelPositions;
    State _state = State::Idle;
};

// [SECTION] The plant under the lamp ------------------------------------------------------------------

class GAMES_PLANT_LAB_API CharacterGrowLightController : public CharacterSceneController {
public:
    static constexpr float REQUIRED_TIME_IN_LIGHT_FOR_EVOLVE = 4.5f;
    static constexpr float REQUIRED_TIME_IN_LIGHT = 5.5f;
    static constexpr float LIGHT_PUSH_RANGE = 1.8f;
    static constexpr float MOVEMENT_RANGE = 3.0f;
    static constexpr float LIGHT_COOK_RANGE = 2.0f;

    using CharacterSceneController::Setup;
    void Setup() override;
    void Tick() override;
    // One tick with the frame's time and the lamp's info (Tick reads both from the scene).
    void Step(float dt, const LampInfo& lamp);

    bool ShouldEvolve() const { return _inLightTotal > REQUIRED_TIME_IN_LIGHT_FOR_EVOLVE; }
    float CookedProgress() const;
    float PointDistanceToLightRay(const engine::Vector3& point) const;
    bool ShouldMove() const;
    float inLightTotal() const { return _inLightTotal; }
    bool hasReachedThreshold() const { return _hasReachedThreshold; }
    bool evolutionStarted() const { return _evolutionStarted; }
    float wantsToMoveDuration() const { return _wantsToMoveDuration; }
    float lightOnDuration() const { return _lightOnDuration; }
    // Where the plant was last sent (none yet: false).
    bool HasWalkTarget(engine::Vector3& target) const;
    // The escape of a light-disliking plant from the ray's floor hit H (v = plant - H; speed and
    // velocity x its walk's): the target x.
    static float AvoidTargetX(float hitX, float vx, float speed, float velocityX);
    // Whether the plant evolves from warmth (the plant's own answer; tests may set it).
    std::function<bool()> willEvolveFromWarm;
    // Where a light-disliking plant of height h bends to look, its body `vx` across from the ray's
    // floor hit (the bend kept between the two angles, toward the side it stands on).
    static engine::Vector3 AvoidLookPoint(const engine::Vector3& plant, float vx, float h, float maxBendAngle,
                                          float minBendAngle);

private:
    void UpdateCookingProgress(float d, float dt);
    void MoveToLight(float dt);
    void AvoidLight(float dt, const engine::Vector3& hit, const engine::Vector3& v);
    void SendTo(const engine::Vector3& target, const engine::Vector3& facing);
    void LookAtLight(const engine::Vector3& v);
    void Animate();
    bool WillEvolveFromWarm() const;
    IGrowLightStation* _station = nullptr;
    LampInfo _lampInfo;
    bool _hasReachedThreshold = false;
    bool _evolutionStarted = false;
    float _inLightTotal = 0.0f;
    std::shared_ptr<StrengthBasedParticleSystem> _warmParticleSystem;
    float _wantsToMoveDuration = 0.0f;
    float _lightOnDuration = 0.0f;
    bool _hasTarget = false;
    engine::Vector3 _target{0.0f};
};

// [SECTION] The station's settings --------------------------------------------------------------------

// The lever's levels and the cable's links as the game's content gives them:
// {"levels": [{"color": [r, g, b, a], "speed": s, "strength": w, "frequence": f}, ...],
//  "cable": [{"speed": s}, ...]}. One to three levels (colour bytes 0-255, speed and frequency within
// 0-20, strength within 0-1); up to eight cable links, each following the one before at a speed in
// (0, 50]. A part that is missing or has anything out of range is replaced as a whole by the built-in
// one, with a line in `problems`; an empty cable list is kept (a cable without links).
struct GrowLightSettingsLimits {
    static constexpr int kMaxLevels = 3;
    static constexpr int kMaxCableLinks = 8;
    static constexpr float kMaxLevelSpeed = 20.0f;
    static constexpr float kMaxStrength = 1.0f;
    static constexpr float kMaxFrequence = 20.0f;
    static constexpr float kMaxCableSpeed = 50.0f;
};
struct GAMES_PLANT_LAB_API GrowLightSettings {
    std::vector<LampPowerLever::LevelSettings> levels;
    std::vector<float> cableSpeeds;
};
// The built-in settings: a soft yellow, a warm orange and a hot coral ray, and three cable links
// following at 5, 4 and 3.
GAMES_PLANT_LAB_API GrowLightSettings DefaultGrowLightSettings();
GAMES_PLANT_LAB_API GrowLightSettings ReadGrowLightSettings(std::string_view text,
                                                            std::vector<std::string>* problems = nullptr);

// Registers the station mechanics' types.
GAMES_PLANT_LAB_API void RegisterGrowLightParts();

} // namespace Gruvio
