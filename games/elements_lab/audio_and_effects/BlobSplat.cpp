// The splat's showing, fade and scale ("_Scale" of its material).
#include "games/elements_lab/audio_and_effects/BlobSplat.h"

#include "games/elements_lab/kit/Ease.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Zintra {

// Runs one decal from showing to switching off. Enabling draws a new mesh, full size and life;
// Update then moves the scale, fades the colour and writes both to the material through Apply,
// until the life falls below zero and the object deactivates itself, ready for the next showing.
void BlobSplat::Awake() {
    if (auto renderer = GetComponent<engine::Renderer>()) m_Mat = renderer->material();
    Apply(1.0f / 0.9f);
}

void BlobSplat::OnEnable() {
    if (!SplatMeshes.empty()) {
        if (auto filter = GetComponent<engine::MeshFilter>())
            filter->SetSharedMesh(
                SplatMeshes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SplatMeshes.size())))]);
    }
    m_OrgS = engine::Random::Range(1.0f, 1.2f) + 0.8f * Size;
    m_S = 0.6f * m_OrgS;
    m_Life = MaxLifeTime;
}

void BlobSplat::Apply(float alpha) {
    if (!m_Mat) return;
    m_Mat->SetColor(engine::Color(Color.r, Color.g, Color.b, 0.9f * alpha));
    m_Mat->SetVector("_Scale", engine::Vector4(m_S, 2.0f, m_S, 1.0f));
}

void BlobSplat::Update() {
    m_Life -= engine::Time::deltaTime();
    const float a = MaxLifeTime > 0.0f ? Ease::ExpoEaseOut(m_Life / MaxLifeTime, 0.0f, 1.0f, 1.0f) : 0.0f;
    m_S += (m_OrgS - m_S) * 0.2f;
    // Replaces the easing above for wet splats: the scale runs from full size at a = 1 down to
    // half of it at a = 0.
    if (Wet) m_S = (0.5f * a + 0.5f) * m_OrgS;
    Apply(a);
    if (m_Life < 0.0f) gameObject()->SetActive(false);
}

} // namespace Zintra
