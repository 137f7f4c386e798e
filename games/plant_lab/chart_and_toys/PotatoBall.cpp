// The lab's ball (see the header).
#include "games/plant_lab/chart_and_toys/PotatoBall.h"

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/plants/ShadowManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

#include "games/kit/scene/SceneBuilding.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

using engine::Ref;
using engine::Vector3;

namespace {

// Runs a ball through two states, free and held, told apart by whether _touch is set. ReceiveTouch
// takes the ball, FixedTick steers it with DragStep while the finger lasts and hands it back to
// gravity and collisions when the touch ends; a free ball gets SquashStep instead, and both states
// finish in KeepInRoom. Collided turns hits into kicks, wall hops, squashes and sounds, and starts
// the collision cooldown that FixedTick counts down. Setup caches the body, layers and depth they
// share; FixedTick, ReceiveTouch and Collided run it themselves if it has not run yet.
Vector3 Normalized(const Vector3& v) {
    const float l = glm::length(v);
    return l > 1e-6f && std::isfinite(l) ? v / l : Vector3(0.0f);
}

// Looks on the object itself first and then up its parents, so a hit on a child part still finds
// the plant it belongs to; null when there is none.
Ref<CharacterPlant> PlantOf(const Ref<engine::GameObject>& go) {
    if (!go) return nullptr;
    if (auto plant = go->GetComponent<CharacterPlant>()) return plant;
    return go->GetComponentInParent<CharacterPlant>();
}

} // namespace

Vector3 PotatoBall::KickImpulse(Vector3 plantAt, Vector3 ballAt, float s) {
    const float speed = std::isfinite(s) ? s : 0.0f;
    // Height is dropped before normalising, so the lift depends on the speed alone and not on
    // where the ball was hit. With the ball 1 to the right of the plant and s = 1, the direction
    // (1, 0.7, 0) becomes about (0.82, 0.57, 0), and at strength 20 the impulse is about (16.4,
    // 11.5, 0).
    Vector3 direction = Normalized(Vector3(ballAt.x - plantAt.x, 0.0f, ballAt.z - plantAt.z));
    direction.y = 0.7f * speed;
    direction = Normalized(direction);
    const float strength = speed < 0.0f ? 4.0f : 4.0f + 16.0f * std::min(speed, 1.0f);
    return direction * strength;
}

std::optional<Vector3> PotatoBall::WallHop(float x, float minX, float maxX) {
    if (x > maxX - 0.5f) return Vector3(-7.5f, 7.5f, 0.0f);
    if (x < minX + 0.5f) return Vector3(7.5f, 7.5f, 0.0f);
    return std::nullopt;
}

Vector3 PotatoBall::DragForce(Vector3 at, Vector3 target) {
    const Vector3 d = target - at;
    const float u = glm::length(d);
    // The factor is 1 from 5 units outwards and grows to 7 at the target. At 5 units the pull is 5
    // * 20 * 1 = 100, at 2.5 units it is 2.5 * 20 * 4 = 200.
    return d * 20.0f * (1.0f + 6.0f * std::clamp(1.0f - u / 5.0f, 0.0f, 1.0f));
}

void PotatoBall::Setup() {
    // Several entry points may call this first; a second run would pick a new mesh and make
    // another shadow.
    if (_isSetup) return;
    _isSetup = true;
    _plantLayer = LayerMask::NameToLayer("Plant");
    _floorLayer = LayerMask::NameToLayer("Floor");
    _rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    _collider = gameObject()->GetComponent<engine::Collider>();
    _bounceScaleCurveDuration = AnimationCurveExtensions::Duration(bounceScaleCurve);
    // Starting at the curve's end means no bounce is playing, so the ball does not squash before
    // its first hit.
    _bounceTime = _bounceScaleCurveDuration;
    // The shadow lies on the floor under the ball, on a spot of its own the ball moves.
    if (auto parent = transform()->parent()) {
        // The spot is a sibling of the ball and not its child, so the ball's spin and squash do
        // not carry over to the shadow. A ball without a parent gets no shadow, and Tick then
        // skips it.
        _shadowSpot = GamesKit::SceneBuilding::Child(parent->gameObject(), gameObject()->name() + "Shadow",
                                                     transform()->position());
        _shadow = ShadowManager::DoShadowFor(_shadowSpot, originalShadowSize);
    }
    _zPosition = transform()->position().z;
    if (meshFilter && !meshes.empty())
        meshFilter->SetSharedMesh(meshes[static_cast<std::size_t>(engine::Random::Range(0, int(meshes.size())))]);
    // A time one second ahead keeps Collided silent until about 1.07 s after setup, which covers
    // the ball's first landing.
    _lastSound = engine::Time::time() + 1.0f;
}

