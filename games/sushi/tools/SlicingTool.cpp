// The knife (see the header).
#include "games/sushi/tools/SlicingTool.h"

#include "games/sushi/base/Finite.h"
#include "games/sushi/tools/SlicingToolAudioController.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Slicer.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/ParticleEffects.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Maroki {

using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;

namespace {

// The engine's rule: a vector no longer than 1e-5 has no direction.
Vector3 Normalized(Vector3 v) {
    // A zero, tiny or non-finite vector gives exact zero instead of a division by a bad length.
    // TryCut, AfterCut and SliceTrashFood compare with exact zero to detect a missing direction.
    const float length = glm::length(v);
    return length > 1.0e-5f && std::isfinite(length) ? v / length : Vector3(0.0f);
}
Vector2 Normalized(Vector2 v) {
    const float length = glm::length(v);
    return length > 1.0e-5f && std::isfinite(length) ? v / length : Vector2(0.0f);
}

// Point uses w = 1, so the matrix's translation applies; Direction uses w = 0, so just rotation
// and scale do. Mixing them up would shift a direction by the piece's position.
Vector3 Point(const Matrix4x4& m, Vector3 p) { return Vector3(m * engine::Vector4(p, 1.0f)); }
Vector3 Direction(const Matrix4x4& m, Vector3 d) { return Vector3(m * engine::Vector4(d, 0.0f)); }

std::string NameOf(const FoodInstance& piece) { return piece.blueprint ? piece.blueprint->name : std::string(); }

// Signed distance for a unit normal: positive on the side the normal points to, zero on the plane.
float PlaneSide(const engine::Plane& plane, Vector3 p) { return glm::dot(plane.normal, p) + plane.distance; }

// The piece at the other end of an attachment point.
FoodInstance* Attached(const std::shared_ptr<FoodAttachmentPoint>& point) {
    // The link to the other point does not own it, so it is locked first; a missing point or a
    // broken link gives null. The returned pointer is not owning either.
    auto connected = point ? point->connectedPoint.lock() : nullptr;
    return connected ? connected->ownerInstance : nullptr;
}

// Every point of every path moved by the offset.
void ApplyOffsetToPath(SlicingTool::HullPaths& paths, Vector2 offset) {
    for (auto& path : paths)
        for (auto& p : path) p += offset;
}

// The mean of the points of the first path; (0, 0) without paths, not a number for an empty one.
Vector2 ComputeCenter(const SlicingTool::HullPaths& paths) {
    if (paths.empty()) return Vector2(0.0f);
    const auto& path = paths.front();
    // NaN makes the side computed from an empty half fail every comparison, which SliceHull's
    // negated threshold test relies on to notice it.
    if (path.empty()) return Vector2(std::numeric_limits<float>::quiet_NaN());
    Vector2 sum(0.0f);
    for (const Vector2& p : path) sum += p;
    return sum / static_cast<float>(path.size());
}

float DistanceToRay(const engine::Ray& ray, Vector2 p) {
    // The cross product's length is the distance to the infinite line through the ray when the
    // direction has unit length. The point is taken at z = 0, as the outlines are flat.
    return glm::length(glm::cross(ray.direction, Vector3(p, 0.0f) - ray.origin));
}

Vector3 ProjectPointToPlane(Vector3 point, Vector3 normal) { return point - normal * glm::dot(normal, point); }

} // namespace

SlicingTool::SlicingTool() {
    type = ToolType::Slicer;
    attachmentsSideA.reserve(20);
    attachmentsSideB.reserve(20);
    hullVertsA.reserve(50);
    hullVertsB.reserve(50);
    _soundPitch = 1.0f;
    _animationReactionProbability = 1.0f;
}

// Settings, onCut and the audio controller are carried over, while the running gesture and trail
// are not listed. A new setting has to be added to this list, or copies will lose it.
SlicingTool::SlicingTool(const SlicingTool& o)
    : Tool(o), cuttingSpeedToStrengthCurve(o.cuttingSpeedToStrengthCurve),
      cutTrailReachTargetCurve(o.cutTrailReachTargetCurve), minFoodArea(o.minFoodArea),
      minFoodMeshArea(o.minFoodMeshArea), minFoodColliderSqrArea(o.minFoodColliderSqrArea), onCut(o.onCut),
      audioController(o.audioController) {
    attachmentsSideA.reserve(20);
    attachmentsSideB.reserve(20);
    hullVertsA.reserve(50);
    hullVertsB.reserve(50);
}

void SlicingTool::Init() {
    Tool::Init();
    const auto& keys = cutTrailReachTargetCurve.keys();
    // The trail's duration is the time of the curve's last key, or 0 without keys.
    _sliceTrailAnimationDuration = keys.empty() ? 0.0f : keys.back().time;
    // A negative time means that no trail animation is running; Tick leaves at once on it, and
    // AfterCut starts one by setting 0.
    _sliceTrailAnimationTime = -1.0f;
    if (audioController && _toolTrail) audioController->SetTrailTransform(_toolTrail->transform());
}

// [SECTION] the gesture ---------------------------------------------------------------------------

void SlicingTool::OnTouchStart(STTouch& touch) {
    _slicedFromTouch = false;
    // A touch that has already slid (a quick drag handed over from a food) cuts on its first step.
    if (touch.Slided()) {
        // The flag lifts both the speed threshold in OnTouchUpdate and the interval check in
        // TryCut. It must be cleared right after this one step, or every later frame would try to
        // cut however slow the finger is.
        _doCutFromFoodTouchDrag = true;
        OnTouchUpdate(touch);
        _doCutFromFoodTouchDrag = false;
    }
    if (audioController) audioController->KnifeSoundsStart();
}

void SlicingTool::OnTouchUpdate(STTouch& touch) {
    const Vector3 a = WorldPoint(touch.PrevPosition);
    const Vector3 b = WorldPoint(touch.Position);
    const float dt = engine::Time::deltaTime();
    const Vector3 ab = b - a;
    // This is the squared distance over the time, not a plain speed: 0.2 units in 0.02 s give 0.04
    // / 0.02 = 2. A frame without time counts as speed 0, so it cannot pass the threshold.
    const float speed = dt > 0.0f ? glm::dot(ab, ab) / dt : 0.0f;
    _sliceSpeed = std::isfinite(speed) ? speed : 0.0f;
    // Each step is tried as its own short cut from the previous to the current position; the trail
    // is not animated because the finger is still moving.
    if (_doCutFromFoodTouchDrag || _sliceSpeed > kMinCutSpeed) TryCut(a, b, _sliceSpeed / 10.0f, false);
    if (audioController) audioController->KnifeSoundsUpdate(touch);
}

