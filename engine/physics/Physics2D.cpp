// The 2D world's static face: settings in and out, stepping on request, pair ignoring, and the
// queries, which hand their filters to the world.
#include "engine/physics/Physics2D.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::PhysicsWorld2D;
using physics_internal::QueryFilter2D;

namespace {
// Fronts the 2D physics world with static calls. The settings are a member of that world, so even
// reading one goes through PhysicsWorld2D::Get, and there is no check for a world's existence as
// on the 3D side. Setters write the member and, where needed, have the world apply its settings or
// refilter its contacts. Queries build a QueryFilter2D from the layer mask and depth range, and
// overlap areas and boxes are first turned into a Box2D polygon. Raw colliders from the world are
// wrapped in references before they reach the caller.
Physics2DSettings& Settings2D() { return PhysicsWorld2D::Get().settings; }
QueryFilter2D Filter2D(int mask, float minDepth, float maxDepth) {
    QueryFilter2D f;
    f.layerMask = mask;
    f.minDepth = minDepth;
    f.maxDepth = maxDepth;
    // Callers have no trigger argument in 2D: the global setting decides for each query made
    // through this filter.
    f.hitTriggers = Settings2D().queriesHitTriggers;
    return f;
}
// Null becomes an empty reference; a collider must already be owned by a shared pointer for
// shared_from_this to work.
Ref<Collider2D> RefOf(Collider2D* c) {
    return c ? Ref<Collider2D>(std::static_pointer_cast<Collider2D>(c->shared_from_this())) : Ref<Collider2D>();
}
// Keeps the world's order and length, so the front element is the same collider that First would
// pick.
std::vector<Ref<Collider2D>> Refs2D(const std::vector<Collider2D*>& v) {
    std::vector<Ref<Collider2D>> out;
    for (Collider2D* c : v) out.push_back(RefOf(c));
    return out;
}
Ref<Collider2D> First(const std::vector<Collider2D*>& v) { return v.empty() ? Ref<Collider2D>() : RefOf(v.front()); }
// Builds a query box from its full size and an angle in degrees; Box2D wants half extents and
// radians. Size (4, 2) becomes half extents 2 and 1, and a negative size counts by its magnitude.
b2PolygonShape Box(const Vector2& center, const Vector2& size, float angle) {
    b2PolygonShape box;
    // The floor of 1e-5 keeps a zero-sized side from collapsing the polygon, which would leave
    // Box2D without valid edge normals.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-5f), std::max(std::fabs(size.y) * 0.5f, 1e-5f),
                 physics_internal::ToB2(center), angle * Mathf::Deg2Rad);
    // Box2D gives polygons a thin skin by default; without it the query matches the requested box
    // and does not pick up colliders just outside.
    box.m_radius = 0.0f;
    return box;
}
} // namespace

