// Shadows and food sounds (see the header).
#include "games/sushi/food/FoodFeedback.h"

#include "games/sushi/base/Finite.h"
#include "games/sushi/food/TrayAudio.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;

namespace {

// A soft blob lying flat (in x, z) within the unit square, dark inside `core` of the way out
// and clear at its rim: the outline is a point of the rim for each turn in [0, 2 pi).
engine::Ref<engine::Mesh> SoftShadow(const std::function<Vector3(float)>& rim, float core) {
    constexpr int kSegments = 32;
    const engine::Color dark{0.25f, 0.16f, 0.1f, 0.42f}, clear{0.25f, 0.16f, 0.1f, 0.0f};
    // Vertex 0 is the centre; each segment then adds an inner dark point at an odd index and its
    // clear rim point at the next even one, 65 vertices in all. The triangle loop below depends on
    // this layout.
    std::vector<Vector3> vertices{{0.0f, 0.0f, 0.0f}};
    std::vector<engine::Color> colours{dark};
    std::vector<int> triangles;
    for (int i = 0; i < kSegments; ++i) {
        const Vector3 out = rim(6.2831853f * static_cast<float>(i) / kSegments);
        vertices.push_back(out * core);
        colours.push_back(dark);
        vertices.push_back(out);
        colours.push_back(clear);
    }
    for (int i = 0; i < kSegments; ++i) {
        const int in0 = 1 + 2 * i, out0 = in0 + 1;
        // The modulo closes the ring: for i = 31 the inner and outer points are 63 and 64, and the
        // next pair wraps to 1 and 2 instead of running past the last vertex.
        const int in1 = 1 + 2 * ((i + 1) % kSegments), out1 = in1 + 1;
        // Both sides, so it shows whichever way the view looks at it.
        triangles.insert(triangles.end(), {0, in0, in1, 0, in1, in0});
        // The band between core and rim is two triangles per segment, each listed again with
        // reverse winding. The colours blend from dark to clear across this band, which makes the
        // soft edge.
        triangles.insert(triangles.end(), {in0, out0, out1, in0, out1, out0, in0, out1, in1, in0, in1, out1});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

// A unit disc, dark in the middle and clear at its rim.
engine::Ref<engine::Mesh> SoftShadowDisc() {
    // With a core of 0.05 the fade starts almost at the centre, so the disc has hardly any evenly
    // dark middle; the shapes in ShadowMeshOf use larger cores and look firmer.
    return SoftShadow([](float a) { return Vector3(std::cos(a), 0.0f, std::sin(a)); }, 0.05f);
}

// The outline of a square rounded by `round` (1: a circle, 0: nearly square), narrowed towards +x
// by `taper` (0: not at all, 1: to a point).
Vector3 RoundedOutline(float a, float round, float taper) {
    const float c = std::cos(a), s = std::sin(a);
    // A superellipse: round at exponent 2, square as it grows.
    const float n = 2.0f + (1.0f - round) * 8.0f;
    // The radius that puts the point on |x|^n + |z|^n = 1. For round 0.25, n is 8 and at 45
    // degrees x comes to about 0.92, close to a square's corner, where a circle (n = 2) gives
    // 0.71.
    const float r = std::pow(std::pow(std::abs(c), n) + std::pow(std::abs(s), n), -1.0f / n);
    const float x = c * r;
    // The taper scales z linearly from the full width at x = -1 down to 1 - taper at x = 1. The
    // cone's 0.75 therefore leaves a quarter of the width at its tip.
    return {x, 0.0f, s * r * (1.0f - taper * (x + 1.0f) * 0.5f)};
}

// Each shape's soft footprint: a disc by default; a cube's a soft square; a cylinder rolled on its
// side a firm-edged rounded bar; a cone on its side a wedge narrowing to its tip.
engine::Ref<engine::Mesh> ShadowMeshOf(ShadowShapeEnum shape) {
    switch (shape) {
    case ShadowShapeEnum::Cube: return SoftShadow([](float a) { return RoundedOutline(a, 0.25f, 0.0f); }, 0.55f);
    case ShadowShapeEnum::Cylinder: return SoftShadow([](float a) { return RoundedOutline(a, 0.5f, 0.0f); }, 0.7f);
    case ShadowShapeEnum::Cone: return SoftShadow([](float a) { return RoundedOutline(a, 0.6f, 0.75f); }, 0.5f);
    default: return SoftShadowDisc();
    }
}

// The convex outline (counter-clockwise, no repeated point) of the points: Andrew's monotone chain.
std::vector<Vector2> ConvexOutline(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // The sort has put equal points side by side, which std::unique needs. Fewer than three
    // distinct points have no area and go back as they are, so callers must check the size.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vector2> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The way back builds the upper chain. `lower` is fixed at k + 1 before the loop so that
    // popping can't eat into the finished lower chain, and the start at size - 2 skips the
    // rightmost point, which is already in the hull.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped. The corners
    // of a unit square leave k at 5 and give the four points (0,0), (1,0), (1,1), (0,1).
    hull.resize(k - 1);
    return hull;
}

// How far from `centre` along `direction` the closed convex outline lies (0 when it is missed).
float ReachAlong(const std::vector<Vector2>& outline, Vector2 centre, Vector2 direction) {
    float reach = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // With both ends taken relative to the centre, the ray t * direction is intersected with
        // the edge a + u * e. For the edge (1,-1) to (1,1) and direction (1,0) this gives d = 2, t
        // = 1 and u = 0.5, a hit one unit away.
        const Vector2 a = outline[i] - centre, b = outline[(i + 1) % outline.size()] - centre;
        const Vector2 e = b - a;
        const float d = direction.x * e.y - direction.y * e.x;
        // An edge parallel to the direction has no single crossing and would divide by zero; its
        // neighbours supply the hit at the shared corners.
        if (std::abs(d) < 1.0e-9f) continue;
        const float t = (a.x * e.y - a.y * e.x) / d;                 // along the direction
        const float u = (a.x * direction.y - a.y * direction.x) / d; // along the edge
        // Only crossings ahead of the centre and within the edge count. The farthest is kept, so a
        // corner hit by two edges gives one consistent reach.
        if (t > 0.0f && u >= 0.0f && u <= 1.0f) reach = std::max(reach, t);
    }
    return reach;
}

} // namespace

// [SECTION] Shadows --------------------------------------------------------------------------------------

namespace {
// The direction is used as an index into vectors, as in p[D] in Tick, so anything outside 0 to 2
// must be turned away before it is stored.
bool IsAxis(int direction) { return direction >= 0 && direction <= 2; }
} // namespace

ShadowOfFood::ShadowOfFood(ShadowManager& manager) : _shadowManager(&manager) {
    // The shadow is a copy of the manager's template when there is one, otherwise an empty object.
    // The mesh filter and renderer are added only where the copy lacks them, so a custom prefab
    // keeps its own.
    if (manager.shadowPrefab) shadow = engine::Object::Instantiate(manager.shadowPrefab, manager.trans(), false);
    if (!shadow) {
        shadow = engine::GameObject::Create("Shadow");
        shadow->transform()->SetParent(manager.trans(), false);
    }
    shadow->SetName("Shadow");
    transform = shadow->transform();
    _shadowMeshFilter = shadow->GetComponent<engine::MeshFilter>();
    if (!_shadowMeshFilter) _shadowMeshFilter = shadow->AddComponent<engine::MeshFilter>();
    _shadowRenderer = shadow->GetComponent<engine::MeshRenderer>();
    if (!_shadowRenderer) _shadowRenderer = shadow->AddComponent<engine::MeshRenderer>();
    // The mesh and material found here are remembered as defaults; Setup puts them back each time
    // the shadow is handed out.
    _mesh = _shadowMeshFilter->sharedMesh();
    _defaultMaterial = _shadowRenderer->sharedMaterial();
    _shadowScale = transform->localScale();
    shadow->SetActive(false);
    if (manager.useStencilShadows) _shadowRenderer->SetEnabled(false);
}

// Prepares the shadow for a new owner. Shadows are reused from the manager's pool, so whatever a
// previous owner may have changed (direction, plane, offset, followed renderers, mesh) has to be
// reset here. Settings for the new owner must come after this call or they are lost.
void ShadowOfFood::Setup(const engine::Ref<engine::GameObject>& owner, Vector3 scale) {
    ++uses;
    _targetRenderer.clear();
    shadow->SetActive(true);
    transform->SetLocalScale(scale);
    _shadowScale = scale;
    target = owner;
    food = {};
    _useCustomShadowPlane = false;
    _shadowPlane = {};
    _shadowScaleFactor = 1.0f;
    _shadowOffset = Vector3(0.0f);
    _followRotation = false;
    _lookY = true;
    _destroyDisappearScaleFactor = 1.0f;
    keepScale = false;
    setShadowScale = false;
    _shadowDirection = 1;
    yRotationFactor = 0.3f;
    useMainShadowRendering = true;
    LockShadowConfiguration(1.0f, 0.0f, 0.1f);
    _targetRendererScaleCorrection = Vector3(1.0f);
    SetMesh(_mesh);
    SetMaterial(_defaultMaterial);
    _isLockingShadowPlane = false;
    _shadowYPlane = -1.0f;
    _isFreeing = false;
    _strength = 1.0f;
}

void ShadowOfFood::SetMesh(const engine::Ref<engine::Mesh>& mesh) {
    if (_shadowMeshFilter) _shadowMeshFilter->SetSharedMesh(mesh);
}

engine::Ref<engine::Mesh> ShadowOfFood::mesh() const {
    return _shadowMeshFilter ? _shadowMeshFilter->sharedMesh() : nullptr;
}

void ShadowOfFood::SetMaterial(const engine::Ref<engine::Material>& material) {
    // A null material is ignored and the present one stays, unlike SetMesh, which passes a null
    // mesh on.
    if (material && _shadowRenderer) _shadowRenderer->SetSharedMaterial(material);
}

void ShadowOfFood::SetShadowScale(Vector3 scale) {
    // The stored scale is the goal that Tick eases towards. A non-finite one is kept out of the
    // transform here, and Tick's own check on the final scale does the same later.
    _shadowScale = scale;
    if (IsFinite(scale)) transform->SetLocalScale(scale);
}

bool ShadowOfFood::SetShadowDirection(int direction) {
    if (!IsAxis(direction)) {
        engine::Debug::LogError("A shadow's direction must be the axis 0 (x), 1 (y) or 2 (z), not " +
                                std::to_string(direction) + "; it keeps axis " + std::to_string(_shadowDirection));
        return false;
    }
    _shadowDirection = direction;
    return true;
}

void ShadowOfFood::LockShadowPlane(float plane, bool forceLocking) {
    // With stencil shadows an ordinary request to lock is ignored. Tick passes forceLocking
    // because it has measured the surface below the food and needs the plane in either mode.
    if (!forceLocking && _shadowManager && _shadowManager->useStencilShadows) return;
    _shadowYPlane = plane;
    _isLockingShadowPlane = true;
}

void ShadowOfFood::LockShadowConfiguration(float planeSign, float planeOffset, float planeDisappearLength) {
    _shadowPlaneSign = planeSign;
    _shadowPlaneOffset = planeOffset;
    // A length of nothing would divide by zero: the fade is then a step at the plane.
    _shadowPlaneLength = std::abs(planeDisappearLength) > 1.0e-6f ? planeDisappearLength : 1.0e-6f;
}

void ShadowOfFood::SetDynamicShadowPlane(const engine::Ref<engine::Transform>& plane) {
    _shadowPlane = plane;
    // A null plane turns the custom plane off. If a plane set here disappears later, Tick can't
    // lock the reference and falls back to the fixed height in _shadowYPlane.
    _useCustomShadowPlane = static_cast<bool>(plane);
}

void ShadowOfFood::FollowRendererBounds(const std::vector<engine::Ref<engine::Renderer>>* renderers) {
    // A null list means the renderers of the target and its children as they are now; ones added
    // later are not followed. Call it after Setup, which sets the target and clears this list.
    _targetRenderer.clear();
    if (renderers) {
        _targetRenderer = *renderers;
    } else if (auto owner = target.Lock()) {
        for (const auto& r : owner->GetComponentsInChildren<engine::Renderer>()) _targetRenderer.push_back(r);
    }
}

void ShadowOfFood::AnimateShadowAppear(Vector3 appearStartPosition, float appearDuration, float shadowStartSizeFactor,
                                       Curve positionCurve, Curve scaleCurve) {
    _shadowAppearStartPosition = appearStartPosition;
    // A start position of exactly zero means that the shadow doesn't travel and only its size is
    // animated. AddShadow relies on this.
    _animateShadowAppearPosition = appearStartPosition != Vector3(0.0f);
    // Written as a negated comparison so that a NaN duration is caught as well as zero and
    // negative ones.
    if (!(appearDuration > 0.0f))
        engine::Debug::LogWarning("A shadow's appear time was not above zero; it appears at once");
    _shadowAppearDuration = appearDuration > 0.0f ? appearDuration : 0.0f;
    _shadowStartSizeFactor = shadowStartSizeFactor;
    _appearOffsetCurve = std::move(positionCurve);
    _appearScaleCurve = std::move(scaleCurve);
    // Zero or more means the appear animation is running; Tick adds the frame time and sets it to
    // -1 when the animation has ended.
    _shadowAppearAnimationTime = 0.0f;
}

void ShadowOfFood::UpdateRotation(const engine::Transform& owner) {
    Vector3 f = owner.forward();
    Vector3 u = owner.up();
    if (_lookY) {
        // Flattening the forward vector keeps only the heading, and scaling the up vector's x
        // damps the sideways lean: with the factor 0.3 from Setup, an x of 0.5 becomes 0.15.
        f.y = 0.0f;
        u.x *= yRotationFactor;
    }
    // Looking straight up or down leaves no direction on the plane: the rotation stays.
    if (glm::length(f) < 1.0e-5f || glm::length(u) < 1.0e-5f) return;
    transform->SetRotation(engine::Quat::LookRotation(glm::normalize(f), glm::normalize(u)));
}

void ShadowOfFood::EnableStencil(bool stencil) {
    // This also stops DrawStencil, which draws nothing while useMainShadowRendering is false;
    // Setup switches it on again for the next owner.
    useMainShadowRendering = false;
    if (_shadowRenderer) _shadowRenderer->SetEnabled(!stencil);
}

void ShadowOfFood::DestroyWithAnimation(Vector3 destroyTargetOffset, float destroyDisappearSpeed,
                                        float destroyDisappearScaleSpeedFactor) {
    _lastActivePosition = transform->position();
    // The target is fixed in world space now, because Tick handles a freeing shadow before it
    // looks at the owner. The shadow can therefore finish its exit after the food is gone.
    _destroyTarget = _lastActivePosition + destroyTargetOffset;
    _destroyDisappearSpeed = destroyDisappearSpeed;
    _destroyDisappearScaleFactor = destroyDisappearScaleSpeedFactor;
    _isFreeing = true;
}

void ShadowOfFood::Destroy() {
    shadow->SetActive(false);
    // The food's pointer is cleared only if it still names this shadow, since the food may have
    // been given another one meanwhile. With the target dropped as well, the next Tick returns
    // false and the manager puts the shadow back in its pool.
    if (auto f = food.Lock(); f && f->shadow == this) f->shadow = nullptr;
    target = {};
    food = {};
    _isFreeing = false;
}

void ShadowOfFood::ResetScale() {
    const Vector3 s = transform->localScale();
    // Only the flat extent is set to zero. Tick starts from the current scale, so the shadow grows
    // back towards its goal over the next frames.
    transform->SetLocalScale({0.0f, s.y, 0.0f});
}

std::string ShadowOfFood::GetTransformFullPath(const engine::GameObject& go, std::string path) {
    std::string out = go.name();
    // Parents are put in front one by one, so the root comes first: "Rice" under "Tray" with the
    // path "Mesh" gives "Tray>Rice>Mesh".
    for (auto p = go.transform()->parent(); p; p = p->parent()) out = p->gameObject()->name() + ">" + out;
    return path.empty() ? out : out + ">" + path;
}

bool ShadowOfFood::FindSurfaceBelow(const Food& f, float& surface) const {
    const Vector3 p = f.transform()->position();
    const float radius = f.Radius();
    // From just below the food's own body, so the first hit is what it lies over.
    const Vector2 from{p.x, p.y - radius - 1.0e-3f};
    const auto hit = engine::Physics2D::Raycast(from, {0.0f, -1.0f}, ShadowManager::kMaxHeight);
    // Without a hit `surface` is left untouched, so the caller must test the result first; Tick
    // hides the shadow in that case.
    if (!hit.collider()) return false;
    surface = hit.point().y;
    return true;
}

void ShadowOfFood::DrawStencil() const {
    if (!_shadowManager || !_shadowManager->useStencilShadows || !useMainShadowRendering) return;
    const auto& m = *_shadowManager;
    const auto mesh = _shadowMeshFilter ? _shadowMeshFilter->sharedMesh() : nullptr;
    if (!mesh) return;
    const int layer = shadow->layer();
    const engine::Matrix4x4& world = transform->localToWorldMatrix();
    // Split passes draw the same mesh twice, start before end, and each pass is skipped if its
    // material is missing. Both use _block, which carries the strength and direction that Tick
    // last wrote.
    if (m.splitStencilPasses) {
        if (m.stencilShadowStartPassMaterial)
            engine::Graphics::DrawMesh(mesh, world, m.stencilShadowStartPassMaterial, layer, {}, 0, &_block);
        if (m.stencilShadowEndPassMaterial)
            engine::Graphics::DrawMesh(mesh, world, m.stencilShadowEndPassMaterial, layer, {}, 0, &_block);
    } else if (m.stencilShadowMaterial) {
        engine::Graphics::DrawMesh(mesh, world, m.stencilShadowMaterial, layer, {}, 0, &_block);
    }
}

// Advances the shadow by one frame and returns whether it stays active; false tells UpdateShadows
// to pool it. The order matters: exit animation, then owner check, then plane, position, scale and
// appear animation, because each step builds on the values before it.
bool ShadowOfFood::Tick() {
    const FrameTimes& times = FrameTimes::Current();
    const bool stencil = _shadowManager && _shadowManager->useStencilShadows;
    const int D = _shadowDirection;
    if (_isFreeing) {
        const Vector3 p = transform->position();
        transform->SetPosition(p +
                               (_destroyTarget - p) * std::clamp(times.deltaTime * _destroyDisappearSpeed, 0.0f, 1.0f));
        const Vector3 s = transform->localScale();
        const float k = std::clamp(times.deltaTime * _destroyDisappearSpeed * _destroyDisappearScaleFactor, 0.0f, 1.0f);
        const Vector3 scale = s - s * k;
        transform->SetLocalScale(scale);
        // The squared length is compared, so the shadow ends once its scale vector is no longer
        // than 0.1. Destroy clears the target, true is still returned for this frame, and the next
        // Tick reports false.
        if (glm::dot(scale, scale) <= 0.01f) Destroy();
        DrawStencil();
        return true;
    }
    auto owner = target.Lock();
    if (!owner || !owner->activeInHierarchy()) {
        Destroy();
        return false;
    }
    // Seen from the front, a table food's shadow lies on what is below it; over nothing it hides
    // until there is. Seen from above it stays on the table's plane.
    if (auto f = D == 1 ? food.Lock() : nullptr) {
        float surface = 0.0f;
        if (!FindSurfaceBelow(*f, surface)) {
            shadow->SetActive(false);
            return true;
        }
        shadow->SetActive(true);
        LockShadowPlane(surface + ShadowManager::kLift, true);
    }
    Vector3 p = owner->transform()->position();
    const float h = p[D];
    float e = h;
    if (stencil) {
        // `e` is the height the shadow is cast from. Stencil volumes are lowered by 0.4 of their
        // scale along the axis unless the scale was set by hand; in the other mode it is the
        // owner's own position.
        e = setShadowScale ? p[D] + _shadowOffset[D] : p[D] - 0.4f * _shadowScale[D] + _shadowOffset[D];
        p[D] = e;
    }
    float fade = 1.0f;
    if (_isLockingShadowPlane) {
        // Measures how far the owner has sunk past the plane, in units of the fade length. With
        // Setup's values (sign 1, offset 0, length 0.1) an owner 0.05 below the plane gives g =
        // 0.5 and a fade of 0.5; above it g is negative and the fade stays 1.
        const float g = _shadowPlaneSign * (_shadowYPlane - (h + _shadowPlaneOffset)) / _shadowPlaneLength;
        fade = g < 0.0f ? 1.0f : 1.0f - std::min(g, 1.0f);
        auto plane = _shadowPlane.Lock();
        p[D] = _useCustomShadowPlane && plane ? plane->position()[D] : _shadowYPlane;
        p += _shadowOffset;
    }
    if (IsFinite(p)) transform->SetPosition(p);
    const Vector3 current = transform->localScale();
    Vector3 goal = _shadowScale;
    if (!_targetRenderer.empty()) {
        bool any = false;
        engine::Bounds all;
        for (const auto& r : _targetRenderer) {
            if (!r) continue;
            // The first live renderer starts the box. Encapsulating into a default box instead
            // could pull in a point that belongs to no renderer.
            if (!any) all = r->bounds();
            else all.Encapsulate(r->bounds());
            any = true;
        }
        if (any) {
            goal = all.size() * _targetRendererScaleCorrection;
            // The extent along the shadow's axis says nothing about its footprint, so that
            // component keeps its current value.
            goal[D] = current[D];
        }
    }
    const float b = p[D];
    const float sD = current[D];
    // Up to one unit above the plane the shadow keeps its full size. From there it shrinks: two
    // units up give v = 0.5 and a factor of 0.55, and from three units on it stays at 0.1.
    const float v = (e - b - 1.0f) * 0.5f;
    const float shrink = v < 0.0f ? 1.0f : 1.0f - 0.9f * std::min(v, 1.0f);
    const float m = fade * shrink * _shadowScaleFactor;
    _strength = fade * shrink;
    // The scale eases towards its goal by ten times the frame time, about 16% of the gap at 0.016
    // s. The clamp makes a frame of 0.1 s or longer land exactly on the goal.
    Vector3 scale = current + (goal * m - current) * std::clamp(times.deltaTime * 10.0f, 0.0f, 1.0f);
    if (stencil) {
        if (_followRotation && D == 1) {
            if (!setShadowScale) scale.y = keepScale ? 1.0f : scale.x;
        } else {
            // A stencil shadow keeps its extent along the axis, so fading and shrinking change
            // only its footprint; without stencil all three components ease.
            scale[D] = sD;
        }
    }
    if (_shadowAppearAnimationTime >= 0.0f) {
        _shadowAppearAnimationTime += times.deltaTime;
        const float w = _shadowAppearDuration > 0.0f ? _shadowAppearAnimationTime / _shadowAppearDuration : 1.0f;
        const float t = std::min(w, 1.0f);
        // Without a curve the progress itself is used, which gives a linear animation. The time is
        // capped at 1, so a curve is not asked for values past its end.
        const float a = _appearOffsetCurve ? _appearOffsetCurve(t) : t;
        const float c = _appearScaleCurve ? _appearScaleCurve(t) : t;
        if (_animateShadowAppearPosition) {
            // It starts no lower than the surface it comes to lie on.
            Vector3 from = _shadowAppearStartPosition;
            if (_isLockingShadowPlane && from[D] < p[D]) from[D] = p[D];
            // Runs after the position has been set for this frame, so the path ends at the owner's
            // present place even if it moves meanwhile: a = 0 is the start and a = 1 the current
            // position.
            const Vector3 at = from + a * (transform->position() - from);
            if (IsFinite(at)) transform->SetPosition(at);
        }
        // Goes from the start factor to 1: a factor of 0 with c = 0.5 gives half size. AddShadow
        // passes 1, which makes the size 1 throughout.
        const float size = _shadowStartSizeFactor + c * (1.0f - _shadowStartSizeFactor);
        scale.x *= size;
        if (D == 1) scale.z *= size;
        else scale.y *= size;
        if (w >= 1.0f) _shadowAppearAnimationTime = -1.0f;
    }
    if (IsFinite(scale)) transform->SetLocalScale(scale);
    if (_followRotation) UpdateRotation(*owner->transform());
    // The renderer's block changes only when the strength does (no copy per quiet frame).
    if (std::abs(_block.GetFloat("_ShadowStrength") - _strength) > 1.0e-3f ||
        static_cast<int>(_block.GetFloat("_ShadowDirection")) != D || _block.isEmpty()) {
        _block.SetFloat("_ShadowStrength", _strength);
        _block.SetFloat("_ShadowDirection", static_cast<float>(D));
        if (_shadowRenderer) _shadowRenderer->SetPropertyBlock(_block);
    }
    DrawStencil();
    return true;
}

// The manager ---------------------------------------------------------------------------------------------

void ShadowManager::Init() {
    s_instance = this;
    const auto shader = engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent");
    auto material = [&](const engine::Ref<engine::Material>& given) {
        // Every missing material gets a new instance of its own, so changing one of the five later
        // doesn't alter the others; assigned ones are kept.
        return given ? given : engine::MakeRef<engine::Material>(shader);
    };
    defaultShadowMaterial = material(defaultShadowMaterial);
    shadowColorOnlyMaterial = material(shadowColorOnlyMaterial);
    stencilShadowMaterial = material(stencilShadowMaterial);
    stencilShadowStartPassMaterial = material(stencilShadowStartPassMaterial);
    stencilShadowEndPassMaterial = material(stencilShadowEndPassMaterial);
    if (!shadowPrefab) {
        // The template: the soft disc with the normal material, kept inactive under the manager.
        shadowPrefab = engine::GameObject::Create("ShadowTemplate");
        shadowPrefab->transform()->SetParent(trans(), false);
        shadowPrefab->AddComponent<engine::MeshFilter>()->SetSharedMesh(SoftShadowDisc());
        shadowPrefab->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(defaultShadowMaterial);
        shadowPrefab->SetActive(false);
    }
    // The default list is built only when none was authored. Its Default entry takes the
    // template's mesh, which is why the template must exist by this point.
    if (shadowShapes.empty()) {
        const auto disc = shadowPrefab->GetComponent<engine::MeshFilter>()->sharedMesh();
        shadowShapes.push_back({ShadowShapeEnum::Default, disc});
        for (auto shape : {ShadowShapeEnum::Cube, ShadowShapeEnum::Cylinder, ShadowShapeEnum::Cone})
            shadowShapes.push_back({shape, ShadowMeshOf(shape)});
    }
}

void ShadowManager::Unsetup() {
    if (s_instance == this) s_instance = nullptr;
    // Foods hold plain pointers to their shadows, so these are cleared before _active releases the
    // objects; a food would otherwise keep a dangling pointer.
    for (const auto& s : _active)
        if (auto f = s->food.Lock(); f && f->shadow == s.get()) f->shadow = nullptr;
    _active.clear();
    _pool.clear();
    MasterBehaviour::Unsetup();
}

void ShadowManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
    _active.clear();
    _pool.clear();
    shadowPrefab = nullptr;
    MasterBehaviour::OnDestroy();
}

