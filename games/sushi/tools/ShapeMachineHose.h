// ShapeMachineHose: the rice hose. The one at the roll mat (interactWithShapeMachine off) has no
// chains and no physics: its rice button makes it go down through a hole in the counter, bob in a
// loop while the button is held, and come back up. A quarter into every loop it calls the callback
// it was started with (the button adds a rice layer). Pressed again while it comes up, it goes back
// down from the height it has reached. It travels along the restaurant's vertical (world y) from
// where it stood at set-up, by the roll tool's three curves (down, loop, up; each curve's value is
// the offset from that place, the loop's added to the down curve's last value).
//
// The shape machine's own hose (interactWithShapeMachine on) hangs from the machine's control panel:
// a chain of segments from the panel down to its end, a little rice-making character (a body with
// two legs and two arms, a mouth and the rice ball growing inside). The chain swings with the end
// (each link a point pulled by gravity and held at its length from the next, the first one riding
// on the panel's wobble); the end is pulled towards a target: its rest place, a finger holding it
// (never much more than 0.7 to either side), or 0.8 below its mouth while the panel's rice button
// squeezes it (PressButton every held frame). A squeeze counts down a timer (0.5 s at first, then a
// random 0.5 to 0.8 s); once it runs out the end spits one rice piece through the machine's tool,
// kicks back and pumps its arms, and a bulge runs down the chain. A tap on the end, or pulling it
// more than 0.5 below its rest and letting go, squeezes on its own until it spits. The legs come
// out while the end hangs below the hose's own height and tuck in above it; the body turns to the
// front while the button squeezes and back after.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurves.h"
#include "games/sushi/tools/ShapeToolGUI.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Maroki {

class ShaperTool;
struct FoodBlueprint;

class GAMES_SUSHI_API ShapeMachineHose : public ShapeToolGUI {
public:
    ShapeMachineHose() = default;
    ShapeMachineHose(const ShapeMachineHose& o)
        : ShapeToolGUI(o), interactWithShapeMachine(o.interactWithShapeMachine),
          spawnRiceThroughAnimationDownCurve(o.spawnRiceThroughAnimationDownCurve),
          spawnRiceThroughAnimationLoopCurve(o.spawnRiceThroughAnimationLoopCurve),
          spawnRiceThroughAnimationUpCurve(o.spawnRiceThroughAnimationUpCurve), shaperTool(o.shaperTool),
          foodToSpawnBlueprint(o.foodToSpawnBlueprint), legs(o.legs), arms(o.arms), bodyPivot(o.bodyPivot), end(o.end),
          holePivot(o.holePivot), foodPivot(o.foodPivot), chainAnchor(o.chainAnchor),
          attachmentPivot(o.attachmentPivot), links(o.links), curves(o.curves),
          stationTransitioning(o.stationTransitioning) {}

    bool interactWithShapeMachine = true;
    // The roll tool's ricePooperGoDownCurve, ricePooperDownLoopCurve and ricePooperGoUpCurve.
    engine::AnimationCurve spawnRiceThroughAnimationDownCurve;
    engine::AnimationCurve spawnRiceThroughAnimationLoopCurve;
    engine::AnimationCurve spawnRiceThroughAnimationUpCurve;

    // [SECTION] The shape machine's own hose -----------------------------------------------------

    // A leg or an arm of the end character: it moves from the pose it had at set-up, mirrored by
    // its sign (+1 or -1) across the pair.
    struct Limb {
        engine::Ref<engine::Transform> transform;
        float sign = 1.0f;
        engine::Vector3 startPos{0.0f};
        engine::Quaternion startRot = engine::Quat::identity;
        void Setup();
        // Offset from its start (x mirrored) and a turn of sign * degrees about forward.
        void Pose(engine::Vector3 offset, float degrees);
        void Pose(float degrees);
    };
    // One drawn link of the chain: the stretched segment (its model one unit long along its y) and
    // the joint piece at the link's top.
    struct Link {
        engine::Ref<engine::Transform> middle, joint;
    };
    // The shape machine's curves the hose takes at set-up (legs, arms, body turns, the rice ball
    // growing inside, the bulge, the spat rice's flight).
    struct Curves {
        NormalizedVector3AnimationCurve legsAppear, legsDisappear, spawnRiceTransition, spawnRice;
        engine::AnimationCurve armsSpawnFood, bodyAppearRotation, bodyDisappearRotation, suctionBulge;
    };

    ShaperTool* shaperTool = nullptr;
    // The rice piece the hose spits.
    std::shared_ptr<const FoodBlueprint> foodToSpawnBlueprint;
    std::array<Limb, 2> legs, arms;
    // The end character's body (turned about up as the button squeezes), the end itself (what the
    // chain pulls and the finger drags; its own y is up), its mouth and the rice ball inside.
    engine::Ref<engine::Transform> bodyPivot, end, holePivot, foodPivot;
    // Where the chain starts (on the panel), and the panel's part it rides on (it wobbles); none:
    // the chain starts at the hose's own place and stays there.
    engine::Ref<engine::Transform> chainAnchor, attachmentPivot;
    // The chain's links from the panel down to the end.
    std::vector<Link> links;
    Curves curves;
    // Whether the restaurant's view is moving between stations (no rice then).
    std::function<bool()> stationTransitioning;