void SlicingTool::OnTouchEnd(STTouch& touch) {
    const float now = FrameTimes::Current().time;
    // A short flick that never cut during its frames is cut once along its start-to-end line.
    if (_slicedFromTouch || now - touch.StartTime >= 5.0f * STTouch::timeForTap) return;
    touch.StartTime = now;
    const Vector3 start = WorldPoint(touch.StartPosition);
    const Vector3 current = WorldPoint(touch.Position);
    if (touch.Slided()) TryCut(start, current, _sliceSpeed, true);
}

Vector3 SlicingTool::WorldPoint(Vector2 screen) const {
    // The foods lie on the station's food plane, in front of the tool's own: a swipe is read
    // where it passes over them, so the line drawn on the screen is the line cut.
    if (FoodManager::Instance() && FoodManager::Instance()->physics().hasPlane && FoodManager::Instance()->mainCamera)
        return FoodManager::Instance()->ScreenToFoodPlane(screen);
    // Used when there is no manager, no food plane or no main camera to project with.
    return ScreenToWorldPos(Vector3(screen, 0.0f));
}

void SlicingTool::Tick() {
    if (_sliceTrailAnimationTime < 0.0f) return;
    // Unscaled time keeps the streak at its own pace whatever the game's time scale is.
    _sliceTrailAnimationTime += FrameTimes::Current().unscaledDeltaTime;
    const float t = std::clamp(cutTrailReachTargetCurve.Evaluate(_sliceTrailAnimationTime), 0.0f, 1.0f);
    if (_toolTrail) _toolTrail->transform()->SetPosition(glm::mix(_sliceTrailStartPos, _sliceTrailTarget, t));
    // Tested after the position is set, so the frame that passes the duration still places the
    // trail before the animation turns idle.
    if (_sliceTrailAnimationTime > _sliceTrailAnimationDuration) _sliceTrailAnimationTime = -1.0f;
}

FoodInstance* SlicingTool::RaycastFood(Vector3 origin, Vector3 direction, float distance) const {
    if (!FoodManager::Instance()) return nullptr;
    const Vector2 d{direction.x, direction.y};
    // The cast is flat, so a direction lying mainly along z has no usable xy part and finds
    // nothing.
    if (glm::length(d) <= 1.0e-5f) return nullptr;
    for (const auto& hit : engine::Physics2D::RaycastAll({origin.x, origin.y}, d, distance)) {
        // A hit counts when its collider is the polygon or the circle of a food in the scene.
        // Other colliders are passed over rather than stopping the search, and the first match in
        // the order of the hits wins.
        auto collider = hit.collider();
        if (!collider) continue;
        for (const auto& food : FoodManager::Instance()->sceneFoods)
            if (food && food->foodInstance &&
                (static_cast<const engine::Collider2D*>(food->polygonCollider.get()) == collider.get() ||
                 static_cast<const engine::Collider2D*>(food->circle.get()) == collider.get()))
                return food->foodInstance.get();
    }
    return nullptr;
}

engine::Plane SlicingTool::SliceToPlane(Vector3 startCut, Vector3 endCut) {
    const Vector3 d = Normalized(endCut - startCut);
    // The normal is the cut's direction turned a quarter clockwise. A cut to the right from (0, 2)
    // has normal (0, -1) and distance 2, so the point (0, 1) below it gets side +1. The z part is
    // dropped, which leaves the plane standing upright on the foods' xy plane.
    const Vector3 n = Normalized(Vector3(d.y, -d.x, 0.0f));
    engine::Plane plane;
    plane.normal = n;
    plane.distance = -glm::dot(n, startCut);
    return plane;
}

void SlicingTool::TryCut(Vector3 startCut, Vector3 endCut, float normalizedSpeed, bool animateTrail) {
    if (!FoodManager::Instance() || !IsFinite(startCut) || !IsFinite(endCut)) return;
    const float now = FrameTimes::Current().time;
    // The interval runs from the last cut AfterCut recorded, so one swipe cannot cut again on each
    // of its frames. A miss does not restart it.
    if (!_doCutFromFoodTouchDrag && now - _lastCutTime < kCutInterval) return;
    const Vector3 d = Normalized(endCut - startCut);
    if (d == Vector3(0.0f)) return;
    // The ray starts at the cut's start and runs for kCutReach, not for the length of the swipe
    // step. The swipe gives the line; how far it went does not limit the cut.
    FoodInstance* hitPiece = RaycastFood(startCut, d, kCutReach);
    if (!hitPiece) return;
    auto hit = FoodManager::Instance()->FindInstance(hitPiece);
    if (!hit) return;
    // Built from the original points before the cut, because the halves are moved while they are
    // made and the plane is still needed for AfterCut and CheckMinArea.
    const engine::Plane plane = SliceToPlane(startCut, endCut);

    std::shared_ptr<FoodInstance> newPiece = SliceFood(*hit, startCut, d);
    if (newPiece) {
        AfterCut(*hit, *newPiece, startCut, d, plane, normalizedSpeed, animateTrail);
    } else {
        // Not split: its trash pieces may still be knocked off, the last first.
        for (int i = static_cast<int>(hit->foodAttachments.size()) - 1; i >= 0; --i) {
            // Knocking a piece off can shorten the list inside the loop, so the index is checked
            // again before each use.
            if (i >= static_cast<int>(hit->foodAttachments.size())) continue;
            FoodInstance* piece = Attached(hit->foodAttachments[static_cast<std::size_t>(i)]);
            if (!piece || piece == hit.get() || !piece->blueprint || !piece->blueprint->TrashObject) continue;
            // The matrices below are read straight from the piece, so they have to be refreshed
            // first.
            piece->FetchTRS();
            const Vector3 localStart = Point(piece->worldToLocalMatrix, startCut);
            const Vector3 localDirection = Direction(piece->worldToLocalMatrix, d);
            if (SliceTrashFood(*piece, localStart, localStart + localDirection, piece->localToWorldMatrix)) {
                // The throw may already have unlinked the piece. The attachment is removed just
                // when this index still leads to the same piece, otherwise a neighbour that moved
                // into the slot would be lost.
                if (i < static_cast<int>(hit->foodAttachments.size()) &&
                    Attached(hit->foodAttachments[static_cast<std::size_t>(i)]) == piece)
                    FoodManager::Instance()->RemoveAttachment(*hit, i);
                if (auto food = hit->sceneFood.Lock()) food->UpdatePhysics();
            }
        }
    }
    // Runs whether or not the piece was split, so an uncut piece that is already too small is
    // thrown away as well. It comes after AfterCut, which still needs both foods on the table.
    CheckMinArea(hit.get(), plane, false);
    if (newPiece) CheckMinArea(newPiece.get(), plane, false);
}

