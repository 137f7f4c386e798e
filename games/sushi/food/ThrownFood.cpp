// ThrownFood (see the header).
#include "games/sushi/food/ThrownFood.h"

#include "games/sushi/base/Finite.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector3;

namespace {} // namespace

// Moves and draws loose food pieces without scene objects, each working from the mesh, material
// and matrix handed over when its motion starts. Throw and FlyInto both begin with Take, which
// wipes the last use, then choose a velocity and a spin angle; SetLook has to come after them,
// because Take resets the curve, block and camera. Update integrates the motion, reports an
// arrival, draws through Matrix and returns true at the end. The pool's Tick acts on that result
// by freeing the piece for reuse.
const engine::AnimationCurve& ThrownFood::FallOffCurve() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 1.0f);
    return curve;
}

void ThrownFood::Take(const engine::Ref<engine::Mesh>& mesh, const engine::Ref<engine::Material>& material,
                      const engine::Matrix4x4& m, float now) {
    _mesh = mesh;
    _material = material;
    _meshCenterPivot = mesh ? mesh->bounds().center : Vector3(0.0f);
    _animationStartTime = now;
    _position = Vector3(m[3]);
    // The length of each basis column is the scale on that axis, and dividing by it leaves a pure
    // rotation for quat_cast. A column (0, 2, 0) gives scale 2 and axis (0, 1, 0); a zero column
    // can't be divided, so the identity rotation stands in.
    _targetScale = {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
    const bool degenerate = _targetScale.x <= 0.0f || _targetScale.y <= 0.0f || _targetScale.z <= 0.0f;
    _originalRotation = degenerate
                            ? engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)
                            : glm::quat_cast(glm::mat3(Vector3(m[0]) / _targetScale.x, Vector3(m[1]) / _targetScale.y,
                                                       Vector3(m[2]) / _targetScale.z));
    if (!IsFinite(_position)) _position = Vector3(0.0f);
    if (!IsFinite(_targetScale) || degenerate) _targetScale = Vector3(1.0f);
    // Pieces are reused by the pool, so what the last flight left behind is cleared here, before
    // the caller sets its own callback or look.
    _arrived = false;
    _onArrive = nullptr;
    _fallOffCurve = FallOffCurve();
    _propertyBlock.reset();
    _camera = nullptr;
}

void ThrownFood::SetLook(const engine::AnimationCurve* fallOffCurve, const engine::MaterialPropertyBlock* propertyBlock,
                         engine::Ref<engine::Camera> camera) {
    // A null or keyless curve leaves the built-in one that Take put in place.
    if (fallOffCurve && !fallOffCurve->keys().empty()) _fallOffCurve = *fallOffCurve;
    if (propertyBlock) _propertyBlock = *propertyBlock;
    else _propertyBlock.reset();
    _camera = std::move(camera);
}

void ThrownFood::Throw(const engine::Ref<engine::Mesh>& mesh, const engine::Ref<engine::Material>& material,
                       const engine::Matrix4x4& localToWorld, Vector3 direction, float frameDelta, float now,
                       std::mt19937& random) {
    Take(mesh, material, localToWorld, now);
    _flight = false;
    const float length = IsFinite(direction) ? glm::length(direction) : 0.0f;
    if (length > 0.0f && frameDelta > 0.0f && std::isfinite(frameDelta)) {
        // The last frame's move becomes a speed: 0.1 units in 0.01 s is 10 units per second, which
        // the cap scales by 5/10 while keeping the direction.
        _velocity = direction / frameDelta;
        const float speed = glm::length(_velocity);
        if (speed > kMaxSpeed) _velocity *= kMaxSpeed / speed;
        // A longer move spins it further: 0.5 units gives 30 + 165 = 195 degrees, and from 1 unit
        // on it is 360. The sign follows the sideways direction.
        const float spin = 30.0f + 330.0f * std::min(length, 1.0f);
        _rotationAngle = _velocity.x >= 0.0f ? spin : -spin;
    } else {
        // No move to go by (none, or a frame of no length): straight up.
        _velocity = {std::uniform_real_distribution<float>(-0.5f, 0.5f)(random), kMaxSpeed, 0.0f};
        _rotationAngle = std::uniform_real_distribution<float>(-45.0f, 45.0f)(random);
    }
}