void PotatoBall::Tick() {
    const Vector3 at = transform()->position();
    if (_shadowSpot) _shadowSpot->transform()->SetPosition({at.x, 0.0f, at.z});
    if (_shadow && _shadow->shadow && !_shadow->isFreeing()) {
        const float blend = shadowScaleBasedOnBallY.keys().empty() ? 1.0f : shadowScaleBasedOnBallY.Evaluate(at.y);
        // The curve's blend of 1 gives the full width and 0 gives 0.6 of it: 1.5 becomes 0.9.
        const float w = originalShadowSize.x * (0.6f + 0.4f * blend);
        // Extents are half sizes, so dividing the wanted size by twice the extent gives the scale:
        // a mesh with extent 0.5 needs scale 1.5 to be 1.5 wide.
        const Vector3 e = ShadowManager::BlobMesh() ? ShadowManager::BlobMesh()->bounds().extents : Vector3(0.5f);
        if (e.x > 1e-6f && e.y > 1e-6f && std::isfinite(w))
            _shadow->shadow->transform()->SetLocalScale(
                {w / (2.0f * e.x), originalShadowSize.y / (2.0f * e.y), w / (2.0f * e.z)});
    }
}

void PotatoBall::FixedTick() {
    if (!_isSetup) Setup();
    const float dt = engine::Time::fixedDeltaTime();
    if (_detectCollisionsCooldown > 0.0f) {
        _detectCollisionsCooldown -= dt;
        if (_detectCollisionsCooldown <= 0.0f) {
            _detectCollisionsCooldown = 0.0f;
            // A ball caught during the cooldown stays without collisions under the finger; the
            // release below turns them on.
            if (_rigidbody && !_touch) _rigidbody->SetDetectCollisions(true);
        }
    }
    auto plant = currentPlant ? currentPlant() : nullptr;
    if (!_touch) {
        SquashStep(dt);
        _lookAtBallWeight = 0.0f;
        KeepInRoom();
        return;
    }
    // The pull also runs on the step in which the touch ends, so the ball leaves with a freshly
    // steered velocity.
    DragStep(dt);
    // The plant's interest grows by 0.1 a second and is full at 0.5 after five seconds of holding;
    // a free ball resets it to 0.
    _lookAtBallWeight = std::min(0.5f, _lookAtBallWeight + 0.1f * dt);
    const float d = plant ? glm::length(plant->transform()->position() - transform()->position()) : 0.0f;
    // Between 2 and 5 seconds, longer for a farther ball: at distance 5 it is 0.5 * 3 + 2 = 3.5.
    const float lookTime = std::min(d / 10.0f, 1.0f) * 3.0f + 2.0f;
    if (!_touch->Ended()) {
        if (plant && plant->characterReactor)
            plant->characterReactor->LookAtThenReact(transform(), ReactionEnum::None, 0.0f, 50.0f, _lookAtBallWeight,
                                                     lookTime, false);
        KeepInRoom();
        return;
    }
    _touch = nullptr;
    if (_rigidbody) {
        _rigidbody->SetUseGravity(true);
        _rigidbody->SetDetectCollisions(true);
    }
    // The plant's next idle is put off until half a second after the look would end.
    if (plant) plant->_nextIdleCallTime = engine::Time::time() + lookTime + 0.5f;
    KeepInRoom();
}