void SlicingTool::AfterCut(FoodInstance& oldPiece, FoodInstance& newPiece, Vector3 startCut, Vector3 d,
                           const engine::Plane& plane, float normalizedSpeed, bool animateTrail) {
    auto oldFood = oldPiece.sceneFood.Lock();
    auto newFood = newPiece.sceneFood.Lock();
    if (oldFood) oldFood->ForceRender();
    if (newFood) newFood->ForceRender();
    // Recorded before the check for missing table foods, so a successful split counts for the
    // interval and for the touch even when no effects can follow.
    _lastCutTime = FrameTimes::Current().time;
    _slicedFromTouch = true;
    if (!oldFood || !newFood) return;

    const Vector3 oldPos = oldFood->transform()->position();
    const Vector3 newPos = newFood->transform()->position();
    // Where the line between the two pieces crosses the cut.
    Vector3 P = oldPos;
    const Vector3 towards = newPos - oldPos;
    const float along = glm::dot(plane.normal, towards);
    // Solves for the point between the two positions where the signed distance is zero. With the
    // plane x = 0, the old food at x = -1 and the new one at x = 3, P is -1 - 4 * (-1 / 4) = 0.
    // When the two lie parallel to the cut, the old position is kept.
    if (std::fabs(along) > 1.0e-6f) P = oldPos - towards * (PlaneSide(plane, oldPos) / along);
    if (!IsFinite(P)) P = oldPos;

    newFood->ReactToCollision(P, 1.0f);
    oldFood->ReactToCollision(P, 1.0f);

    // The trail streaks from where it is through the cut.
    const bool trailShown = _toolTrail && _toolTrail->activeInHierarchy();
    _sliceTrailStartPos = trailShown ? _toolTrail->transform()->position() : startCut;
    // The streak ends 0.1 beyond the crossing point. If the trail already stands on that point the
    // direction is zero and the target is the point itself.
    _sliceTrailTarget = P + 0.1f * Normalized(P - _sliceTrailStartPos);
    if (animateTrail) _sliceTrailAnimationTime = 0.0f;

    if (FoodManager::Instance()->audio) FoodManager::Instance()->audio->PlayCutEffects(&oldPiece);

    // The parts fly apart and spin.
    if (oldFood->body && newFood->body) {
        // Velocity and spin are read from the old body before either is overwritten below, because
        // both halves derive their motion from the uncut piece.
        const Vector2 v = oldFood->body->velocity();
        float N = cuttingSpeedToStrengthCurve.keys().empty() ? std::clamp(normalizedSpeed, 0.0f, 1.0f)
                                                             : cuttingSpeedToStrengthCurve.Evaluate(normalizedSpeed);
        if (!std::isfinite(N)) N = 0.0f;
        // The strength scales the spin from 1 to 10 times: 0.5 gives 5.5, and values over 1 stay
        // at 10. A negative strength leaves the factor at 1.
        const float k = N >= 0.0f ? 1.0f + 9.0f * std::min(N, 1.0f) : 1.0f;
        const float spin = oldFood->body->angularVelocity();
        // The halves turn opposite ways. A piece that was not spinning gets no spin from this, as
        // zero is multiplied.
        newFood->body->SetAngularVelocity(spin * k);
        oldFood->body->SetAngularVelocity(-spin * k);
        // Unit vector from the new food to the old one, used with opposite signs to drive them
        // apart; zero if both stand on the same spot.
        const Vector2 s = Normalized(Vector2(oldPos.x - newPos.x, oldPos.y - newPos.y));
        const Vector2 u{d.x, d.y};
        const Vector2 h = v * 0.5f;
        float kx = 5.0f * N * u.x;
        // Besides the push along the swipe, 2 * N goes up for a rising swipe and down for any
        // other, a level one included. A swipe to the right with N = 1 gives kx = 5 and ky = -2.
        float ky = (u.y > 0.0f ? 2.0f * N : -2.0f * N) + 5.0f * N * u.y;
        float r;
        // Here h is half the old velocity, so this holds for a piece slower than about 0.063. It
        // has no motion of its own to part the halves with, so the separation is drawn at random;
        // the level swipe above would then give kx = 2.5 and ky between -3.5 and -3.
        if (glm::dot(h, h) < 0.001f) {
            r = engine::Random::Range(0.5f, 1.0f);
            ky = 2.0f * ky + N * engine::Random::Range(0.5f, 1.0f);
            kx *= 0.5f;
        } else {
            r = glm::length(v);
        }
        // Both halves share the push and half of the old velocity; just the separation term
        // differs in sign between them.
        oldFood->body->SetVelocity({kx + h.x + s.x * r, ky + h.y + s.y * r});
        newFood->body->SetVelocity({kx + h.x - s.x * r, ky + h.y - s.y * r});
        newFood->body->WakeUp();
        oldFood->body->WakeUp();
    }

    // The burst at the cut, facing back along the swipe.
    const Vector3 forward = Normalized(-d);
    // A zero direction cannot be turned into a rotation, so it falls back to identity.
    const engine::Quaternion rotation = forward == Vector3(0.0f)
                                            ? engine::Quat::identity
                                            : engine::Quat::LookRotation(forward, Vector3(0.0f, 0.0f, 1.0f));
    const Vector3 at = Vector3(P.x, P.y, _sliceTrailTarget.z) + rotation * Vector3(-0.01f, 0.0f, 0.0f);
    if (_actionParticleSystem) {
        _actionParticleSystem->SetPosition(at);
        _actionParticleSystem->Play();
    }
    if (auto piece = FoodManager::Instance()->FindInstance(&oldPiece))
        FoodManager::Instance()->SpawnFoodParticlesAt(piece, at, rotation, EffectType::SlicingToolFoodBits);
    // Called last, once the halves have their velocities and the effects have been started.
    if (onCut) onCut();
}

