// The download indicators of the play widget.
//
// DownloadRadialProgressBar: the progress ring of the downloading icon, a line renderer on the same
// object. Its shown progress follows the source a little over a tenth of the remaining gap per
// frame and never moves back; the ring starts at the top and grows clockwise.
//
// DownloadSpinner: a ring of segments whose brightness runs around, the queued icon. The phase runs
// over one value more than there are segments, so once a cycle no segment is at full brightness.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <vector>

namespace PipkinBundle::Menu::View::Widget {

class DownloadRadialProgressBar : public engine::Component {
public:
    // Share of the remaining gap the ring closes per frame.
    static constexpr float Approach = 0.104f;

    std::function<float()> UpdateProgressImpl;
    float m_Radius = 0.35f;
    int m_LineSegments = 40;
    float m_StartAngleInDegrees = 90;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    float Progress = 0;

    void Start() override;
    void Update() override;
    void UpdateProgress(float target);
    void ResetProgress() { Progress = 0; }
    void SetAlpha(float alpha);

private:
    engine::LineRenderer* Line();
    void Redraw();
};

class DownloadSpinner : public engine::Component {
public:
    engine::Ref<engine::Mesh> m_SegmentMesh;
    int m_SegmentsCount = 12;
    float m_Radius = 0.45f;
    float m_SegmentScale = 0.1f;
    float m_SegmentMinAlpha = 0.3f;
    float m_SegmentMaxAlpha = 1;
    engine::Ref<engine::Material> m_Material;
    float m_UpdateDelay = 0.05f;

    int FirstHighlightedSegmentIndex() const { return m_FirstHighlightedSegmentIndex; }
    const std::vector<engine::Ref<engine::MeshRenderer>>& SegmentRenderers() const { return m_SegmentRenderers; }
    // The alpha given to segment i at the last step.
    float SegmentAlpha(int i) const;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void UpdateSpinner();
    void SetAlpha(float alpha) { m_GlobalAlpha = alpha; }

private:
    void BuildSegments();
    void ApplyAlphas();

    float m_TimeSinceLastUpdate = 0;
    int m_FirstHighlightedSegmentIndex = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> m_SegmentRenderers;
    std::vector<engine::MaterialPropertyBlock> m_SegmentMaterialPropertyBlocks;
    std::vector<float> m_SegmentAlphas;
    float m_GlobalAlpha = 0;
    bool m_Started = false;
};

} // namespace PipkinBundle::Menu::View::Widget
