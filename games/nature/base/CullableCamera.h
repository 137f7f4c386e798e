// CullableCamera: the culling data a world camera keeps beside itself. Once a frame (at the first
// test of the frame, or when Refresh is called) it stores its position, its forward axis and the
// six planes of its camera's view, so that every visibility test of the frame (segments, water
// edges, food, bones) reuses them instead of working the planes out again. A camera following
// something also sets a ray toward it, so that the terrain and the animals in between can keep the
// line of sight clear.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API CullableCamera : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    // Stores position, forward and planes now (the frame's first test does it by itself).
    void Refresh();
    // True when the box lies at least partly inside the stored view; true without a camera.
    bool CullTestBounds(const engine::Bounds& bounds);
    bool CullTestBounds(engine::Vector3 center, engine::Vector3 size);
    // True when a surface with this normal faces the camera: dot(forward, normal) < 0.
    bool CullTestPlane(engine::Vector3 normal);

    bool CullRayEnable = false;
    // Origin and unit direction.
    engine::Ray CullRay{};
    float CullRayLength = 0;

    engine::Ref<engine::Camera> cam;
    std::array<engine::Plane, 6> frustumPlanes{};
    engine::Transform* trans = nullptr;
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 Position{0, 0, 0};

private:
    void RefreshOncePerFrame();
    std::int64_t m_StoredFrame = -1;
    bool m_HasPlanes = false;
};

} // namespace Feldra::Runtime::Nature
