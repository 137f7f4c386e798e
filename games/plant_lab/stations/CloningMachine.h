// The cloning machine's water drive:
//   CloningMachineWheel         the hand wheel a finger spins: its angular speed (degrees per second,
//                               signed) turns the cog, works the pump, blurs the spokes and plays
//                               the spin loop; its accumulated turns (wheelSpins) are how far the
//                               water has been pumped. A finger held still brakes it and drains the
//                               turns in proportion to the speed lost; a quick flick on release adds
//                               100 degrees per second.
//   CloningMachineMeterArrow    the speed meter's needle (a tap on it kicks it, it never takes the
//                               finger)
//   CloningMachineWateringHose  turns the turns into a water level, opens the outlets one after
//                               another as it rises, waters the seedling patch under each open
//                               outlet and runs bulges along the hose; a finger covering an outlet
//                               passes its water on to the next one
// All three set up after the station's controller (level 1) and tick once per frame.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/SplinePath.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Shader.h"

#include <climits>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

class CloningMachineSeedlingPatchManager;

// What the machine asks of its station: the scene's sound level (1 unless a fade takes it down) and
// the frame's clock. Filled by the scene that builds the machine.
struct CloningStationHooks {
    std::function<float()> fadeSoundLevel;
    std::function<float()> now;
    std::function<float()> deltaTime;
    float FadeSoundLevel() const;
    float Now() const;
    float DeltaTime() const;
};

class GAMES_PLANT_LAB_API CloningMachineWheel : public UpdateManagedBehaviour,
                                                public ISetuppable,
                                                public ITickable,
                                                public ITouchReceiver {
public:
    // How near the wheel a finger takes it (on the plane z = 0).
    float wheelRadius = 5.0f;
    static constexpr float kFlick = 100.0f;

    engine::Ref<engine::Transform> rotationPivot;
    engine::Ref<engine::Transform> cogRotationPivot;
    CloningStationHooks hooks;
    int priortyLevel = 1;
    float introAngularSpeed = 20.0f;
    float breakForce = 20.0f;
    float deceleration = 10.0f;
    float maxSpeed = 10.0f;
    float speed = 10.0f;
    float cogRotationFactor = 0.8f;
    float wheelSpins = 0.0f;
    engine::AnimationCurve timeToSpeedMultiplierCurve;
    engine::AnimationCurve timeToBreakForceMultiplierCurve;
    engine::AnimationCurve pumpUpAndDownCurve;
    engine::AnimationCurve pumpWaterUpAndDownCurve;
    engine::Ref<engine::Transform> pumpTransform;
    float pumpFactor = 1.0f;
    engine::Ref<engine::Transform> waterInPumpTransform;
    engine::Ref<engine::Transform> pumpVibratorPivot;
    float blurStart = 0.4f;
    // 0 the blur disc, 1 the blur for a positive spin, 2 for a negative one.
    std::vector<engine::Ref<engine::Renderer>> blurredRenderers;
    // Where the pump's bubbles rise from; the effect is placed under it at set-up and bursts at
    // every stroke with the normalised speed as its strength. Without one given, the wheel takes a
    // copy of the scene hub's footsteps-in-water bubbles.
    engine::Ref<engine::Transform> waterbubblesPivot;
    std::shared_ptr<StrengthBasedParticleSystem> waterBubblesParticles;
    // The band from the wheel to the cog: it shivers and tightens as the wheel speeds up, and its
    // renderers share one copy of the first one's material, whose "_Intensity" goes from 0 at rest
    // to the authored value.
    engine::Ref<engine::Transform> rubberBandPivot;
    std::vector<engine::Ref<engine::Renderer>> rubberRenderers;
    // How many pump strokes have wrapped (the bubbles' cue; tests read it).
    int pumpStrokes = 0;

    bool HasTouch() const { return static_cast<bool>(_panState); }
    float GetAngularSpeed() const { return _angularSpeed; }
    float GetNormalizedAngularSpeed() const;
    void IncreaseAngularSpeed(float delta);
    float maxAngularSpeedAchieved() const { return _maxAngularSpeedAchieved; }
    bool blurring() const { return _blurring; }
    const engine::Ref<engine::Material>& rubberMaterial() const { return _rubberMaterial; }
    float maxRubberBandIntensity() const { return _maxRubberBandIntensity; }
    // The band's share of its authored intensity at that speed: clamp01((|w| / (0.3 max) - 0.2) / 0.8).
    static float RubberBandStrain(float angularSpeed, float maxSpeed);
    // The finger angle change rule: old minus new, wrapped into [-180, 180].
    static float AngleChange(float previous, float current);
    // The flick a released quick slide adds: against the last angle change.
    static float FlickFor(float lastDelta) { return lastDelta >= 0.0f ? -kFlick : kFlick; }

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return 2; }
    engine::Vector3 TouchToPosition(const STTouch& touch) const;

    // Steps the finger rules with a given angle change (the touch's tick does it with the finger's
    // own); tests drive the wheel through it.
    void ApplyFingerMove(float delta, float dt);
    void ApplyFingerStill(float dt);
    void Release(bool slided);

protected:
    void Destroy() override;