Physics2DSettings Physics2D::settings() { return Settings2D(); }
void Physics2D::SetSettings(const Physics2DSettings& s) {
    // Taken before the assignment, which would make the two matrices equal.
    const bool matrixChanged = s.layerCollisionMatrix != Settings2D().layerCollisionMatrix;
    Settings2D() = s;
    PhysicsWorld2D::Get().ApplySettings();
    // Refiltering runs only for a changed matrix, and after the new one is stored so that it works
    // from the new values.
    if (matrixChanged) PhysicsWorld2D::Get().RefilterAll();
}
Vector2 Physics2D::gravity() { return Settings2D().gravity; }
void Physics2D::SetGravity(const Vector2& g) {
    Settings2D().gravity = g;
    PhysicsWorld2D::Get().ApplySettings();
}
int Physics2D::velocityIterations() { return Settings2D().velocityIterations; }
// Both iteration counts are held at 1 or more and are stored without ApplySettings.
void Physics2D::SetVelocityIterations(int n) { Settings2D().velocityIterations = n < 1 ? 1 : n; }
int Physics2D::positionIterations() { return Settings2D().positionIterations; }
void Physics2D::SetPositionIterations(int n) { Settings2D().positionIterations = n < 1 ? 1 : n; }
bool Physics2D::queriesHitTriggers() { return Settings2D().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool v) { Settings2D().queriesHitTriggers = v; }
bool Physics2D::queriesStartInColliders() { return Settings2D().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool v) { Settings2D().queriesStartInColliders = v; }
bool Physics2D::autoSyncTransforms() { return Settings2D().autoSyncTransforms; }
void Physics2D::SetAutoSyncTransforms(bool v) { Settings2D().autoSyncTransforms = v; }
SimulationMode Physics2D::simulationMode() { return Settings2D().simulationMode; }
void Physics2D::SetSimulationMode(SimulationMode mode) { Settings2D().simulationMode = mode; }
bool Physics2D::autoSimulation() { return Settings2D().simulationMode != SimulationMode::Script; }
void Physics2D::SetAutoSimulation(bool v) {
    // Switching on picks FixedUpdate even if another automatic mode was active.
    Settings2D().simulationMode = v ? SimulationMode::FixedUpdate : SimulationMode::Script;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("Physics2D::IgnoreLayerCollision: layers must be between 0 and 31.");
        return;
    }
    // Each pair has one entry: the row is the lower layer and the bit is the higher one. Layers 9
    // and 4 land in row 4, bit 9, in either order.
    const int lo = std::min(layer1, layer2), hi = std::max(layer1, layer2);
    auto& row = Settings2D().layerCollisionMatrix[lo];
    // Set means colliding, so ignoring clears the bit and restoring sets it; other layers in the
    // row are untouched.
    row = ignore ? row & ~(1u << hi) : row | (1u << hi);
    // Must follow the write to the row, so that the world refilters against the new matrix.
    PhysicsWorld2D::Get().RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    // Asks the world for its own answer rather than reading the row here; out-of-range layers were
    // already reported as not ignored.
    return !PhysicsWorld2D::Get().LayersCollide(layer1, layer2);
}

void Physics2D::IgnoreCollision(const Ref<Collider2D>& a, const Ref<Collider2D>& b, bool ignore) {
    // A missing collider makes this a silent no-op, whereas the 3D version logs an error.
    if (!a || !b) return;
    PhysicsWorld2D::Get().SetIgnored(a.get(), b.get(), ignore);
}

bool Physics2D::GetIgnoreCollision(const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
    // The null tests come first, so the world is asked only about two real colliders.
    return a && b && PhysicsWorld2D::Get().Ignored(a.get(), b.get());
}

bool Physics2D::Simulate(float dt) {
    if (autoSimulation()) {
        Debug::LogWarning("Physics2D::Simulate was called while the world steps by itself; nothing was simulated.");
        return false;
    }
    PhysicsWorld2D::Get().Simulate(dt);
    // True means time was asked to pass: with dt of 0 or less the world is still called, but the
    // result is false.
    return dt > 0.0f;
}

void Physics2D::SyncTransforms() { PhysicsWorld2D::Get().Sync(); }

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                float minDepth, float maxDepth) {
    // The final true asks for a single hit; RaycastAll passes false to get them all.
    auto hits =
        PhysicsWorld2D::Get().Raycast(origin, direction, distance, Filter2D(layerMask, minDepth, maxDepth), true);
    // A miss is a default-constructed hit, not an error, so callers must test the result before
    // using it.
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask, float minDepth, float maxDepth) {
    return PhysicsWorld2D::Get().Raycast(origin, direction, distance, Filter2D(layerMask, minDepth, maxDepth), false);
}