std::unique_ptr<ShadowOfFood> ShadowManager::GetShadow() {
    // A pooled shadow still carries its last owner's state, so the caller must run Setup on it.
    // _made counts only newly built ones, not reuses.
    if (!_pool.empty()) {
        auto shadow = std::move(_pool.back());
        _pool.pop_back();
        return shadow;
    }
    ++_made;
    return std::make_unique<Shadow>(*this);
}

engine::Ref<engine::Mesh> ShadowManager::GetShadowMesh(ShadowShapeEnum shadowShape) {
    if (!s_instance) return nullptr;
    for (const auto& info : s_instance->shadowShapes)
        if (info.shadowShape == shadowShape) return info.mesh;
    return nullptr;
}

engine::Ref<engine::Mesh> ShadowManager::FootprintOf(const engine::Ref<engine::Mesh>& mesh, int axis) {
    if (!mesh) return nullptr;
    const bool facingView = axis == 2;
    // Every axis other than 2 is treated as 1: the outline is taken either facing the view (x, y)
    // or lying flat (x, z).
    axis = facingView ? 2 : 1;
    // Entries hold their source mesh weakly and go once it is gone. A hit is decided by mesh and
    // axis alone, so vertices changed in place on a known mesh don't give a new footprint.
    std::erase_if(_footprints, [](const Footprint& f) { return f.source.Expired(); });
    for (const auto& f : _footprints)
        if (f.axis == axis && f.source.Lock() == mesh) return f.footprint;
    std::vector<Vector2> points;
    points.reserve(mesh->vertices().size());
    for (const Vector3& v : mesh->vertices()) {
        const float across = facingView ? v.y : v.z;
        if (std::isfinite(v.x) && std::isfinite(across)) points.emplace_back(v.x, across);
    }
    const std::vector<Vector2> outline = ConvexOutline(std::move(points));
    float area = 0.0f;
    Vector2 middle(0.0f);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The shoelace sum gives twice the area, positive because the outline runs
        // counter-clockwise. Halved below, it rejects outlines too thin to cast a shadow.
        area += a.x * b.y - b.x * a.y;
        middle += a;
    }
    engine::Ref<engine::Mesh> footprint;
    if (outline.size() >= 3 && area * 0.5f > 1.0e-6f) {
        // From the mesh's own origin (where the food stands), or its outline's middle when the
        // origin lies outside it.
        middle /= static_cast<float>(outline.size());
        bool inside = true;
        for (std::size_t i = 0; i < outline.size() && inside; ++i) {
            const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // The origin is inside only if it lies strictly to the left of every edge; on an edge
            // it counts as outside. For a square from (1,1) to (3,3) the test fails and the centre
            // becomes (2,2).
            inside = (b.x - a.x) * (0.0f - a.y) - (b.y - a.y) * (0.0f - a.x) > 0.0f;
        }
        const Vector2 centre = inside ? Vector2(0.0f) : middle;
        footprint = SoftShadow(
            [&](float a) {
                const Vector2 d(std::cos(a), std::sin(a));
                const Vector2 p = centre + d * ReachAlong(outline, centre, d);
                return facingView ? Vector3(p.x, p.y, 0.0f) : Vector3(p.x, 0.0f, p.y);
            },
            0.45f);
    }
    // A null footprint is stored too, so a mesh without a usable outline is not worked through
    // again on each request.
    _footprints.push_back({mesh, axis, footprint});
    return footprint;
}

