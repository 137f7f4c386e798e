// The start size and rate following the local x scale.
#include "games/elements_lab/lab/ScaleParticles.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Zintra {

void ScaleParticles::Start() {
    if (auto ps = GetComponent<engine::ParticleSystem>()) m_StartSize = ps->main().startSize.constant();
}

void ScaleParticles::Update() {
    auto ps = GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    const float scale = transform()->localScale().x;
    ps->main().startSize.SetConstant(m_StartSize * scale);
    ps->emission().rateOverTime.SetConstant(scale);
}

} // namespace Zintra