RaycastHit2D Physics2D::CircleCast(const Vector2& origin, float radius, const Vector2& direction, float distance,
                                   int layerMask, float minDepth, float maxDepth) {
    // Same pattern as Raycast, with the radius handed on to the world as given.
    auto hits = PhysicsWorld2D::Get().CircleCast(origin, radius, direction, distance,
                                                 Filter2D(layerMask, minDepth, maxDepth), true);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(const Vector2& origin, float radius, const Vector2& direction,
                                                   float distance, int layerMask, float minDepth, float maxDepth) {
    return PhysicsWorld2D::Get().CircleCast(origin, radius, direction, distance,
                                            Filter2D(layerMask, minDepth, maxDepth), false);
}

RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, int layerMask, float minDepth,
                                 float maxDepth) {
    const Vector2 d = end - start;
    const float length = glm::length(d);
    // With equal end points there is no direction, so the result is an empty hit even if the point
    // lies in a collider.
    if (length <= 0.0f) return RaycastHit2D();
    RaycastHit2D hit = Raycast(start, d, length, layerMask, minDepth, maxDepth);
    // Restates the fraction as a share of the segment from start to end: a hit 4 units along a
    // segment of length 10 gets 0.4. A miss is left alone.
    if (hit) hit.SetFraction(hit.distance() / length);
    return hit;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    // The depth limits are opened fully, so the filter rejects no collider by depth.
    return PhysicsWorld2D::Get().GetRayIntersection(ray, distance,
                                                    Filter2D(layerMask, -Mathf::Infinity, Mathf::Infinity));
}

Ref<Collider2D> Physics2D::OverlapPoint(const Vector2& point, int layerMask, float minDepth, float maxDepth) {
    // Takes the first of the colliders found at the point, or an empty reference if there are
    // none.
    return First(PhysicsWorld2D::Get().OverlapPoint(point, Filter2D(layerMask, minDepth, maxDepth)));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(const Vector2& point, int layerMask, float minDepth,
                                                        float maxDepth) {
    return Refs2D(PhysicsWorld2D::Get().OverlapPoint(point, Filter2D(layerMask, minDepth, maxDepth)));
}

Ref<Collider2D> Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask, float minDepth,
                                         float maxDepth) {
    // Collects every match and keeps the front one, so it costs as much as the All form and agrees
    // with its first entry.
    auto all = OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth);
    return all.empty() ? Ref<Collider2D>() : all.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask,
                                                         float minDepth, float maxDepth) {
    b2CircleShape circle;
    circle.m_p = physics_internal::ToB2(point);
    // A negative radius is treated as 0, which leaves just the centre point.
    circle.m_radius = std::max(radius, 0.0f);
    return Refs2D(PhysicsWorld2D::Get().OverlapShape(circle, Filter2D(layerMask, minDepth, maxDepth)));
}

Ref<Collider2D> Physics2D::OverlapArea(const Vector2& a, const Vector2& b, int layerMask, float minDepth,
                                       float maxDepth) {
    auto all = OverlapAreaAll(a, b, layerMask, minDepth, maxDepth);
    return all.empty() ? Ref<Collider2D>() : all.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapAreaAll(const Vector2& a, const Vector2& b, int layerMask,
                                                       float minDepth, float maxDepth) {
    // The corners may come in any order, since the centre is their midpoint and the size an
    // absolute difference: (3, 1) and (1, 5) give centre (2, 3) and size (2, 4).
    const b2PolygonShape box = Box((a + b) * 0.5f, glm::abs(b - a), 0.0f);
    return Refs2D(PhysicsWorld2D::Get().OverlapShape(box, Filter2D(layerMask, minDepth, maxDepth)));
}

Ref<Collider2D> Physics2D::OverlapBox(const Vector2& point, const Vector2& size, float angle, int layerMask,
                                      float minDepth, float maxDepth) {
    auto all = OverlapBoxAll(point, size, angle, layerMask, minDepth, maxDepth);
    return all.empty() ? Ref<Collider2D>() : all.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                      int layerMask, float minDepth, float maxDepth) {
    // The angle stays in degrees here, because Box does the conversion.
    const b2PolygonShape box = Box(point, size, angle);
    return Refs2D(PhysicsWorld2D::Get().OverlapShape(box, Filter2D(layerMask, minDepth, maxDepth)));
}

void Physics2D::ResetForTesting() { PhysicsWorld2D::Get().ResetForTesting(); }

} // namespace engine

namespace {
// Initialising this constant registers the reset with ProcessState; the value itself is not read
// here.
const bool kPhysics2DReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: 2D physics world", [] { engine::Physics2D::ResetForTesting(); });
} // namespace