private:
    float FingerAngle() const;
    void DrainSpins();
    void TickSpin(float dt);
    void TickBrakeSound();

    engine::Ref<engine::Material> _blurredMaterial;
    engine::Ref<engine::Material> _rubberMaterial;
    float _maxRubberBandIntensity = 0.0f;
    std::shared_ptr<PanState> _panState;
    float _angularSpeed = 0.0f;
    float _prevAngle = 0.0f;
    float _lastDelta = 0.0f;
    engine::Vector3 _lastFingerPosition{0.0f};
    float _movedTouchTime = 0.0f;
    float _notMovedTouchTime = 0.0f;
    float _pumpTime = 0.0f;
    float _pumpWaterLevel = -0.3f;
    float _maxAngularSpeedAchieved = 0.0f;
    float _maxWheelSpinsAchieved = 0.0f;
    float _blurFadeTime = -1.0f;
    bool _blurring = false;
    bool _hasPlayedBreakSound = false;
    engine::Vector3 _pumpVibratorOriginalPos{0.0f};
    engine::Ref<SASource> _loopingSource;
    engine::Ref<SASource> _breakSource;
};

class GAMES_PLANT_LAB_API CloningMachineMeterArrow : public UpdateManagedBehaviour,
                                                     public ISetuppable,
                                                     public ITickable,
                                                     public ITouchReceiver {
public:
    engine::Ref<engine::Transform> meterPivot;
    engine::Ref<engine::Transform> meterBoxPivot;
    engine::Ref<CloningMachineWheel> _wheel;
    CloningStationHooks hooks;
    int priortyLevel = 1;
    engine::AnimationCurve normalizedWheelSpeedToAngleCurve;
    float _radius = 1.0f;

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    // Never takes a finger; a press near the needle kicks it.
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef&) override {}
    int GetTouchPriority() const override { return INT_MAX; }
    bool kicking() const { return _pressedTime >= 0.0f; }

protected:
    void Destroy() override;

private:
    float _pressedTime = -1.0f;
    engine::Quaternion _originalRotation = engine::Quat::identity;
    engine::Quaternion _meterBoxOriginalRotation = engine::Quat::identity;
    engine::Quaternion _extraRotation = engine::Quat::identity;
};

class GAMES_PLANT_LAB_API CloningMachineWateringHose : public UpdateManagedBehaviour,
                                                       public ISetuppable,
                                                       public ITickable,
                                                       public ITouchReceiver {
public:
    static constexpr int kBulgePoints = 10;

    struct InteractiveWateringPoint {
        engine::Ref<engine::Transform> trans;
        // The outlet's spray (its scale shows the strength; hidden at rest).
        engine::Ref<engine::Transform> spray;
        STTouchRef touch;
        engine::Vector3 pos{0.0f};
        bool tapped = false;
        engine::Ref<SASource> loopingSource;
        float tonePitch = 1.0f;
        float sprayStrength = 0.0f;
        engine::Vector3 _originalPosition{0.0f};
        engine::Quaternion _originalRotation = engine::Quat::identity;
        engine::Vector3 _pushDirection{0.0f, 1.0f, 0.0f};
        engine::Quaternion _pushedRotation = engine::Quat::identity;
    };

    struct HoseWaterPoints {
        float speed = 0.0f;
        float bulgeSize = 0.0f;
        float time = -1.0f;
        engine::Vector3 position{0.0f};
        bool flipDirection = false;
    };

    struct HosePath {
        SplinePath path;
        // The hose's space (its renderer's object): the bulges' vectors are local to it.
        engine::Ref<engine::Transform> hose;
        // The hose renderer's own material: its wall swells round the bulges.
        engine::Ref<engine::Material> hoseMaterial;
        float bulgeSpawnPeriod = 1.5f;
        engine::AnimationCurve wheelAngularSpeedToBulgeSpeed;
        engine::AnimationCurve wheelAngularSpeedToSpawnFactor;
        engine::AnimationCurve wheelAngularSpeedToBulgeSize;
        std::vector<HoseWaterPoints> _hoseWaterPoints = std::vector<HoseWaterPoints>(kBulgePoints);
        float _spawnTime = 0.0f;
        // (local point, size) per bulge, handed to the hose material's "_DeformLocalPosArray".
        std::vector<engine::Vector4> _deformValues = std::vector<engine::Vector4>(kBulgePoints);
        static inline const int s_DeformLocalPosArrayId = engine::Shader::PropertyToID("_DeformLocalPosArray");

        void Tick(float dt, float normalizedSpeed, float waterLevel, bool backwards);
    };

    std::vector<engine::Ref<engine::Transform>> wateringPoints;
    std::vector<InteractiveWateringPoint> _wateringPoints;
    engine::Ref<CloningMachineWheel> _wheel;
    engine::Ref<CloningMachineSeedlingPatchManager> _patchManager;
    CloningStationHooks hooks;
    int priortyLevel = 1;
    float wateringSeedlingsSrength = 1.0f;
    engine::AnimationCurve normalizedWheelSpinsToWaterLevelCurve;
    float spinsForMaxStrength = 200.0f;
    engine::Vector3 originalPos{0.0f};
    engine::Ref<engine::Transform> vibrationPivot;
    HosePath hosePath;
    engine::AnimationCurve strengthToVolumeModifier;
    std::function<engine::Ref<SALoop>()> sprayLoop;

    // The water level a turn count reaches (0 when spinsForMaxStrength is not above 0).
    float WaterLevel(float spins) const;
    // How much water each outlet gets at that turn count (nothing at or below 1 % of the turns for
    // the full level, nothing for a covered outlet, whose share passes on); the same order as the
    // outlets.
    std::vector<float> OutletStrengths(float spins, const std::vector<bool>& covered) const;

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef&) override {}
    int GetTouchPriority() const override { return 2; }

protected:
    void Destroy() override;

private:
    void TickOutlets();
    float _startTime = 0.0f;
};

// Registers the machine's component types.
GAMES_PLANT_LAB_API void RegisterCloningMachine();

} // namespace Gruvio
