// The roll mat's food dragger (see the header).
#include "games/sushi/tools/RollToolPhysics2DFoodDragger.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Quaternion;
using engine::Vector3;

namespace {

// A curve's value at t; `otherwise` for a curve with no keys or a value that is not a number.
float RollDraggerCurve(const engine::AnimationCurve* curve, float t, float otherwise) {
    if (!curve || curve->keys().empty() || !std::isfinite(t)) return otherwise;
    const float v = curve->Evaluate(t);
    return std::isfinite(v) ? v : otherwise;
}

// The food's display mesh's box (an empty one at its origin without a mesh).
engine::Bounds RollDraggerMeshBounds(const Food& food) {
    if (food.foodInstance && food.foodInstance->displayMesh) return food.foodInstance->displayMesh->bounds();
    return engine::Bounds();
}

bool RollDraggerFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

std::shared_ptr<SceneFoodDragger> RollToolPhysics2DFoodDragger::MakeLike() const {
    auto made = std::make_shared<RollToolPhysics2DFoodDragger>();
    made->toolManager = toolManager;
    made->curves = curves;
    return made;
}

Quaternion RollToolPhysics2DFoodDragger::MaxLiftTilt(const Food& food) {
    const engine::Bounds mesh = RollDraggerMeshBounds(food);
    const float larger = std::max(mesh.extents.x, mesh.extents.y);
    const float reach = larger > 0.0f ? kTiltReach / larger : 2.0f;
    const float angle =
        reach > 1.0f ? kMaxLiftTilt : std::clamp(glm::degrees(std::asin(reach)), -kMaxLiftTilt, kMaxLiftTilt);
    const engine::Transform* look = food.GetRenderTransform();
    const Vector3 up = look ? look->up() : engine::Vec3::up;
    const Vector3 right = look ? look->right() : engine::Vec3::right;
    // It tips about the axis across its longer side, its far end rising toward the view.
    Vector3 axis =
        mesh.extents.x >= mesh.extents.y ? (mesh.center.y > 0.0f ? -up : up) : (mesh.center.x > 0.0f ? -right : right);
    if (!RollDraggerFinite(axis) || glm::length(axis) < 1e-6f) axis = engine::Vec3::up;
    return engine::Quat::AngleAxis(angle, glm::normalize(axis));
}

void RollToolPhysics2DFoodDragger::GrabFood(Food& food, Vector3 finger) {
    // Held again by its joint after coming up from the tray: the lift and the stored drag go on.
    const bool again = _lift;
    if (!again) _liftTime = 0.0f;
    _lift = true;
    _origLiftRotation = food.transform()->rotation();
    _liftQuaternion = MaxLiftTilt(food);
    if (food.body && !again) {
        _linearDrag = food.body->drag();
        food.body->SetDrag(food.foodInstance ? food.foodInstance->linearDragBase : _linearDrag);
    }
    // Hung by the centre of its mesh, the finger keeping its offset to it.
    const Vector3 centre = RollDraggerMeshBounds(food).center;
    _touchOffset = food.transform()->position() + food.transform()->TransformVector(centre) - finger;
    if (!RollDraggerFinite(_touchOffset)) _touchOffset = Vector3(0.0f);
    if (targetJoint) targetJoint->SetAnchor({centre.x, centre.y});
}

Vector3 RollToolPhysics2DFoodDragger::ClampTargetPos(const Food& food, Vector3 p) const {
    Tool* tool = toolManager ? toolManager->ToolTypeToTool(ToolType::RollTool) : nullptr;
    auto* mat = dynamic_cast<RollingTool*>(tool);
    if (!mat || !mat->rollingArea) return p;
    const engine::Bounds keep = mat->rollingArea->GetFoodMoveBounds(food);
    return glm::clamp(p, keep.min(), keep.max());
}

Vector3 RollToolPhysics2DFoodDragger::OnTouchFixedUpdate(Food& food, Vector3 finger) {
    return ClampTargetPos(food, finger + _touchOffset);
}

void RollToolPhysics2DFoodDragger::Update(Food& food, float deltaTime) {
    const float dt = std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) : 0.0f;
    // Flying in from the tray, the food and its look follow their own flight.
    if (food.IsLerping()) return;
    Quaternion lift = engine::Quat::identity;
    if (_lift) {
        _liftTime += dt / LIFT_TIME;
        // On its plane (lifted by its own depth where the station fakes depth), then raised.
        const Vector3 p = food.transform()->position();
        const Vector3 n = food.physicsPlaneNormal();
        const float off = glm::dot(n, p) + food.physicsPlaneDistance();
        const float up =
            RollDraggerCurve(curves ? &curves->ingredientPickUpCurve : nullptr, _liftTime, std::min(_liftTime, 1.0f));
        const Vector3 at{p.x, p.y, p.z - n.z * off + food.GetPhysicsPlaneOffset() + LIFT_HEIGHT * up};
        if (RollDraggerFinite(at)) food.transform()->SetPosition(at);
        const float tip = RollDraggerCurve(curves ? &curves->ingredientPickUpRotaitonCurve : nullptr, _liftTime,
                                           std::min(_liftTime, 1.0f));
        lift = glm::normalize(glm::slerp(engine::Quat::identity, _liftQuaternion, tip));
    }
    // The look swings with the food's speed, about the axis across its way.
    Quaternion swing = engine::Quat::identity;
    if (food.body && curves) {
        const engine::Vector2 v = food.body->velocity();
        const float speed = glm::length(v);
        if (speed > 1e-5f && std::isfinite(speed)) {
            const Vector3 axis = glm::cross(Vector3(v.x / speed, v.y / speed, 0.0f), food.physicsPlaneNormal());
            const float degrees = RollDraggerCurve(&curves->ingredientRotationFromSpeed, speed, 0.0f);
            if (glm::length(axis) > 1e-6f) swing = engine::Quat::AngleAxis(degrees, glm::normalize(axis));
        }
    }
    engine::Transform* look = food.GetRenderTransform();
    if (!look || food.IsLerpingGraphics()) return;
    const Quaternion want = swing * lift * food.transform()->rotation() * food.GetEndRotation();
    const Quaternion now = glm::normalize(glm::slerp(look->rotation(), want, std::clamp(10.0f * dt, 0.0f, 1.0f)));
    if (std::isfinite(now.w) && std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.z))
        look->SetRotation(now);
}

void RollToolPhysics2DFoodDragger::ReleaseFood(Food& food, bool) {
    _lift = false;
    if (food.body) food.body->SetDrag(_linearDrag);
    // Put down, it knocks on the mat.
    if (auto* manager = FoodManager::Instance(); manager && manager->audio && food.foodInstance)
        manager->audio->PlayCollisionEffect(food.foodInstance.get(), 1.0f, 0.0f);
}

} // namespace Maroki
