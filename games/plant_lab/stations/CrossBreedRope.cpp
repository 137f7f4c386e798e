// The seed bags' rope: Verlet masses on springs, the carousel's drag and the bags' tilt.
#include "games/plant_lab/stations/CrossBreedRope.h"
#include "games/plant_lab/stations/StationMath.h"

#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/PanState.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gruvio {

using engine::Quaternion;
using engine::Vector3;
namespace Mathf = engine::Mathf;
namespace Quat = engine::Quat;
namespace Vec3 = engine::Vec3;

namespace {

// Thresholds compared with this are squares: the 0.01 in MoveBoxParent stands for a speed of 0.1.
float SqrLength(const Vector3& v) { return glm::dot(v, v); }

// The springs of a point that just stopped springing back come in over 0.2 s.
float SpringShare(const SeedVerletPoint& p, float now) {
    // Halfway through the fade, 0.1 s after the stop, the share is 0.5. The default stop time of
    // -100 gives a point that never sprang back its full share from the start.
    return Mathf::SmoothStep(0.0f, 1.0f, Mathf::Clamp01((now - p.stopGoingToIdleTime) / 0.2f));
}

// How near its drag target the carousel stands still.
constexpr float kStationaryReach = 0.01f;

} // namespace

// [SECTION] Points and springs ----------------------------------------------------------------------

void SeedVerletPoint::MoveTo(const Vector3& localPos) {
    // The transform moves together with the three stored places, so the next free step finds no
    // gap between transform and oldPos and the jump is not taken for a push. Velocity and the pin
    // flags stay as they are; LoopLeft and LoopRight reset the flags themselves.
    if (trans) trans->SetLocalPosition(localPos);
    pos = oldPos = origPos = localPos;
}

// The time is stamped only on the change itself. Calling this again on a point already loose does
// not restart the fade-in of its springs.
void SeedVerletPoint::StopGoingToIdle(float now) {
    if (!goingToIdle) return;
    goingToIdle = false;
    stopGoingToIdleTime = now;
}

// A pinned point reads its place from the transform and never writes it, so whoever holds the bag
// decides where it is. A loose point works out pos and writes the transform.
void SeedVerletPoint::Update(const RopeStep& step) {
    // The springs push the transform after pos was stored, so the gap between t and oldPos is what
    // they did since the last pass. Starting from pos alone would lose that push.
    const Vector3 t = trans ? trans->localPosition() : pos;
    if (pinned) {
        pos = t;
    } else {
        // prevPinned still holds the last pass's state, so this is true for one pass after the
        // release. The velocity is cleared because the pinned branch does not keep it up to date.
        if (prevPinned) {
            // Just let go: it springs back to its rest place.
            goingToIdle = true;
            velocity = Vector3(0.0f);
        }
        if (goingToIdle) {
            // Here velocity points forward and counts per second, unlike the backward step stored
            // by the free branch. With the default damp of 0.2 and pull of 2, a point 1 unit from
            // rest gains 2 * dt each pass and keeps a fifth of its former velocity.
            velocity = velocity * step.releaseDamp + (origPos - t) * step.releaseToTarget * step.dt;
            pos += velocity * step.dt;
            // Near and slow are both asked for: a point crossing its rest place at speed goes on
            // springing. The squared 0.05 is a speed of about 0.22.
            if (glm::length(origPos - t) <= 0.05f && SqrLength(velocity) < 0.05f) StopGoingToIdle(step.now);
        } else {
            // Nine tenths of the springs' push is kept, and the lost tenth calms the rope. With
            // mass 4.5, gravity -9.81 and a step of 0.02, the weight adds about -0.0177 in y per
            // pass.
            pos += 0.9f * (t - oldPos) + step.gravity * mass * step.fixedStep * step.fixedStep;
            velocity = oldPos - pos;
        }
        // Without this check one bad value would spread through the edges to the neighbours. As
        // oldPos is set from pos below, the point starts again without a push.
        if (!station_math::Finite(pos)) {
            // A step that ran away puts the point back at rest rather than losing the bag.
            pos = origPos;
            velocity = Vector3(0.0f);
        }
        if (trans) trans->SetLocalPosition(pos);
    }
    // Both lines close every branch. oldPos must match what the transform now holds, and
    // prevPinned must be stored after the release test above has used it.
    oldPos = pos;
    prevPinned = pinned;
}