std::shared_ptr<FoodInstance> SlicingTool::SliceFood(FoodInstance& foodInstance, Vector3 startCut,
                                                     Vector3 sliceDirection) {
    auto own = foodInstance.transform.Lock();
    if (!own) return nullptr;
    // The cut is moved into the piece's own space, where its mesh and outline are stored. A piece
    // without a transform of its own was already turned away.
    const Vector3 localStart = own->InverseTransformPoint(startCut);
    const Vector3 localDirection = own->InverseTransformDirection(sliceDirection);
    // The end just gives the line a second point in the swipe's direction. It is not where the
    // swipe stopped, and the geometry below treats the line as endless.
    const Vector3 localEnd = localStart + localDirection;
    auto newPiece = SliceHull(foodInstance, {localStart.x, localStart.y}, {localEnd.x, localEnd.y});
    if (!newPiece) return nullptr;
    // The new half joins the group of the piece it came from before LimitFoodCuts is called for
    // that group.
    newPiece->cutPiecesGroupID = foodInstance.cutPiecesGroupID;
    FoodManager::Instance()->LimitFoodCuts(foodInstance.cutPiecesGroupID);
    return newPiece;
}

// Returns true just when the piece has been handed to ThrowAwayFood. A null piece, one without a
// table food, or one the manager does not find returns false and stays.
bool SlicingTool::CheckMinArea(FoodInstance* foodInstance, const engine::Plane& slicePlane, bool checkColliderArea) {
    if (!foodInstance || !FoodManager::Instance()) return false;
    auto food = foodInstance->sceneFood.Lock();
    if (!food) return false;
    const engine::Bounds colliderBounds =
        food->polygonCollider ? food->polygonCollider->bounds() : engine::Bounds(Vector3(0.0f), Vector3(0.0f));
    const Vector3 colliderSize = colliderBounds.size();
    engine::Debug::Log("Checking area for " + food->gameObject()->name() + " " +
                       std::to_string(food->body ? food->body->mass() : 0.0f) + " " +
                       std::to_string(glm::dot(colliderSize, colliderSize)));
    bool tooSmall = food->polygonArea < minFoodArea;
    if (foodInstance->displayMesh) {
        const Vector3 size = foodInstance->displayMesh->bounds().size();
        // The mesh limit is compared with the diagonal of the mesh's box in xy, not with an area:
        // a box of 0.3 by 0.4 measures 0.5.
        tooSmall = tooSmall || glm::length(Vector2(size.x, size.y)) < minFoodMeshArea;
    }
    if (checkColliderArea)
        tooSmall = tooSmall || glm::dot(Vector2(colliderSize), Vector2(colliderSize)) <= minFoodColliderSqrArea;
    if (!tooSmall) return false;
    const float y = engine::Random::Range(0.5f, 0.7f);
    float x = engine::Random::Range(0.2f, 0.3f);
    // The sideways part turns negative for a food on the side the plane's normal points to, which
    // for an upward cut is the right.
    if (PlaneSide(slicePlane, food->transform()->position()) > 0.0f) x = -x;
    auto piece = FoodManager::Instance()->FindInstance(foodInstance);
    if (!piece) return false;
    FoodManager::Instance()->ThrowAwayFood(piece, {x, y, 0.0f}, true);
    return true;
}

std::shared_ptr<FoodInstance> SlicingTool::ShortenFood(const std::shared_ptr<FoodInstance>& piece, Vector3 startCut,
                                                       Vector3 endCut) {
    if (!piece || !piece->sceneFood.Lock() || !FoodManager::Instance()) return nullptr;
    // Nonzero for the whole shortening: MeshSlice passes it to the slicer as the push sign, and
    // SliceTrashFood tests it when throwing. Each exit below must put it back to 0, or ordinary
    // cuts would inherit it.
    _centerOffsetSign = -1.0f;
    std::shared_ptr<FoodInstance> kept = piece;
    auto newPiece = SliceFood(*piece, startCut, endCut - startCut);
    if (newPiece) {
        auto oldFood = piece->sceneFood.Lock();
        auto newFood = newPiece->sceneFood.Lock();
        const float oldY = oldFood ? oldFood->transform()->position().y : 0.0f;
        const float newY = newFood ? newFood->transform()->position().y : 0.0f;
        // The part with the higher position is kept. With the old piece at y = 1.0 and the new one
        // at 1.4, the old is destroyed and the new returned, so a caller has to go on with the
        // returned piece and not the one it passed in. On a tie the old piece stays.
        if (oldY < newY) {
            FoodManager::Instance()->DestroyFoodInstance(piece, true);
            kept = newPiece;
        } else {
            FoodManager::Instance()->DestroyFoodInstance(newPiece, true);
        }
    } else if (auto food = piece->sceneFood.Lock(); food && startCut.y > food->transform()->position().y) {
        FoodManager::Instance()->DestroyFoodInstance(piece, true);
        _centerOffsetSign = 0.0f;
        return nullptr;
    }
    // The kept part gets the collider test too, and if it is thrown away the caller receives null.
    const bool thrown = CheckMinArea(kept.get(), SliceToPlane(startCut, endCut), true);
    _centerOffsetSign = 0.0f;
    return thrown ? nullptr : kept;
}

// [SECTION] the cut's geometry ---------------------------------------------------------------------

float SlicingTool::GetSide(Vector2 point, Vector2 rayA, Vector2 rayB) {
    // Cross product of the line and the point: positive to the right of the direction from rayA to
    // rayB, negative to the left, zero on it. For a line from (0, 0) to (0, 1), the point (1, 0)
    // gives 1. The size grows with the distance between rayA and rayB, so it is a true distance
    // just when they are 1 apart.
    return (point.x - rayA.x) * (rayB.y - rayA.y) - (point.y - rayA.y) * (rayB.x - rayA.x);
}

bool SlicingTool::RayToSegmentIntersection(const engine::Ray& ray, Vector2 a, Vector2 b, Vector2& point) {
    point = Vector2(0.0f);
    const Vector2 o{ray.origin.x, ray.origin.y};
    const Vector2 d{ray.direction.x, ray.direction.y};
    const Vector2 e = b - a;
    const float den = e.y * d.x - e.x * d.y;
    // The ray and the segment are parallel, so the divisions below would have nothing valid to
    // divide by.
    if (std::fabs(den) < std::numeric_limits<float>::min()) return false;
    const float u = ((o.y - a.y) * d.x - (o.x - a.x) * d.y) / den;
    // The absolute value leaves the sign of k to den alone, so the test accepts a crossing in one
    // sense only, also behind the ray's origin. For a ray along +x, the segment (2, -1) to (2, 1)
    // gives den = 2, u = 0.5 and the point (2, 0); with its ends swapped den is -2 and it fails.
    const float k = std::fabs(e.x * (o.y - a.y) - e.y * (o.x - a.x)) / den;
    if (!(u >= 0.0f && u <= 1.0f && k >= 0.0f)) return false;
    point = a + e * u;
    return true;
}

