// The table foods' physics face (see the header).
#include "games/sushi/food/PhysicsProxy.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <cmath>
#include <limits>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;

// Passes a station's plane, gravity and drags to the table foods and finds foods by ray, point,
// circle or box. The setters store plane and drags and push them to the foods already on the
// table; SetFoodParamaters gives the same stored values to one that joins later. The queries turn
// colliders into foods through FoodOf, so other bodies drop out.
std::unique_ptr<PhysicsProxy> PhysicsProxy::GetPhysics(FoodManager& foodManager) {
    return std::make_unique<Physics2DProxy>(foodManager);
}

// The box query looks at no more than this many colliders, so its list doesn't outgrow the
// reserve.
Physics2DProxy::Physics2DProxy(FoodManager& foodManager) : _foodManager(foodManager) { _result.reserve(kMaxColliders); }

void Physics2DProxy::SetFoodParamaters(Food& food) {
    food.UpdatePhysicsPlane(_planeNormal, _planeDistance, _depthFakePhysicsEnabled);
    food.UpdateDrag(_linearDragOffset, _angularDragOffset);
}

void Physics2DProxy::SetPhysicsPlane(Vector3 normal, Vector3 point, bool depthFakePhysicsEnabled) {
    const float length = glm::length(normal);
    // A normal that is too short or not finite becomes zero, and RayToFood then finds nothing.
    _planeNormal = length >= 1.0e-5f && std::isfinite(length) ? normal / length : Vector3(0.0f);
    // Points on the plane satisfy dot(normal, p) + distance = 0. Normal (0, 0, -1) through z = 2
    // gives distance 2.
    _planeDistance = -glm::dot(_planeNormal, point);
    _depthFakePhysicsEnabled = depthFakePhysicsEnabled;
    for (const auto& food : _foodManager.sceneFoods)
        if (food) food->UpdatePhysicsPlane(_planeNormal, _planeDistance, _depthFakePhysicsEnabled);
}

void Physics2DProxy::SetGravity(Vector3 gravity) {
    // Gravity's z is dropped here, so GetGravity returns 0 for it.
    engine::Physics2D::SetGravity({gravity.x, gravity.y});
    // The 3-D world keeps the strength of its gravity: down, or backward for a flat one.
    const float strength = glm::length(engine::Physics::gravity());
    engine::Physics::SetGravity(gravity.y != 0.0f ? Vector3(0.0f, -strength, 0.0f) : Vector3(0.0f, 0.0f, -strength));
}

Vector3 Physics2DProxy::GetGravity() const {
    const Vector2 g = engine::Physics2D::gravity();
    return {g.x, g.y, 0.0f};
}

void Physics2DProxy::SetPhysicsParameters(float linearDrag, float angularDrag) {
    _linearDragOffset = linearDrag;
    _angularDragOffset = angularDrag;
    for (const auto& food : _foodManager.sceneFoods)
        if (food) food->UpdateDrag(linearDrag, angularDrag);
}

Food* Physics2DProxy::FoodOf(const engine::Ref<engine::Collider2D>& collider) const {
    if (!collider) return nullptr;
    auto go = collider->gameObject();
    if (!go) return nullptr;
    // Only a collider on the food's own object matches, not one on a child.
    for (const auto& food : _foodManager.sceneFoods)
        if (food && food->gameObject() == go) return food.get();
    return nullptr;
}

Food* Physics2DProxy::TouchToFood(const GamesKit::Zuduze::STTouch& touch, float radius) {
    return RayToFood(touch.ToRay(_foodManager.mainCamera.get()), radius);
}

Food* Physics2DProxy::RayToFood(const engine::Ray& ray, float radius) {
    const float facing = glm::dot(ray.direction, _planeNormal);
    const float limit = std::max(1.0e-6f * std::abs(facing), 8.0f * std::numeric_limits<float>::min());
    if (std::abs(facing) < limit || std::abs(facing) == 0.0f) return nullptr; // along the plane
    // From z = -10 looking along +z at the plane z = 0 with normal (0, 0, -1), this is -(10 + 0) /
    // -1 = 10.
    const float enter = -(glm::dot(ray.origin, _planeNormal) + _planeDistance) / facing;
    // Written as a negation so that NaN is refused too.
    if (!(enter > 0.0f)) return nullptr; // behind the finger's eye
    const Vector3 p = ray.GetPoint(enter);
    // A food the ray meets; other bodies (the table) are looked past.
    if (Food* food = FoodOf(engine::Physics2D::GetRayIntersection(ray, kRayDistance).collider())) return food;
    // Counts every collider, not just foods, so a food beyond the first 32 is missed.
    int seen = 0;
    for (const auto& collider : engine::Physics2D::OverlapPointAll({p.x, p.y})) {
        if (++seen > kMaxColliders) break;
        if (Food* food = FoodOf(collider)) return food;
    }
    // A direct hit is tried first; the wider circle is only for a positive radius.
    if (!(radius > 0.0f)) return nullptr;
    seen = 0;
    for (const auto& collider : engine::Physics2D::OverlapCircleAll({p.x, p.y}, radius)) {
        if (++seen > kMaxColliders) break;
        if (Food* food = FoodOf(collider)) return food;
    }
    return nullptr;
}

const std::vector<Food*>& Physics2DProxy::OverlapBoxToFood(Vector2 centre, Vector2 size) {
    _result.clear();
    int seen = 0;
    for (const auto& collider : engine::Physics2D::OverlapBoxAll(centre, size, 0.0f)) {
        if (++seen > kMaxColliders) break;
        // A food is listed once for each of its colliders found, so it can appear twice.
        if (Food* food = FoodOf(collider)) _result.push_back(food);
    }
    return _result;
}

} // namespace Maroki