// The pull grows with the stretch beyond the rest length and moves both ends by opposite amounts.
// With rest length 2, length 2.5, stiffness and elasticity 1 and equal velocities, the force is
// 0.5, so at a step of 0.02 each loose end moves 0.01 toward the other.
void SeedVerletEdge::Update(std::vector<SeedVerletPoint>& points, float stiffness, float friction, float elasticity,
                            const RopeStep& step) const {
    if (v1Index < 0 || v2Index < 0 || v1Index >= static_cast<int>(points.size()) ||
        v2Index >= static_cast<int>(points.size()))
        return;
    SeedVerletPoint& p1 = points[static_cast<std::size_t>(v1Index)];
    SeedVerletPoint& p2 = points[static_cast<std::size_t>(v2Index)];
    // The spring reads pos but moves the transforms. pos and velocity stay fixed while the edges
    // run, so an edge does not see what another edge did in the same pass.
    const Vector3 d = p2.pos - p1.pos;
    const float length = glm::length(d);
    // Two points on the same spot have no direction to pull along, and dividing by their distance
    // would give NaN. The negated test turns a NaN length away too.
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    const Vector3 force =
        d / length * (length * elasticity - origDistance) * stiffness + (p2.velocity - p1.velocity) * friction;
    // A held point or one springing back takes no push, while the other end still takes its own.
    // That makes such a point an anchor for the rope.
    if (!p1.pinned && !p1.goingToIdle && p1.trans)
        p1.trans->SetLocalPosition(p1.trans->localPosition() + force * SpringShare(p1, step.now) * step.fixedStep);
    if (!p2.pinned && !p2.goingToIdle && p2.trans)
        p2.trans->SetLocalPosition(p2.trans->localPosition() - force * SpringShare(p2, step.now) * step.fixedStep);
}

// [SECTION] The drawn cord ----------------------------------------------------------------------------

void CrossBreedSelectorRopeMesh::LateSetup(std::size_t pointCount) {
    // The points must exist before this runs, since their count decides which bones are spare.
    // With 9 points and 12 bones, bone 0 and bones 9 to 11 move out. The moves are relative, so a
    // second call would push them out again.
    _bones.clear();
    if (!rootTrans) return;
    for (int i = 0; i < rootTrans->childCount(); ++i)
        if (auto bone = rootTrans->GetChild(i)) _bones.push_back(bone);
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const auto& bone = _bones[i];
        if (i == 0) bone->SetPosition(bone->position() + bone->right() * kPastTheEnds);
        else if (i >= pointCount) bone->SetPosition(bone->position() - bone->right() * kPastTheEnds);
    }
}

void CrossBreedSelectorRopeMesh::LateTick(const std::vector<SeedVerletPoint>& points) const {
    // The smaller count keeps a mesh with fewer bones than points, or the reverse, within both
    // lists. The loop starts at 1 so that bone 0 keeps its place far out.
    const std::size_t count = std::min(points.size(), _bones.size());
    for (std::size_t i = 1; i < count; ++i)
        if (_bones[i] && points[i].trans) _bones[i]->SetPosition(points[i].trans->position());
}

void CrossBreedSelectorRopeMesh::Clear() { _bones.clear(); }

// [SECTION] The rope ------------------------------------------------------------------------------------