    // A squeeze from the panel's button this frame (it must come every held frame); always taken.
    bool PressButton();
    bool CanPress() const { return true; }
    // The squeeze has lasted long enough for a piece.
    bool CanCreateFood() const { return _spawnRiceTimer < 0.0f; }
    // A piece came out: the next one takes a random 0.5 to 0.8 s of squeezing; the end kicks back and
    // pumps its arms.
    void ReactToSpawnFood();
    // Asks the tool for a piece (not while the view moves between stations); the arms pump.
    void SpawnFoodThroughHole();
    // Where a bulge at u (0 the panel's end, 1 the hose's end) is along the chain.
    engine::Vector3 GetSuctionPosition(float u) const;

    bool IsInterestedInTouch(const STTouch& touch) const override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;
    void OnStationEnd() override;

    float spawnRiceTimer() const { return _spawnRiceTimer; }
    float spawnRiceDuration() const { return _spawnRiceDuration; }
    bool legsDisappeared() const { return _legsDisappeared; }
    bool isForcingSpawn() const { return _forceSpawnOfPiece; }
    bool isBulging() const { return _suctionPosAnimationTime >= 0.0f; }
    float armsAnimationTime() const { return _armsPoopAnimationTime; }
    engine::Vector3 endPosition() const { return _endPos; }
    engine::Vector3 endRestPosition() const { return _originalPosition; }
    engine::Vector3 bulgePosition() const { return _bulgePosition; }
    const std::vector<engine::Vector3>& chainPoints() const { return _points; }

    using OnSpawnRice = std::function<void()>;
    // Starts going down (or back down from where it is coming up) and keeps the callback; nothing
    // changes while it is down or looping.
    void SpawnRiceStart(OnSpawnRice onSpawnRice);
    // The button is still held this frame: one more loop when the loop ends.
    void SpawnRiceUpdate(const OnSpawnRice& onSpawnRice);
    // Going down, looping or coming up.
    bool IsUsedByRollingTool() const;

    void Setup() override;
    void Tick() override;

    float downTime() const { return _spawnRiceDownTime; }
    float loopTime() const { return _spawnRiceLoopTime; }
    float upTime() const { return _spawnRiceUpTime; }

private:
    float _spawnRiceDownTime = -1.0f, _spawnRiceLoopTime = -1.0f, _spawnRiceUpTime = -1.0f;
    float _spawnRiceThroughAnimationDownDuration = 0.0f;
    float _spawnRiceThroughAnimationLoopDuration = 0.0f;
    float _spawnRiceThroughAnimationUpDuration = 0.0f;
    float _spawnRiceThroughAnimationDownEndHeight = 0.0f;
    bool _riceButtonHold = false;
    engine::Vector3 _spawnRiceOriginalPosition{0.0f};
    OnSpawnRice _onSpawnRiceDelegate;

    // The machine's hose.
    void MachineSetup();
    void MachineTick(float dt);
    void EndTick(float dt);
    void ChainTick(float dt);
    void LayLinks();
    // Where the end is pulled to: its mouth's pressed target without a touch, else the finger at the
    // hose's depth, softly kept within 0.7 of its rest x.
    engine::Vector3 TouchToPosition(const STTouch* touch) const;
    void EndTouchStart(const STTouch* touch);
    void EndTouchUpdate(const STTouch* touch, float dt);
    void EndTouchEnd(const STTouch* touch);
    void PressShape();
    void UnpressShape();

    bool _isPressing = false;
    float _spawnRiceTimer = 0.5f, _spawnRiceDuration = 0.5f;
    float _legsAppearAnimationTime = -1.0f, _legsAppearAnimationDuration = 0.0f;
    float _legsDisappearAnimationTime = -1.0f, _legsDisappearAnimationDuration = 0.0f;
    bool _legsDisappeared = true;
    engine::Vector3 _legsAppearOffset{0.0f};
    float _legsAppearRot = 0.0f, _legsAppearY = 0.0f;
    float _armsPoopAnimationTime = -1.0f, _armsPoopAnimationDuration = 0.0f;
    float _suctionPosAnimationTime = -1.0f, _suctionPosAnimationDuration = 0.0f;
    engine::Vector3 _bulgePosition{0.0f};
    // The end.
    engine::Vector3 _originalPosition{0.0f}, _pressedButtonTarget{0.0f}, _endPos{0.0f}, _endVelocity{0.0f};
    engine::Vector3 _target{0.0f}, _force{0.0f};
    bool _targetJointEnabled = false, _forceSpawnOfPiece = false;
    bool _isPressingButton = false, _prevIsPressingButton = false;
    bool _touchHeld = false;
    float _bodyAppearRotation = 0.0f, _bodyAppearAnimationTime = -1.0f, _bodyDisappearAnimationTime = -1.0f;
    engine::Quaternion _bodyStartRotation = engine::Quat::identity;
    // The chain's points from the panel down to the end, their speeds, and each link's length.
    std::vector<engine::Vector3> _points, _pointVelocities;
    float _linkLength = 0.0f;
    engine::Vector3 _anchorLocal{0.0f};
    bool _machineSetUp = false;
};

} // namespace Maroki
