// The shape machine at the shaping station: its extruder (the face with the buttons) and its body
// (ShapeMachine), the box over the body's top where the child drops food, and the hole in the top
// that draws one food at a time into the machine while the shaping tool (ShaperTool) consumes it.
//
// The body holds at most one food, the fed food: a table food whose interactions are off and whose
// body rests, pulled down into the hole as it is consumed (it spins four turns over its length and
// stands on its longest side by half of it) and following the body's vibration. A finger on it
// gets back what is left above the hole: the knife cuts it there. The box is scanned at most every
// half second: a food counts when the middle of its collider's box lies inside the box across and
// above its bottom; the nearest to the hole wins. With 26 table foods or more of which 21 lie
// outside the box, the one left alone the longest of those goes to the tray.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurves.h"
#include "games/sushi/tools/ShapeToolGUI.h"
#include "games/sushi/tools/shaping/ShapeMachineExtruderButtons.h"
#include "games/sushi/tools/shaping/ShapeMachineExtruderFace.h"
#include "games/sushi/tools/shaping/ShapeMachineExtruderMotion.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace engine {
class Collider;
class Collider2D;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Maroki {

class Food;
class FoodInstance;
class ShapeMachine;
class ShaperTool;

// The flag on the extruder: folded (turned by hideRotation from its rest pose) while the box is
// empty, it unfolds once the machine wakes to food, and a finger on it while it stands cuts the log
// in progress and folds it away. Its moves follow their curves from where the pivot stands; a press
// (held each frame by whoever presses it) wobbles it about its forward, and each fold sways it by
// actionRotationOffset along actionCurve, keeping the sway's last value once played.
class GAMES_SUSHI_API ShapePanelFlagButton : public ShapeToolGUI {
public:
    ShapePanelFlagButton() = default;
    ShapePanelFlagButton(const ShapePanelFlagButton& o)
        : ShapeToolGUI(o), rotationPivot(o.rotationPivot), hideRotation(o.hideRotation),
          actionRotationOffset(o.actionRotationOffset), showCurve(o.showCurve), hideCurve(o.hideCurve),
          pressCurve(o.pressCurve), actionCurve(o.actionCurve) {}

    engine::Ref<engine::Transform> rotationPivot;
    // Euler degrees: the fold from the rest pose, and the sway at the action curve's full value.
    engine::Vector3 hideRotation{0.0f, 0.0f, -80.0f};
    engine::Vector3 actionRotationOffset{0.0f};
    // 0..1 from the start pose to the end pose over their last key's time; the press's wobble and
    // the sway's weight over time.
    engine::AnimationCurve showCurve, hideCurve, pressCurve, actionCurve;
    // The tool whose log a touch cuts (none: a touch only folds the flag).
    ShaperTool* shaperTool = nullptr;

    void Setup() override;
    void Tick() override;
    void Show();
    void Hide();
    void Press() { _isPressing = true; }
    bool IsShowing() const { return _isShowing; }
    // Only a standing flag takes a touch (then as the base).
    bool IsInterestedInTouch(const STTouch& touch) const override;
    void OnTouchStart(STTouch& touch) override;

    bool IsAnimating() const { return _animationTime >= 0.0f; }
    const engine::Quaternion& shownRotation() const { return _showRotation; }
    const engine::Quaternion& hiddenRotation() const { return _hideRotation; }

private:
    void Animate(const engine::AnimationCurve& curve, const engine::Quaternion& end);

    float _animationTime = -1.0f, _animationDuration = 0.0f;
    const engine::AnimationCurve* _animationCurve = nullptr;
    bool _isShowing = false, _isPressing = false;
    engine::Quaternion _hideRotation{1.0f, 0.0f, 0.0f, 0.0f}, _showRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _animationStart{1.0f, 0.0f, 0.0f, 0.0f}, _animationEnd{1.0f, 0.0f, 0.0f, 0.0f};
    float _pressAnimationTime = 0.0f, _pressWeight = 0.0f, _actionAnimationTime = -1.0f;
};

// The shape machine's extruder, the machine's face: its buttons stand on the machine (a press on
// one belongs to the machine, so it grabs no food), and at its station it shows a mood, decided
// every frame: extruding while the tool shapes (extruded once the food is used up), then happy for
// a moment; sleeping with an empty box, asking for food when a step found none, idle with food in
// the box. A food more dropped into the box of an idle machine makes it happy, or wink from the
// sixth on; happy and wink last at least 0.9 s.
class GAMES_SUSHI_API ShapeMachineExtruder : public ShapeToolGUI {
public:
    enum class ShapeMachineState {
        None = 0,
        Idle = 1,
        Sleeping = 2,
        Happy = 3,
        Extruding = 4,
        Extruded = 5,
        NoFood = 6,
        Blink = 7,
        Wink = 8
    };
    static constexpr float kMoodHoldTime = 0.9f;
    static constexpr int kWinkFoodCount = 5;

