// Bodies copying their native pose, and the six kinds of shape.
#include "games/kit/physics2d/B2DBody.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace GamesKit {

namespace {

// Links scene objects to native Box2D bodies and fixtures. A body component creates its native
// body once, on start, and from then on each fixed update copies the simulated pose back to the
// transform. A shape starts the body on its object first, then builds fixtures through Recrate,
// which fills the common definition and leaves the geometry to each kind's Create. Native handles
// are valid only while their world lives, so the body checks the world before using or destroying
// its own, and shapes reach the native body through the body component.
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;

// Builds the name for log messages and copes with a component that has no object, so reporting an
// error cannot itself fail on null.
std::string NameOf(const engine::Component& c) {
    auto go = c.gameObject();
    return go ? "'" + go->name() + "'" : std::string("(no object)");
}

} // namespace

// Decides whether a triangle may be handed to Box2D as a polygon. Non-finite corners are refused
// first, because an infinite coordinate could give an infinite area that passes the last test.
bool SoundTriangle(const B2Vec2& a, const B2Vec2& b, const B2Vec2& c) {
    for (const B2Vec2* p : {&a, &b, &c})
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) return false;
    // Box2D welds points closer than half its linear slop (0.005).
    constexpr float kWeld = 0.25f * 0.005f * 0.005f;
    auto dist2 = [](const B2Vec2& p, const B2Vec2& q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); };
    // Squared distances are compared with a squared limit, which avoids the roots. The limit is
    // 0.0025 units, so corners 0.002 apart are refused.
    if (dist2(a, b) < kWeld || dist2(b, c) < kWeld || dist2(a, c) < kWeld) return false;
    // Twice the signed area: (0, 0), (1, 0), (0, 1) gives 1 for an area of 0.5. The limit is
    // doubled to match, and the sign is dropped because winding does not matter here.
    const float area2 = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return std::fabs(area2) >= 2.0f * B2_MIN_TRIANGLE_AREA;
}

// ---- Body ----

B2DBody::B2DBody(const B2DBody& other)
    : engine::Component(other), type(other.type), LinearVelocity(other.LinearVelocity),
      AngularVelocity(other.AngularVelocity), LinearDamping(other.LinearDamping), AngularDamping(other.AngularDamping),
      AllowSleep(other.AllowSleep), awake(other.awake), FixedRotation(other.FixedRotation), Bullet(other.Bullet),
      UserData(other.UserData), GravityScale(other.GravityScale), ZeroZ(other.ZeroZ),
      ApplyRotation(other.ApplyRotation), InvertRotation(other.InvertRotation), CopyRotation(other.CopyRotation) {}

// The sign and the conversion to degrees are folded into one factor. A later change to
// InvertRotation counts only once this has run again.
void B2DBody::CacheRotation() { rotationFactor_ = InvertRotation ? -kDegreesPerRadian : kDegreesPerRadian; }

void B2DBody::Awake() { CacheRotation(); }

