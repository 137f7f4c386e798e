// PulseScaleBehaviour: the per-frame sine.
#include "framework/core/Utils/Motion/PulseScaleBehaviour.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace VumoUtils {

engine::Transform* PulseScaleBehaviour::OwnTransform() {
    if (!m_Transform) m_Transform = transform();
    return m_Transform.get();
}

void PulseScaleBehaviour::Init() {
    if (IsInitialized) return;
    InitialScale = OwnTransform()->localScale();
    IsInitialized = true;
}

void PulseScaleBehaviour::Trigger() {
    Init();
    FrameCount = 0;
    OwnTransform()->SetLocalScale(InitialScale);
    SetEnabled(true);
}

void PulseScaleBehaviour::Update() {
    Init();
    if (PeriodInFrames <= 0) return;
    FrameCount = (FrameCount + 1) % PeriodInFrames;
    const float phase = 2.0f * engine::Mathf::PI * static_cast<float>(FrameCount) / static_cast<float>(PeriodInFrames);
    OwnTransform()->SetLocalScale((1.0f + std::sin(phase) * AmplitudeInPercent / 100.0f) * InitialScale);
}

} // namespace VumoUtils
