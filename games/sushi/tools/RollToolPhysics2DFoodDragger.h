// RollToolPhysics2DFoodDragger: the roll mat's food dragger. On top of the plain joint drag it
// lifts the food off the mat toward the view by LIFT_HEIGHT over LIFT_TIME along the roll-tool
// pick-up curves, tips it by at most 15 degrees (the smaller the food the more) and swings its look
// with its speed, hangs it by the centre of its mesh while keeping the finger's offset to it, and
// keeps the joint's pull inside the mat's food area (RollingArea::GetFoodMoveBounds) while the roll
// mat's tool is there. The body's drag is the food's own base drag while held and comes back on
// release, when the food knocks (its collision sound).
//
// The roll mat's station names one as its dragger template (scenes' roll mat assembly); the food
// dragger controller makes its pool's draggers of it and calls the hooks.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AnimationCurveHubLayout.h"

#include "engine/core/Math.h"

#include <memory>

namespace Maroki {

class ToolManager;

class GAMES_SUSHI_API RollToolPhysics2DFoodDragger : public SceneFoodDragger {
public:
    static constexpr float LIFT_TIME = 0.25f;
    static constexpr float LIFT_HEIGHT = 0.15f;
    // The largest tip of a lifted food, in degrees, and the size whose tip it is.
    static constexpr float kMaxLiftTilt = 15.0f;
    static constexpr float kTiltReach = 0.075f;

    // Where the roll mat's tool is found (none: the pull is not kept on the mat), and the roll-tool
    // curves the lift and the swing read (none: no lift, no swing).
    ToolManager* toolManager = nullptr;
    const curve_groups::RollTool* curves = nullptr;

    std::shared_ptr<SceneFoodDragger> MakeLike() const override;
    void GrabFood(Food& food, engine::Vector3 finger) override;
    engine::Vector3 OnTouchFixedUpdate(Food& food, engine::Vector3 finger) override;
    void Update(Food& food, float deltaTime) override;
    void ReleaseFood(Food& food, bool isIntentionalReleaseByPlayer) override;

    // The closest point to `p` where the food may be pulled: inside the mat's food area when the
    // roll mat's tool is registered, else `p` itself.
    engine::Vector3 ClampTargetPos(const Food& food, engine::Vector3 p) const;
    // The tip of a food lifted now: about its look's up (a food longer across) or right, by
    // asin(0.075 / its larger extent) in degrees, at most 15.
    static engine::Quaternion MaxLiftTilt(const Food& food);

    bool lifting() const { return _lift; }
    float liftTime() const { return _liftTime; }
    const engine::Quaternion& liftQuaternion() const { return _liftQuaternion; }
    const engine::Vector3& touchOffset() const { return _touchOffset; }

private:
    float _liftTime = 0.0f;
    bool _lift = false;
    engine::Quaternion _origLiftRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _liftQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    float _linearDrag = 0.0f;
    engine::Vector3 _touchOffset{0.0f};
};

} // namespace Maroki
