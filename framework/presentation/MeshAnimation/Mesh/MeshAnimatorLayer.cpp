// MeshAnimatorLayer: building a layer object and handing it meshes.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorLayer.h"

#include "engine/core/GameObject.h"

namespace VumoMesh {

engine::Ref<MeshAnimatorLayer> MeshAnimatorLayer::CreateLayer(const engine::Ref<engine::Transform>& parent,
                                                              int layerIndex,
                                                              const engine::Ref<engine::Material>& material) {
    auto go = engine::GameObject::Create(IndexToName(layerIndex));
    go->transform()->SetParent(parent, false);
    go->AddComponent<engine::MeshFilter>();
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
    renderer->SetLightProbeUsage(engine::LightProbeUsage::Off);
    renderer->SetReflectionProbeUsage(engine::ReflectionProbeUsage::Off);
    renderer->SetSharedMaterial(material);
    return go->AddComponent<MeshAnimatorLayer>();
}

engine::Ref<engine::MeshRenderer> MeshAnimatorLayer::Renderer() const {
    if (!m_Renderer) m_Renderer = GetComponent<engine::MeshRenderer>();
    return m_Renderer;
}

engine::Ref<engine::MeshFilter> MeshAnimatorLayer::Filter() const {
    if (!m_Filter) m_Filter = GetComponent<engine::MeshFilter>();
    return m_Filter;
}

bool MeshAnimatorLayer::IsVisible() const {
    auto r = Renderer();
    return r && r->isVisible();
}

engine::Bounds MeshAnimatorLayer::Bounds() const {
    auto r = Renderer();
    return r ? r->bounds() : engine::Bounds();
}

void MeshAnimatorLayer::ApplyMesh(const engine::Ref<engine::Mesh>& mesh) {
    if (auto f = Filter()) f->SetSharedMesh(mesh);
}

} // namespace VumoMesh
