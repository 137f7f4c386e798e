// BounceScaleBehaviour: the per-frame spring.
#include "framework/core/Utils/Motion/BounceScaleBehaviour.h"

#include "engine/core/Transform.h"

namespace VumoUtils {

engine::Transform* BounceScaleBehaviour::OwnTransform() {
    if (!m_Transform) m_Transform = transform();
    return m_Transform.get();
}

void BounceScaleBehaviour::Init() {
    if (IsInitialized) return;
    InitialScale = OwnTransform()->localScale();
    IsInitialized = true;
}

void BounceScaleBehaviour::Trigger() {
    Init();
    FrameCount = 0;
    OwnTransform()->SetLocalScale((1.0f - AmplitudeInPercent / 100.0f) * InitialScale);
    SetEnabled(true);
}

void BounceScaleBehaviour::Update() {
    Init();
    engine::Transform* t = OwnTransform();
    ScaleVelocity = ScaleVelocity * (1.0f - Damping) + Strength * (InitialScale - t->localScale());
    t->SetLocalScale(t->localScale() + ScaleVelocity);
    if (++FrameCount == DurationInFrames) {
        t->SetLocalScale(InitialScale);
        SetEnabled(false);
    }
}

} // namespace VumoUtils