void PotatoBall::DragStep(float dt) {
    _draggingTime += dt;
    if (graphicsTransform && !pickupScaleCurve.keys().empty())
        graphicsTransform->SetLocalScale(Vector3(pickupScaleCurve.Evaluate(_draggingTime)));
    if (!_rigidbody) return;
    Vector3 target = _touch->ScreenPositionAtDepthOnPlane(_zPosition) + _grabOffset;
    // Without a usable finger position the body keeps the velocity it had.
    if (!Utils::IsFinite(target)) return;
    target.z = _zPosition;
    target.y = std::clamp(target.y, radius, 300.0f);
    const Vector3 at = transform()->position();
    const Vector3 d = target - at;
    const float u = glm::length(d);
    Vector3 velocity = _rigidbody->velocity();
    // A dot product under 0.9 means the ball heads more than about 26 degrees away from the
    // target. Nearly still balls are left out, as they have no direction to turn.
    if (glm::dot(Normalized(d), Normalized(velocity)) < 0.9f && glm::length(velocity) > 1e-4f) {
        // Turned towards the finger by a spherical blend of the directions, keeping its speed.
        const float w = std::clamp(10.0f * dt, 0.0f, 1.0f);
        const Vector3 turned = Normalized(Normalized(velocity) * (1.0f - w) + Normalized(d) * w);
        velocity = turned * glm::length(velocity);
    }
    // The force is turned into a velocity change by hand, and the floor on the mass keeps the
    // division finite.
    velocity += DragForce(at, target) * dt / std::max(_rigidbody->mass(), 1e-3f);
    // The cap shrinks with the distance, so the ball slows into the target instead of swinging
    // past it. One unit away it allows 7 units a second, which is 0.14 in a 0.02 s step.
    const float cap = 7.0f * u;
    if (glm::length(velocity) > cap) velocity = Normalized(velocity) * cap;
    if (Utils::IsFinite(velocity)) _rigidbody->SetVelocity(velocity);
}

void PotatoBall::SquashStep(float dt) {
    _bounceTime += dt;
    if (!graphicsTransform) return;
    if (_bounceTime < _bounceScaleCurveDuration) {
        // The curve is an offset from full size scaled by the hit: a value of -0.2 at intensity
        // 0.5 gives scale 0.9.
        graphicsTransform->SetLocalScale(Vector3(1.0f + bounceScaleCurve.Evaluate(_bounceTime) * _bounceIntensity));
    } else {
        // With no bounce playing the scale eases back to 1, which also undoes what
        // pickupScaleCurve left after a drag.
        const Vector3 s = graphicsTransform->localScale();
        graphicsTransform->SetLocalScale(s + (Vector3(1.0f) - s) * std::clamp(3.0f * dt, 0.0f, 1.0f));
    }
}

void PotatoBall::KeepInRoom() {
    if (!_rigidbody) return;
    Vector3 at = transform()->position();
    Vector3 v = _rigidbody->velocity();
    bool moved = false;
    // Taking the absolute speed and then choosing its sign always points the ball inwards, even if
    // it was already on its way back. At the upper wall a speed of 10 becomes -6.
    auto bounce = [&](float& p, float& speed, float lo, float hi) {
        if (p < lo) {
            p = lo;
            speed = std::abs(speed) * 0.6f;
            moved = true;
        } else if (p > hi) {
            p = hi;
            speed = -std::abs(speed) * 0.6f;
            moved = true;
        }
    };
    // The walls are moved in by the radius so that the ball's side, not its centre, stops there.
    // During a drag collisions are off and DragStep limits only the height, so these bounds hold
    // the ball in.
    bounce(at.x, v.x, minX + radius, maxX - radius);
    bounce(at.z, v.z, minZ + radius, maxZ - radius);
    if (at.y > ceiling - radius) {
        at.y = ceiling - radius;
        v.y = -std::abs(v.y) * 0.6f;
        moved = true;
    }
    // Never under the floor, whatever passed through it.
    if (at.y < radius * 0.5f) {
        at.y = radius;
        v.y = std::abs(v.y) * 0.5f;
        moved = true;
    }
    if (!moved) return;
    _rigidbody->SetPosition(at);
    transform()->SetPosition(at);
    _rigidbody->SetVelocity(v);
}

