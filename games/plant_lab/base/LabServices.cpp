// The scene's floors, shelves and walls, and the scene controller as the plant sees it.
#include "games/plant_lab/base/LabServices.h"

#include "games/plant_lab/base/LayerMask.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// Answers where floors, shelves and walls are by casting rays, and corrects positions that would
// pass through them. Start turns the layer names into masks, then probes outward from a centre
// point to measure the room and find the main floor. The queries afterwards read those stored
// results: wall clamping uses the measured box, floor and jump queries use the floor mask, and
// shelf handling also needs the list of pushing shelves. Colliders that move after the measurement
// change the ray answers at once, but the box only when it is measured again.
FloorInfo LabServicesFloorFromHit(const engine::RaycastHit& hit, const engine::Ref<engine::Collider>& mainFloor) {
    FloorInfo info;
    info.point = hit.point();
    info.normal = hit.normal();
    info.collider = hit.collider();
    info.isValid = true;
    // Without a main floor this stays false for whatever was hit.
    info.isMainFloor = mainFloor && info.collider == mainFloor;
    return info;
}

} // namespace

// A named collider gets the first try; if the ray misses it, the search widens to the whole floor
// mask. When both miss, the result is a default FloorInfo with isValid false.
FloorInfo CollisionManager::GetFloorInfoBelowPosition(const engine::Vector3& position,
                                                      const engine::Ref<engine::Collider>& collider,
                                                      engine::Vector3 direction) const {
    const float length = glm::length(direction);
    // A NaN length fails the comparison and an infinite one fails isfinite, so both fall back to
    // straight down just as zero does. (0, -2, 0) becomes (0, -1, 0), and a point at y = 1 then
    // casts from y = 1.05.
    direction = length > 1e-6f && std::isfinite(length) ? direction / length : engine::Vector3(0.0f, -1.0f, 0.0f);
    // From a hair behind the point: a plant standing on a floor's face still finds that floor.
    const engine::Ray ray{position - direction * kSurfaceSlack, direction};
    engine::RaycastHit hit;
    // This tests the one collider directly, so other floors in between do not block it and its
    // layer does not matter.
    if (collider && collider->Raycast(ray, hit, kFloorRayLength)) return LabServicesFloorFromHit(hit, mainFloor);
    if (engine::Physics::Raycast(ray, hit, kFloorRayLength, floorLayerMask, engine::QueryTriggerInteraction::Ignore))
        return LabServicesFloorFromHit(hit, mainFloor);
    return {};
}

// Shelves between the position and the main floor are passed through, since only that collider is
// tested. The ray starts at the position itself, without kSurfaceSlack.
FloorInfo CollisionManager::GetFloorInfoOnMainFloor(const engine::Vector3& position) const {
    engine::RaycastHit hit;
    if (mainFloor &&
        mainFloor->Raycast(engine::Ray{position, engine::Vector3(0.0f, -1.0f, 0.0f)}, hit, kFloorRayLength))
        return LabServicesFloorFromHit(hit, mainFloor);
    return {};
}

FloorInfo CollisionManager::GetFloorInfoAbovePosition(const engine::Vector3& position) const {
    // Pointing up, the slack puts the start below the point: from y = 1 the ray begins at y =
    // 0.95.
    return GetFloorInfoBelowPosition(position, nullptr, engine::Vector3(0.0f, 1.0f, 0.0f));
}