// The upward part of the start velocity is 0.5 * 20 * 0.3 = 3, which gravity uses up exactly over
// the flight: 3 * 0.3 = 0.9 up and 0.5 * 20 * 0.09 = 0.9 down. A target 0.6 to the right at the
// same height therefore needs velocity (2, 3, 0).
void ThrownFood::FlyInto(const engine::Ref<engine::Mesh>& mesh, const engine::Ref<engine::Material>& material,
                         const engine::Matrix4x4& localToWorld, Vector3 target, float now,
                         std::function<void()> onArrive) {
    Take(mesh, material, localToWorld, now);
    _flight = true;
    if (!IsFinite(target)) target = _position;
    // The arc under gravity that meets the target after the flight time.
    _velocity = (target - _position) / kFlightTime + Vector3(0.0f, 0.5f * kGravity * kFlightTime, 0.0f);
    _rotationAngle = target.x >= _position.x ? 200.0f : -200.0f;
    _onArrive = std::move(onArrive);
}

float ThrownFood::ScaleFactor(float now) const {
    if (!_flight) return 1.0f;
    // Shrinking begins before the arrival at 0.3 s, when the factor is already about 0.67; it is
    // 0.5 at 0.35 s and 0 from 0.5 s on.
    return std::clamp(1.0f - (now - _animationStartTime - kShrinkAfter) / kShrinkTime, 0.0f, 1.0f);
}

engine::Matrix4x4 ThrownFood::Matrix(float now) const {
    const float s = _fallOffCurve.Evaluate(std::max(0.0f, now - _animationStartTime));
    const engine::Quaternion spin = glm::angleAxis(glm::radians(s * _rotationAngle), Vector3(0.0f, 0.0f, 1.0f));
    const engine::Matrix4x4 place = glm::translate(engine::Matrix4x4(1.0f), _position) *
                                    glm::mat4_cast(_originalRotation) *
                                    glm::scale(engine::Matrix4x4(1.0f), _targetScale * ScaleFactor(now));
    const engine::Matrix4x4 turn = glm::translate(engine::Matrix4x4(1.0f), _meshCenterPivot) * glm::mat4_cast(spin) *
                                   glm::translate(engine::Matrix4x4(1.0f), -_meshCenterPivot);
    // The turn applies first, in mesh space about the bounds' centre; without the pivot the piece
    // would swing around its mesh origin.
    return place * turn;
}

bool ThrownFood::Update(float now, float dt) {
    // A bad frame time stops the movement for this call, while the arrival and end checks still
    // run on `now`.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    const float elapsed = now - _animationStartTime;
    if (_flight && !_arrived && elapsed >= kFlightTime) {
        _arrived = true;
        // In the place it flew to, it stays there while it shrinks.
        _velocity = Vector3(0.0f);
        // The flag is set before the call and the callback dropped after it, so it runs once and
        // its captures are released.
        if (_onArrive) _onArrive();
        _onArrive = nullptr;
    }
    if (!_flight || !_arrived) {
        _velocity.y -= kGravity * dt;
        _position += _velocity * dt;
    }
    // A flight ends 0.5 s after its start, a throw once it is below y = -10. Neither depends on
    // the mesh, so a piece with nothing to draw still finishes and returns to the pool.
    const bool done = _flight ? elapsed >= kShrinkAfter + kShrinkTime && _arrived : _position.y < kEndBelow;
    // With the food's shader values it is drawn for its camera alone, sub-mesh 0.
    if (!done && _mesh && _material) {
        if (_propertyBlock) engine::Graphics::DrawMesh(_mesh, Matrix(now), _material, 0, _camera, 0, &*_propertyBlock);
        else engine::Graphics::DrawMesh(_mesh, Matrix(now), _material, 0);
    }
    return done;
}

// Keeps a waiting piece from holding on to assets or callback captures; the motion state stays as
// it was until Take overwrites it.
void ThrownFood::Free() {
    _mesh = nullptr;
    _material = nullptr;
    _propertyBlock.reset();
    _camera = nullptr;
    _onArrive = nullptr;
}

ThrownFood& ThrownFoodPool::Get() {
    std::unique_ptr<ThrownFood> piece;
    if (!_free.empty()) {
        piece = std::move(_free.front());
        _free.erase(_free.begin());
    } else {
        piece = std::make_unique<ThrownFood>();
    }
    // The vector owns pointers, so the returned reference survives its growth. Start the piece
    // before the next Tick: a reused one still has its finished state and would end at once.
    _active.push_back(std::move(piece));
    return *_active.back();
}

void ThrownFoodPool::Tick(float now, float dt) {
    // Going backwards, an erase shifts only entries already visited. Indexing afresh after Update
    // also holds up if an arrival callback adds a piece at the end.
    for (std::size_t i = _active.size(); i-- > 0;) {
        if (!_active[i]->Update(now, dt)) continue;
        _active[i]->Free();
        _free.push_back(std::move(_active[i]));
        _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Destroys the waiting pieces as well as the active ones, so references from Get end here. Arrival
// callbacks still pending are dropped without running.
void ThrownFoodPool::Clear() {
    for (auto& p : _active) p->Free();
    _active.clear();
    _free.clear();
}

} // namespace Maroki