// May be called by a shape before the engine gets to it, so the flag lets the body be made once.
// It is set before the world is looked up, so a start that fails is not tried again and logs its
// error once.
void B2DBody::Start() {
    if (started_) return;
    started_ = true;
    CacheRotation();
    B2DWorld* world = B2DWorld::Instance();
    if (!world || !world->World()) {
        engine::Debug::LogError("B2DBody " + NameOf(*this) + ": no physics world in the scene; no body made");
        return;
    }
    auto t = transform();
    B2BodyDef def = MakeBodyDef(type);
    const engine::Vector3 p = t->position();
    def.position = {p.x, p.y};
    // The starting turn goes either into the native angle or into the offset that FixedUpdate
    // adds, never into both, or it would be counted twice. An object at 30 degrees without
    // CopyRotation starts at native angle 0 with an offset of 30.
    if (CopyRotation) {
        def.angle = t->localEulerAngles().z * kRadiansPerDegree;
        orgZRot_ = 0.0f;
    } else {
        def.angle = 0.0f;
        orgZRot_ = t->eulerAngles().z;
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
    // The world is remembered beside the body so that later calls can ask whether this very world
    // is still live.
    world_ = world->World();
    body = Box2DApi::CreateBody(world_, def);
}

void B2DBody::SetBodyActive(bool active) {
    if (body) Box2DApi::SetActive(body, active);
}

void B2DBody::FixedUpdate() {
    if (!body) return;
    // Must come before any native call: the handle is not null after its world has gone, but it no
    // longer refers to a body.
    if (!B2DWorld::IsLive(world_)) {
        body = nullptr; // its world went, and the body with it
        return;
    }
    B2Vec2 pos{};
    Box2DApi::GetPosition(body, &pos);
    const float angle = Box2DApi::GetAngle(body);
    auto t = transform();
    const engine::Vector3 now = t->position();
    t->SetPosition({pos.x, pos.y, ZeroZ ? 0.0f : now.z});
    if (ApplyRotation) {
        const engine::Vector3 e = t->eulerAngles();
        // The native angle is in radians and the transform takes degrees: an offset of 30 and an
        // angle of pi/2 give 120, or -60 with InvertRotation. The x and y turns are kept as they
        // are.
        t->SetEulerAngles({e.x, e.y, orgZRot_ + angle * rotationFactor_});
    }
}

void B2DBody::OnDestroy() {
    // The native body is destroyed only while its world is live; otherwise it went with the world,
    // and only the handle is dropped.
    if (body && B2DWorld::Instance() && B2DWorld::IsLive(world_)) Box2DApi::DestroyBody(world_, body);
    body = nullptr;
}

// ---- Shapes ----

B2DShape::B2DShape(const B2DShape& other)
    : engine::Component(other), density(other.density), restitution(other.restitution), friction(other.friction),
      sensor(other.sensor), catogoryBits(other.catogoryBits), maskBits(other.maskBits), groupIndex(other.groupIndex) {}

// The body component is looked up on first use and kept. A destroyed one tests as false, so the
// next call searches again and the result is null when none is found.
B2DBody* B2DShape::Body() {
    if (!body_) body_ = GetComponent<B2DBody>();
    return body_.get() && body_ ? body_.get() : nullptr;
}

B2Handle B2DShape::NativeBody() {
    B2DBody* b = Body();
    return b ? b->body : nullptr;
}

// Start order between components on an object is not relied on: the shape calls the body's Start
// itself, which returns at once if it has already run. Without that, the native body might not
// exist when the fixture is made.
void B2DShape::Start() {
    if (started) return;
    started = true;
    B2DBody* b = Body();
    if (!b) {
        engine::Debug::LogError("B2DShape " + NameOf(*this) + ": no B2DBody on the object; no fixture made");
        return;
    }
    b->Start();
    Recrate();
}

void B2DShape::Recrate() {
    B2Handle native = NativeBody();
    // The old fixtures go before the handle is cleared, since the base version of DestroyFixtures
    // needs it. Calling Recrate again therefore replaces the fixtures and does not add to them.
    if (native) DestroyFixtures(native);
    fixture = nullptr;
    // Without a native body the shape is left with no fixture; this is the case when the body
    // found no world.
    if (!native) return;
    B2ShapeDef def = MakeShapeDef(density);
    def.restitution = restitution;
    def.friction = friction;
    def.sensor = sensor;
    def.catogoryBits = catogoryBits;
    def.maskBits = maskBits;
    def.groupIndex = groupIndex;
    fixture = Create(native, def);
}

void B2DShape::SetFilterData(int32_t categoryBits, int32_t mask, int32_t group) {
    if (fixture) Box2DApi::SetFilterData(fixture, categoryBits, mask, group);
}

// The base kind has no geometry; derived kinds override this and return null when they cannot
// build a fixture.
B2Handle B2DShape::Create(B2Handle, const B2ShapeDef&) { return nullptr; }

void B2DShape::DestroyFixtures(B2Handle native) {
    if (fixture) Box2DApi::DestroyShape(native, fixture);
}

// Entries may be null, because the list keeps a place for each triangle, including those that made
// no fixture.
void B2DMeshShape::DestroyFixtures(B2Handle native) {
    for (B2Handle f : fixtures)
        if (f) Box2DApi::DestroyShape(native, f);
    fixtures.clear();
}

B2Handle B2DBoxShape::Create(B2Handle native, const B2ShapeDef& def) {
    const engine::Vector3 s = transform()->lossyScale();
    return Box2DApi::AddBoxShape(native, width * s.x, height * s.y, {center.x, center.y}, angle, def);
}

B2Handle B2DCircleShape::Create(B2Handle native, const B2ShapeDef& def) {
    // A circle cannot be stretched by axis, so the largest of the three scales is used: Radius 0.5
    // at scale (2, 1, 1) gives 1.
    const engine::Vector3 s = transform()->localScale();
    return Box2DApi::AddCircleShape(native, Radius * std::max({s.x, s.y, s.z}), def);
}

B2Handle B2DEdgeShape::Create(B2Handle native, const B2ShapeDef& def) {
    const engine::Vector3 o = transform()->position();
    return Box2DApi::AddEdgeShape(native, {p0.x + o.x, p0.y + o.y}, {p1.x + o.x, p1.y + o.y}, def);
}

B2Handle B2DEdgeBoxShape::Create(B2Handle native, const B2ShapeDef& def) {
    edges.clear();
    if (!MinPos || !MaxPos) {
        engine::Debug::LogError("B2DEdgeBoxShape " + NameOf(*this) + ": a corner object is missing; no fixture made");
        return nullptr;
    }
    // The corners are brought into the object's own space, and the other two corners of the
    // rectangle are formed from their x and y values.
    const engine::Vector3 lo = transform()->InverseTransformPoint(MinPos->position());
    const engine::Vector3 hi = transform()->InverseTransformPoint(MaxPos->position());
    const B2Vec2 a{lo.x, lo.y}, b{lo.x, hi.y}, c{hi.x, hi.y}, d{hi.x, lo.y};
    // Each edge with the corners before and after it, so that bodies slide across the joins.
    const B2Vec2 sides[4][4] = {{a, b, d, c}, {b, c, a, d}, {c, d, b, a}, {d, a, c, b}};
    // Every edge handle is kept in the list, since the single handle returned stands for the last
    // edge only.
    for (const auto& e : sides) edges.push_back(Box2DApi::AddConnectedEdgeShape(native, e[0], e[1], e[2], e[3], def));
    return edges.back();
}

void B2DEdgeBoxShape::DestroyFixtures(B2Handle native) {
    for (B2Handle f : edges)
        if (f) Box2DApi::DestroyShape(native, f);
    edges.clear();
}

B2Handle B2DAABBShape::Create(B2Handle native, const B2ShapeDef& def) {
    auto renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Debug::LogError("B2DAABBShape " + NameOf(*this) +
                                ": no renderer to take the bounds of; no fixture made");
        return nullptr;
    }
    const engine::Bounds b = renderer->bounds();
    const engine::Vector3 o = transform()->position();
    // The extents are half sizes, so the full width and height in Offset are halved before being
    // added: extent 1 with an Offset width of 0.5 gives 1.25.
    const float hw = b.extents.x + Offset.width / 2.0f;
    const float hh = b.extents.y + Offset.height / 2.0f;
    // The bounds are in world space, so the object's position is subtracted to place the box
    // relative to the body.
    const B2Vec2 c{b.center.x + Offset.x - o.x, b.center.y + Offset.y - o.y};
    return Box2DApi::AddBoxShape(native, hw, hh, c, 0.0f, def);
}

