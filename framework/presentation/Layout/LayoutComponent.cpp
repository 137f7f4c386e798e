// LayoutComponent: when layouts apply.
#include "framework/presentation/Layout/LayoutComponent.h"

namespace VumoLayout {

// Runs the virtual Apply from the lifecycle hooks whose flags are set, and caches the transform on
// first use for derived layouts.
const engine::Ref<engine::Transform>& LayoutComponent::Transform() const {
    if (!m_Transform) m_Transform = transform();
    return m_Transform;
}

void LayoutComponent::Reset() {
    ApplyOnAwake = true;
    ApplyOnStart = false;
    ApplyOnUpdate = false;
    ShowOptionsInEditor = false;
}

void LayoutComponent::Awake() {
    // Only this hook tests enabled() itself; Start and Update look at their flags alone.
    if (ApplyOnAwake && enabled()) Apply();
}

void LayoutComponent::Start() {
    if (ApplyOnStart) Apply();
}

void LayoutComponent::Update() {
    if (ApplyOnUpdate) Apply();
}

} // namespace VumoLayout
