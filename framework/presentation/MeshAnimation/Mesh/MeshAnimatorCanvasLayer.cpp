// MeshAnimatorCanvasLayer: building a canvas layer object and handing its graphic meshes.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorCanvasLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace VumoMesh {

engine::Ref<MeshAnimatorCanvasLayer> MeshAnimatorCanvasLayer::CreateLayer(const engine::Ref<engine::Transform>& parent,
                                                                          int layerIndex, bool raycastTarget) {
    auto go = engine::GameObject::Create(IndexToName(layerIndex));
    go->AddComponent<engine::RectTransform>();
    go->transform()->SetParent(parent, false);
    if (parent && parent->gameObject()) go->SetLayer(parent->gameObject()->layer());
    auto graphic = go->AddComponent<VumoUI::MeshGraphic>();
    graphic->SetAlignMode(VumoUI::MeshGraphicAlignMode::None);
    graphic->SetScaleMode(VumoUI::MeshGraphicScaleMode::None);
    graphic->SetRaycastTarget(raycastTarget);
    return go->AddComponent<MeshAnimatorCanvasLayer>();
}

engine::Ref<VumoUI::MeshGraphic> MeshAnimatorCanvasLayer::Renderer() const {
    if (!m_Renderer) m_Renderer = GetComponent<VumoUI::MeshGraphic>();
    return m_Renderer;
}

bool MeshAnimatorCanvasLayer::IsVisible() const {
    auto go = gameObject();
    return go && go->activeSelf();
}

engine::Bounds MeshAnimatorCanvasLayer::Bounds() const {
    auto graphic = Renderer();
    if (!graphic || !graphic->Mesh()) return {};
    return graphic->Mesh()->bounds();
}

void MeshAnimatorCanvasLayer::ApplyMesh(const engine::Ref<engine::Mesh>& mesh) {
    if (auto graphic = Renderer()) graphic->SetMesh(mesh);
}

} // namespace VumoMesh
