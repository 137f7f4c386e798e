// BounceScaleBehaviour: a squash-and-spring bounce of the object's scale. Trigger squashes the
// object to (1 - amplitude) of its rest scale; a damped spring then brings it back over
// DurationInFrames frames, after which the scale is exactly the rest scale and the component
// disables itself. The spring's velocity carries over into the next bounce.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace VumoUtils {

class FRAMEWORK_CORE_API BounceScaleBehaviour : public engine::Component {
public:
    float AmplitudeInPercent = 30.0f;
    int DurationInFrames = 60; // 0 or less: the spring never stops by itself
    float Damping = 0.15f;     // fraction of the velocity lost per frame
    float Strength = 0.15f;    // spring constant per frame
    engine::Vector3 InitialScale{1.0f};
    int FrameCount = 0;
    bool IsInitialized = false;
    engine::Vector3 ScaleVelocity{0.0f};

    void Trigger();
    // Captures the rest scale once per capture cycle.
    void Init();
    void ResetInitialScale() { IsInitialized = false; }
    void Update() override;

private:
    engine::Transform* OwnTransform();
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoUtils
