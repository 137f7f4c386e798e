// The decorations' anchoring on the outline, their turn and sway, and their colour.
#include "games/elements_lab/creature/BlobOutgrowth.h"

#include "games/elements_lab/creature/DecorationTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

namespace {
// Ties decorations to the creature's outline, turns them and colours them. PreparePath picks two
// outline points and their weights from the decoration's present place; UpdateOnPath then uses
// these on each new outline, and UpdateRotation turns the result, so PreparePath must run before
// the other two on a soft body. On a hard body UpdateRotation sets the position itself from
// Instance. The colour shown is a blend from baseColor with a tint added on top.
constexpr float kOutgrowthRadToDeg = 57.29577951308232f;
} // namespace

// Shared by all fixed decorations; while it is empty, those without a face stay where they are.
std::function<engine::Ref<engine::Transform>()> BlobOutgrowthFixed::FindFace;

// The result lies above -180 and up to 180: 270 becomes -90 and -180 becomes 180. A value that is
// not finite becomes 0, so it cannot spread into the stored rotation.
float BlobOutgrowth::WrapAngle(float d) {
    if (!std::isfinite(d)) return 0.0f;
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// Takes the shorter way round: halfway from 350 to 10 is 360, not 180. The result is not wrapped.
float BlobOutgrowth::LerpAngle(float a, float b, float t) { return a + WrapAngle(b - a) * std::clamp(t, 0.0f, 1.0f); }

// Several methods call this first, so it does not matter which one runs before the others; the
// flag keeps later calls from resetting the scales.
void BlobOutgrowth::StartOutgrowth() {
    if (Started) return;
    Started = true;
    trans = transform();
    if (auto renderer = GetComponent<engine::Renderer>()) mat = renderer->material();
    Scale = 1.0f;
    LocalScale = 1.0f;
}

void BlobOutgrowth::OnEnable() { StartOutgrowth(); }

// Reads Instance, which must be filled beforehand. An earlier blend is dropped, while the tint
// stays.
void BlobOutgrowth::ApplyBlobDescription(const engine::Ref<BlobDescription>& description) {
    StartOutgrowth();
    currentBD = description;
    baseColor = blendColor = Instance.color;
    hard = description && description->ShapeType == BlobShapeType::MESH;
    UpdateColor();
}

// The tint is added in proportion to its alpha: 0.2 blended with a tint of 0.6 at alpha 0.5 shows
// 0.5. Alpha is always 1.
engine::Color BlobOutgrowth::ShownColor() const {
    return {blendColor.r + tintColor.r * tintColor.a, blendColor.g + tintColor.g * tintColor.a,
            blendColor.b + tintColor.b * tintColor.a, 1.0f};
}

void BlobOutgrowth::UpdateColor() {
    if (mat) mat->SetColor("_Color", ShownColor());
}

void BlobOutgrowth::UpdateBlend(const engine::Color& colour, float p) {
    blendColor = engine::Color::Lerp(baseColor, colour, std::clamp(p, 0.0f, 1.0f));
    UpdateColor();
}

void BlobOutgrowth::UpdateTint(const engine::Color& colour) {
    tintColor = colour;
    UpdateColor();
}

void BlobOutgrowth::ResetBlend() {
    blendColor = baseColor;
    UpdateColor();
}

void BlobOutgrowth::PreparePath(const std::vector<engine::Vector2>& path) {
    StartOutgrowth();
    if (path.empty()) return;
    const engine::Vector3 local = trans->localPosition();
    const engine::Vector2 lp(local.x, local.y);
    // The nearest and the second nearest point; ties go to the earlier one.
    i1 = -1;
    i2 = -1;
    float d1 = 0.0f, d2 = 0.0f;
    for (size_t i = 0; i < path.size(); ++i) {
        const float d = glm::length(path[i] - lp);
        // The former nearest point moves down to second before being replaced.
        if (i1 < 0 || d < d1) {
            i2 = i1;
            d2 = d1;
            i1 = static_cast<int>(i);
            d1 = d;
        } else if (i2 < 0 || d < d2) {
            i2 = static_cast<int>(i);
            d2 = d;
        }
    }
    // A single-point outline uses that point twice.
    if (i2 < 0) {
        i2 = i1;
        d2 = d1;
    }
    const float e = glm::length(lp);
    const float f = d1 + d2 + e;
    if (f > 0.0f) {
        // The weights add up to 1 and favour the nearer points: distances 1, 1 and, to the centre,
        // 2 give 0.375, 0.375 and 0.25. The centre is the local origin, so p3 adds nothing to the
        // sum in UpdateOnPath.
        p1 = (1.0f - d1 / f) / 2.0f;
        p2 = (1.0f - d2 / f) / 2.0f;
        p3 = (1.0f - e / f) / 2.0f;
    } else {
        p1 = p2 = p3 = 1.0f / 3.0f; // all at the centre
    }
    rot = Instance.rotation;
    // The resting angle around the centre, against which UpdateRotation measures how far the
    // anchor has been carried.
    if (FollowRotation) orgRot = std::atan2(lp.y, lp.x) * kOutgrowthRadToDeg;
}

// An outline too short for the stored indices leaves the decoration in place.
void BlobOutgrowth::UpdateOnPath(const std::vector<engine::Vector2>& path) {
    if (!trans || i1 < 0 || i2 < 0 || size_t(i1) >= path.size() || size_t(i2) >= path.size()) return;
    const engine::Vector2 q = (path[size_t(i1)] * p1 + path[size_t(i2)] * p2) * Scale;
    // The entry's depth, scaled (not the present one again, which would compound every frame).
    trans->SetLocalPosition({q.x, q.y, Instance.position.z * Scale});
}

void BlobOutgrowth::UpdateRotation() { UpdateRotation(engine::Time::deltaTime()); }

void BlobOutgrowth::UpdateRotation(float dt) {
    StartOutgrowth();
    const engine::Vector3 wp = trans->position();
    const engine::Vector2 v(wp.x - lastPos.x, wp.y - lastPos.y);
    lastPos = wp;
    if (hard) trans->SetLocalPosition(Instance.position * Scale);

    float s = 0.0f, motion = 0.0f;
    if (VelocityRotation) {
        const float len = glm::length(v);
        // Distance moved since the last call, not per second, capped at 1 so it can serve as a
        // blend weight.
        s = std::min(len, 1.0f);
        const engine::Vector2 u = len > 0.00001f ? v / len : engine::Vector2(0.0f);
        // Points against the movement: moving down gives 0 and moving right -90, before
        // MeshRotation is added.
        motion = std::atan2(-u.x, -u.y) * kOutgrowthRadToDeg + MeshRotation;
    }
    const auto creature = trans->parent();
    const auto creatureParent = creature ? creature->parent() : nullptr;
    const float parentTurn = creatureParent && FollowRotation ? creatureParent->eulerAngles().z : 0.0f;

    float r = Instance.rotation - parentTurn;
    if (!hard) {
        if (FollowRotation) {
            const engine::Vector3 local = trans->localPosition();
            // With a resting angle of 90 and the anchor now at 80, this adds 10 times
            // RotationRate.
            r += RotationRate * WrapAngle(orgRot - std::atan2(local.y, local.x) * kOutgrowthRadToDeg);
        }
    } else if (FollowRotation && creature) {
        r -= creature->localEulerAngles().z;
    }

    float next = r;
    // With the soft limit, speed mixes the resting and motion angles: 0 and 90 at s = 0.5 aim at
    // 45, and Damping * dt = 0.1 then turns 4.5 degrees of that. Without it, motion takes over at
    // VelocityLimit. LerpAngle's clamp keeps a long frame from overshooting.
    if (Sway && VelocityRotation && VelocitySoftLimit) next = LerpAngle(rot, LerpAngle(r, motion, s), Damping * dt);
    else if (Sway && VelocityRotation) next = LerpAngle(rot, s < VelocityLimit ? r : motion, Damping * dt);
    else if (Sway) next = LerpAngle(rot, r, Damping * dt);
    rot = next;

    const engine::Vector3 e = trans->eulerAngles();
    trans->SetEulerAngles({e.x, e.y, rot});
    trans->SetLocalScale(engine::Vector3(LocalScale));
    engine::Vector3 local = trans->localPosition();
    if (local.z == 0.0f) {
        local.z = 0.05f; // in front of the body
        trans->SetLocalPosition(local);
    }
}

// Ignores the outline and places the decoration along the face's own up and right axes, so it
// follows the face's tilt; only its depth is kept.
void BlobOutgrowthFixed::UpdateOnPath(const std::vector<engine::Vector2>&) {
    if (!trans) return;
    if (!face && FindFace) face = FindFace();
    if (!face) return;
    const engine::Vector3 own = trans->position();
    engine::Vector3 at = face->position() + face->up() * Instance.position.y + face->right() * Instance.position.x;
    at.z = own.z;
    trans->SetPosition(at);
}

void RegisterBlobOutgrowth() {
    engine::TypeRegistry::Register<BlobOutgrowth>();
    engine::TypeRegistry::Register<BlobOutgrowthFixed>();
    RegisterDecorationTemplates();
}

} // namespace Zintra
