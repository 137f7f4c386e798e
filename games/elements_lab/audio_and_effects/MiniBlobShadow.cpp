// The mini shadow's ground ray, placement, size and fade.
#include "games/elements_lab/audio_and_effects/MiniBlobShadow.h"

#include "games/elements_lab/audio_and_effects/MiniBlob.h"
#include "games/elements_lab/base/Statics.h"

#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Zintra {

namespace {

// Places a mini's shadow on each update from a single ray. The ray is a process-wide function, set
// by SetGroundRay and emptied by the reset; Update derives position, scale and alpha from the
// distance it reports. Once the owner is gone, Update changes nothing more.
MiniBlobShadow::GroundRay& MiniShadowRay() {
    static MiniBlobShadow::GroundRay ray;
    return ray;
}

const bool kMiniShadowRayReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "effects: the mini shadows' ground ray", [] { MiniShadowRay() = nullptr; });

} // namespace

void MiniBlobShadow::SetGroundRay(GroundRay ray) { MiniShadowRay() = std::move(ray); }

void MiniBlobShadow::Awake() {
    if (auto r = GetComponent<engine::Renderer>()) m_Mat = r->material();
}

void MiniBlobShadow::Update() {
    auto owner = Owner.Lock();
    if (!owner) return;
    const float maxScale = owner->Size, minScale = 0.5f * owner->Size;
    std::optional<GroundHit> hit;
    if (MiniShadowRay()) hit = MiniShadowRay()(owner->transform()->position(), MaxDistance);
    const int visible = hit ? 1 : 0;
    // m_Visible starts at -1, so the first update sets the renderer either way; later ones do so
    // only on a change.
    if (visible != m_Visible) {
        m_Visible = visible;
        if (auto r = GetComponent<engine::Renderer>()) r->SetEnabled(visible == 1);
    }
    if (!hit) return;
    // A MaxDistance of 0 or less counts as farthest, which avoids the division and fades the
    // shadow out.
    const float r = MaxDistance > 0.0f ? std::min(hit->distance / MaxDistance, 1.0f) : 1.0f;
    const float depth = hit->depth.value_or(ShadowDepth);
    transform()->SetPosition(
        engine::Vector3(hit->point.x, hit->point.y + 0.5f * hit->distance - depth, hit->point.z + ZOffset));
    // With Size 2 and ground at 5 of 10, r is 0.5, s is 1.5 and the default alpha of 0.5 becomes
    // 0.25.
    const float s = maxScale - (maxScale - minScale) * r;
    if (m_Mat) {
        m_Mat->SetVector("_Scale", engine::Vector4(s, 0.5f * hit->distance, s, 1.0f));
        m_Mat->SetColor("_Color",
                        engine::Color(ShadowColor.r, ShadowColor.g, ShadowColor.b, (1.0f - r) * ShadowColor.a));
    }
}

} // namespace Zintra