B2Handle B2DPolygonShape::Create(B2Handle native, const B2ShapeDef& def) {
    std::vector<B2Vec2> points;
    points.reserve(vertexTransform.size());
    for (const auto& t : vertexTransform) {
        // One missing vertex gives up the whole polygon. This happens before any fixture is made
        // or any vertex object is destroyed.
        if (!t) {
            engine::Debug::LogError("B2DPolygonShape " + NameOf(*this) +
                                    ": a vertex object is missing; no fixture made");
            return nullptr;
        }
        const engine::Vector3 p = t->localPosition();
        points.push_back({p.x, p.y});
    }
    B2Handle made = Box2DApi::B2D_AddPolygonShape(native, points, def);
    if (destroyTransform) {
        // The positions were copied into `points` above, so the vertex objects are no longer
        // needed; the list is cleared so that it does not keep references to destroyed objects.
        for (const auto& t : vertexTransform)
            if (auto go = t->gameObject()) engine::Object::Destroy(go);
        vertexTransform.clear();
    }
    return made;
}

B2Handle B2DMeshShape::Create(B2Handle native, const B2ShapeDef& def) {
    fixtures.clear();
    engine::Ref<engine::Mesh> mesh = CollisonMesh;
    // An assigned collision mesh takes precedence; the object's own mesh filter is only the
    // fallback. With neither, or with no submesh, no fixture is made.
    if (!mesh)
        if (auto filter = GetComponent<engine::MeshFilter>()) mesh = filter->sharedMesh();
    if (!mesh || mesh->subMeshCount() == 0) return nullptr;
    const std::vector<int> indices = mesh->GetTriangles(0);
    const std::vector<engine::Vector3>& v = mesh->vertices();
    const engine::Vector3 ws = transform()->lossyScale();
    const float sx = Scale.x * ws.x, sy = Scale.y * ws.y, sz = Scale.z * ws.z;
    // One slot per triangle, null at first, so slot i / 3 always belongs to the triangle starting
    // at index i, even when earlier ones are skipped.
    fixtures.assign(indices.size() / 3, nullptr);
    B2Handle last = nullptr;
    int skipped = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        B2Vec2 p[3];
        bool inRange = true;
        for (int k = 0; k < 3; ++k) {
            const int idx = indices[i + k];
            // A bad index drops only its own triangle. The check comes before the vertex is read,
            // and the cast is reached only for indices that are not negative.
            if (idx < 0 || static_cast<size_t>(idx) >= v.size()) {
                inRange = false;
                break;
            }
            // The flat shape is taken from x and y, or from x and z for meshes modelled lying in
            // the ground plane; each axis has its own scale.
            p[k] = FlipZYData ? B2Vec2{sx * v[idx].x, sz * v[idx].z} : B2Vec2{sx * v[idx].x, sy * v[idx].y};
        }
        if (!inRange || !SoundTriangle(p[0], p[1], p[2])) {
            ++skipped;
            continue;
        }
        // Makes the winding counter-clockwise. For (0, 0), (0, 1), (1, 0) the product is -1, so
        // the first and last corners are swapped; a negative scale can turn triangles over in the
        // same way.
        if ((p[0].x - p[1].x) * (p[1].y - p[2].y) - (p[0].y - p[1].y) * (p[1].x - p[2].x) < 0) std::swap(p[0], p[2]);
        fixtures[i / 3] = Box2DApi::AddPolygonShape(native, p, 3, def);
        // The last fixture really made becomes the shape's main handle; it stays null when no
        // triangle made one.
        if (fixtures[i / 3]) last = fixtures[i / 3];
    }
    if (skipped > 0)
        engine::Debug::LogWarning("B2DMeshShape " + NameOf(*this) + ": " + std::to_string(skipped) +
                                  " degenerate or welded triangles make no fixture");
    return last;
}

// The mesh is many fixtures, so the filter has to be set on each; the base version would reach
// only the one main handle.
void B2DMeshShape::SetFilterData(int32_t categoryBits, int32_t mask, int32_t group) {
    for (B2Handle f : fixtures)
        if (f) Box2DApi::SetFilterData(f, categoryBits, mask, group);
}

} // namespace GamesKit
