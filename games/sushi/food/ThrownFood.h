// ThrownFood: the picture of a food whose table food has gone, drawn straight each frame (no scene
// object) as it flies, spins about its mesh centre and falls out of the picture, or, flown into a
// place (the trash can), along its arc to there while it shrinks away. Pooled by ThrownFoodPool.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace engine {
class Camera;
class Material;
class Mesh;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API ThrownFood {
public:
    static constexpr float kGravity = 20.0f;
    static constexpr float kMaxSpeed = 5.0f;
    static constexpr float kEndBelow = -10.0f;
    // A flight into a place: this long to get there; the piece keeps its size this long, then
    // shrinks to nothing over kShrinkTime.
    static constexpr float kFlightTime = 0.3f;
    static constexpr float kShrinkAfter = 0.2f;
    static constexpr float kShrinkTime = 0.3f;

    // A throw off the table: `direction` is the piece's move in the last frame (of `frameDelta`
    // seconds); zero (or a frame of no length) throws it straight up with a small random sideways
    // speed and spin.
    void Throw(const engine::Ref<engine::Mesh>& mesh, const engine::Ref<engine::Material>& material,
               const engine::Matrix4x4& localToWorld, engine::Vector3 direction, float frameDelta, float now,
               std::mt19937& random);
    // A flight into `target` (world), reaching it after kFlightTime and gone after the shrink;
    // `onArrive` runs once as it gets there.
    void FlyInto(const engine::Ref<engine::Mesh>& mesh, const engine::Ref<engine::Material>& material,
                 const engine::Matrix4x4& localToWorld, engine::Vector3 target, float now,
                 std::function<void()> onArrive);
    // How it is drawn and spins, set after Throw or FlyInto (each starts from the built-in spin,
    // no block and every camera): the game's spin curve, and the food's shader values (copied: the
    // food is gone by the next frame) drawn for `camera` alone.
    void SetLook(const engine::AnimationCurve* fallOffCurve, const engine::MaterialPropertyBlock* propertyBlock,
                 engine::Ref<engine::Camera> camera);
    // Advances by `dt` and draws the piece; true when it is done.
    bool Update(float now, float dt);
    // Lets go of the mesh and material.
    void Free();

    engine::Matrix4x4 Matrix(float now) const;
    engine::Vector3 position() const { return _position; }
    engine::Vector3 velocity() const { return _velocity; }
    float rotationAngle() const { return _rotationAngle; }
    float ScaleFactor(float now) const;
    bool flying() const { return _flight; }
    // The spin's progress over seconds since the start (the built-in one, and this piece's).
    static const engine::AnimationCurve& FallOffCurve();
    const engine::AnimationCurve& fallOffCurve() const { return _fallOffCurve; }
    const engine::MaterialPropertyBlock* propertyBlock() const { return _propertyBlock ? &*_propertyBlock : nullptr; }
    const engine::Ref<engine::Camera>& camera() const { return _camera; }

private:
    void Take(const engine::Ref<engine::Mesh>& mesh, const engine::Ref<engine::Material>& material,
              const engine::Matrix4x4& localToWorld, float now);
    engine::Ref<engine::Mesh> _mesh;
    engine::Ref<engine::Material> _material;
    engine::Vector3 _position{0.0f};
    engine::Vector3 _velocity{0.0f};
    engine::Quaternion _originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _targetScale{1.0f};
    engine::Vector3 _meshCenterPivot{0.0f};
    float _animationStartTime = 0.0f;
    float _rotationAngle = 0.0f;
    bool _flight = false;
    bool _arrived = false;
    std::function<void()> _onArrive;
    engine::AnimationCurve _fallOffCurve = FallOffCurve();
    std::optional<engine::MaterialPropertyBlock> _propertyBlock;
    engine::Ref<engine::Camera> _camera;
};

// Free and active pieces: a piece is taken (a free one when there is one), advanced each frame
// until it is done, then freed back for the next.
class GAMES_SUSHI_API ThrownFoodPool {
public:
    ThrownFood& Get();
    // Advances every active piece, the last first; freed ones go back to the free list.
    void Tick(float now, float dt);
    void Clear();
    const std::vector<std::unique_ptr<ThrownFood>>& active() const { return _active; }
    std::size_t freeCount() const { return _free.size(); }

private:
    std::vector<std::unique_ptr<ThrownFood>> _free, _active;
};

} // namespace Maroki