Vector2 SlicingTool::FindSlicePoint(const engine::Ray& ray, Vector2 a, Vector2 b) {
    Vector2 point;
    if (RayToSegmentIntersection(ray, a, b, point)) return point;
    // The second try with swapped ends covers segments that cross the other way.
    if (RayToSegmentIntersection(ray, b, a, point)) return point;
    // Rounding can put a crossing just past both ends. The nearer end is then used, so the caller
    // gets a point for each change of side.
    return DistanceToRay(ray, a) < DistanceToRay(ray, b) ? a : b;
}

SlicingTool::HullPathSliceResult SlicingTool::SliceHullPaths(const HullPaths& hullPaths, const engine::Ray& ray) {
    HullPathSliceResult result;
    // These buffers belong to the tool and are reused from cut to cut, so they must be emptied
    // before anything is added.
    hullVertsA.clear();
    hullVertsB.clear();
    if (hullPaths.empty()) return result;
    const Vector2 o{ray.origin.x, ray.origin.y};
    const Vector2 d{ray.direction.x, ray.direction.y};
    const auto side = [&](Vector2 p) { return d.y * (p.x - o.x) - d.x * (p.y - o.y); };
    // A is simply the half the first outline begins in, not a fixed side of the line; SliceHull
    // matches the halves to the meshes afterwards. The points of all outlines gather in these two
    // lists.
    std::vector<Vector2>* current = &hullVertsA;
    for (const auto& path : hullPaths) {
        if (path.empty()) continue;
        // Starting from the last point tests the closing edge of the outline too.
        Vector2 previous = path.back();
        float previousSide = side(previous);
        for (const Vector2& p : path) {
            float s = side(p);
            // A point on the line counts on the side of the one before it.
            if (std::fabs(s) < 0.0001f) s = previousSide;
            if (previousSide * s < 0.0f) {
                // The crossing goes into both halves, closing each along the cut. For the square
                // (0, 0), (2, 0), (2, 2), (0, 2) cut at x = 1, A becomes (0, 0), (1, 0), (1, 2),
                // (0, 2) and B becomes (1, 0), (2, 0), (2, 2), (1, 2).
                const Vector2 x = FindSlicePoint(ray, p, previous);
                hullVertsA.push_back(x);
                hullVertsB.push_back(x);
                current = current == &hullVertsA ? &hullVertsB : &hullVertsA;
            }
            current->push_back(p);
            previous = p;
            previousSide = s;
        }
    }
    // Pushed even when empty, so a line that misses the outline gives a B with one empty path,
    // whose centre is NaN.
    result.hullPathsA.push_back(hullVertsA);
    result.hullPathsB.push_back(hullVertsB);
    result.hullPathsACenter = ComputeCenter(result.hullPathsA);
    result.hullPathsBCenter = ComputeCenter(result.hullPathsB);
    return result;
}

void SlicingTool::CompleteSide(FoodInstance& foodInstance, HullPaths& hullPaths, Vector2 offset) {
    // The outline moves by the same offset BuildMesh gave the half's mesh, so the two still cover
    // each other. The physics is updated last because it follows the new outline.
    ApplyOffsetToPath(hullPaths, offset);
    foodInstance.UpdateHullPaths(hullPaths);
    if (auto food = foodInstance.sceneFood.Lock()) food->UpdatePhysics();
}

