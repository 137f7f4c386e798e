// MeshAsset: one frame of the first mesh-animation family: the mesh drawn for it and its content
// rectangle (size, and where the frame's origin sits in it as a fraction of the size). Stored as
// a configuration object ("$type": "VumoEngine.MeshAsset") with "m_AnchorPoint", "m_ContentSize",
// "m_IsOpaque" and "m_Mesh" (an asset link: asset path or GUID).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/internal/AssetLink.h"

#include "engine/core/Math.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Mesh.h"

namespace VumoEngine {

class FRAMEWORK_PRESENTATION_API MeshAsset : public engine::ScriptableObject {
public:
    engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(const engine::Vector2& v) { m_AnchorPoint = v; }
    engine::Vector2 ContentSize() const { return m_ContentSize; }
    void SetContentSize(const engine::Vector2& v) { m_ContentSize = v; }
    // Stored, not read at run time.
    bool IsOpaque() const { return m_IsOpaque; }
    void SetIsOpaque(bool v) { m_IsOpaque = v; }
    engine::Ref<engine::Mesh> Mesh() const { return m_Mesh.Get(); }
    void SetMesh(const engine::Ref<engine::Mesh>& mesh) { m_Mesh = mesh; }

    // The mesh's own box, or the empty box without a mesh.
    engine::Bounds Bounds() const;
    // The content rectangle as a flat box: from size * (0 - anchor) to size * (1 - anchor).
    engine::Bounds Crop() const;
    // The asset's mesh, or none without an asset or mesh.
    static engine::Ref<engine::Mesh> ToMesh(const engine::Ref<MeshAsset>& asset) {
        return asset ? asset->Mesh() : engine::Ref<engine::Mesh>();
    }

    void Deserialize(const nlohmann::json& json) override;

private:
    engine::Vector2 m_AnchorPoint{0.0f};
    engine::Vector2 m_ContentSize{0.0f};
    bool m_IsOpaque = false;
    MeshAnimationInternal::AssetLink<engine::Mesh> m_Mesh;
};

} // namespace VumoEngine
