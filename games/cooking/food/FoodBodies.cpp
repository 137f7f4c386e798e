// The food's body (made at the food object's set-up, pose cached), its triangle shape and its shadow.
#include "games/cooking/food/FoodBodies.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodToolContext.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using NativeBox2D::B2D;

// ---- FoodBody ----

void FoodBody::Awake() {
    B2DBody::Awake();
    // Zeroed after the base's Awake, so no angle left by it survives; StepUpdate later fills in
    // the body's own.
    b2dAngle = 0.0f;
}

void FoodBody::Start() {
    const FoodToolSettings* tool = FoodToolContext::Tool();
    // Read once here, so switching UseAirFriction later does not affect this food, whereas
    // StepUpdate fetches the friction amounts anew at each step.
    useAirFriction = tool && tool->UseAirFriction;
}

void FoodBody::Init(B2Handle newBody, bool fromKnownPosition) {
    // Runs once. It adopts a body handed in, else keeps one already held, else creates one. The
    // flag is set before the world is looked up, so a second call returns at once even if the
    // first found no world.
    if (initialised_) return;
    initialised_ = true;
    B2DWorld* world = B2DWorld::Instance();
    world_ = world ? world->World() : nullptr;
    if (newBody) {
        body = newBody;
        StepUpdate();
        return;
    }
    if (body) return;
    if (!world_) {
        engine::Debug::LogError("Food body: no physics world in the scene; the food has no body");
        return;
    }
    NativeBox2D::BodyDef def = NativeBox2D::MakeBodyDef(type);
    engine::Vector2 at(transform()->position());
    auto controller = FoodController::Instance();
    auto fgo = GetComponent<FoodGameObject>();
    // The transform's position stands unless both the controller and the food object are there to
    // solve a better spawn point.
    if (controller && fgo) at = controller->SolveSpawnPoint(*fgo, fromKnownPosition, false);
    def.position = {at.x, at.y};
    b2dPosition = {at.x, at.y, 0.0f};
    const float z = transform()->eulerAngles().z;
    // Degrees become radians: 90 gives about 1.5708, or -1.5708 with InvertRotation. Without
    // CopyRotation the body starts at 0 and the transform's angle is kept aside in orgZRotation_.
    if (CopyRotation) {
        def.angle = z * 0.017453292f * (InvertRotation ? -1.0f : 1.0f);
    } else {
        def.angle = 0.0f;
        orgZRotation_ = z;
    }
    def.linearVelocity = {LinearVelocity.x, LinearVelocity.y};
    def.angularVelocity = AngularVelocity;
    def.linearDamping = LinearDamping;
    def.angularDamping = AngularDamping;
    def.allowSleep = AllowSleep;
    def.awake = awake;
    def.fixedRotation = FixedRotation;
    def.bullet = Bullet;
    def.userData = UserData;
    def.gravityScale = GravityScale;
    def.active = true;
    body = B2D::CreateBody(world_, def);
    // Fills the cached pose at once instead of waiting for the next FixedUpdate.
    StepUpdate();
}

void FoodBody::StepUpdate() {
    if (!body) return;
    B2Vec2 p{};
    B2D::GetPosition(body, &p);
    b2dPosition = {p.x, p.y, 0.0f};
    b2dAngle = B2D::GetAngle(body);
    if (!useAirFriction) return;
    const FoodToolSettings* tool = FoodToolContext::Tool();
    if (!tool) return;
    const float dt = engine::Time::fixedDeltaTime();
    B2Vec2 v{};
    B2D::GetLinearVelocity(body, &v);
    if (v.x * v.x + v.y * v.y > 1e-10f) {
        // The clamp stops a large friction from reversing the motion. With airFriction 2 and a
        // step of 0.02, f is 0.04 and a speed of 5 becomes 4.8. Proportional loss alone never
        // quite reaches zero, so a speed under the threshold is set to 0.
        const float f = std::clamp(tool->airFriction * dt, 0.0f, 1.0f);
        B2Vec2 next{v.x - v.x * f, v.y - v.y * f};
        if (std::sqrt(next.x * next.x + next.y * next.y) < tool->airFrictionThreshold) next = {0.0f, 0.0f};
        B2D::SetLinearVelocity(body, next);
    }
    const float w = B2D::GetAngularVelocity(body);
    if (w != 0.0f) {
        const float g = std::clamp(tool->airRotationFriction * dt, 0.0f, 1.0f);
        float next = w * (1.0f - g);
        // Spin may have either sign, hence the absolute value.
        if (std::fabs(next) < tool->airRotationFrictionThreshold) next = 0.0f;
        B2D::SetAngularVelocity(body, next);
    }
}

void FoodBody::FixedUpdate() {
    if (!body) return;
    if (!B2DWorld::IsLive(world_)) {
        body = nullptr; // the world went, and the body with it
        return;
    }
    StepUpdate();
}

