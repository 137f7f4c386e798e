// ShakeDetector: raises ShakeDetected at every fixed physics step whose accelerometer reading
// departs from a low-pass filtered reading by a squared acceleration (in g squared) of at least
// ShakeAllowance, 5 by default: a jump of about 2.3 g on one axis.
// Leans on the engine's accelerometer (Input::acceleration).
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace VumoUtils {

class FRAMEWORK_CORE_API ShakeDetector : public engine::Component {
public:
    engine::Event<ShakeDetector*> ShakeDetected;
    float ShakeAllowance() const { return m_ShakeAllowance; }
    void SetShakeAllowance(float allowance) { m_ShakeAllowance = allowance; }

    float LowPassFilterFactor = 1.0f / 60.0f;
    engine::Vector3 LowPassValue{0.0f};

    void Start() override;
    void FixedUpdate() override;

private:
    float m_ShakeAllowance = 5.0f;
};

} // namespace VumoUtils
