#include "menu/widget/DownloadIndicators.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PipkinBundle::Menu::View::Widget {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}

engine::LineRenderer* DownloadRadialProgressBar::Line() {
    if (!m_LineRenderer) m_LineRenderer = GetComponent<engine::LineRenderer>();
    return m_LineRenderer.get();
}

void DownloadRadialProgressBar::Start() {
    if (auto* line = Line()) line->SetPositionCount(std::max(m_LineSegments, 0));
}

void DownloadRadialProgressBar::Update() {
    if (UpdateProgressImpl) UpdateProgress(UpdateProgressImpl());
}

void DownloadRadialProgressBar::UpdateProgress(float target) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (target > Progress) Progress = target * Approach + Progress * (1 - Approach);
    Redraw();
}

void DownloadRadialProgressBar::Redraw() {
    auto* line = Line();
    if (!line || m_LineSegments < 1) return;
    std::vector<engine::Vector3> points(static_cast<size_t>(m_LineSegments));
    const float start = m_StartAngleInDegrees * std::numbers::pi_v<float> / 180;
    for (int i = 0; i < m_LineSegments; ++i) {
        const float angle = start - Progress * kTwoPi * static_cast<float>(i) / static_cast<float>(m_LineSegments);
        points[static_cast<size_t>(i)] = {m_Radius * std::cos(angle), m_Radius * std::sin(angle), 0};
    }
    line->SetPositions(std::move(points));
}

void DownloadRadialProgressBar::SetAlpha(float alpha) {
    auto* line = Line();
    if (!line) return;
    auto material = line->sharedMaterial();
    if (!material) return;
    auto c = material->color();
    c.a = alpha;
    material->SetColor(c);
    if (material->HasProperty("_Alpha")) material->SetFloat("_Alpha", alpha);
}

void DownloadSpinner::Start() {
    BuildSegments();
    ApplyAlphas();
    m_Started = true;
}

void DownloadSpinner::OnEnable() {
    if (m_Started) ApplyAlphas();
}

void DownloadSpinner::BuildSegments() {
    for (int i = 0; i < m_SegmentsCount; ++i) {
        const float a = static_cast<float>(i) * kTwoPi / static_cast<float>(m_SegmentsCount);
        auto segment = engine::GameObject::Create("Segment");
        segment->transform()->SetParent(transform(), false);
        segment->SetLayer(gameObject()->layer());
        segment->transform()->SetLocalEulerAngles({0, 0, a * 180 / std::numbers::pi_v<float> + 90});
        segment->transform()->SetLocalScale(engine::Vector3(m_SegmentScale));
        segment->transform()->SetLocalPosition({m_Radius * std::cos(a), m_Radius * std::sin(a), 0});
        auto filter = segment->AddComponent<engine::MeshFilter>();
        if (m_SegmentMesh) filter->SetSharedMesh(m_SegmentMesh);
        auto renderer = segment->AddComponent<engine::MeshRenderer>();
        engine::MaterialPropertyBlock block;
        if (m_Material) {
            renderer->SetSharedMaterial(m_Material);
            block.SetColor("_Color", m_Material->color());
        }
        m_SegmentRenderers.push_back(renderer);
        m_SegmentMaterialPropertyBlocks.push_back(block);
    }
    m_SegmentAlphas.assign(m_SegmentRenderers.size(), 0);
}

void DownloadSpinner::ApplyAlphas() {
    const int positions = m_SegmentsCount + 1;
    int k = m_FirstHighlightedSegmentIndex;
    const engine::Color base = m_Material ? m_Material->color() : engine::Color{1, 1, 1, 1};
    for (size_t i = 0; i < m_SegmentRenderers.size(); ++i) {
        const float share = 1 - static_cast<float>(k) / static_cast<float>(m_SegmentsCount);
        const float alpha = m_GlobalAlpha * (m_SegmentMinAlpha + share * (m_SegmentMaxAlpha - m_SegmentMinAlpha));
        m_SegmentAlphas[i] = alpha;
        auto& block = m_SegmentMaterialPropertyBlocks[i];
        engine::Color c = base;
        c.a = alpha;
        block.SetColor("_Color", c);
        block.SetFloat("_Alpha", alpha);
        if (m_SegmentRenderers[i]) m_SegmentRenderers[i]->SetPropertyBlock(block);
        k = (k + 1) % positions;
    }
}

float DownloadSpinner::SegmentAlpha(int i) const {
    return i >= 0 && i < static_cast<int>(m_SegmentAlphas.size()) ? m_SegmentAlphas[static_cast<size_t>(i)] : 0;
}

void DownloadSpinner::UpdateSpinner() {
    m_TimeSinceLastUpdate = 0;
    m_FirstHighlightedSegmentIndex = (m_FirstHighlightedSegmentIndex + 1) % (m_SegmentsCount + 1);
    ApplyAlphas();
}

void DownloadSpinner::Update() {
    if (m_TimeSinceLastUpdate < m_UpdateDelay) m_TimeSinceLastUpdate += engine::Time::deltaTime();
    else UpdateSpinner();
}

namespace {
[[maybe_unused]] const bool s_Registered = (engine::TypeRegistry::Register<DownloadRadialProgressBar>(),
                                            engine::TypeRegistry::Register<DownloadSpinner>(), true);
}

} // namespace PipkinBundle::Menu::View::Widget