void FoodBody::DisableBody() {
    // A world that has gone took its bodies along, so only a live one is asked to destroy.
    // Clearing the handle keeps OnDestroy from destroying it a second time.
    if (body && B2DWorld::IsLive(world_)) B2D::DestroyBody(world_, body);
    body = nullptr;
    SetEnabled(false);
}

// Passes ownership to the caller: with the handle cleared, neither DisableBody nor OnDestroy will
// destroy the body.
B2Handle FoodBody::StealBody() {
    B2Handle out = body;
    body = nullptr;
    SetEnabled(false);
    return out;
}

void FoodBody::OnDestroy() {
    if (body && B2DWorld::IsLive(world_)) B2D::DestroyBody(world_, body);
    body = nullptr;
}

// ---- FoodShape ----

NativeBox2D::ShapeDef FoodShape::CurrentDef() const {
    NativeBox2D::ShapeDef def = NativeBox2D::MakeShapeDef(density);
    const FoodToolSettings* tool = FoodToolContext::Tool();
    def.restitution = restitution;
    // The tool scales the authored friction: 0.5 with a multiplier of 1.2 gives 0.6. Without a
    // tool it is unchanged.
    def.friction = friction * (tool ? tool->FrictionMultiplier : 1.0f);
    def.sensor = sensor;
    def.catogoryBits = catogoryBits;
    def.maskBits = maskBits;
    def.groupIndex = groupIndex;
    return def;
}

B2Handle FoodShape::Create(B2Handle native, const B2ShapeDef& def) {
    ShapeDef = def;
    // Friction is worked out afresh from this component and the tool; the other values stay as the
    // caller gave them.
    ShapeDef.friction = CurrentDef().friction;
    // Reset before the early returns, so a shape that yields no triangles does not keep an old
    // list and count.
    FixtureCount = 0;
    fixtureList = nullptr;
    if (shapeTriangles.size() < 3) return nullptr;
    const engine::Vector3 s = Scale * transform()->localScale();
    // Scale only: the rows are (s.x, 0, 0) and (0, s.y, 0).
    int32_t count = 0;
    std::vector<B2Vec2> points;
    AppendFixtureTriangles(points, shapeTriangles, {s.x, 0.0f, 0.0f}, {0.0f, s.y, 0.0f});
    if (points.empty()) return nullptr;
    // The points are still unscaled; the rows that carry the scale go along with them.
    fixtureList = B2D::B2D_AddTriangleFixtures(ShapeDef, native, points, {s.x, 0.0f, 0.0f}, {0.0f, s.y, 0.0f}, &count);
    FixtureCount = count;
    // Null on success too: the outcome is in fixtureList and FixtureCount.
    return nullptr;
}

void FoodShape::DestroyFixtures(B2Handle native) {
    if (fixtureList && FixtureCount > 0) B2D::RemoveFixtureListFromBody(native, fixtureList, FixtureCount);
    fixtureList = nullptr;
    FixtureCount = 0;
}

void FoodShape::SetFilterData(int32_t categoryBits, int32_t mask, int32_t group) {
    B2Handle native = NativeBody();
    if (!native) return;
    // Walks all fixtures on the body, not just those in fixtureList, so fixtures from elsewhere
    // change as well.
    for (B2Handle f = B2D::GetFixtureList(native); f; f = B2D::IterateFixtures(f))
        B2D::SetFilterData(f, categoryBits, mask, group);
}

void FoodShape::MakeSensor() {
    B2Handle native = NativeBody();
    if (!native) return;
    for (B2Handle f = B2D::GetFixtureList(native); f; f = B2D::IterateFixtures(f)) B2D::SetSensor(f, true);
}

// ---- FoodShadow ----

void FoodShadow::Start() {
    if (startedShadow_) return;
    startedShadow_ = true;
    auto fc = FoodController::Instance();
    // Each shadow has its own copy, because Render writes a colour and alpha into it that depend
    // on this food's height.
    if (fc && fc->ShadowMaterial) mat = engine::MakeRef<engine::Material>(*fc->ShadowMaterial);
    if (mat) orgColor = color = mat->color();
    if (const FoodToolSettings* tool = FoodToolContext::Tool()) {
        shadowDist = tool->ShadowDistance;
        layerId = tool->ShadowLayer;
        shadowDirection = tool->ShadowDirection;
        const engine::Vector3 d = shadowDirection - engine::Vector3(0.0f, -1.0f, 0.0f);
        // Only a direction other than straight down takes the tool's colour; otherwise the
        // material's own colour stays.
        if (glm::dot(d, d) > 1e-10f) orgColor = color = tool->ShadowColor;
    }
}

float FoodShadow::computeWidth(const engine::Bounds& aabb) const {
    const engine::Matrix4x4& m = transform()->localToWorldMatrix();
    float lo = 1e30f, hi = -1e30f;
    // The two low bits of i pick the left or right and the lower or upper corner. Extents of (1,
    // 0.5) give a width of 2 unrotated, but 1 after a quarter turn about z.
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 corner(aabb.center.x + ((i & 1) ? aabb.extents.x : -aabb.extents.x),
                                     aabb.center.y + ((i & 2) ? aabb.extents.y : -aabb.extents.y), 0.0f);
        const float x = engine::MultiplyPoint3x4(m, corner).x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    return hi - lo;
}

