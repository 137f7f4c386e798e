// ShakeDetector: the low-pass filter and the departure test at each fixed step.
#include "framework/core/Utils/Motion/ShakeDetector.h"

#include "engine/input/Input.h"

#include <glm/gtx/norm.hpp>

namespace VumoUtils {

void ShakeDetector::Start() {
    LowPassFilterFactor = 1.0f / 60.0f;
    LowPassValue = engine::Input::acceleration();
}

void ShakeDetector::FixedUpdate() {
    const engine::Vector3 reading = engine::Input::acceleration();
    LowPassValue += (reading - LowPassValue) * engine::Mathf::Clamp01(LowPassFilterFactor);
    if (glm::length2(reading - LowPassValue) >= m_ShakeAllowance) ShakeDetected.Invoke(this);
}

} // namespace VumoUtils