ShadowOfFood* ShadowManager::DoShadowFor(const engine::Ref<engine::GameObject>& go, Vector3 bounds, int shadowDirection,
                                         ShadowShapeEnum shadowType) {
    ShadowManager* m = s_instance;
    if (!m || !go) return nullptr;
    if (!IsAxis(shadowDirection)) {
        engine::Debug::LogError("No shadow for \"" + go->name() +
                                "\": its direction must be the axis 0 (x), 1 (y) or 2 (z), not " +
                                std::to_string(shadowDirection));
        return nullptr;
    }
    auto shadow = m->GetShadow();
    // Setup comes first because it resets direction, mesh and plane lock to their defaults;
    // everything after it sets them for this food.
    shadow->Setup(go, bounds);
    shadow->_shadowDirection = shadowDirection;
    // Without a shape it takes the template's mesh again (a shadow from the pool may have had one).
    if (shadowType != ShadowShapeEnum::None) shadow->SetMesh(GetShadowMesh(shadowType));
    else if (auto filter = m->shadowPrefab ? m->shadowPrefab->GetComponent<engine::MeshFilter>() : nullptr)
        shadow->SetMesh(filter->sharedMesh());
    if (m->setStartingLockPosition && !m->useStencilShadows) shadow->LockShadowPlane(m->startingLockPositionY, false);
    shadow->SetMaterial(m->defaultShadowMaterial);
    if (!m->shadowRendering) shadow->shadow->SetActive(false);
    m->_active.push_back(std::move(shadow));
    // The manager owns the shadow and the caller only borrows it. Growth of the list doesn't move
    // the object, but once its owner is gone the same object may serve another food; IsActive
    // tells whether a pointer is in use.
    return m->_active.back().get();
}

namespace {
// An authored curve as a shadow's appear curve; none (the straight default) without keys.
ShadowOfFood::Curve AppearCurve(const engine::AnimationCurve& c) {
    if (c.keys().empty()) return {};
    // The curve is captured by copy, so the shadow can go on using it after the authored settings
    // are gone. A non-finite value falls back to linear progress.
    return [c](float t) {
        const float v = c.Evaluate(t);
        return std::isfinite(v) ? v : t;
    };
}
} // namespace

ShadowOfFood* ShadowManager::AddShadow(Food& food, const curve_groups::Shadow* curves) {
    const float radius = food.Radius();
    // A roll casts the footprint of its shape; any other food the footprint of its own look, a
    // little larger than the food (1.3 across, 1.43 front to back); without a look of its own, a
    // flat disc a little wider than the food, a little shorter front to back.
    ShadowShapeEnum shape = ShadowShapeEnum::None;
    engine::Ref<engine::Mesh> own;
    float scale = 1.0f;
    if (const auto& instance = food.foodInstance) {
        if (instance->rollShape == FoodRollShape::Cone) shape = ShadowShapeEnum::Cone;
        else if (instance->rollShape == FoodRollShape::Cylinder) shape = ShadowShapeEnum::Cylinder;
        else own = FootprintOf(instance->displayMesh);
        // The look's size at rest on the food (it may still be flying in from the tray).
        scale = food.transform()->lossyScale().x * food.GetEndScale().x;
        if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
    }
    const Vector3 bounds =
        own ? Vector3(1.3f * scale, 1.0f, 1.43f * scale) : Vector3(radius * 1.15f, 1.0f, radius * 0.8f);
    Shadow* shadow = DoShadowFor(food.gameObject(), bounds, 1, shape);
    if (!shadow) return nullptr;
    // Has to follow DoShadowFor, which has just put the template's mesh on because the shape is
    // None.
    if (own) shadow->SetMesh(own);
    // This link lets Tick search for the surface below the food and lets Destroy clear the food's
    // pointer. The food must already be held by a shared pointer for shared_from_this to work.
    shadow->food = engine::Ref<Food>(std::static_pointer_cast<Food>(food.shared_from_this()));
    // Whole from the start where it lies (a cut piece's shadow was there all along).
    shadow->AnimateShadowAppear(Vector3(0.0f), kAppear, 1.0f,
                                curves ? AppearCurve(curves->appearFromCutOffsetScaleCurve.x) : ShadowOfFood::Curve{},
                                curves ? AppearCurve(curves->appearFromCutOffsetScaleCurve.y) : ShadowOfFood::Curve{});
    food.shadow = shadow;
    // Shaped for the station the food appears on.
    food.SetStationShadowConfig();
    return shadow;
}

