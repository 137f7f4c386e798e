// Collider touch areas: the rectangle test, then the camera ray against each 3D collider alone,
// then the point under the finger against each 2D collider, with every collider's enabled flag
// given back however the test ends.
#include "framework/presentation/Touch/ColliderTouchArea.h"

#include "engine/core/Transform.h"

namespace VumoTouch {

using engine::Ref;
using engine::Vector3;

namespace {

// Switches colliders on for one test and gives each its own flag back when the test ends.
template <class C>
class EnabledForTest {
public:
    void Enable(const Ref<C>& c) {
        m_Touched.emplace_back(c, c->enabled());
        c->SetEnabled(true);
    }
    ~EnabledForTest() {
        for (auto& [c, wasEnabled] : m_Touched)
            if (c) c->SetEnabled(wasEnabled);
    }

private:
    std::vector<std::pair<Ref<C>, bool>> m_Touched;
};

} // namespace

const std::vector<Ref<engine::Collider>>& ColliderTouchArea::Colliders() {
    if (IsDirty || !m_HasColliders) {
        m_Colliders = GetComponentsInChildren<engine::Collider>(false);
        m_HasColliders = true;
    }
    return m_Colliders;
}

const std::vector<Ref<engine::Collider2D>>& ColliderTouchArea::Colliders2D() {
    if (IsDirty || !m_HasColliders2D) {
        m_Colliders2D = GetComponentsInChildren<engine::Collider2D>(false);
        m_HasColliders2D = true;
    }
    return m_Colliders2D;
}

bool ColliderTouchArea::HitTest(const Vector3& screenPoint) {
    if (!TouchArea::HitTest(screenPoint)) return false;
    return HitTest3D(screenPoint) || HitTest2D(screenPoint);
}

bool ColliderTouchArea::HitTest3D(const Vector3& screenPoint) {
    if (!Camera) return false;
    const engine::Ray ray = Camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    const float maxDistance = Camera->farClipPlane() * 2.0f;
    const auto colliders = Colliders(); // a copy: enabling a collider may run code that asks again
    EnabledForTest<engine::Collider> flags;
    for (const auto& collider : colliders) {
        if (!collider) continue;
        flags.Enable(collider);
        engine::RaycastHit hit;
        if (collider->Raycast(ray, hit, maxDistance)) return true;
    }
    return false;
}

bool ColliderTouchArea::HitTest2D(const Vector3& screenPoint) {
    if (!Camera) return false;
    const Vector3 world = Camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const auto colliders = Colliders2D();
    EnabledForTest<engine::Collider2D> flags;
    for (const auto& collider : colliders) {
        if (!collider) continue;
        flags.Enable(collider);
        if (collider->OverlapPoint({world.x, world.y})) return true;
    }
    return false;
}

} // namespace VumoTouch