std::shared_ptr<FoodInstance> SlicingTool::SliceHull(FoodInstance& piece, Vector2 localStart, Vector2 localEnd) {
    piece.FetchTRS();
    // Kept as a copy, because MeshSlice moves the old piece, while the attached pieces below need
    // the place of the uncut one.
    const Matrix4x4 M = piece.localToWorldMatrix;
    const Vector2 L = localStart - localEnd;
    const engine::Ray ray(Vector3(localStart, 0.0f), Normalized(Vector3(L, 0.0f)));
    HullPathSliceResult h = SliceHullPaths(piece.hullPaths, ray);
    MeshSliceResult r = MeshSlice(piece, Vector3(localStart, 0.0f), Vector3(L, 0.0f));
    // No new piece means no mesh cut, and the outline halves computed above are dropped.
    if (!r.newFoodInstance) return nullptr;
    FoodInstance& newPiece = *r.newFoodInstance;
    const std::string name = NameOf(piece);
    const auto side = [&](Vector2 p) { return GetSide(p, localStart, localEnd); };

    // Which outline half lies with which mesh half.
    float w = side(h.hullPathsACenter);
    // Written as a negated >= so that NaN from an empty half also lands here; a plain < would let
    // it through.
    if (!(std::fabs(w) >= MIN_VALID_SIGN)) {
        engine::Debug::Log("Hull a problematic for " + name + " " + std::to_string(std::fabs(w)));
        const float wB = side(h.hullPathsBCenter);
        // B lies across the line from A, so its side with the sign turned stands in for A's when
        // it is clearer.
        if (std::fabs(wB) > std::fabs(w)) w = -wB;
    }
    const Vector2 oldOffset{r.oldFoodInstanceOffset.x, r.oldFoodInstanceOffset.y};
    const Vector2 newOffset{r.newFoodInstanceOffset.x, r.newFoodInstanceOffset.y};
    float F = 0.0f;
    // BuildMesh moved the mesh to its centre; taking the offset away again gives the centre's
    // place in the uncut piece, where the line is defined.
    if (piece.displayMesh) F = side(Vector2(piece.displayMesh->bounds().center) - oldOffset);
    if (!(std::fabs(F) >= MIN_VALID_SIGN)) {
        engine::Debug::Log("Problem detected for " + name + " " + std::to_string(std::fabs(F)));
        const float F2 = newPiece.displayMesh ? side(Vector2(newPiece.displayMesh->bounds().center) - newOffset) : 0.0f;
        if (std::fabs(F2) > std::fabs(F)) F = -F2;
        const float m = std::max(std::fabs(F), std::fabs(F2));
        if (!(m >= MIN_VALID_SIGN)) {
            engine::Debug::Log("Problem NOT solved, checking on a vertex level " + NameOf(newPiece) + " " +
                               std::to_string(m));
            if (newPiece.displayMesh)
                for (const Vector3& v : newPiece.displayMesh->vertices()) {
                    // Last resort when both mesh centres lie almost on the line: the first vertex
                    // of the new half that is clearly off it decides. It belongs to the new half,
                    // hence the turned sign for the old one.
                    const float s = side(Vector2(v) - newOffset);
                    if (std::fabs(s) > MIN_VALID_SIGN) {
                        F = -s;
                        engine::Debug::Log("Problem solved on a vertex level for " + name + " " +
                                           std::to_string(std::fabs(s)));
                        break;
                    }
                }
        } else {
            engine::Debug::Log("Problem solved for " + name + " " + std::to_string(m));
        }
    }
    // Opposite signs mean that outline A lies with the new mesh. For example w = 0.4 and F = -0.3
    // swap the halves, so that A goes to the old piece from here on.
    if (w * F < 0.0f) std::swap(h.hullPathsA, h.hullPathsB);

    // The attached pieces follow the mesh half their side of the line lies with.
    if (r.oldFoodAttachments && r.newFoodAttachments) {
        std::vector<FoodInstance*> A = *r.oldFoodAttachments, B = *r.newFoodAttachments;
        if (!A.empty() || !B.empty()) {
            // H records which list is being measured. If the first is empty the second takes its
            // place, and its side is negated to speak for the first.
            float H = 1.0f;
            if (A.empty()) {
                H = -1.0f;
                std::swap(A, B);
            }
            const Matrix4x4 toBefore = glm::inverse(M);
            const auto sideOf = [&](FoodInstance& p) {
                // Takes the attached piece's world place back into the uncut piece's space, where
                // side() is valid.
                const Matrix4x4 R = toBefore * p.localToWorldMatrix;
                // Same reference point as in MeshSlice: the mesh centre for a trash piece, the
                // origin for others.
                const Vector3 q = p.blueprint && p.blueprint->TrashObject && p.displayMesh
                                      ? p.displayMesh->bounds().center
                                      : Vector3(0.0f);
                return side(Vector2(Point(R, q)));
            };
            float O = H * sideOf(*A.front());
            if (!(std::fabs(O) >= MIN_VALID_SIGN)) {
                engine::Debug::Log("Problem with finding attachments side " + std::to_string(std::fabs(O)));
                if (!B.empty()) {
                    const float O2 = -H * sideOf(*B.front());
                    if (std::fabs(O2) > std::fabs(O)) O = O2;
                }
                engine::Debug::Log("CHECKED ALTERNATIVE " + std::to_string(O));
                if (!(std::fabs(O) >= MIN_VALID_SIGN))
                    engine::Debug::Log(" ALTERNATIVE WAS NOT GOOD" + std::to_string(std::fabs(O)));
            }
            // The list's side and the old mesh's side disagree, so each list goes to the other
            // part. As one list holds one side of the line, testing a single piece settles it for
            // all.
            const bool swapSides = F * O < 0.0f;
            const std::vector<FoodInstance*>& toOld = swapSides ? *r.newFoodAttachments : *r.oldFoodAttachments;
            const std::vector<FoodInstance*>& toNew = swapSides ? *r.oldFoodAttachments : *r.newFoodAttachments;
            // Each joins its part where it was in the world: its place in the part's space is
            // its old place in the uncut piece's space, moved as the part's mesh moved.
            const auto rejoin = [&](FoodInstance& root, FoodInstance& p, Vector3 offset, const Matrix4x4& before) {
                root.FetchTRS();
                // The place before the cut comes from M and not from the root's present matrix,
                // because the root has been shifted to its half's centre.
                p.localToWorldMatrix = M * before;
                root.AttachFood(p, Point(p.localToWorldMatrix, Vector3(0.0f)), 30.0f);
                p.rootFoodInstance = &root;
                // The shift is applied after the old placement, in the root's axes. A piece at x =
                // 0.7 in the uncut food whose half moved by -0.5 sits at 0.2 in the new root, the
                // same spot in the world.
                p.objectToRootLocalMatrix = glm::translate(Matrix4x4(1.0f), offset) * before;
                p.FetchTRS();
            };
            for (FoodInstance* p : toOld) rejoin(piece, *p, r.oldFoodInstanceOffset, p->objectToRootLocalMatrix);
            for (FoodInstance* p : toNew) rejoin(newPiece, *p, r.newFoodInstanceOffset, p->objectToRootLocalMatrix);
        }
    }

    // SliceHullPaths returns no paths just when the piece had none at that moment. Paths found now
    // are used whole instead of replacing them with nothing.
    if (h.hullPathsA.empty() && !piece.hullPaths.empty()) {
        engine::Debug::Log("hull paths A is null for " + name);
        h.hullPathsA = piece.hullPaths;
    }
    if (h.hullPathsB.empty() && !newPiece.hullPaths.empty()) {
        engine::Debug::Log("hull paths B is null for " + NameOf(newPiece));
        h.hullPathsB = newPiece.hullPaths;
    }
    CompleteSide(piece, h.hullPathsA, oldOffset);
    CompleteSide(newPiece, h.hullPathsB, newOffset);
    return r.newFoodInstance;
}

bool SlicingTool::ComputeMostSignificantProjection(Vector3 a, Vector3 b, const engine::Bounds& bounds) {
    const Vector3 up{0.0f, 1.0f, 0.0f}, right{1.0f, 0.0f, 0.0f};
    // Flattening along y leaves the x and z difference, the next line the y and z difference; for
    // a flat cut these are simply its width and height.
    const float acrossX = glm::length(ProjectPointToPlane(a, up) - ProjectPointToPlane(b, up));
    const float acrossY = glm::length(ProjectPointToPlane(a, right) - ProjectPointToPlane(b, right));
    const Vector3 extents = bounds.extents;
    const float ex = std::max(extents.x, 1.0e-6f), ey = std::max(extents.y, 1.0e-6f);
    // Each span is measured against the food's own extent, so the shape matters: the direction (1,
    // 1) on extents of 2 by 0.5 compares 0.5 with 2 and counts as vertical.
    return acrossX / ex > acrossY / ey;
}