int CollisionManager::IndexOfShelf(const engine::Ref<engine::Collider>& collider) const {
    // Stops a null collider from matching an empty slot in the list.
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

// Only the extents of bounds count; its centre is ignored and position stands in for it on x and
// z. With walls at x = 0 and 10, an extent of 1 allows 1 to 9. An extent of 6 would give 6 to 4,
// an inverted range that std::clamp must not receive, so x becomes 5.
bool CollisionManager::ClampPositionToWalls(engine::Vector3& position, const engine::Bounds& bounds) const {
    const engine::Vector3 e = bounds.extents;
    const engine::Vector3 lo = wallBounds.min(), hi = wallBounds.max();
    const engine::Vector3 before = position;
    // A plant wider than the room stands in its middle rather than flickering between the walls.
    auto clampAxis = [](float v, float a, float b) { return a <= b ? std::clamp(v, a, b) : 0.5f * (a + b); };
    position.x = clampAxis(position.x, lo.x + e.x, hi.x - e.x);
    // The full height is taken off because the box is treated as standing on position: under a
    // ceiling at 3, a y extent of 0.5 allows y up to 2.
    position.y = std::min(position.y, hi.y - 2.0f * e.y);
    position.z = clampAxis(position.z, lo.z + e.z, hi.z - e.z);
    return position != before;
}

// [SECTION] Layers and the measured box --------------------------------------------------------

namespace {

// A name's layer; a name the map lacks is -1 and logged (its mask stays empty).
int LabServicesLayer(const std::string& name) {
    const int layer = LayerMask::NameToLayer(name);
    // A mask has 32 bits, so a layer outside 0 to 31 could not be shifted into it.
    if (layer < 0 || layer > 31) {
        engine::Debug::LogError("[CollisionManager] No layer named \"" + name +
                                "\" in the layer map: its colliders are left out of the mask");
        return -1;
    }
    return layer;
}

// Layer 3 gives 8. The unsigned shift lets layer 31 reach the top bit, and -1 must not be shifted
// at all.
int LabServicesMaskOf(int layer) { return layer >= 0 ? static_cast<int>(1u << layer) : 0; }

} // namespace

void CollisionManager::LookUpLayers() {
    floorLayer = -1;
    // The masks are gathered with OR below, so a repeated lookup has to start from zero or old
    // layers would stay in.
    floorLayerMask = 0;
    for (std::size_t i = 0; i < floorLayerNames.size(); ++i) {
        const int layer = LabServicesLayer(floorLayerNames[i]);
        // If the first name is missing, floorLayer stays -1 while later names still add their bits
        // to the mask.
        if (i == 0) floorLayer = layer;
        floorLayerMask |= LabServicesMaskOf(layer);
    }
    wallLayer = LabServicesLayer(wallLayerName);
    wallLayerMask = LabServicesMaskOf(wallLayer);
}

// Grows sceneBounds by one probe and tells whether it hit. An empty mask counts as a miss without
// casting.
bool CollisionManager::ProbeWall(const engine::Vector3& from, const engine::Vector3& direction, int layerMask,
                                 float boundOffset, bool floorEncapsulation) {
    engine::RaycastHit hit;
    // The walls and the ceiling are measured, not bumped: triggers count.
    if (layerMask != 0 && engine::Physics::Raycast(engine::Ray{from, direction}, hit, kProbeLength, layerMask,
                                                   engine::QueryTriggerInteraction::Collide)) {
        // The exact comparison works because the downward probe is given the literal -1; a
        // normalised direction might differ slightly and leave mainFloor unset.
        if (direction.y == -1.0f) mainFloor = hit.collider();
        if (floorEncapsulation && hit.collider()) {
            const engine::Bounds box = hit.collider()->bounds();
            // Takes the z range of the collider that was hit, at the x and y of the hit, so depth
            // comes from the floor when no wall supplied it.
            sceneBounds.Encapsulate(engine::Vector3(hit.point().x, hit.point().y, box.max().z));
            sceneBounds.Encapsulate(engine::Vector3(hit.point().x, hit.point().y, box.min().z));
        } else {
            sceneBounds.Encapsulate(hit.point());
        }
        return true;
    }
    // The offset counts from the box's present centre, which earlier probes may have shifted, so
    // the order of probes affects the result. An offset of 0 adds the centre itself and leaves the
    // box as it was.
    sceneBounds.Encapsulate(sceneBounds.center + direction * boundOffset);
    return false;
}

// Needs the masks from LookUpLayers; with empty masks every probe misses and mainFloor ends up
// null.
void CollisionManager::ComputeWallBounds() {
    // The probes see the colliders where they are now, also those moved or made this frame.
    engine::Physics::SyncTransforms();
    const engine::Vector3 c = center ? center->position() : engine::Vector3(0.0f, 1.0f, 0.0f);
    // Starting from a fresh box lets a new measurement shrink as well as grow.
    sceneBounds = engine::Bounds(c, {0.0f, 0.0f, kStartDepth});
    mainFloor = nullptr;
    ProbeWall(c, {1.0f, 0.0f, 0.0f}, wallLayerMask, kProbeMissSideways, false);
    ProbeWall(c, {-1.0f, 0.0f, 0.0f}, wallLayerMask, kProbeMissSideways, false);
    ProbeWall(c, {0.0f, 1.0f, 0.0f}, floorLayerMask, kProbeMissSideways, false);
    const bool front = ProbeWall(c, {0.0f, 0.0f, 1.0f}, wallLayerMask, 0.0f, false);
    const bool back = ProbeWall(c, {0.0f, 0.0f, -1.0f}, wallLayerMask, 0.0f, false);
    // This probe comes last because it needs the front and back results: a single hit on either
    // side is enough to keep the floor's depth out of the box.
    ProbeWall(c, {0.0f, -1.0f, 0.0f}, floorLayerMask, 0.0f, !front && !back);
    wallBounds = sceneBounds;
}

void CollisionManager::Start() {
    LookUpLayers();
    ComputeWallBounds();
}

bool CollisionManager::RaycastWall(const engine::Vector3& position, engine::Vector3 direction,
                                   engine::RaycastHit& hit) const {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length is refused too. These early exits leave
    // hit untouched.
    if (!(length > 1e-6f) || !std::isfinite(length) || wallLayerMask == 0) return false;
    return engine::Physics::Raycast(engine::Ray{position, direction / length}, hit, kFloorRayLength, wallLayerMask,
                                    engine::QueryTriggerInteraction::Collide);
}

bool CollisionManager::IsPositionOverShelfSpace(const engine::Vector3& position) const {
    for (const auto& shelf : pushingShelfs) {
        if (!shelf) continue;
        const engine::Bounds box = shelf->bounds();
        // Using the shelf's own y and z leaves x as the only real test: a shelf from x = 2 to 4
        // accepts x = 3 at any height or depth.
        if (box.Contains({position.x, box.center.y, box.center.z})) return true;
    }
    return false;
}

engine::Vector3 CollisionManager::SolveJumpCollision(const engine::Vector3& oldPos, const engine::Vector3& newPos,
                                                     const FloorInfo& floorInfo) const {
    const engine::Vector3 step = newPos - oldPos;
    const float distance = glm::length(step);
    engine::RaycastHit hit;
    // The ray is only as long as the step, so a floor beyond newPos does not stop the jump. A step
    // of no length returns newPos before the division.
    if (!(distance > 1e-6f) || !std::isfinite(distance) ||
        !engine::Physics::Raycast(engine::Ray{oldPos, step / distance}, hit, distance, floorLayerMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return newPos;
    engine::RaycastHit down;
    if (floorInfo.collider &&
        floorInfo.collider->Raycast(engine::Ray{newPos + engine::Vector3(0.0f, 20.0f, 0.0f), {0.0f, -1.0f, 0.0f}}, down,
                                    kFloorRayLength))
        return down.point();
    return engine::Vector3(0.0f);
}

// [SECTION] Shelves ------------------------------------------------------------------------------

engine::Vector3 CollisionManager::SolveShelfCollision(const engine::Vector3& oldPos, const engine::Vector3& newPos,
                                                      bool flying) {
    auto manager = Instance();
    return manager ? manager->SolveShelfCollisionHere(oldPos, newPos, flying) : oldPos;
}

// Looks up from newPos for the nearest floor-layer collider and corrects the position only if that
// is a pushing shelf. Any other floor met first leaves newPos unchanged.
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
        // Only the height changes; x and z keep the flight's course.
        out.y = box.center.y + box.extents.y;
        return out;
    }
    const engine::Vector3 lo = box.min(), hi = box.max();
    // Equality counts as outside, so a plant held exactly on a face in one frame is held there
    // again in the next. At a corner, the side wins over the front because it is tested first.
    const bool wasBeside = oldPos.x <= lo.x || oldPos.x >= hi.x;
    const bool wasInFront = oldPos.z <= lo.z;
    if (wasBeside) {
        // Held at the side face: the sideways step the face stops turns into a step out towards
        // the front, so the plant slides along the shelf instead of sticking to it.
        const float face = oldPos.x <= lo.x ? lo.x : hi.x;
        const float blocked = std::abs(out.x - face);
        out.x = face;
        // With the left face at x = 2, a move from (1.9, z 1) to (2.3, z 1) is blocked by 0.3 and
        // ends at x = 2, z = 0.7.
        out.z = std::min(out.z, oldPos.z) - blocked;
    } else if (wasInFront) {
        out.z = lo.z;
    } else {
        // Already under it (put there from above): out by the nearest of the front and the sides.
        const float toFront = out.z - lo.z, toLeft = out.x - lo.x, toRight = hi.x - out.x;
        // Ties go to the front, then to the left. Under a shelf with x 0 to 4 and z 0 to 2, the
        // point x = 1, z = 1.5 is 1.5 from the front, 1 from the left and 3 from the right, so it
        // leaves at x = 0.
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
