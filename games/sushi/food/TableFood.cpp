// The table food's own outlines, squash, drag bookkeeping and fake depth (see Food in Food.h).
#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/GeometryHelpers.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;

namespace {

// Drives one food on the table: its collider paths, its body's settings, and the look that
// squashes, spins and settles on top of that body. ReactToCollision, Jump and LerpIntoScene record
// a start and set a timer to 0; Update advances the timers and puts them back to -1 when done.
// Bind has to come first, since it stores the scale, rotation and gravity that the effects return
// to. The toss's lift is shared: Update adds it to the look, and the remap methods take it into
// account. A matrix passes here if it is finite and its determinant isn't close to zero.
bool TableFiniteMatrix(const engine::Matrix4x4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return std::abs(glm::determinant(m)) > 1.0e-12f;
}

float Now() { return FrameTimes::Current().time; }

// Null without a manager or without its curves, so callers have to check the result.
const AnimationCurveHub* Curves() {
    auto* manager = FoodManager::Instance();
    return manager && manager->curves ? manager->curves.get() : nullptr;
}

// A curve with no keys (not authored) reads `fallback`.
float EvaluateOr(const engine::AnimationCurve& curve, float t, float fallback) {
    return curve.keys().empty() ? fallback : curve.Evaluate(t);
}

} // namespace

engine::Transform* Food::Graphics() const { return renderer ? renderer->transform().get() : nullptr; }

void Food::Bind() {
    BindGraphics(Graphics());
    creationTime = Now();
    _lastInteractionTime = kNever;
    // Kept so that MoveToNewStation can undo the lighter gravity of PrepareForStationTransition.
    _originalGravityScale = body ? body->gravityScale() : 1.0f;
    if (engine::Transform* g = Graphics()) {
        _graphicsOriginalScale = g->localScale();
        _graphicsOrigRotation = g->localRotation();
        _hasGraphicsOriginalScale = true;
    }
}

void Food::UpdateGraphics() {
    auto* manager = FoodManager::Instance();
    const int station = manager ? manager->CurrentStationType() : 0;
    FoodMaterialType type = FoodMaterialType::Normal;
    if (station == FoodSpawnStation::kHotPlate && manager->panViewMasked) type = FoodMaterialType::FryingPanView;
    else if (station == FoodSpawnStation::kCutting) type = FoodMaterialType::PresentationView;
    SetMaterialType(type);
    // The fried look, for the material it has now.
    if (foodInstance && foodInstance->friedFactor > 0.0f)
        foodInstance->UpdateCookingState(FoodCookingState::Fried, 0.0f);
}

void Food::OnStationChange() {
    UpdateGraphics();
    SetStationShadowConfig();
}

// The curve comes from the caller, else from the hub, else it is a default one. It is copied, so
// the caller's curve may go away during the flight. Update then uses its x for position, y for
// rotation and z for scale.
void Food::LerpIntoScene(Vector3 targetPos, engine::Quaternion targetRotation, Vector3 targetScale,
                         const NormalizedVector3AnimationCurve* animationCurve) {
    if (animationCurve) {
        _lerpFoodTRSCurve = *animationCurve;
    } else if (const AnimationCurveHub* hub = Curves()) {
        _lerpFoodTRSCurve = hub->food.lerpToSceneFromBoxTRSCurve;
    } else {
        _lerpFoodTRSCurve = NormalizedVector3AnimationCurve();
    }
    _lerpAnimationTime = 0.0f;
    _lerpAnimationDuration = _lerpFoodTRSCurve.Duration();
    _lerpStartPos = transform()->position();
    _lerpStartRot = transform()->rotation();
    _lerpStartScale = transform()->localScale();
    _lerpEndPos = targetPos;
    _lerpEndRot = targetRotation;
    _lerpEndScale = targetScale;
    // With false, the body stops being simulated only on stations where physics isn't kept on.
    // Update switches the simulation on again when the flight lands.
    DisablePhysics(false);
}

bool Food::IsAllwaysOnPhysicsStation() const {
    auto* manager = FoodManager::Instance();
    const int station = manager ? manager->CurrentStationType() : 0;
    // Station 0 is also what a missing manager gives, so physics stays on in that case.
    return station == 0 || station == FoodSpawnStation::kCutting || station == FoodSpawnStation::kHotPlate ||
           station == FoodSpawnStation::kFoodShaping;
}

