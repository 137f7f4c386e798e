// DownloadSpinner: a ring of segment meshes whose brightness runs clockwise around the ring, one
// step every m_UpdateDelay seconds. Invisible until SetAlpha gives it an overall alpha. The
// phase runs modulo the segment count plus one, so in one step of each cycle no segment is at
// full brightness.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace engine

namespace VumoStore {

class SCREENS_API DownloadSpinner : public engine::Component {
public:
    engine::Ref<engine::Mesh> m_SegmentMesh;
    int m_SegmentsCount = 12;
    float m_Radius = 0.45f;
    float m_SegmentScale = 0.1f;
    float m_SegmentMinAlpha = 0.3f;
    float m_SegmentMaxAlpha = 1;
    engine::Ref<engine::Material> m_Material;
    float m_UpdateDelay = 0.05f;

    void SetAlpha(float alpha) { m_GlobalAlpha = alpha; }
    int FirstHighlightedSegmentIndex() const { return m_FirstHighlightedSegmentIndex; }
    // The alpha segment `index` shows now (0 before the ring exists).
    float SegmentAlpha(int index) const;
    const std::vector<engine::Ref<engine::MeshRenderer>>& SegmentRenderers() const { return m_SegmentRenderers; }

    void Start() override;
    void Update() override;
    // Moves the highlight on by one step at once.
    void UpdateSpinner();
    void OnEnable() override;

private:
    void CreateRing();
    void ApplyAlphas();

    float m_TimeSinceLastUpdate = 0;
    int m_FirstHighlightedSegmentIndex = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> m_SegmentRenderers;
    std::vector<engine::MaterialPropertyBlock> m_SegmentMaterialPropertyBlocks;
    float m_GlobalAlpha = 0;
};

} // namespace VumoStore