void CrossBreedSelectorRope::Init(const engine::Ref<engine::Transform>& boxParent,
                                  const std::vector<engine::Ref<engine::Transform>>& bags,
                                  const engine::Ref<engine::Transform>& leftEnd,
                                  const engine::Ref<engine::Transform>& rightEnd, float now) {
    // Points and edges are appended below, so what an earlier rope left has to go first.
    Clear();
    _boxParent = boxParent;
    const auto add = [&](const engine::Ref<engine::Transform>& t, bool pinned) {
        SeedVerletPoint p;
        p.trans = t;
        // The place the transform has now becomes the rest place that the bag later springs back
        // to. LateSetup moves the bags but leaves origPos alone.
        p.pos = p.oldPos = p.origPos = t ? t->localPosition() : Vector3(0.0f);
        // The masses fall between 4 and 5, so neighbouring bags sag a little differently.
        p.mass = engine::Random::Range(8.0f, 10.0f) * 0.5f;
        // prevPinned starts equal to pinned, or the first Update would take a loose bag for one
        // just released.
        p.pinned = p.prevPinned = pinned;
        _verletPoints.push_back(p);
    };
    add(leftEnd, true);
    for (const auto& bag : bags) add(bag, false);
    add(rightEnd, true);
    // Five bags give 7 points and 6 edges. Edges name points by index, so they belong to places
    // along the rope and not to particular bags; LoopLeft and LoopRight rely on that.
    for (std::size_t i = 0; i + 1 < _verletPoints.size(); ++i) {
        SeedVerletEdge e;
        e.v1Index = static_cast<int>(i);
        e.v2Index = static_cast<int>(i + 1);
        e.origDistance = glm::length(_verletPoints[i + 1].origPos - _verletPoints[i].origPos);
        _verletEdges.push_back(e);
    }
    // Without a carrying transform there is no intro: _introTime keeps the negative value that
    // Clear gave it, and introRunning stays false.
    if (!_boxParent) return;
    _introX = _boxParent->position().x;
    // The goal is read before the carousel jumps 30 units to the left. _lastParentX takes the new
    // place, so PlaySound does not hear the jump as movement.
    _dragRopeTarget = _boxParent->position();
    _dragRopeIntroPos = _dragRopeTarget - Vec3::right * 30.0f;
    _boxParent->SetPosition(_dragRopeIntroPos);
    _lastParentX = _dragRopeIntroPos.x;
    _introTime = now;
    _doingIntroDelay = true;
}

void CrossBreedSelectorRope::LateSetup() {
    // This needs the points made by Init, because the cord's spare bones are chosen by their
    // count.
    mesh.LateSetup(_verletPoints.size());
    const int count = static_cast<int>(_verletPoints.size());
    if (count < 3) return;
    // The bags wait piled up by the first end until the carousel has slid in.
    const Vector3 first = _verletPoints.front().pos;
    const float half = static_cast<float>(count) / 2.0f;
    for (int i = 1; i <= count - 2; ++i) {
        SeedVerletPoint& p = _verletPoints[static_cast<std::size_t>(i)];
        // With 7 points, half is 3.5: the first bag sits at -1, the second at 1.5 / 3.5 * 5.2,
        // about 2.23, and the third at about 0.74. The alternating z below keeps neighbours 1 unit
        // apart in depth.
        const float y = i == 1 ? -1.0f : std::abs(static_cast<float>(i) - half) / half * 5.2f;
        const Vector3 at = first + Vector3(-0.25f * static_cast<float>(i), y, i % 2 == 1 ? 0.5f : -0.5f);
        // With prevPinned also set, clearing pinned in IntroTick looks like a release to Update,
        // which then springs the bag from the pile to its rest place.
        p.pinned = p.prevPinned = true;
        p.pos = p.oldPos = at;
        if (p.trans) p.trans->SetLocalPosition(at);
    }
}

void CrossBreedSelectorRope::IntroTick(float now) {
    if (_introTime < 0.0f || !_boxParent) return;
    // t counts from the end of the delay and stays at or below 0 while the pile waits.
    const float t = now - _introTime - introDelay;
    if (t <= 0.0f) return;
    if (_doingIntroDelay) {
        // The pile lets go: the bags drop and swing into their places.
        _doingIntroDelay = false;
        // The two ends are left out and stay pinned, since the rope hangs from them.
        for (std::size_t i = 1; i + 1 < _verletPoints.size(); ++i) _verletPoints[i].pinned = false;
    }
    // A negative start time is what introRunning reads as finished. The drag target is set to the
    // present place so that IsStationary holds at once and the carousel stays.
    if (std::abs(_boxParent->position().x - _introX) <= kStationaryReach) {
        _introTime = -20.0f;
        _dragRopeTarget = _boxParent->position();
        return;
    }
    // The curve is read in seconds. Without one the slide is even and takes 1 s: at t = 0.5 the
    // carousel has covered 15 of its 30 units.
    const float k = introductionCurve.keyCount() > 0 ? introductionCurve.Evaluate(t) : Mathf::Clamp01(t);
    _boxParent->SetPosition(_dragRopeIntroPos + (_dragRopeTarget - _dragRopeIntroPos) * k);
}

void CrossBreedSelectorRope::RotateBags(float dt) {
    const Quaternion parentRotation = _boxParent ? _boxParent->rotation() : Quat::identity;
    // This is the speed at which the tilt is full. While the rope is dragged it doubles, so the
    // same swing tilts a bag less.
    const float s = _draggingRope ? 100.0f : 50.0f;
    const std::size_t count = _verletPoints.size();
    for (std::size_t i = 0; i < count; ++i) {
        SeedVerletPoint& p = _verletPoints[i];
        // A held bag is turned by OnTouchUpdate instead, and turning it here as well would work
        // against that.
        if (p.pinned || !p.trans) continue;
        Quaternion bend = Quat::identity;
        if (i > 0 && i + 1 < count) {
            const Vector3 a = _verletPoints[i - 1].pos - p.pos;
            const Vector3 b = _verletPoints[i + 1].pos - p.pos;
            float theta = 0.0f;
            // Normalizing a zero vector gives NaN, so coinciding points keep theta at 0. The clamp
            // inside acos is for rounding that puts the dot product just past 1.
            if (SqrLength(a) > 1e-10f && SqrLength(b) > 1e-10f)
                theta =
                    std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) * Mathf::Rad2Deg;
            // Turning the first neighbour's direction by half the angle gives the line midway
            // between both cords. With neighbours at (1, 1) and (-1, 1) the angle is 90, and 45
            // degrees turn (1, 1) straight up. This counts on the earlier point lying toward +x,
            // as ReanchorEnds places the ends.
            const Vector3 up = Quat::AngleAxis(theta / 2.0f, Vec3::forward) * a;
            if (SqrLength(up) > 1e-10f)
                bend = glm::normalize(glm::lerp(Quat::identity, Quat::LookRotation(Vec3::forward, up), 0.5f));
        }
        // The tilt of its swing.
        const Vector3 v = p.bagVelocity;
        const float speed = glm::length(v);
        Vector3 n = speed > 1e-5f ? v / speed : Vector3(0.0f);
        n.y = -n.y;
        // At rest this is (0, 0, 0.5), which means no tilt. A swing of 50 along x with s at 50
        // gives (0.3, 0, 1), a turn of about 17 degrees.
        const Vector3 forward(0.3f * n.x * std::min(std::abs(v.x) / s, 1.0f),
                              0.7f * n.y * std::min(std::abs(v.y) / s, 1.0f),
                              n.z + 0.5f + 0.5f * std::min(speed / s, 1.0f));
        const Quaternion tilt = SqrLength(forward) > 1e-10f ? Quat::LookRotation(forward) : Quat::identity;
        // The bag's rotation is set locally, so the parent's rotation is taken out first;
        // otherwise a turned carousel would tilt the bags a second time.
        const Quaternion target = glm::inverse(parentRotation) * bend * tilt;
        p.trans->SetLocalRotation(Quat::Slerp(p.trans->localRotation(), target, Mathf::Clamp01(10.0f * dt)));
    }
}

void CrossBreedSelectorRope::MoveBoxParent(float dt) {
    // The intro moves it on its own; a rope standing still stays.
    if (!_boxParent || !(dt > 0.0f) || introRunning() || (IsStationary() && !_draggingRope)) return;
    const Vector3 at = _boxParent->position();
    if (_draggingRope) {
        // At 60 frames a second and the default speed of 20, the carousel closes a third of the
        // gap to its target per frame.
        const float k = Mathf::Clamp01(dragRopeSpeed * dt);
        const Vector3 next = at + (_dragRopeTarget - at) * k;
        _boxParent->SetPosition(next);
        // The speed reached by dragging is kept, because the coasting below starts from it once
        // the finger lets go. dt is above 0 here, as tested at the top.
        _dragRopeSpeed = (next - at) / dt;
        return;
    }
    // Let go: it coasts and slows to a stop.
    _boxParent->SetPosition(at + _dragRopeSpeed * dt);
    const float speed = glm::length(_dragRopeSpeed);
    // The slowing is a fixed amount per second. At the default 0.5, a speed of 2 falls to the
    // stopping speed of 0.1 in about 3.8 s. Scaling the vector below keeps its direction.
    const float slower = std::max(0.0f, speed - releaseRopDeceleration * dt);
    _dragRopeSpeed = speed > 0.0f ? _dragRopeSpeed * (slower / speed) : Vector3(0.0f);
    // A drag overwrites _dragRopeSpeed but not this copy, so OnTouchEnd can still compare a new
    // flick with the coast before it.
    _dragRopeReleaseSpeed = _dragRopeSpeed;
    if (SqrLength(_dragRopeSpeed) < 0.01f) {
        _dragRopeSpeed = Vector3(0.0f);
        // Moving the target to where the carousel stopped makes IsStationary true, which ends the
        // coasting on the following passes.
        _dragRopeTarget = _boxParent->position();
    }
}

void CrossBreedSelectorRope::PlaySound(float dt) {
    if (!_boxParent || !(dt > 0.0f)) return;
    const float x = _boxParent->position().x;
    // The distance is divided by a smoothed frame time, which moves a tenth of the way to the
    // latest one per pass. The lower bound keeps the division finite.
    _smoothDt += (dt - _smoothDt) * 0.1f;
    const float moved = std::abs(x - _lastParentX) / std::max(_smoothDt, 1e-4f);
    _lastParentX = x;
    _audioSpeedRef = Mathf::Lerp(_audioSpeedRef, moved, Mathf::Clamp01(10.0f * dt));
    if (_audioSpeedRef > 0.01f && pullLoop) {
        // A smoothed speed of 25 gives v = 0.5 and a last value of 1.0; from 50 upward they stay
        // at 1 and 1.3.
        const float v = Mathf::Clamp01(_audioSpeedRef / 50.0f);
        _loopSource = AudioManager::PlayLoop(pullLoop, _loopSource, 0.0f, v, 0.7f + 0.6f * v);
    }
}

void CrossBreedSelectorRope::LateTick(float now, float dt, float fixedStep, const Vector3& gravity) {
    if (_verletPoints.empty()) return;
    // The intro goes first, so bags it lets go are already loose when Update runs in this same
    // pass.
    IntroTick(now);
    // The bags' measured swing.
    for (auto& p : _verletPoints) {
        if (!p.trans) continue;
        const Vector3 w = p.trans->position();
        // This is measured in world space, so the carousel's own movement counts as swing. A first
        // pass has no earlier place and gives 0 instead of a jump from the origin.
        p.bagVelocity = dt > 0.0f && p.hasPrevWorld ? (w - p.prevWorld) / dt : Vector3(0.0f);
        p.prevWorld = w;
        p.hasPrevWorld = true;
    }
    if (!(introRunning() && _doingIntroDelay)) RotateBags(dt);
    RopeStep step;
    step.now = now;
    step.dt = dt;
    step.fixedStep = fixedStep > 0.0f ? fixedStep : 0.02f;
    step.gravity = gravity;
    step.releaseToTarget = releaseToTarget;
    step.releaseDamp = releaseDamp;
    // The points go before the springs: the springs measure the new pos and leave their push in
    // the transforms for the next pass.
    for (auto& p : _verletPoints) p.Update(step);
    for (auto e = _verletEdges.rbegin(); e != _verletEdges.rend(); ++e)
        e->Update(_verletPoints, stiffness, friction, elasticity, step);
    // The carousel moves after the simulation, the sound then measures that move, and the cord
    // comes last because its bones take the bags' final world places.
    MoveBoxParent(dt);
    PlaySound(dt);
    mesh.LateTick(_verletPoints);
}

bool CrossBreedSelectorRope::IsStationary() const {
    // Only x counts, as the carousel is dragged sideways. Without a parent the rope counts as
    // standing still.
    return !_boxParent || std::abs(_boxParent->position().x - _dragRopeTarget.x) <= kStationaryReach;
}

Vector3 CrossBreedSelectorRope::ParentLocal(const Vector3& world) const {
    return _boxParent ? _boxParent->InverseTransformPoint(world) : world;
}

int CrossBreedSelectorRope::OnTouchStart(const Vector3& touchPoint, float now) {
    _touchStartTime = now;
    _initialTouchPos = touchPoint;
    _pressedIndex = -1;
    float best = std::numeric_limits<float>::infinity();
    // The nearest bag is taken however far away the finger is. The loop leaves out both ends, so
    // they cannot be picked up.
    for (std::size_t i = 1; i + 1 < _verletPoints.size(); ++i) {
        if (!_verletPoints[i].trans) continue;
        const float d = glm::distance(_verletPoints[i].trans->position(), touchPoint);
        if (d < best) {
            best = d;
            _pressedIndex = static_cast<int>(i);
        }
    }
    // The other bags stop springing back on their own, so the cord's springs act on them again and
    // they answer to the held bag.
    for (std::size_t i = 0; i < _verletPoints.size(); ++i)
        if (static_cast<int>(i) != _pressedIndex) _verletPoints[i].StopGoingToIdle(now);
    if (_pressedIndex > 0) {
        SeedVerletPoint& p = _verletPoints[static_cast<std::size_t>(_pressedIndex)];
        // The gap between bag and finger is kept through the touch, so the bag does not jump under
        // the finger.
        _touchOffset = p.trans->position() - touchPoint;
        p.pinned = true;
        p.goingToIdle = false;
    }
    // Setting the target to the present place stops a coasting carousel. The same place is the
    // base from which a rope drag is measured.
    if (_boxParent) _dragRopeStartPos = _dragRopeTarget = _boxParent->position();
    _draggingRope = false;
    return pressedBag();
}

CrossBreedSelectorRope::TouchUpdate CrossBreedSelectorRope::OnTouchUpdate(const PanState& pan, float now, float dt) {
    TouchUpdate out;
    const Vector3 p = pan.CurrentTransformedPosition;
    if (_pressedIndex > 0 && !_draggingRope) {
        SeedVerletPoint& point = _verletPoints[static_cast<std::size_t>(_pressedIndex)];
        out.bag = pressedBag();
        const float dx = p.x - _initialTouchPos.x;
        // The curve is read with the distance alone and the sign put back after, so left and right
        // are dampened alike. The vertical curve below gets the signed value instead.
        const float h = std::copysign(horizontalDragMoveDampenCurve.keyCount() > 0
                                          ? horizontalDragMoveDampenCurve.Evaluate(std::abs(dx))
                                          : std::abs(dx),
                                      dx);
        const float dy = p.y - _initialTouchPos.y;
        const float v = verticalDragMoveDampenCurve.keyCount() > 0 ? verticalDragMoveDampenCurve.Evaluate(dy) : dy;
        const float q = onTouchCurve.keyCount() > 0 ? onTouchCurve.Evaluate(now - _touchStartTime) : 0.0f;
        if (point.trans) {
            // The bag leans toward the finger and follows it, held back by the rope.
            const Vector3 toFinger = point.trans->position() - p;
            const Vector3 n = SqrLength(toFinger) > 1e-10f ? glm::normalize(toFinger) : Vec3::up;
            // These limits keep the bag nearly upright: sideways it leans at most about 12
            // degrees, from 0.15 against 0.7.
            const Vector3 up(std::clamp(n.x, -0.15f, 0.15f), std::max(n.y, 0.7f), n.z);
            point.trans->SetRotation(Quat::Slerp(point.trans->rotation(), Quat::LookRotation(Vec3::forward, up),
                                                 Mathf::Clamp01(15.0f * dt)));
            const Vector3 target(_initialTouchPos.x + h + _touchOffset.x, _initialTouchPos.y + v + q + _touchOffset.y,
                                 p.z + _touchOffset.z);
            const Vector3 at = point.trans->position();
            // At 60 frames a second the bag covers two thirds of the way to its target per frame.
            const Vector3 next = at + (target - at) * Mathf::Clamp01(40.0f * dt);
            if (station_math::Finite(next)) point.trans->SetLocalPosition(ParentLocal(next));
        }
        const bool slid = pan.Touch && pan.Touch->HorizontallySlided();
        // More than 5 points means at least four bags; a shorter rope cannot be dragged sideways.
        if ((std::abs(h) > 0.7f || slid) && _verletPoints.size() > 5) {
            // Sideways: the whole rope is dragged, and the bag let go without a seed.
            _dragRopeTouchStartPos = p;
            _draggingRope = true;
            _dragRopeStartTime = now;
            out.startedRopeDrag = true;
            // The null pan matters: it lets go of the bag but leaves _draggingRope set, so the
            // drag goes on with the next update.
            OnTouchEnd(nullptr, false);
            return out;
        }
        if (now - _touchStartTime > 0.1f) {
            out.hasSeedWeight = true;
            // With no sideways movement or lift, a dampened pull of 0.75 down gives exactly 1, and
            // one of 0.9 gives 1.2, which is enough. Sideways movement adds to the weight.
            out.seedWeight = std::abs(h) - (v + q) / 0.75f;
            out.pulledDown = out.seedWeight > 1.0f;
        }
        return out;
    }
    if (_draggingRope) {
        // Over 0.3 s the reference moves from where the drag was recognized back to where the
        // finger first touched. At the start dx is 0 and nothing jumps; later the carousel follows
        // the finger's whole way.
        const float e = Mathf::SmoothStep(0.0f, 1.0f, Mathf::Clamp01((now - _dragRopeStartTime) / 0.3f));
        const float dx = p.x - Mathf::LerpUnclamped(_dragRopeTouchStartPos.x, _initialTouchPos.x, e);
        _dragRopeTarget += (_dragRopeStartPos + Vec3::right * dx - _dragRopeTarget) * Mathf::Clamp01(30.0f * dt);
    }
    return out;
}

CrossBreedSelectorRope::TouchEnd CrossBreedSelectorRope::OnTouchEnd(const PanState* pan, bool pulledBag) {
    TouchEnd out;
    if (_pressedIndex > 0) {
        SeedVerletPoint& point = _verletPoints[static_cast<std::size_t>(_pressedIndex)];
        // prevPinned is still true, so the next Update sees the release and starts the spring
        // back.
        point.pinned = false;
        _goingToIdlePoint = _pressedIndex;
        // pressedBag reads _pressedIndex, so the result is taken before the index is cleared.
        out.bag = pressedBag();
        out.pullDown =
            pulledBag || (pan && pan->Touch && pan->Touch->VerticallySlided() && !pan->Touch->HorizontallySlided());
        _pressedIndex = -1;
    }
    if (pan && _draggingRope && pan->Touch && pan->Touch->HorizontallyPanned()) {
        const Vector3 speed = pan->GetSpeed();
        if (std::abs(speed.x) > 25.0f && pullHard)
            AudioManager::PlayEffect(pullHard, pan->CurrentTransformedPosition, -1.0f, -1.0f);
        // A quick second flick the same way keeps the momentum it had.
        if (pan->Touch->IsInTapTime() && speed.x * _dragRopeReleaseSpeed.x > 0.0f &&
            std::abs(_dragRopeReleaseSpeed.x) > std::abs(_dragRopeSpeed.x))
            _dragRopeSpeed = _dragRopeReleaseSpeed;
        // A tenth of the finger's speed is added to what the drag left: a flick at 30 adds 3.
        // MoveBoxParent then coasts on the sum.
        _dragRopeSpeed.x += 0.1f * speed.x;
    }
    // OnTouchUpdate passes null to drop only the bag; a call with a pan ends the rope drag too.
    if (pan) _draggingRope = false;
    return out;
}

void CrossBreedSelectorRope::ReanchorEnds() {
    const std::size_t count = _verletPoints.size();
    if (count < 3 || _verletEdges.empty()) return;
    SeedVerletPoint& left = _verletPoints.front();
    // The ends are placed from the rest places of the bags beside them, not from where those bags
    // swing now. The first end lies toward +x and the last toward -x.
    left.MoveTo(_verletPoints[1].origPos + Vec3::right * _verletEdges.front().origDistance);
    SeedVerletPoint& right = _verletPoints.back();
    right.MoveTo(_verletPoints[count - 2].origPos - Vec3::right * _verletEdges.back().origDistance);
}

Vector3 CrossBreedSelectorRope::LoopLeft(const Vector3& localPos) {
    const std::size_t count = _verletPoints.size();
    // Fewer than 4 points means fewer than two bags, so there is nothing to reorder and the given
    // place comes back.
    if (count < 4) return localPos;
    SeedVerletPoint moved = _verletPoints[count - 2];
    const Vector3 former = moved.origPos;
    // Taking the bag out and putting it in at 1 keeps both ends where they are: ends L and R with
    // bags 1 2 3 become L 3 1 2 R. The edges stay with their places.
    _verletPoints.erase(_verletPoints.begin() + static_cast<std::ptrdiff_t>(count - 2));
    moved.MoveTo(localPos);
    moved.goingToIdle = false;
    // prevPinned is cleared as well, or the next Update would treat the moved bag as just
    // released.
    moved.pinned = moved.prevPinned = false;
    _verletPoints.insert(_verletPoints.begin() + 1, moved);
    // The index follows the held bag: with 5 points, 3 becomes 1 and 1 becomes 2.
    if (_pressedIndex > 0) _pressedIndex = _pressedIndex == static_cast<int>(count - 2) ? 1 : _pressedIndex + 1;
    ReanchorEnds();
    return former;
}

Vector3 CrossBreedSelectorRope::LoopRight(const Vector3& localPos) {
    const std::size_t count = _verletPoints.size();
    if (count < 4) return localPos;
    SeedVerletPoint moved = _verletPoints[1];
    const Vector3 former = moved.origPos;
    _verletPoints.erase(_verletPoints.begin() + 1);
    moved.MoveTo(localPos);
    moved.goingToIdle = false;
    moved.pinned = moved.prevPinned = false;
    // The list is one shorter after the erase, so count - 2 is the place of the last end and the
    // bag goes in just before it. L 1 2 3 R becomes L 2 3 1 R.
    _verletPoints.insert(_verletPoints.begin() + static_cast<std::ptrdiff_t>(count - 2), moved);
    if (_pressedIndex > 0) _pressedIndex = _pressedIndex == 1 ? static_cast<int>(count - 2) : _pressedIndex - 1;
    ReanchorEnds();
    return former;
}

void CrossBreedSelectorRope::Clear() {
    _verletPoints.clear();
    _verletEdges.clear();
    _pressedIndex = -1;
    _goingToIdlePoint = -1;
    _draggingRope = false;
    // A negative time makes introRunning false until Init starts a new intro.
    _introTime = -20.0f;
    _boxParent = nullptr;
    _loopSource = nullptr;
    mesh.Clear();
}

} // namespace Gruvio