    ShapeMachineExtruder() = default;
    ShapeMachineExtruder(const ShapeMachineExtruder& o)
        : ShapeToolGUI(o), buttons(o.buttons), buttonLamps(o.buttonLamps), shapeMachine(o.shapeMachine), mouth(o.mouth),
          body(o.body), eyes(o.eyes), lights(o.lights) {}
    // The buttons' touch colliders.
    std::vector<engine::Ref<engine::Collider>> buttons;
    // The buttons' lamps: out asleep, lit awake, blinking in turn while idle.
    ShapeMachineExtruderButtons buttonLamps;
    // The machine's body and tool, whose work the face shows.
    ShapeMachine* shapeMachine = nullptr;
    ShaperTool* shaperTool = nullptr;
    // The fold-out flag (none: no flag): it folds when the box is empty and unfolds as the eyes open
    // after the machine wakes to food (without eyes, a moment after it wakes).
    ShapePanelFlagButton* noFoodIndication = nullptr;
    static constexpr float kFlagAfterWake = 0.1f;
    // The mouth and the body, moved every frame at the station, the mouth first.
    ShapeMachineExtruderMouth mouth;
    ShapeMachineExtruderBody body;
    // Its eyes (their looks follow the mood) and its glowing lights (they wake the eyes and the
    // buttons when they have materials; else the buttons wake with the mood).
    ShapeMachineExtruderEyes eyes;
    ShapeMachineExtruderLights lights;
    // Whether the ray meets the world box of one of the buttons' colliders (a button switched
    // off, or gone, is met by none).
    bool ButtonsIntersectsRay(const engine::Ray& ray) const;

    void Setup() override;
    void Tick() override;
    void OnStationStart() override {
        _atStation = true;
        eyes.OnStationStart();
    }
    void OnStationEnd() override { _atStation = false; }
    void SetState(ShapeMachineState state);

    ShapeMachineState state() const { return _state; }
    float stateTime() const { return _stateTime; }
    bool atStation() const { return _atStation; }

private:
    void OnStationUpdate();
    void DecideState();

    ShapeMachineState _state = ShapeMachineState::None;
    // Time since the machine woke to food, while the flag waits to unfold (-1: none waits).
    float _wakeTime = -1.0f;
    float _startStateTime = 0.0f, _stateTime = 0.0f;
    bool _atStation = false;
    int _foodPieces = 0;
};

GAMES_SUSHI_API const char* ToString(ShapeMachineExtruder::ShapeMachineState state);
inline void PrintTo(ShapeMachineExtruder::ShapeMachineState state, std::ostream* os) { *os << ToString(state); }

class GAMES_SUSHI_API ShapeMachine : public ShapeToolGUI {
public:
    // Idle time before the start animation of a taken food ends, and the crowding rule's counts.
    static constexpr float kExtrudeTargetAnimation = 0.1f;
    static constexpr float kBoxScanInterval = 0.5f;
    static constexpr int kCrowdedTableFoods = 26;
    static constexpr int kCrowdedOutsideFoods = 21;

    ShapeMachine() = default;
    ShapeMachine(const ShapeMachine& o)
        : ShapeToolGUI(o), collider(o.collider), suctionCollider(o.suctionCollider), suctionPivot(o.suctionPivot),
          particlesPivot(o.particlesPivot), spawnFoodPivot(o.spawnFoodPivot), spawnFullFoodPivot(o.spawnFullFoodPivot),
          vibrationPivot(o.vibrationPivot), bodyPivot(o.bodyPivot), suctionHole(o.suctionHole),
          vibrationRotationCurve(o.vibrationRotationCurve), vibrationTranslationCurve(o.vibrationTranslationCurve) {}

    // The body on the shaping table's plane: foods land on it; a fed food passes through it.
    engine::Ref<engine::Collider2D> collider;
    // The food box: its world box is the box area.
    engine::Ref<engine::Collider> suctionCollider;
    // Where foods are drawn to; its up is where they come from (they sink along its down).
    engine::Ref<engine::Transform> suctionPivot;
    engine::Ref<engine::Transform> particlesPivot, spawnFoodPivot, spawnFullFoodPivot;
    // The part that vibrates (none: no vibration), and the body a fed food follows.
    engine::Ref<engine::Transform> vibrationPivot, bodyPivot;
    // The hole; the cut that frees a fed food passes through it.
    engine::Ref<engine::Transform> suctionHole;
    // Euler degrees and offset over vibration time.
    Vector3AnimationCurve vibrationRotationCurve, vibrationTranslationCurve;
    // The tool the body works for (it reads the girth and twist and runs steps on a drag).
    ShaperTool* shaperTool = nullptr;
    // Told whenever a step finds the box empty: the panel's rice lamp asks for rice (none: nobody).
    std::function<void()> promptRice;