engine::Ref<engine::Mesh> SlicingTool::BuildMesh(SliceGroup& group, Vector2& meshCenterOffset) {
    // A half must hold whole triangles of its own vertices, every vertex with its texture
    // coordinate, normal and colour; anything else is no mesh, so the cut is not made.
    const int vertexCount = group.verticesIt, indexCount = group.indicesIt;
    const auto holds = [](const auto& list, int n) { return static_cast<std::size_t>(n) <= list.size(); };
    if (vertexCount < 3 || indexCount < 3 || indexCount % 3 != 0 || !holds(group.vertices, vertexCount) ||
        !holds(group.UVs, vertexCount) || !holds(group.normals, vertexCount) ||
        !holds(group.vertexColors, vertexCount) || !holds(group.indices, indexCount)) {
        engine::Debug::Log("A cut's half is not whole triangles");
        return nullptr;
    }
    const std::vector<int> triangles(group.indices.begin(), group.indices.begin() + indexCount);
    // Each index must name a vertex of this half, checked before the mesh is built from it.
    for (int i : triangles)
        if (i < 0 || i >= vertexCount) {
            engine::Debug::Log("A cut's half names a vertex it does not have");
            return nullptr;
        }
    const std::size_t count = static_cast<std::size_t>(vertexCount);
    std::vector<Vector3> vertices(group.vertices.begin(), group.vertices.begin() + count);
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUVs(std::vector<Vector2>(group.UVs.begin(), group.UVs.begin() + count));
    mesh->SetNormals(std::vector<Vector3>(group.normals.begin(), group.normals.begin() + count));
    mesh->SetColors32(std::vector<engine::Color32>(group.vertexColors.begin(), group.vertexColors.begin() + count));
    mesh->SetTriangles(triangles);
    mesh->MarkDynamic();
    mesh->RecalculateBounds();
    const Vector3 center = mesh->bounds().center;
    // The half is centred on its box in x and y while z stays. A half spanning 0..2 by 0..1 gets
    // the offset (-1, -0.5), and the caller moves the piece the opposite way so that it does not
    // jump.
    meshCenterOffset = -Vector2(center.x, center.y);
    for (auto& v : vertices) {
        v.x += meshCenterOffset.x;
        v.y += meshCenterOffset.y;
    }
    // Set a second time with the moved vertices; the first call was needed to measure the box.
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
    return mesh;
}

SlicingTool::MeshSliceResult SlicingTool::MeshSlice(FoodInstance& old, Vector3 localStart,
                                                    Vector3 localSliceDirection) {
    MeshSliceResult result;
    result.oldFoodInstance = &old;
    // Every return before the last leaves newFoodInstance empty, which SliceHull reads as no cut.
    if (!FoodManager::Instance() || !old.displayMesh || !old.blueprint) return result;
    old.FetchTRS();
    const Matrix4x4 W = old.localToWorldMatrix;
    const Vector3 end = localStart + localSliceDirection;
    const engine::Bounds B = old.GetOriginalMeshBounds();
    const bool horizontal = ComputeMostSignificantProjection(localStart, end, B);
    Vector2 uvOffset{0.0f}, uvSize{1.0f};
    bool flip = false;
    old.GetUVInfo(horizontal, uvOffset, uvSize, flip);

    const engine::Mesh& mesh = *old.displayMesh;
    const std::vector<int> indices = mesh.GetTriangles(0);
    std::vector<engine::Color32> colors = mesh.colors32();
    // BuildMesh demands a colour for each vertex, so a mesh with fewer is filled up with zeros.
    if (colors.size() < mesh.vertices().size()) colors.resize(mesh.vertices().size(), engine::Color32(0, 0, 0, 0));
    SliceSource source{mesh.vertices(), indices, mesh.uv(), mesh.normals(), colors};
    SliceSettings settings;
    settings.sliceStart = localStart;
    settings.sliceEnd = end;
    settings.horizontal = horizontal;
    settings.flipOrientation = flip;
    settings.min = B.min();
    settings.max = B.max();
    settings.offset = uvOffset;
    settings.tilling = uvSize;
    settings.fillInCenter = old.fillSliceHoles;
    settings.offsetCenter = old.offsetSliceHoles;
    settings.offsetPushSign = _centerOffsetSign;
    // The slicer's settings are complete here. The push sign set above is 0 for ordinary cuts and
    // -1 while ShortenFood runs.
    settings.concaveMesh = old.IsConcaveMesh();
    const MeshSlicerOutput out = Slicer::SliceMesh(source, settings);
    // A side too small to be a piece, or a line that leaves every vertex of the mesh on one side,
    // cuts nothing. (A side's count cannot tell the latter: with its cut and cap vertices a real
    // half may come to exactly as many vertices as the whole mesh.)
    const bool tooSmall = out.verticesACount < 3 || out.verticesBCount < 3;
    const bool allOnOneSide = out.meshVerticesACount == 0 || out.meshVerticesBCount == 0;
    if (tooSmall || allOnOneSide) {
        engine::Debug::Log("Found invalid cut on " + NameOf(old));
        return result;
    }
    Vector2 oldOffset, newOffset;
    // Both meshes are built before the old piece's mesh, place or attachments are touched, so a
    // rejected half leaves these as they were.
    auto meshA = BuildMesh(Slicer::sliceA(), oldOffset);
    auto meshB = BuildMesh(Slicer::sliceB(), newOffset);
    if (!meshA || !meshB) {
        engine::Debug::Log("Found invalid cut on " + NameOf(old));
        return result;
    }
    result.oldFoodInstanceOffset = Vector3(oldOffset, 0.0f);
    result.newFoodInstanceOffset = Vector3(newOffset, 0.0f);

    // A root's attached pieces drawn with it take sides; those with a table food of their own
    // are left out.
    if (old.IsRoot()) {
        attachmentsSideA.clear();
        attachmentsSideB.clear();
        // Gathered into a separate list first, because the loop below detaches and destroys pieces
        // and would otherwise change the list it walks.
        std::vector<FoodInstance*> pieces;
        for (const auto& point : old.foodAttachments)
            if (FoodInstance* p = Attached(point); p && p != &old && !p->IsReleased()) pieces.push_back(p);
        const Vector2 s{localStart.x, localStart.y}, t{end.x, end.y};
        for (FoodInstance* p : pieces) {
            if (p->sceneFood.Lock()) {
                FoodManager::Instance()->SeparateFoodInstances(*p);
                continue;
            }
            p->FetchTRS();
            // The inverse leads from the root's space to the piece's, which brings the cut line to
            // where SliceTrashFood expects it.
            const Matrix4x4 V = glm::inverse(p->objectToRootLocalMatrix);
            if (p->destroyOnCut) {
                if (auto shared = FoodManager::Instance()->FindInstance(p)) {
                    FoodManager::Instance()->SeparateFoodInstances(*p);
                    FoodManager::Instance()->DestroyFoodInstance(shared, true);
                }
                continue;
            }
            Vector3 anchor(0.0f);
            if (p->blueprint && p->blueprint->TrashObject) {
                if (p->displayMesh) anchor = p->displayMesh->bounds().center;
                // SliceHull passes the direction reversed, so giving the end before the start
                // restores the swipe's own direction. A piece that is thrown off takes no side and
                // is not joined again.
                if (SliceTrashFood(*p, Point(V, end), Point(V, localStart), p->localToWorldMatrix)) continue;
            }
            // Measured in the root's space against the reversed line. A point exactly on the line
            // goes to side B.
            const float a = GetSide(Vector2(Point(p->objectToRootLocalMatrix, anchor)), s, t);
            (a > 0.0f ? attachmentsSideA : attachmentsSideB).push_back(p);
        }
        // Every piece left lets go of the old root; the caller joins each to its part.
        for (FoodInstance* p : attachmentsSideA) old.DettachFood(*p), p->DettachFood(old);
        for (FoodInstance* p : attachmentsSideB) old.DettachFood(*p), p->DettachFood(old);
        // These point at the tool's own lists, which the next cut clears, so the caller has to use
        // them before cutting again.
        result.oldFoodAttachments = &attachmentsSideA;
        result.newFoodAttachments = &attachmentsSideB;
    }

    old.UpdateDisplayMesh(meshA);
    const Vector3 pos = Point(W, Vector3(0.0f));
    // The offset is a direction, so it is turned and scaled into the world without the piece's
    // position.
    const Vector3 wA = Direction(W, result.oldFoodInstanceOffset);
    const Vector3 wB = Direction(W, result.newFoodInstanceOffset);
    auto oldFood = old.sceneFood.Lock();
    engine::Quaternion rotation = engine::Quat::identity;
    Vector3 scale(1.0f);
    if (oldFood) {
        rotation = oldFood->transform()->rotation();
        scale = oldFood->transform()->localScale();
        // The mesh was moved by the offset, so the food moves by its opposite and each vertex
        // stays where it was. With an offset of -0.5 in x on an unrotated, unscaled food, the food
        // moves by +0.5.
        oldFood->transform()->SetPosition(pos - wA);
        if (oldFood->body) oldFood->body->SetPosition({pos.x - wA.x, pos.y - wA.y});
        old.FetchTRS();
    } else if (old.rootFoodInstance) {
        // A piece without a table food lives in its root's space, so the same correction goes into
        // its matrix there, on the right because the offset is in the piece's own axes.
        old.objectToRootLocalMatrix =
            old.objectToRootLocalMatrix * glm::translate(Matrix4x4(1.0f), -result.oldFoodInstanceOffset);
        // Refreshed at once, since the new half and later steps read these matrices directly.
        old.localToWorldMatrix = old.rootFoodInstance->localToWorldMatrix * old.objectToRootLocalMatrix;
        old.worldToLocalMatrix = glm::inverse(old.localToWorldMatrix);
    }

    auto newPiece = FoodManager::Instance()->CreateFoodInstance(old);
    if (!newPiece) return result;
    const float now = FrameTimes::Current().time;
    old.lastInteractionTime = newPiece->lastInteractionTime = now;
    newPiece->scaleFactor = old.scaleFactor;
    newPiece->destroyOnCut = old.destroyOnCut;
    newPiece->cutsBeforeDisappear = old.cutsBeforeDisappear;
    // Without outlines of its own the new piece keeps the uncut piece's; with them it borrows
    // those until its half of the outline comes, so its table food starts with a polygon body
    // rather than one traced from its look.
    newPiece->hullPaths = old.hullPaths;
    // Given before SpawnSceneFood, so the food is created from a piece that already has its half
    // of the mesh.
    newPiece->displayMesh = meshB;
    if (oldFood) {
        // Same correction as for the old half, from the same uncut position and with the new
        // half's offset.
        auto newFood = FoodManager::Instance()->SpawnSceneFood(newPiece, pos - wB);
        if (newFood) {
            newFood->transform()->SetRotation(rotation);
            newFood->transform()->SetLocalScale(scale);
            if (oldFood->body && newFood->body) newFood->body->SetRotation(oldFood->body->rotation());
            newPiece->FetchTRS();
        }
    } else if (old.rootFoodInstance) {
        newPiece->rootFoodInstance = old.rootFoodInstance;
        // The old matrix already contains the old half's shift. Adding the old offset takes that
        // back, and subtracting the new one places the new half.
        newPiece->objectToRootLocalMatrix =
            old.objectToRootLocalMatrix *
            glm::translate(Matrix4x4(1.0f), result.oldFoodInstanceOffset - result.newFoodInstanceOffset);
        newPiece->localToWorldMatrix = old.rootFoodInstance->localToWorldMatrix * newPiece->objectToRootLocalMatrix;
        newPiece->worldToLocalMatrix = glm::inverse(newPiece->localToWorldMatrix);
    }
    newPiece->UpdateDisplayMesh(meshB);
    // Set last; a filled newFoodInstance is what tells SliceHull that the cut was made.
    result.newFoodInstance = newPiece;
    return result;
}

