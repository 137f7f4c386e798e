/*
 * Builds a ring of segment objects once and then changes only their alpha to make a highlight
 * travel. Start creates the ring, Update counts frame time and calls UpdateSpinner, and
 * ApplyAlphas writes each alpha through a property block per segment, so the segments can share
 * one material. The renderer and block vectors are matched by index and must keep the same length.
 */
#include "screens/widgets/DownloadSpinner.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <numbers>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterDownloadSpinner() { ViewTemplate::RegisterComponent<DownloadSpinner>(); }

void DownloadSpinner::Start() {
    CreateRing();
    ApplyAlphas();
}

void DownloadSpinner::OnEnable() {
    // Until Start has built the ring there is nothing to write. On a later enable this shows an
    // alpha given to SetAlpha meanwhile, which is only stored there.
    if (!m_SegmentRenderers.empty()) ApplyAlphas();
}

void DownloadSpinner::CreateRing() {
    const int n = m_SegmentsCount;
    if (n < 1) return;
    for (int i = 0; i < n; ++i) {
        // Angles run counter-clockwise from the right: with 12 segments, number 3 has a = pi / 2,
        // so it sits at (0, m_Radius) and is turned by 90 + 90 = 180 degrees.
        const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(n);
        auto segment = engine::GameObject::Create("Segment");
        segment->SetLayer(gameObject()->layer());
        segment->transform()->SetParent(transform(), false);
        auto filter = segment->AddComponent<engine::MeshFilter>();
        if (m_SegmentMesh) filter->SetSharedMesh(m_SegmentMesh);
        auto renderer = segment->AddComponent<engine::MeshRenderer>();
        segment->transform()->SetLocalEulerAngles({0, 0, a * 180 / std::numbers::pi_v<float> + 90});
        engine::MaterialPropertyBlock block;
        if (m_Material) {
            renderer->SetSharedMaterial(m_Material);
            // ApplyAlphas reads this colour back and changes only its alpha, so the material's
            // colour has to be in the block first.
            block.SetColor("_Color", m_Material->color());
        }
        segment->transform()->SetLocalScale(engine::Vector3(m_SegmentScale));
        segment->transform()->SetLocalPosition({std::cos(a) * m_Radius, std::sin(a) * m_Radius, 0});
        m_SegmentRenderers.push_back(renderer);
        m_SegmentMaterialPropertyBlocks.push_back(block);
    }
}

float DownloadSpinner::SegmentAlpha(int index) const {
    if (index < 0 || index >= static_cast<int>(m_SegmentMaterialPropertyBlocks.size())) return 0;
    return m_SegmentMaterialPropertyBlocks[static_cast<size_t>(index)].GetColor("_Color").a;
}

void DownloadSpinner::ApplyAlphas() {
    const int n = static_cast<int>(m_SegmentRenderers.size());
    if (n == 0) return;
    // k is a segment's distance from the brightest place, and the stored index is that of segment
    // 0. Raising it by one therefore moves the highlight to a lower segment number: with 12
    // segments, index 0 lights segment 0, 1 lights none fully and 2 lights segment 11.
    int k = m_FirstHighlightedSegmentIndex;
    for (int j = 0; j < n; ++j) {
        auto& block = m_SegmentMaterialPropertyBlocks[static_cast<size_t>(j)];
        engine::Color c = block.GetColor("_Color");
        // k = 0 gives the maximum and k = n the minimum. With the default range and 12 segments, k
        // = 6 gives 0.3 + 0.5 * 0.7 = 0.65, times the overall alpha.
        c.a = m_GlobalAlpha * (m_SegmentMinAlpha + (1 - static_cast<float>(k) / static_cast<float>(n)) *
                                                       (m_SegmentMaxAlpha - m_SegmentMinAlpha));
        block.SetColor("_Color", c);
        block.SetFloat("_Alpha", c.a);
        if (m_SegmentRenderers[static_cast<size_t>(j)])
            m_SegmentRenderers[static_cast<size_t>(j)]->SetPropertyBlock(block);
        k = (k + 1) % (n + 1);
    }
}

void DownloadSpinner::Update() {
    // The step comes on the update after the delay is reached, and the surplus is dropped: at 0.02
    // s a frame, a delay of 0.05 s steps on every fourth update.
    if (m_TimeSinceLastUpdate < m_UpdateDelay) {
        m_TimeSinceLastUpdate += engine::Time::deltaTime();
        return;
    }
    UpdateSpinner();
}

void DownloadSpinner::UpdateSpinner() {
    m_TimeSinceLastUpdate = 0;
    const int n = static_cast<int>(m_SegmentRenderers.size());
    // With no ring the modulus is 1, so the index stays 0.
    m_FirstHighlightedSegmentIndex = (m_FirstHighlightedSegmentIndex + 1) % (n + 1);
    ApplyAlphas();
}

} // namespace VumoStore
