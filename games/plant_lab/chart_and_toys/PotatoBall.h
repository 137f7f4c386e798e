// PotatoBall: the lab's ball, a physics body the child drags and throws and the walking plant
// kicks. A finger on it takes it where it is (no jump to the finger), gravity and collisions off,
// and pulls it after the finger on its own depth, harder close by, never faster than seven times
// the distance left and never below the floor; let go, it falls and flies on. A plant walking
// into it kicks it away from itself, 4 when standing and up to 20 at full speed; pinned against a
// side wall it hops back over the plant and passes through things for 0.5 s. It squashes on each
// bounce, taps (at most one sound every 0.07 s, louder off the plant) and has a blob shadow on
// the floor under it that narrows as it rises.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Mesh;
class MeshFilter;
class Rigidbody;
class Transform;
} // namespace engine

namespace Gruvio {

class CharacterPlant;
class Shadow;

class GAMES_PLANT_LAB_API PotatoBall : public UpdateManagedBehaviour,
                                       public ISetuppable,
                                       public ITickable,
                                       public IFixedTickable,
                                       public ITouchReceiver {
public:
    // The side walls the ball hops back from (the lab sets its own room's).
    static constexpr float MIN_X_POS = -16.4f, MAX_X_POS = 16.4f;
    float minX = MIN_X_POS, maxX = MAX_X_POS;
    // The room's front and back and its ceiling, which keep the ball inside (the lab's walls are
    // the plant's box, not solid).
    float minZ = -1000.0f, maxZ = 1000.0f, ceiling = 1000.0f;
    // The ball's radius (world units) for the walls and the floor under its shadow.
    float radius = 0.5f;

    int priortyLevel = 1;
    engine::Ref<engine::Transform> graphicsTransform;
    // Extra scale over seconds after a bounce, scale over seconds of dragging, and the shadow's width
    // blend by the ball's height.
    engine::AnimationCurve bounceScaleCurve, pickupScaleCurve, shadowScaleBasedOnBallY;
    engine::Ref<engine::MeshFilter> meshFilter;
    std::vector<engine::Ref<engine::Mesh>> meshes;
    // The shadow's size at rest; its width narrows to 0.6 of it as the ball rises.
    engine::Vector3 originalShadowSize{1.5f, 10.2f, 1.5f};
    // Hooks filled by the scene: the lab hub's named sound at a place and volume, the toy manager's
    // ball-hit puff at a place and strength, and the plant walking in the lab now.
    std::function<void(const char*, engine::Vector3, float)> playSound;
    std::function<void(engine::Vector3, float)> playHitParticles;
    std::function<engine::Ref<CharacterPlant>()> currentPlant;

    // The kick of a plant at plantAt (normalised speed s) on a ball at ballAt: away from the plant
    // across the floor, rising 0.7 s, 4 + 16 min(s, 1) strong (4 for a negative speed).
    static engine::Vector3 KickImpulse(engine::Vector3 plantAt, engine::Vector3 ballAt, float s);
    // The hop back off a side wall within 0.5 of it: (-7.5, 7.5, 0) at the right, (7.5, 7.5, 0) at
    // the left; none elsewhere.
    static std::optional<engine::Vector3> WallHop(float x, float minX, float maxX);
    // The drag's pull on a ball at `at` towards `target`: 20 D, up to seven times stronger close by.
    static engine::Vector3 DragForce(engine::Vector3 at, engine::Vector3 target);

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    void FixedTick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Highest); }
    void OnCollisionEnter(const engine::Collision& collision) override;

    // One collision as the physics reports it (a plant or another thing at a contact point).
    void Collided(const engine::Ref<engine::GameObject>& other, engine::Vector3 relativeVelocity,
                  engine::Vector3 contact);

    bool dragged() const { return static_cast<bool>(_touch); }
    int volley() const { return _volley; }
    // The depth it is dragged at (where it was set up).
    float dragDepth() const { return _zPosition; }
    float bounceIntensity() const { return _bounceIntensity; }
    float collisionCooldown() const { return _detectCollisionsCooldown; }
    const engine::Ref<engine::Rigidbody>& body() const { return _rigidbody; }
    const std::shared_ptr<Shadow>& shadow() const { return _shadow; }
    int soundsPlayed() const { return _soundsPlayed; }

protected:
    void Destroy() override;

private:
    void DragStep(float dt);
    void SquashStep(float dt);
    void KeepInRoom();

    int _plantLayer = -1, _floorLayer = -1;
    int _volley = 0;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    STTouchRef _touch;
    engine::Vector3 _grabOffset{0.0f};
    float _lastSound = 0.0f;
    float _zPosition = 0.0f;
    float _draggingTime = 0.0f;
    float _bounceTime = 0.0f, _bounceScaleCurveDuration = 0.0f, _bounceIntensity = 0.0f;
    float _detectCollisionsCooldown = 0.0f;
    std::shared_ptr<Shadow> _shadow;
    engine::Ref<engine::GameObject> _shadowSpot;
    float _lookAtBallWeight = 0.0f;
    int _soundsPlayed = 0;
    bool _isSetup = false;
};

} // namespace Gruvio
