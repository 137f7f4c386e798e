/*
 * Draws the progress ring as an arc of points on a line renderer. Each frame Update asks the
 * progress source, when one is set, for a target; UpdateProgress eases the stored progress towards
 * it and Redraw rebuilds the points.
 */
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
    // From 0 with a target of 0.5, one frame gives 0.052 and the next about 0.099. A lower target
    // changes nothing, so a new download needs ResetProgress first.
    if (target > Progress) Progress = target * Approach + Progress * (1 - Approach);
    Redraw();
}

void DownloadRadialProgressBar::Redraw() {
    auto* line = Line();
    // A negative segment count would turn into a huge vector size in the cast below.
    if (!line || m_LineSegments < 1) return;
    std::vector<engine::Vector3> points(static_cast<size_t>(m_LineSegments));
    const float start = m_StartAngleInDegrees * std::numbers::pi_v<float> / 180;
    for (int i = 0; i < m_LineSegments; ++i) {
        // Subtracting makes the arc run clockwise. At progress 0.5 with 40 segments the points lie
        // 4.5 degrees apart: 90, 85.5, 81 and so on.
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

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterDownloadIndicators() { engine::TypeRegistry::Register<DownloadRadialProgressBar>(); }

} // namespace PipkinBundle::Menu::View::Widget