void ShadowManager::AnimateShadowFromTray(Food& food, Vector3 trayPoint, bool byFinger,
                                          const curve_groups::Shadow* curves) {
    if (!food.shadow) return;
    // A zero start means no travel, so with an unusable tray point the shadow still grows from
    // nothing, but in place.
    if (!IsFinite(trayPoint)) trayPoint = Vector3(0.0f);
    food.shadow->AnimateShadowAppear(trayPoint, byFinger ? kAppearDragged : kAppear, 0.0f,
                                     curves ? AppearCurve(curves->appearOffsetScaleCurve.x) : ShadowOfFood::Curve{},
                                     curves ? AppearCurve(curves->appearOffsetScaleCurve.y) : ShadowOfFood::Curve{});
}

void ShadowManager::SetShadowMesh(Food& food) {
    if (!food.shadow || !food.foodInstance) return;
    // A roll's shadow is sized by its look: a new look sizes it again.
    if (food.foodInstance->isRoll()) {
        food.SetStationShadowConfig();
        return;
    }
    // The outline is taken along the shadow's own axis. If the look gives no footprint, the shadow
    // keeps the mesh it has.
    if (auto own = FootprintOf(food.foodInstance->displayMesh, food.shadow->_shadowDirection))
        food.shadow->SetMesh(own);
}

