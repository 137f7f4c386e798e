// The fade's veil: its shared quad and the alpha animation.
#include "framework/presentation/Navigation/FadeTransitionVeil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace VumoNavigation {

using engine::Ref;

Ref<engine::Mesh> FadeTransitionVeil::Mesh() {
    if (!s_Mesh) {
        s_Mesh = engine::MakeRef<engine::Mesh>();
        s_Mesh->SetName("FadeTransitionVeil");
        s_Mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        s_Mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        s_Mesh->RecalculateNormals();
        s_Mesh->RecalculateBounds();
    }
    return s_Mesh;
}

float FadeTransitionVeil::SinEaseInOut(float t, float a, float b) {
    float c = std::clamp(t, 0.0f, 1.0f);
    return ((a - b) * std::cos(engine::Mathf::PI * c) + 1.0f) / 2.0f;
}

Ref<engine::MeshRenderer> FadeTransitionVeil::Renderer() {
    if (m_Renderer) return m_Renderer;
    engine::GameObject* go = gameObjectPtr();
    auto filter = go->GetComponent<engine::MeshFilter>();
    if (!filter) filter = go->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(Mesh());
    m_Renderer = go->GetComponent<engine::MeshRenderer>();
    if (!m_Renderer) m_Renderer = go->AddComponent<engine::MeshRenderer>();
    m_Renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    m_Renderer->SetReceiveShadows(false);
    m_Renderer->SetLightProbeUsage(engine::LightProbeUsage::Off);
    m_Renderer->SetReflectionProbeUsage(engine::ReflectionProbeUsage::Off);
    return m_Renderer;
}

void FadeTransitionVeil::SetAlpha(const Ref<engine::Material>& material, float alpha) {
    if (!material) return;
    engine::Color c = material->color();
    c.a = alpha;
    material->SetColor(c);
}

void FadeTransitionVeil::SetFrom(float from) {
    m_From = from;
    if (auto renderer = Renderer()) SetAlpha(renderer->material(), from);
}

engine::Routine FadeTransitionVeil::Run() {
    Ref<engine::Material> material = Renderer()->material();
    SetAlpha(material, m_From);
    float elapsed = 0.0f;
    bool first = true;
    while (first || elapsed < m_Duration) {
        first = false;
        elapsed += std::min(engine::Time::deltaTime(), 0.1f);
        float p = m_Duration <= 0.0f ? 1.0f : elapsed / m_Duration;
        SetAlpha(material, SinEaseInOut(p, m_From, m_To));
        co_await engine::NextFrame();
    }
}

} // namespace VumoNavigation
