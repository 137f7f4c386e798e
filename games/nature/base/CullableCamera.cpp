// The culling camera's once-a-frame store and its tests.
#include "games/nature/base/CullableCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"

namespace Feldra::Runtime::Nature {

// Both lookups are repeated in Refresh when still empty, so a test that comes before Awake works
// too.
void CullableCamera::Awake() {
    trans = transform().get();
    cam = GetComponent<engine::Camera>();
}

void CullableCamera::Update() { RefreshOncePerFrame(); }

void CullableCamera::Refresh() {
    if (!trans) trans = transform().get();
    if (!cam) cam = GetComponent<engine::Camera>();
    if (trans) {
        Position = trans->position();
        forward = trans->forward();
    }
    // Worked out again at each refresh; while it is false, the box test never reads the planes.
    m_HasPlanes = static_cast<bool>(cam);
    if (m_HasPlanes) frustumPlanes = engine::GeometryUtility::CalculateFrustumPlanes(*cam);
    m_StoredFrame = static_cast<std::int64_t>(engine::Time::frameCount64());
}

void CullableCamera::RefreshOncePerFrame() {
    // The stored frame starts at -1, which no frame count equals, so the first call refreshes. A
    // camera moved later in the same frame needs an explicit Refresh to be seen.
    if (m_StoredFrame != static_cast<std::int64_t>(engine::Time::frameCount64())) Refresh();
}

bool CullableCamera::CullTestBounds(const engine::Bounds& bounds) {
    RefreshOncePerFrame();
    if (!m_HasPlanes) return true;
    return engine::GeometryUtility::TestPlanesAABB(frustumPlanes, bounds);
}

bool CullableCamera::CullTestBounds(engine::Vector3 center, engine::Vector3 size) {
    return CullTestBounds(engine::Bounds(center, size));
}

// Compares directions only, not positions: with forward (0,0,1), a normal of (0,0,-1) gives -1 and
// passes, while a sideways normal gives 0 and fails.
bool CullableCamera::CullTestPlane(engine::Vector3 normal) {
    RefreshOncePerFrame();
    return glm::dot(forward, normal) < 0;
}

} // namespace Feldra::Runtime::Nature