// Returns true just when the piece has been thrown away. A hit that merely uses up one of its cuts
// returns false, so the callers keep it attached.
bool SlicingTool::SliceTrashFood(FoodInstance& piece, Vector3 localStart, Vector3 localEnd,
                                 const Matrix4x4& localToWorld) {
    if (!piece.displayMesh || !FoodManager::Instance()) return false;
    const engine::Bounds b = piece.displayMesh->bounds();
    const Vector3 e = localEnd - localStart;
    const Vector3 direction = Normalized(Vector3(e.x, e.y, 0.0f));
    if (direction == Vector3(0.0f)) return false;
    // The ray runs at the depth of the box's centre, so a difference in z cannot make the flat cut
    // pass in front of the piece or behind it.
    const engine::Ray ray(Vector3(localStart.x, localStart.y, b.center.z), direction);
    if (!b.IntersectRay(ray)) return false;
    const Vector3 c = Point(piece.objectToRootLocalMatrix, b.center);
    // Counted after the box test, so a miss costs nothing. Starting from 1, the first hit leaves 0
    // and the piece stays; the second gives -1 and throws it off.
    --piece.cutsBeforeDisappear;
    if (piece.cutsBeforeDisappear >= 0) return false;
    const float g = e.y * (c.x - localStart.x) - e.x * (c.y - localStart.y) >= 0.0f ? 1.0f : -1.0f;
    // (e.y, -e.x) is at right angles to the cut, and g picks one of its two directions: for a cut
    // along +y it is +x with g = 1 and -x with g = -1.
    const Vector3 w = Normalized(Direction(localToWorld, Vector3(e.y * g, -e.x * g, 0.0f)));
    auto shared = FoodManager::Instance()->FindInstance(&piece);
    if (!shared) return false;
    // Half the sideways push, and an upward part that is never negative: a direction of (1, 0)
    // becomes (0.5, 0.5), and (0, -1) becomes (0, 0.5). The last argument is true for ordinary
    // cuts and false while ShortenFood runs.
    FoodManager::Instance()->ThrowAwayFood(shared, {w.x / 2.0f, std::fabs(w.y + 0.5f), w.z}, _centerOffsetSign == 0.0f);
    return true;
}

} // namespace Maroki