    void Setup() override;
    // The no-food smoke: puffing from the hole while a step finds no food, faster with the
    // extrusion speed, and a last puff or two as it stops.
    void LateSetup() override;
    void Tick() override;
    void LateTick() override;
    // A drag on the body runs a shaping step each frame and turns the girth with the finger's
    // height and the twist with its side, both back as they were when it lets go.
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;

    // One consumption step: the fed food (taking one from the box first when empty), or none.
    std::shared_ptr<FoodInstance> Shape(float strength);
    // Takes the nearest food of the box; a preference (the fed food) favours its own kind and
    // replaces the fed food only with one it mixes with.
    void FindFood(const std::shared_ptr<FoodInstance>& preference);
    static bool CanMixShape(const FoodInstance& candidate, const FoodInstance& base);
    // Lets go of a used-up fed food (or any, forced) into `released`: 0; else the length left.
    float ReleaseFood(std::shared_ptr<FoodInstance>& released, bool force);
    // Cuts the fed food off at the hole and gives back what is left; none while the log is
    // still shaping (unless forced), or when the knife leaves nothing.
    std::shared_ptr<FoodInstance> ReleaseSuctionedFood(bool force);
    // The touch's ray meets the fed food and no extruder button.
    bool RaycastFood(const STTouch& touch) const;
    const std::vector<Food*>& GetBoxFoods(bool limitCalls);
    bool HasFood();
    bool HasFood(const FoodInstance* food) const { return food && _foodInstance.get() == food; }
    int GetFoodCount() const { return static_cast<int>(_foodsInBox.size()); }
    float GetFoodMaxLength() const { return _foodMaxLength - _foodExtrudedLength; }
    bool ReleaseFoodAndCheckIfSimilarIsInBox();
    void OnCreateSmallShape(float length);
    void CheckPiecesToReturnToTray();
    bool IsShaping() const { return _isShaping; }
    float GetLastInteractionTime() const { return _lastInteractionTime; }
    void SpawnFood() {}

    const std::shared_ptr<FoodInstance>& fedFood() const { return _foodInstance; }
    float extrudedLength() const { return _foodExtrudedLength; }
    float maxLength() const { return _foodMaxLength; }
    const engine::Bounds& suctionBounds() const { return _suctionBounds; }
    float girthOfDrag() const { return _girth; }
    float vibrationWeight() const { return _vibrationWeight; }
    const engine::Ref<engine::ParticleSystem>& noFoodSmoke() const { return _noFoodParticles; }

private:
    void OnFoodShape(const std::shared_ptr<FoodInstance>& food);
    // A given-back or released food is a normal table food again.
    void RestoreFood(Food& food);

    engine::Vector3 _vibrationStartPosition{0.0f};
    engine::Quaternion _vibrationStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _vibrationTime = 0.0f, _vibrationWeight = 0.0f, _extrudingWeight = 0.0f;
    engine::Bounds _suctionBounds;
    std::shared_ptr<FoodInstance> _foodInstance;
    float _foodMaxLength = 0.0f, _foodExtrudedLength = 0.0f, _foodExtrudedExtra = 0.0f;
    engine::Quaternion _foodStartRotation{1.0f, 0.0f, 0.0f, 0.0f}, _foodTargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _foodStartPosition{0.0f};
    engine::Vector3 _upAxis{1.0f, 0.0f, 0.0f};
    float _extrudeStartAnimationTime = -1.0f;
    float _extrudeTargetAnimation = kExtrudeTargetAnimation;
    bool _isShaping = false, _isExtruding = false;
    float _girth = 0.0f, _twist = 0.0f, _startingGirth = 0.0f, _startingTwist = 0.0f;
    std::vector<Food*> _foodsInBox;
    std::vector<std::weak_ptr<engine::Object>> _foodsInBoxAlive; // beside _foodsInBox: whether each is still there
    float _lastFoodListTime = -1.0e9f;
    int _foodOnBoxCount = 0;
    float _lastInteractionTime = -1.0e9f;
    engine::Matrix4x4 _holeLocalToBodyTRS{1.0f};
    float _releaseFoodTime = -1.0e9f;
    engine::Ref<engine::ParticleSystem> _noFoodParticles;
    float _noFoodRateMin = 0.0f, _noFoodRateMax = 0.0f, _noFoodRateMultiplier = 1.0f;
};

} // namespace Maroki
