// MeshAsset: the frame's boxes and its JSON form.
#include "framework/presentation/MeshAnimation/Engine/MeshAsset.h"

#include "framework/presentation/MeshAnimation/internal/JsonRead.h"

#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/TypeOf.h"

namespace VumoEngine {

// Derives a frame's boxes on request and reads its stored fields from JSON. The mesh box comes
// from the linked mesh, while the crop depends only on content size and anchor, so it exists even
// without a mesh.
engine::Bounds MeshAsset::Bounds() const {
    auto mesh = Mesh();
    return mesh ? mesh->bounds() : engine::Bounds();
}

engine::Bounds MeshAsset::Crop() const {
    // Size (200, 100) with anchor (0.5, 0) spans (-100, 0) to (100, 100), giving centre (0, 50)
    // and extents (100, 50).
    const engine::Vector2 mn = m_ContentSize * (engine::Vector2(0.0f) - m_AnchorPoint);
    const engine::Vector2 mx = m_ContentSize * (engine::Vector2(1.0f) - m_AnchorPoint);
    engine::Bounds b;
    b.center = {(mn.x + mx.x) / 2, (mn.y + mx.y) / 2, 0.0f};
    b.extents = {(mx.x - mn.x) / 2, (mx.y - mn.y) / 2, 0.0f};
    return b;
}

void MeshAsset::Deserialize(const nlohmann::json& json) {
    using namespace MeshAnimationInternal;
    m_AnchorPoint = Vector2Field(json, "m_AnchorPoint");
    m_ContentSize = Vector2Field(json, "m_ContentSize");
    m_IsOpaque = VumoCore::internal::BoolField(json, "m_IsOpaque");
    auto it = json.find("m_Mesh");
    // A missing field resets the link, so no mesh from an earlier read remains.
    m_Mesh = it == json.end() ? AssetLink<engine::Mesh>() : AssetLink<engine::Mesh>::FromJson(*it);
}

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterMeshAsset() { engine::TypeRegistry::Register<MeshAsset>(); }

} // namespace VumoEngine
