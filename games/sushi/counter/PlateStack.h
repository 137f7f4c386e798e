// PlateStack: the pile of eaten plates on a small tray beside the counter. A plate put on it falls
// with growing speed and a wobble, lands, bounces while the plates below rattle, and settles: the
// first three square on the tray (or turned half round, whichever is nearer to how they come), the
// later ones levelled and turned at random up to 45 degrees either way. When the customer leaves,
// the pile rides away on its tray with staggered, wobbling plates; the plates and the food left on
// them are destroyed and the empty tray comes back the same way. The customers ask how high it is.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PresentationPlate.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <random>
#include <vector>

namespace Maroki {

class GAMES_SUSHI_API PlateStack : public MasterBehaviour {
public:
    static constexpr float RANDOM_ROTATION = 45.0f;
    static constexpr float PLATE_FALL_ACCELERATION = 18.0f;
    static constexpr float WOBBLE_ANGLE = 2.0f;
    static constexpr float WOBBLE_FREQUENCY = 20.0f;
    static constexpr float RATTLE_ANGLE = 2.5f;
    static constexpr float RATTLE_ROTATION = 7.5f;
    static constexpr float BOUNCE_ROTATION = 10.0f;
    static constexpr float CLEAR_STACK_STAGGER = 0.01f;
    static constexpr float CLEAR_STACK_ANGLE = 2.5f;
    static constexpr float CLEAR_STACK_HOVER_HEIGHT = 0.1f;

    PlateStack() = default;
    PlateStack(const PlateStack& o)
        : MasterBehaviour(o), stackMaxHeight(o.stackMaxHeight), stackEndPos(o.stackEndPos),
          stackTrayTransform(o.stackTrayTransform), stackTrayShadowTransform(o.stackTrayShadowTransform),
          curves(o.curves) {}

    float stackMaxHeight = 1.67f;
    engine::Ref<engine::Transform> stackEndPos, stackTrayTransform, stackTrayShadowTransform;
    // The hub's plateStack group (the scenes copy it in).
    curve_groups::PlateStack curves;
    // The counter is the current station (the tray's sounds play only there); empty: never.
    std::function<bool()> atServingStation;
    // A plated food left on a cleared plate, destroyed at once; empty: its object destroyed.
    std::function<void(const engine::Ref<engine::GameObject>&)> destroyFood;

    void AddPlateToStack(const engine::Ref<PresentationPlate>& plate, std::vector<Meal::FoodStackRef> foodstacks);
    void ClearStack();
    float GetCurrentHeight() const;
    float GetCurrentNormalizedHeight() const {
        return stackMaxHeight > 0.0f ? GetCurrentHeight() / stackMaxHeight : 0.0f;
    }
    bool IsStackFull() const { return GetCurrentNormalizedHeight() >= 1.0f; }
    float GetStackTopHeight() const;
    bool IsAddingPlate() const { return static_cast<bool>(_fallingPlate); }
    bool IsClearing() const { return _stackClearingMovementTime >= 0.0f; }
    bool IsTrayReturning() const { return _stackTrayReturnMovementTime >= 0.0f; }
    void SetRandomy(int seed) { myRandomyThingy.seed(static_cast<std::mt19937::result_type>(seed)); }
    float GetRandomyValue();
    void OnServingStationEnd() {}
    const std::vector<engine::Ref<PresentationPlate>>& plates() const { return _plateStack; }
    float clearingDuration() const { return _stackClearingMovementDuration; }
    float bounceDuration() const { return _plateBounceDuration; }
    // One frame of the pile: frame time dt, wobble time T (the tick passes the engine's).
    void Step(float dt, float T);

protected:
    void Setup() override;
    void Tick() override;

private:
    void StepClearing(float dt, float T);
    void StepFall(float dt, float T);
    void StepBounce(float dt, float T);
    void Rattle(float T);
    void SetTrayPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
    void TrayPose(float h, float lift, float phase, float wobbleStrength, float dt, float T);
    void ClearStack_Internal();
    void PlaySound(const engine::Ref<SAEffect>& effect) const;
    void PlayLandingSound(const PresentationPlate& plate) const;
    // The plate falling or bouncing is put at its settled pose at once.
    void SettleFallingPlate();

    std::vector<engine::Ref<PresentationPlate>> _plateStack;
    std::vector<Meal::FoodStackRef> _foodStacksOnPlate;
    engine::Ref<PresentationPlate> _fallingPlate;
    float _fallingSpeed = 0.0f;
    float _fallingPlateTime = -1.0f;
    float _plateBounceDuration = 0.0f;
    float _bounceTime = -1.0f;
    engine::Vector3 _fallingPlateStartPosition{0.0f}, _fallingPlateTargetPosition{0.0f};
    engine::Quaternion _fallingPlateStartRotation{1, 0, 0, 0}, _fallingPlateTargetRotation{1, 0, 0, 0};
    float _fallingPlateStartDistance = 0.0f;
    float _stackClearingMovementDuration = 0.0f;
    float _stackClearingMovementTime = -1.0f;
    float _stackTrayReturnMovementTime = -1.0f;
    engine::Vector3 _stackClaeringPlateStart{0.0f}, _stackClaeringPlateTarget{0.0f};
    engine::Vector3 _stackTrayOrigPos{0.0f}, _stackTrayShadowOrigPos{0.0f};
    engine::Quaternion _stackTrayOrigRot{1, 0, 0, 0}, _stackTrayShadowOrigRot{1, 0, 0, 0};
    std::mt19937 myRandomyThingy{0};
    bool _setUp = false;
};

} // namespace Maroki