// The two modes differ: true makes the body kinematic on any station, while false leaves its type
// alone and may stop its simulation. EnablePhysics undoes both.
void Food::DisablePhysics(bool disableMakingKinematic) {
    if (!body) return;
    if (disableMakingKinematic) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    else if (!IsAllwaysOnPhysicsStation()) body->SetSimulated(false);
}

void Food::EnablePhysics() {
    if (!body) return;
    body->SetSimulated(true);
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

bool Food::HasPhysics() const { return body && body->simulated(); }

void Food::UpdatePhysics() {
    if (!foodInstance || foodInstance->hullPaths.empty() || !polygonCollider) return;
    const auto& hull = foodInstance->hullPaths;
    // Setting the count to the food's own hull drops the paths appended for attached foods. Their
    // entries hold path indices, so they are cleared and built again below.
    polygonCollider->SetPathCount(static_cast<int>(hull.size()));
    for (size_t i = 0; i < hull.size(); ++i) polygonCollider->SetPath(static_cast<int>(i), hull[i]);
    _subFoodColliders.clear();
    for (const auto& point : foodInstance->foodAttachments) {
        auto connected = point ? point->connectedPoint.lock() : nullptr;
        FoodInstance* other = connected ? connected->ownerInstance : nullptr;
        // Only a different food whose blueprint has both ColliderTrash and TrashObject adds its
        // outline to this collider.
        if (other && other != foodInstance.get() && other->blueprint && other->blueprint->ColliderTrash &&
            other->blueprint->TrashObject)
            AddCollider(*other);
    }
    // The body's mass follows its collider's area (its density 1); read from the paths, as the
    // body weighs itself only on the next physics step.
    std::vector<std::vector<Vector2>> paths;
    for (int i = 0; i < polygonCollider->pathCount(); ++i) paths.push_back(polygonCollider->GetPath(i));
    polygonArea = ColliderOutlines::PolygonArea(paths) * polygonCollider->density();
}

void Food::AddCollider(FoodInstance& attachedFood) {
    if (!polygonCollider || attachedFood.hullPaths.empty()) return;
    SubFoodCollider entry;
    entry.polygonCollider = polygonCollider;
    // The count before the append is the new path's index: with 2 paths, the entry stores 2 and
    // the collider then holds 3.
    entry.pathCount = polygonCollider->pathCount();
    entry.foodInstance = &attachedFood;
    attachedFood.FetchTRS();
    // A copy of the first hull path, so moving the points into the root's space leaves the
    // attached food's own outline as it was. With an unusable matrix the points stay in their own
    // space.
    std::vector<Vector2> path = attachedFood.hullPaths[0];
    if (TableFiniteMatrix(attachedFood.objectToRootLocalMatrix))
        for (auto& p : path) p = Matrix4x4Extensions::Multiply2x4(attachedFood.objectToRootLocalMatrix, p);
    polygonCollider->SetPathCount(entry.pathCount + 1);
    polygonCollider->SetPath(entry.pathCount, std::move(path));
    _subFoodColliders.push_back(entry);
}

// Takes one appended path out and closes the gap. With entries at paths 1, 2 and 3, removing the
// first copies path 2 to 1 and 3 to 2, cuts the count from 4 to 3, and renumbers the remaining
// entries to 1 and 2. A food without an entry changes nothing.
void Food::RemoveCollider(const FoodInstance& attachedFood) {
    auto it = std::find_if(_subFoodColliders.begin(), _subFoodColliders.end(),
                           [&](const SubFoodCollider& e) { return e.foodInstance == &attachedFood; });
    if (it == _subFoodColliders.end() || !it->polygonCollider) return;
    // Held apart from the entry, because erasing it below would take this reference with it.
    auto collider = it->polygonCollider;
    const int removed = it->pathCount;
    const int count = collider->pathCount();
    // Every later path moves down one index, so the entries stay consecutive.
    for (int k = removed; k + 1 < count; ++k) collider->SetPath(k, collider->GetPath(k + 1));
    collider->SetPathCount(std::max(0, count - 1));
    it = _subFoodColliders.erase(it);
    for (; it != _subFoodColliders.end(); ++it)
        if (it->polygonCollider == collider && it->pathCount > removed) --it->pathCount;
}

// The result points into the vector, so adding or removing a collider can make it invalid. Use it
// at once.
const Food::SubFoodCollider* Food::GetSubFoodCollider(const FoodInstance& attachedFood) const {
    for (const auto& e : _subFoodColliders)
        if (e.foodInstance == &attachedFood) return &e;
    return nullptr;
}

bool Food::SubFoodCollider::Raycast(const engine::Ray& ray) const {
    if (!foodInstance || foodInstance->hullPaths.empty()) return false;
    const engine::Matrix4x4& m = foodInstance->worldToLocalMatrix;
    const Vector3 o = engine::MultiplyPoint3x4(m, ray.origin);
    // The w of 0 keeps the matrix's translation out of the direction, while the origin above is
    // moved as a point.
    const Vector3 d = Vector3(m * engine::Vector4(ray.direction, 0.0f));
    const Vector2 a{o.x - 100.0f * d.x, o.y - 100.0f * d.y};
    const Vector2 b{o.x + 100.0f * d.x, o.y + 100.0f * d.y};
    // Tells on which side of the line a to b a point lies. For a line along the x axis, a point at
    // y = -1 gives -1 and one at y = 1 gives 1. Their product is negative, so the outline's edge
    // between them crosses the line.
    const auto side = [&](Vector2 p) {
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        return cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
    };
    const auto& path = foodInstance->hullPaths[0];
    for (size_t i = 1; i < path.size(); ++i)
        if (side(path[i - 1]) * side(path[i]) < 0) return true;
    return false;
}

// The farthest outline point from the collider's origin, attached foods included. Without any such
// point it falls back to the circle, then the blueprint, then 0.3.
float Food::Radius() const {
    float reach = 0.0f;
    if (polygonCollider)
        for (int i = 0; i < polygonCollider->pathCount(); ++i)
            for (const Vector2& p : polygonCollider->GetPath(i)) reach = std::max(reach, glm::length(p));
    if (reach > 0.0f) return reach;
    if (circle) return circle->radius();
    return foodInstance && foodInstance->blueprint ? foodInstance->blueprint->radius : 0.3f;
}

void Food::UpdateDrag(float linearDrag, float angularDrag) {
    if (!body) return;
    const float linearBase = foodInstance ? foodInstance->linearDragBase : 0.0f;
    const float angularBase = foodInstance ? foodInstance->angularDragBase : 0.0f;
    // Set from the base value each time, so repeated calls don't build up: a base of 1 and an
    // argument of 2 give 3 however often it is called.
    body->SetDrag(linearBase + linearDrag);
    body->SetAngularDrag(angularBase + angularDrag);
}

// Only stores the plane, whose points satisfy dot(normal, p) + distance = 0. The normal should
// have length 1, as Update uses it to measure and remove the distance to the plane.
void Food::UpdatePhysicsPlane(Vector3 normal, float distance, bool depthFakePhysicsEnabled) {
    _planeNormal = normal;
    _planeDistance = distance;
    _depthFakePhysicsEnabled = depthFakePhysicsEnabled;
}

float Food::GetPhysicsPlaneOffset() const {
    if (!_depthFakePhysicsEnabled || !foodInstance) return 0.0f;
    engine::Ref<engine::Mesh> mesh = foodInstance->displayMesh;
    if (!mesh && foodInstance->blueprint) mesh = foodInstance->blueprint->DisplayMesh;
    // Half of the mesh's depth, so that a mesh centred on its origin rests on the plane instead of
    // sinking halfway into it.
    return mesh ? mesh->bounds().extents.z : 0.0f;
}

void Food::DisableInteractions() {
    _isDraggable = false;
    if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void Food::EnableInteractions() {
    _isDraggable = true;
    if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

// Counts from the later of creation and last interaction, so a new food doesn't start out as long
// idle.
float Food::GetActiveTime() const { return Now() - std::max(_lastInteractionTime, creationTime); }

void Food::PrepareForStationTransition() {
    _lastInteractionTime = Now();
    if (!body) return;
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
    // Weaker gravity for the change of station, until MoveToNewStation puts the original value
    // back.
    body->SetGravityScale(0.3f);
}

void Food::MoveToNewStation() {
    if (body) body->SetGravityScale(_originalGravityScale);
}

void Food::ReactToCollision(Vector3 point, float normalizedImpact) {
    if (IsReacting() || !foodInstance || !foodInstance->blueprint) return;
    const AnimationCurveHub* hub = Curves();
    const FoodFeelCurves* feel = hub ? hub->GetFeelCurves(foodInstance->blueprint->foodFeel) : nullptr;
    if (!feel) return;
    const float scale = EvaluateOr(hub->food.foodImpactSpeedToScaleFactor, normalizedImpact, normalizedImpact);
    // With no keys in the speed curve, an impact of 0.5 and a feelFactor of 1.5 give a strength of
    // 0.75.
    const float strength = scale * foodInstance->blueprint->feelFactor;
    // Written as a negation so that a NaN strength is turned away along with zero and negative
    // ones.
    if (!(strength > 0.0f)) return;
    auto curve = feel->impactReactionScaleCurve;
    _impactAnimationDuration = curve.Duration();
    _impactPoint = point;
    _impactAnimationStrength = std::min(strength, 1.0f);
    const float speed = EvaluateOr(hub->food.foodImpactSpeedToSpeedFactor, normalizedImpact, 1.0f);
    // This multiplies the time step in Update. A speed of zero would leave the squash running
    // without end, and the food would then ignore later hits.
    _impactAnimationSpeed = speed > 0.0f && std::isfinite(speed) ? speed : 1.0f;
    _impactAnimationTime = 0.0f;
    // Needed if Bind found no look to measure. The scale is taken once, so a squashed scale isn't
    // stored as the resting one.
    if (engine::Transform* g = Graphics(); g && !_hasGraphicsOriginalScale) {
        _graphicsOriginalScale = g->localScale();
        _hasGraphicsOriginalScale = true;
    }
}

void Food::Jump(Vector3 point, float /*strength*/) {
    const AnimationCurveHub* hub = Curves();
    if (IsJumping() || !hub || !body) return;
    const auto& c = hub->fryingPan;
    const Vector2 v = body->velocity();
    const Vector2 p = body->position();
    // The mass factor scales both the spin and the height. The spin also depends on distance and
    // speed, the height on distance alone.
    const float m = c.fryingPanFoodMassToJumpFactorCurve.Evaluate(body->mass());
    const float distance = glm::length(Vector2(point.x, point.y) - p);
    const float s = m * c.fryingPanFoodDistanceToJumpRotationStrengthCurve.Evaluate(distance) *
                    c.fryingPanFoodSpeedToJumpStrengthCurve.Evaluate(glm::length(v));
    const float h = m * c.fryingPanFoodDistanceToJumpStrengthCurve.Evaluate(distance);
    NormalizedVector3AnimationCurve curve = c.fryingPanFoodRotationJump;
    const float duration = curve.Duration();
    // Checked before any jump field is written, so a rejected toss leaves the food as it was. A
    // height that isn't finite only drops the lift and keeps the spin.
    if (!std::isfinite(s) || !std::isfinite(distance) || !(duration > 0.0f) || !std::isfinite(duration)) return;
    _fakeJumpCurve = std::move(curve);
    _fakeJumpAxis = Vector3(v.x, v.y, 0.0f);
    _fakeJumpRotationStrength = s;
    _fakeJumpHeightStrength = std::isfinite(h) ? h : 0.0f;
    _fakeJumpLift = Vector3(0.0f);
    _fakeJumpAnimationDuration = duration;
    // Varies the playing speed, so foods tossed together don't land in step. A 0.6 s curve at 1.2
    // is over after 0.5 s.
    _fakeJumpRandom = engine::Random::Range(0.9f, 1.2f);
    _fakeJumpAnimationTime = 0.0f;
}

void Food::RemapGraphicsFromTo(const engine::Ref<engine::Transform>& world,
                               const engine::Ref<engine::Transform>& remap) {
    engine::Transform* g = Graphics();
    // Two pivots start the remap or exchange its pivots; anything less ends it and gives the look
    // its resting place back. Exchanging them keeps the stored resting place, which would
    // otherwise be read from an already remapped look.
    if (world && remap) {
        // Its own place on the body is kept to be shown from, and given back after.
        if (!_remapped && g) _remapRestLocalPos = g->localPosition() - _fakeJumpLift;
        if (g) _lerpedPos = g->position();
        _worldPivot = world;
        _remapPivot = remap;
        _remapped = true;
        return;
    }
    _worldPivot = {};
    _remapPivot = {};
    if (!_remapped) return;
    _remapped = false;
    // During a graphics flight the look's position belongs to the flight, so it isn't put back
    // here.
    if (g && !IsLerpingGraphics()) g->SetLocalPosition(_remapRestLocalPos + _fakeJumpLift);
}

void Food::StepRemap(float dt) {
    if (!_remapped) return;
    engine::Transform* g = Graphics();
    const engine::Ref<engine::Transform> world = _worldPivot.Lock();
    const engine::Ref<engine::Transform> remap = _remapPivot.Lock();
    // The pivots are held weakly. Once either has gone, or the look has, the remap ends itself.
    if (!g || !world || !remap) {
        RemapGraphicsFromTo({}, {});
        return;
    }
    // Flying in: the flight places the look, which then rests where the flight ends.
    if (IsLerpingGraphics()) {
        _lerpedPos = g->position();
        _remapRestLocalPos = GetEndPosition();
        return;
    }
    // Where the look would be on the body (raised by a toss), then that place on the pan now.
    engine::Transform* parent = g->parentPtr();
    const Vector3 local = _remapRestLocalPos + _fakeJumpLift;
    const Vector3 p = parent ? parent->TransformPoint(local) : local;
    // The point is read relative to the world pivot and placed at the same local spot under the
    // remap pivot, so it follows that pivot's motion.
    const Vector3 l = world->InverseTransformPoint(p);
    const Vector3 target = remap->TransformPoint(l);
    const AnimationCurveHub* hub = Curves();
    // The surface offset depends on the distance from the world pivot in its own x and y, and is
    // added to the target's height below.
    const float k =
        hub ? EvaluateOr(hub->fryingPan.fryingPanSurfaceOffsetCurve, std::sqrt(l.x * l.x + l.y * l.y), 0.0f) : 0.0f;
    // The share of the gap closed in this step. With dt = 0.02 it is 0.1, so x goes from 0 towards
    // 1 as 0.1, then 0.19. From 0.2 s upwards the clamp makes it land on the target without
    // overshooting.
    const float f = std::clamp((std::isfinite(dt) ? dt : 0.0f) * 5.0f, 0.0f, 1.0f);
    Vector3 next = _lerpedPos;
    next.x += (target.x - next.x) * f;
    next.y += (target.y + (std::isfinite(k) ? k : 0.0f) - next.y) * f;
    // Depth isn't smoothed, so the look takes the target's z at once while x and y trail behind.
    next.z = target.z;
    // Leaves before _lerpedPos is written, so one bad value doesn't spoil the steps that follow.
    if (!std::isfinite(next.x) || !std::isfinite(next.y) || !std::isfinite(next.z)) return;
    _lerpedPos = next;
    g->SetPosition(_lerpedPos);
}

void Food::OnCollisionEnter2D(const engine::Collision2D& collision) {
    auto* manager = FoodManager::Instance();
    if (!manager || !foodInstance) return;
    const engine::Collider2D* own = polygonCollider ? static_cast<const engine::Collider2D*>(polygonCollider.get())
                                                    : static_cast<const engine::Collider2D*>(circle.get());
    // This food's collider can be on either side of the collision, so the one that isn't its own
    // is picked.
    const engine::Ref<engine::Collider2D>& other =
        collision.collider().get() == own ? collision.otherCollider() : collision.collider();
    // Speed 2 gives 0.5, and speeds of 4 or more give 1.
    const float normalizedImpact = std::min(glm::length(collision.relativeVelocity()) * 0.25f, 1.0f);
    // One squash and one knock at a time: a hit while the food still squashes is neither.
    if (!IsReacting() && collision.contactCount() > 0) {
        const Vector2 c = collision.GetContact(0).point();
        ReactToCollision({c.x, c.y, 0.0f}, normalizedImpact);
        if (manager->audio) manager->audio->PlayCollisionEffect(foodInstance.get(), normalizedImpact, 0.0f);
    }
    if (!other) return;
    // Outside the squash check above, so a pan's floor is told of a hit even while the food is
    // still reacting to the last one.
    for (const auto& m : Root::MasterBehaviours())
        if (auto* pan = dynamic_cast<FryingPan*>(m.get()); pan && pan->floor && pan->floor.get() == other.get())
            pan->OnFoodImpactOnFloor(*this, normalizedImpact);
}

void Food::Update() {
    const float dt = FrameTimes::Current().deltaTime;
    engine::Transform* g = Graphics();
    // Still flying in from the tray: the look follows the lerp first.
    StepGraphicsLerp(dt);
    // The squash of the last hit: the look's scale about its own along the feel's curve.
    if (_impactAnimationTime >= 0.0f) {
        _impactAnimationTime += dt * _impactAnimationSpeed;
        const AnimationCurveHub* hub = Curves();
        const FoodFeelCurves* feel = hub && foodInstance && foodInstance->blueprint
                                         ? hub->GetFeelCurves(foodInstance->blueprint->foodFeel)
                                         : nullptr;
        if (g && feel) {
            // The feel's curve is a scale about 1 (1 at rest); the strength takes a share of it.
            const Vector3 k = feel->impactReactionScaleCurve.EvaluateXYX(_impactAnimationTime);
            // With a curve value of 1.2 and a strength of 0.5, the look is scaled by 1.1. It
            // starts from the resting scale, so the frames don't multiply up.
            const Vector3 s = _graphicsOriginalScale * (Vector3(1.0f) + (k - Vector3(1.0f)) * _impactAnimationStrength);
            if (std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z)) g->SetLocalScale(s);
        }
        if (_impactAnimationTime >= _impactAnimationDuration) {
            _impactAnimationTime = -1.0f;
            // Puts back the exact resting scale, even if the curve doesn't end at 1.
            if (g) g->SetLocalScale(_graphicsOriginalScale);
        }
    }
    // Tossed in the pan: the look spins along the jump curve (about the way it was thrown, about
    // the view's axis and about the way across), then is back at rest on the food.
    if (_fakeJumpAnimationTime >= 0.0f) {
        _fakeJumpAnimationTime += (std::isfinite(dt) && dt > 0.0f ? dt : 0.0f) * _fakeJumpRandom;
        const bool over = _fakeJumpAnimationTime >= _fakeJumpAnimationDuration;
        if (g && !over && !IsLerpingGraphics()) {
            const Vector3 k = _fakeJumpCurve.Evaluate(_fakeJumpAnimationTime);
            // Thrown straight up or not moving at all: it turns about the view's up.
            const Vector3 a = glm::length(_fakeJumpAxis) > 1.0e-5f ? glm::normalize(_fakeJumpAxis) : Vector3(0, 1, 0);
            const float S = _fakeJumpRotationStrength;
            // The three turns are about the throw's direction, the z axis, and the direction
            // across the throw in the plane. For a throw along (1, 0, 0) the last is (0, -1, 0).
            const engine::Quaternion r = engine::Quat::AngleAxis(k.z * S, a) *
                                         engine::Quat::AngleAxis(k.y * S, Vector3(0.0f, 0.0f, 1.0f)) *
                                         engine::Quat::AngleAxis(k.x * S, Vector3(a.y, -a.x, 0.0f));
            // Built on the resting rotation, not the current one, so the spin follows the curve
            // and doesn't pile up over the frames.
            const engine::Quaternion spun = _graphicsOrigRotation * r;
            if (std::isfinite(spun.w) && glm::length(spun) > 1.0e-6f) g->SetLocalRotation(glm::normalize(spun));
            // Up off the table (along the plane's normal, towards the view) by the height curve,
            // read where the jump curve's own time curve has got to.
            const AnimationCurveHub* hub = Curves();
            const float along = EvaluateOr(_fakeJumpCurve.timeCurve, _fakeJumpAnimationTime, _fakeJumpAnimationTime);
            const float lift =
                hub ? EvaluateOr(hub->fryingPan.fryingPanFoodOffsetJumpCurve, along, 0.0f) * _fakeJumpHeightStrength
                    : 0.0f;
            engine::Transform* parent = g->parentPtr();
            // The lift is added to a local position, so the plane's normal is first brought into
            // the parent's space.
            const Vector3 up = parent ? parent->InverseTransformVector(_planeNormal) : _planeNormal;
            // Added on top of wherever the look is put, and taken off again as it lands.
            const Vector3 offset = up * lift;
            if (std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(offset.z)) {
                // Takes the last frame's lift off before adding the new one, so whatever else
                // moves the look is kept.
                g->SetLocalPosition(g->localPosition() - _fakeJumpLift + offset);
                _fakeJumpLift = offset;
            }
        }
        if (over) {
            _fakeJumpAnimationTime = -1.0f;
            if (g && !IsLerpingGraphics()) {
                g->SetLocalRotation(_graphicsOrigRotation);
            }
            // Done even during a graphics flight, because a lift left in place would shift the
            // look for good. The rotation above is left to the flight.
            if (g) g->SetLocalPosition(g->localPosition() - _fakeJumpLift);
            _fakeJumpLift = Vector3(0.0f);
        }
    }
    // Flying into the scene: the whole food, along the curve's position, turn and scale.
    if (_lerpAnimationTime >= 0.0f) {
        _lerpAnimationTime += std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
        const bool over = _lerpAnimationTime > _lerpAnimationDuration;
        // The last frame lands on the target, whatever the curve's last value.
        const Vector3 k = over ? Vector3(1.0f) : _lerpFoodTRSCurve.Evaluate(_lerpAnimationTime);
        const Vector3 pos = _lerpStartPos + k.x * (_lerpEndPos - _lerpStartPos);
        // A plain weighted sum of the two rotations, which has to be normalized to be a rotation
        // again. When the two nearly cancel out there is no direction left, so the end rotation is
        // used.
        engine::Quaternion rot = _lerpStartRot * (1.0f - k.y) + _lerpEndRot * k.y;
        rot = glm::length(rot) > 1.0e-6f ? glm::normalize(rot) : _lerpEndRot;
        const Vector3 scale = _lerpStartScale + k.z * (_lerpEndScale - _lerpStartScale);
        if (std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(pos.z) && std::isfinite(rot.w))
            transform()->SetPositionAndRotation(pos, rot);
        if (std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z))
            transform()->SetLocalScale(scale);
        if (over) {
            _lerpAnimationTime = -1.0f;
            // Matches the DisablePhysics call in LerpIntoScene, which may have stopped the
            // simulation for the flight.
            if (body) body->SetSimulated(true);
        }
    }
    // Held: when and where it was held last.
    if (dragger && dragger->lastInteractionTime != kNever) {
        _lastInteractionTime = Now();
        if (g) {
            // Refreshed on each held frame, so on release these hold the last height and rotation
            // from which the food settles below.
            _depthFakeStartPos = g->position();
            _hasDepthFakeStart = true;
            _graphicsStartRotation = g->localRotation();
            _hasGraphicsStartRotation = true;
        }
    }
    // Faked depth: kept on the station's plane, lifted by half its depth, settling from the
    // height of its last drag along the fall curve.
    if (!_depthFakePhysicsEnabled || dragger || IsLerping() || !body || !body->simulated()) return;
    // Scaled so that 1 is 0.3 s after the last interaction: 0.15 s gives 0.5. It isn't clamped, so
    // the curves are also read beyond 1.
    const float t = (Now() - _lastInteractionTime) / 0.3f;
    const Vector3 p = transform()->position();
    const float d = glm::dot(_planeNormal, p) + _planeDistance;
    // Drops the position onto the plane, then raises it by the offset. With normal (0, 0, 1),
    // distance 0, a height of 0.4 and an offset of 0.1, z becomes 0.1.
    Vector3 q = p - _planeNormal * d + _planeNormal * GetPhysicsPlaneOffset();
    const AnimationCurveHub* hub = Curves();
    // A curve value of 1 keeps the height of the drag and 0 is the resting height: from 1.0 down
    // to 0.1, a value of 0.5 gives 0.55. A food that was not held has no start and goes straight
    // to the plane.
    if (_hasDepthFakeStart && hub)
        q.z += (_depthFakeStartPos.z - q.z) * EvaluateOr(hub->depthFakePhysics.fallCurve, t, 0.0f);
    if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z)) transform()->SetPosition(q);
    if (_hasGraphicsStartRotation && hub && g) {
        // Runs the other way round from the fall curve: 0 is the rotation from the drag and 1 the
        // resting one, which is also used when the curve has no keys.
        const float k = EvaluateOr(hub->depthFakePhysics.fallRotationBackLerp, t, 1.0f);
        const engine::Quaternion r = _graphicsStartRotation * (1.0f - k) + _graphicsOrigRotation * k;
        if (glm::length(r) > 1.0e-6f) g->SetLocalRotation(glm::normalize(r));
    }
}

} // namespace Maroki