bool FoodShadow::Placement(const engine::Bounds& aabb, engine::Matrix4x4& matrix, float& alpha) const {
    const engine::Vector3 c = transform()->TransformPoint(aabb.center);
    // Starting five direction lengths behind the centre keeps a surface that the food touches or
    // slightly overlaps ahead of the ray's origin.
    const engine::Vector3 s = c - 5.0f * shadowDirection;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(s, shadowDirection), hit, 1000.0f, layerId)) return false;
    // Fades with distance: with shadowDist 20 and a hit at 6, the factor is 1 - 10/20 = 0.5. It
    // reaches 0 at a hit distance of 16.
    alpha = orgColor.a * std::clamp(1.0f - (hit.distance() + 4.0f) / shadowDist, 0.0f, 1.0f);
    // Written as a negation so that a NaN alpha is turned away too.
    if (!(alpha > 0.0f)) return false;
    const engine::Vector3 down(0.0f, -1.0f, 0.0f);
    const engine::Vector3 d = shadowDirection - down;
    if (glm::dot(d, d) <= 1e-10f) {
        const float width = computeWidth(aabb);
        matrix = engine::TRS({s.x, s.y + 2.0f, s.z}, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                             {width, hit.distance() + 4.0f, 2.4f * aabb.extents.z});
    } else {
        // Used when there is no display mesh, which gives a shadow 1.1 wide (2.2 * 0.5).
        engine::Vector3 e(0.5f);
        auto fgo = GetComponent<FoodGameObject>();
        if (fgo && fgo->Instance && fgo->Instance->DisplayMesh) e = fgo->Instance->DisplayMesh->bounds().extents;
        float z = transform()->eulerAngles().z;
        if (z < 0.0f) z += 360.0f;
        // The right-hand rotation acts first: the mesh is tipped about x, then turned by the
        // food's angle. Its local y ends up along z, which is why the 10 sits in the middle of the
        // scale.
        const engine::Quaternion r =
            engine::Quat::AngleAxis(z, {0.0f, 0.0f, 1.0f}) * engine::Quat::AngleAxis(90.0f, {1.0f, 0.0f, 0.0f});
        matrix = engine::TRS({s.x, s.y, s.z + 10.0f}, r, {2.2f * e.x, 10.0f, 2.2f * e.y});
    }
    return true;
}

void FoodShadow::Render(const engine::Bounds& aabb) {
    auto fc = FoodController::Instance();
    if (!fc || !fc->ShadowMesh || !mat) return;
    engine::Matrix4x4 m(1.0f);
    float alpha = 0.0f;
    if (!Placement(aabb, m, alpha)) return;
    // A copy takes the alpha, so `color` keeps its own value from frame to frame.
    engine::Color c = color;
    c.a = alpha;
    mat->SetColor(c);
    engine::Graphics::DrawMesh(fc->ShadowMesh, m, mat, fc->FoodLayer);
}

void AppendFixtureTriangles(std::vector<B2Vec2>& out, const std::vector<engine::Vector2>& triangles, B2Vec3 row1,
                            B2Vec3 row2) {
    // Corners closer than this are one point to the native side (half its linear slop of 0.005).
    constexpr float kWeld = 0.0025f;
    out.reserve(out.size() + triangles.size() - triangles.size() % 3);
    // One or two corners left over at the end are ignored: seven entries give two triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        engine::Vector2 p[3];
        bool finite = true;
        for (size_t k = 0; k < 3; ++k) {
            const engine::Vector2 v = triangles[i + k];
            p[k] = {row1.x * v.x + row1.y * v.y + row1.z, row2.x * v.x + row2.y * v.y + row2.z};
            finite = finite && std::isfinite(p[k].x) && std::isfinite(p[k].y);
        }
        if (!finite) continue;
        // Edges are measured after the transform, since scale can shrink a sound triangle too far:
        // a side of 0.01 at scale 0.1 is 0.001, below kWeld.
        const engine::Vector2 e1 = p[1] - p[0], e2 = p[2] - p[0], e3 = p[2] - p[1];
        // A margin over the native floor keeps float rounding on its side of the line.
        if (0.5f * std::fabs(e1.x * e2.y - e1.y * e2.x) < 1.01f * B2_MIN_TRIANGLE_AREA) continue;
        if (glm::dot(e1, e1) < kWeld * kWeld * 1.01f || glm::dot(e2, e2) < kWeld * kWeld * 1.01f ||
            glm::dot(e3, e3) < kWeld * kWeld * 1.01f)
            continue;
        // The original corners are stored, not the transformed ones, so the caller must still
        // apply the rows.
        for (size_t k = 0; k < 3; ++k) out.push_back({triangles[i + k].x, triangles[i + k].y});
    }
}

} // namespace Brasko
