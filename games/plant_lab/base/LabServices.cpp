// The scene's floors, shelves and walls, and the scene controller as the plant sees it.
#include "games/plant_lab/base/LabServices.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

FloorInfo LabServicesFloorFromHit(const engine::RaycastHit& hit, const engine::Ref<engine::Collider>& mainFloor) {
    FloorInfo info;
    info.point = hit.point();
    info.normal = hit.normal();
    info.collider = hit.collider();
    info.isValid = true;
    info.isMainFloor = mainFloor && info.collider == mainFloor;
    return info;
}

} // namespace

FloorInfo CollisionManager::GetFloorInfoBelowPosition(const engine::Vector3& position,
                                                      const engine::Ref<engine::Collider>& collider,
                                                      engine::Vector3 direction) const {
    const float length = glm::length(direction);
    direction = length > 1e-6f && std::isfinite(length) ? direction / length : engine::Vector3(0.0f, -1.0f, 0.0f);
    // From a hair behind the point: a plant standing on a floor's face still finds that floor.
    const engine::Ray ray{position - direction * kSurfaceSlack, direction};
    engine::RaycastHit hit;
    if (collider && collider->Raycast(ray, hit, kFloorRayLength)) return LabServicesFloorFromHit(hit, mainFloor);
    if (engine::Physics::Raycast(ray, hit, kFloorRayLength, floorLayerMask, engine::QueryTriggerInteraction::Ignore))
        return LabServicesFloorFromHit(hit, mainFloor);
    return {};
}

FloorInfo CollisionManager::GetFloorInfoOnMainFloor(const engine::Vector3& position) const {
    engine::RaycastHit hit;
    if (mainFloor &&
        mainFloor->Raycast(engine::Ray{position, engine::Vector3(0.0f, -1.0f, 0.0f)}, hit, kFloorRayLength))
        return LabServicesFloorFromHit(hit, mainFloor);
    return {};
}

FloorInfo CollisionManager::GetFloorInfoAbovePosition(const engine::Vector3& position) const {
    return GetFloorInfoBelowPosition(position, nullptr, engine::Vector3(0.0f, 1.0f, 0.0f));
}

int CollisionManager::IndexOfShelf(const engine::Ref<engine::Collider>& collider) const {
    if (!collider) return -1;
    for (std::size_t i = 0; i < shelfs.size(); ++i)
        if (shelfs[i] == collider) return static_cast<int>(i);
    return -1;
}

engine::Vector2 CollisionManager::ComputeFloorDepthBoundsToScreenPos() const {
    auto camera = engine::Camera::main();
    if (!camera) return engine::Vector2(0.0f);
    const float front = sceneBounds.center.z + sceneBounds.extents.z;
    const float back = sceneBounds.center.z - sceneBounds.extents.z;
    return {camera->WorldToScreenPoint({0.0f, 0.0f, front}).y, camera->WorldToScreenPoint({0.0f, 0.0f, back}).y};
}

bool CollisionManager::ClampPositionToWalls(engine::Vector3& position, const engine::Bounds& bounds) const {
    const engine::Vector3 e = bounds.extents;
    const engine::Vector3 lo = wallBounds.min(), hi = wallBounds.max();
    const engine::Vector3 before = position;
    // A plant wider than the room stands in its middle rather than flickering between the walls.
    auto clampAxis = [](float v, float a, float b) { return a <= b ? std::clamp(v, a, b) : 0.5f * (a + b); };
    position.x = clampAxis(position.x, lo.x + e.x, hi.x - e.x);
    position.y = std::min(position.y, hi.y - 2.0f * e.y);
    position.z = clampAxis(position.z, lo.z + e.z, hi.z - e.z);
    return position != before;
}

engine::Vector3 CollisionManager::SolveShelfCollision(const engine::Vector3& oldPos, const engine::Vector3& newPos,
                                                      bool flying) {
    auto manager = Instance();
    return manager ? manager->SolveShelfCollisionHere(oldPos, newPos, flying) : oldPos;
}

engine::Vector3 CollisionManager::SolveShelfCollisionHere(const engine::Vector3& oldPos, const engine::Vector3& newPos,
                                                          bool flying) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray{newPos, engine::Vector3(0.0f, 1.0f, 0.0f)}, hit, kShelfRayLength,
                                  floorLayerMask, engine::QueryTriggerInteraction::Ignore))
        return newPos;
    const auto shelf = hit.collider();
    if (std::find(pushingShelfs.begin(), pushingShelfs.end(), shelf) == pushingShelfs.end()) return newPos;
    const engine::Bounds box = shelf->bounds();
    engine::Vector3 out = newPos;
    if (flying) {
        out.y = box.center.y + box.extents.y;
        return out;
    }
    const engine::Vector3 lo = box.min(), hi = box.max();
    const bool wasBeside = oldPos.x <= lo.x || oldPos.x >= hi.x;
    const bool wasInFront = oldPos.z <= lo.z;
    if (wasBeside) {
        // Held at the side face: the sideways step the face stops turns into a step out towards
        // the front, so the plant slides along the shelf instead of sticking to it.
        const float face = oldPos.x <= lo.x ? lo.x : hi.x;
        const float blocked = std::abs(out.x - face);
        out.x = face;
        out.z = std::min(out.z, oldPos.z) - blocked;
    } else if (wasInFront) {
        out.z = lo.z;
    } else {
        // Already under it (put there from above): out by the nearest of the front and the sides.
        const float toFront = out.z - lo.z, toLeft = out.x - lo.x, toRight = hi.x - out.x;
        if (toFront <= toLeft && toFront <= toRight) out.z = lo.z;
        else if (toLeft <= toRight) out.x = lo.x;
        else out.x = hi.x;
    }
    return out;
}

engine::Ref<ILabSceneController> AsLabScene(const engine::Ref<engine::Component>& controller) {
    if (!controller) return nullptr;
    return controller.As<ILabSceneController>();
}

} // namespace Gruvio