bool PotatoBall::ShouldReceiveTouch(const STTouchRef& touch) {
    auto cam = engine::Camera::main();
    if (!touch || touch->Used || !_collider || !cam) return false;
    engine::RaycastHit hit;
    const engine::Ray ray = touch->ToRay(cam.get());
    // The ray is tested against the ball's own collider alone, so other things in the way do not
    // block the touch, apart from the plant checked next.
    if (!_collider->Raycast(ray, hit, 100.0f)) return false;
    // A finger on the plant standing in front of the ball is the plant's.
    auto plant = currentPlant ? currentPlant() : nullptr;
    engine::RaycastHit front;
    if (plant && plant->collider && plant->collider->Raycast(ray, front, 100.0f) && front.distance() < hit.distance())
        return false;
    return true;
}

void PotatoBall::ReceiveTouch(const STTouchRef& touch) {
    // A second finger on a held ball is taken and does nothing.
    if (_touch) return;
    if (!_isSetup) Setup();
    _touch = touch;
    _draggingTime = 0.0f;
    const Vector3 finger = touch->ScreenPositionAtDepthOnPlane(_zPosition);
    _grabOffset = Utils::IsFinite(finger) ? transform()->position() - finger : Vector3(0.0f);
    // Depth is left out of the offset because DragStep pins the target to _zPosition.
    _grabOffset.z = 0.0f;
    if (_rigidbody) {
        // Gravity would fight the pull, and a held ball must not knock into things; FixedTick
        // turns both back on at release.
        _rigidbody->SetUseGravity(false);
        _rigidbody->SetDetectCollisions(false);
    }
}

void PotatoBall::OnCollisionEnter(const engine::Collision& collision) {
    Vector3 contact = transform()->position();
    // A collision without contact points counts as happening at the ball's centre.
    if (collision.contactCount() > 0) contact = collision.GetContact(0).point();
    Collided(collision.collider() ? collision.collider()->gameObject() : nullptr, collision.relativeVelocity(),
             contact);
}

void PotatoBall::Collided(const Ref<engine::GameObject>& other, Vector3 relativeVelocity, Vector3 contact) {
    if (!_isSetup) Setup();
    float volume = 0.5f;
    auto plant = other && (other->layer() == _plantLayer || PlantOf(other)) ? PlantOf(other) : nullptr;
    const Vector3 at = transform()->position();
    if (plant) {
        if (auto hop = WallHop(at.x, minX, maxX)) {
            // Pinned against a wall: over the plant and back into the room.
            if (_rigidbody) {
                // The hop replaces the velocity outright, while the kick below adds an impulse to
                // it.
                _rigidbody->SetVelocity(*hop);
                _rigidbody->SetDetectCollisions(false);
            }
            _detectCollisionsCooldown = 0.5f;
        } else if (_rigidbody) {
            _rigidbody->AddForce(KickImpulse(plant->transform()->position(), at, plant->NormalizedSpeed()),
                                 engine::ForceMode::Impulse);
        }
        // Counts plant hits in a row; touching the floor sets it back to 0.
        ++_volley;
        // The faster of plant and impact decides: an impact at 10 gives 0.5, and even a soft touch
        // gives 0.15.
        const float strength =
            std::max(plant->NormalizedSpeed(), std::clamp(glm::length(relativeVelocity) / 20.0f, 0.15f, 1.0f));
        if (playHitParticles) playHitParticles(contact, strength);
        plant->OnObjectImpact(gameObject(), _volley);
        volume = 1.1f;
    } else if (other && other->layer() == _floorLayer) {
        _volley = 0;
    }
    const float v = std::max(std::abs(relativeVelocity.x), std::abs(relativeVelocity.y)) / 10.0f;
    // A harder hit restarts the squash at once; a weaker one has to wait until the curve has
    // played out, so small taps do not cut a big bounce short.
    if (std::isfinite(v) && (v > _bounceIntensity || _bounceTime >= _bounceScaleCurveDuration)) {
        _bounceTime = 0.0f;
        _bounceIntensity = v;
    }
    const float now = engine::Time::time();
    if (now - _lastSound > 0.07f) {
        _lastSound = now;
        ++_soundsPlayed;
        if (playSound) playSound("labToyCollision", at, volume);
    }
}

void PotatoBall::Destroy() {
    _touch = nullptr;
    // The shadow is released through Free before the last reference here is dropped.
    if (_shadow) _shadow->Free();
    _shadow = nullptr;
    _shadowSpot = nullptr;
    _rigidbody = nullptr;
    _collider = nullptr;
}

} // namespace Gruvio