bool ShadowManager::IsActive(const Shadow* shadow) const {
    // Compares addresses without reading through the pointer, so one whose shadow has been
    // released may be passed. A reused shadow counts as active even if the pointer dates from its
    // earlier owner.
    return shadow && std::any_of(_active.begin(), _active.end(), [shadow](const auto& s) { return s.get() == shadow; });
}

void ShadowManager::ToggleShadowRendering() { shadowRendering = !shadowRendering; }

void ShadowManager::FinishFreeingAnimations() {
    for (const auto& s : _active) s->FinishFreeing();
}

void ShadowManager::UpdateShadows() {
    // While rendering is off nothing ticks, so shadows whose owners are gone also stay in _active
    // until it is switched on again.
    if (!shadowRendering) return;
    // Runs from the back so that erasing entry i moves only entries already visited. The shadow is
    // moved into the pool before its empty slot is erased.
    for (size_t i = _active.size(); i-- > 0;) {
        if (_active[i]->Tick()) continue;
        _pool.push_back(std::move(_active[i]));
        _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ShadowManager::LateTick() { UpdateShadows(); }

// [SECTION] Food sounds ----------------------------------------------------------------------------------

float FoodAudioController::Size(const FoodInstance& instance) {
    // Its combined local bounds; a piece without a look (or let go of its root) goes by its
    // blueprint's mesh, else by its round body's (a ball of its radius).
    float s = glm::length(instance.GetCombinedLocalBounds().extents * 2.0f);
    if (std::isfinite(s) && s > 0.0f) return s;
    if (instance.blueprint && instance.blueprint->DisplayMesh) {
        s = glm::length(instance.blueprint->DisplayMesh->bounds().extents * 2.0f);
        if (std::isfinite(s) && s > 0.0f) return s;
    }
    const float r = instance.blueprint ? instance.blueprint->radius : 0.3f;
    // The diagonal of the cube around the ball, to match the box diagonals above: a radius of 0.3
    // gives about 1.04.
    return glm::length(Vector3(2.0f * r));
}

FoodSoundSettings FoodAudioController::SettingsOf(const FoodInstance& instance) const {
    // A settingsOf hook replaces the blueprint's settings entirely; nothing is merged.
    if (settingsOf) return settingsOf(instance);
    FoodSoundSettings s;
    if (!instance.blueprint) return s;
    s.volume = instance.blueprint->soundVolume;
    s.pitch = instance.blueprint->soundPitch;
    s.layered = instance.blueprint->isLayered;
    if (const auto& behaviour = instance.blueprint->foodBehaviourSettings) {
        const FoodConsistency c = behaviour->foodConsistency;
        // Sheet is neither firm nor squishy, so it gets OwnCollision at any size and, unless
        // layered, CutDry.
        s.firm = c == FoodConsistency::Normal || c == FoodConsistency::Hard;
        s.squishy = c == FoodConsistency::Squishy || c == FoodConsistency::SuperSquishy || c == FoodConsistency::Soft;
    }
    return s;
}

// Panning reads _camera, so assigning `camera` alone has no effect until this runs. UnSetup drops
// only the working copy, and a later Setup can take it up again.
void FoodAudioController::Setup() { _camera = camera; }

void FoodAudioController::Setup(const engine::Ref<engine::Camera>& panCamera) {
    camera = panCamera;
    Setup();
}

void FoodAudioController::UnSetup() { _camera = nullptr; }

void FoodAudioController::OnDestroy() {
    UnSetup();
    camera = nullptr;
    play = nullptr;
    settingsOf = nullptr;
    AudioController::OnDestroy();
}

float FoodAudioController::ScreenPan(Vector3 world) const {
    return _camera ? TrayAudioController::PanOfScreenX(_camera->WorldToScreenPoint(world).x) : 0.0f;
}

float FoodAudioController::GetPan(const FoodInstance* instance) const {
    if (!instance) return 0.0f;
    // The pan follows the food in the scene; an instance whose food is gone gets 0, the same as
    // without a camera.
    auto f = instance->sceneFood.Lock();
    return f ? ScreenPan(f->transform()->position()) : 0.0f;
}

float FoodAudioController::GrabVolume(float size, float settingsVolume) {
    // The floor keeps small foods audible: size 0.5 at volume 1 gives 0.5, while size 0.2 is
    // raised to 0.3.
    return std::clamp(size * settingsVolume, 0.3f, 1.0f);
}

float FoodAudioController::GrabPitch(float size, float settingsPitch) {
    // A very big food would reach a pitch of nothing or below: it stays within an audible range.
    return std::clamp(1.0f - size + settingsPitch, 0.5f, 2.0f);
}

FoodSound FoodAudioController::CollisionSound(float size, const FoodSoundSettings& settings) {
    // Only a firm food of size 0.3 or less gets Collision; anything larger or not firm gets
    // OwnCollision.
    return !settings.firm || size > 0.3f ? FoodSound::OwnCollision : FoodSound::Collision;
}

float FoodAudioController::CollisionVolume(float size, const FoodSoundSettings& settings, float relativeVelocity) {
    // A hard hit of a big food is heard at full volume, never above it.
    return std::clamp(size * settings.volume * relativeVelocity, 0.0f, 1.0f);
}

float FoodAudioController::CollisionPitch(float size, const FoodSoundSettings& settings) {
    // Collision takes the pitch setting as it is; only OwnCollision is shifted by size.
    if (CollisionSound(size, settings) == FoodSound::Collision) return settings.pitch;
    return GrabPitch(size, settings.pitch);
}

FoodSound FoodAudioController::CutSound(const FoodSoundSettings& settings) {
    // Layering is tested first and wins over a squishy consistency.
    if (settings.layered) return FoodSound::CutLayered;
    return settings.squishy ? FoodSound::CutSquishy : FoodSound::CutDry;
}

float FoodAudioController::CutVolume(float size, const FoodSoundSettings& settings, float modifier) {
    // A modifier of nearly zero counts as 1 to avoid the division. The modifier makes cuts quieter
    // as it grows: size 1.2 at volume 1 with modifier 2 gives 0.6.
    const float divisor = std::abs(modifier) > 1.0e-6f ? modifier : 1.0f;
    return std::clamp(size * settings.volume / divisor, 0.4f, 1.0f);
}

FoodSound FoodAudioController::PutBackSound(float size) {
    // The limits belong to the smaller class: exactly 0.7 is still PutBack and exactly 0.4 is
    // PutBackSmall.
    if (size > 0.7f) return FoodSound::PutBackLarge;
    return size > 0.4f ? FoodSound::PutBack : FoodSound::PutBackSmall;
}

bool FoodAudioController::PlayCollisionEffect(const FoodInstance* instance, Clock::time_point currentTime,
                                              float relativeVelocity, float delay) {
    if (!instance) return false;
    timeSpan = std::chrono::duration<double, std::milli>(currentTime - collisionTime).count();
    // The interval is in milliseconds and shared by all foods of this controller, so a pile
    // landing at once doesn't play a sound per piece. The negated tests also refuse a NaN
    // velocity.
    if (!(relativeVelocity > 0.05f) || !(timeSpan > minCollisionInterval)) return false;
    const float size = Size(*instance);
    const FoodSoundSettings settings = SettingsOf(*instance);
    if (play)
        play(CollisionSound(size, settings), GetPan(instance), CollisionVolume(size, settings, relativeVelocity),
             CollisionPitch(size, settings), delay);
    // Only an accepted hit restarts the interval, so a run of refused ones can't hold the next
    // sound back. The time is stamped even when no play callback is set.
    collisionTime = currentTime;
    timeSpan = 0.0;
    return true;
}

bool FoodAudioController::PlayCutEffects(const FoodInstance* instance) {
    if (!instance) return false;
    const float size = Size(*instance);
    const FoodSoundSettings settings = SettingsOf(*instance);
    if (play)
        play(CutSound(settings), GetPan(instance), CutVolume(size, settings, cuttingVolumeModifier),
             GrabPitch(size, settings.pitch), 0.0f);
    return true;
}

bool FoodAudioController::PlayFoodGrab(const FoodInstance* instance) {
    Vector3 at{0.0f};
    if (instance)
        if (auto f = instance->sceneFood.Lock()) at = f->transform()->position();
    // If the scene food is gone the position stays at the origin and is panned from there. A null
    // instance goes through as well, so the overload logs and counts it.
    return PlayFoodGrab(instance, at);
}

bool FoodAudioController::PlayFoodGrab(const FoodInstance* instance, Vector3 worldPosition) {
    if (!instance) {
        engine::Debug::Log("Food instance was null when trying to play food grab sound.");
        ++nullGrabs;
        return false;
    }
    const float size = Size(*instance);
    const FoodSoundSettings settings = SettingsOf(*instance);
    if (play)
        play(FoodSound::PickedUp, ScreenPan(worldPosition), GrabVolume(size, settings.volume),
             GrabPitch(size, settings.pitch), 0.0f);
    return true;
}

bool FoodAudioController::PlayFoodPutBackInFridge(const FoodInstance* instance, Vector3 worldPosition) {
    if (!instance) return false;
    const float size = Size(*instance);
    const FoodSoundSettings settings = SettingsOf(*instance);
    if (play) play(PutBackSound(size), ScreenPan(worldPosition), GrabVolume(size, settings.volume), -1.0f, 0.0f);
    return true;
}

bool FoodAudioController::PlayFoodThrown(const FoodInstance* instance) {
    if (!instance) return false;
    const float size = Size(*instance);
    const FoodSoundSettings settings = SettingsOf(*instance);
    if (play)
        play(FoodSound::Thrown, GetPan(instance), GrabVolume(size, settings.volume),
             1.0f + 0.1f * static_cast<float>(_thrownIndex), 0.0f);
    // Successive throws step through the pitches 1.0, 1.1 and 1.2 and then start again, so
    // repeated throws don't sound the same. The step is shared by all foods and a null instance
    // doesn't advance it.
    _thrownIndex = (_thrownIndex + 1) % 3;
    return true;
}

} // namespace Maroki
