// JiggleRotationBehaviour: the swing as a routine on the component.
#include "framework/core/Utils/Motion/JiggleRotationBehaviour.h"

#include "framework/core/Utils/Math/MathUtil.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace VumoUtils {

engine::Ref<engine::Transform> JiggleRotationBehaviour::Transform() {
    if (!m_Transform) m_Transform = transform();
    return m_Transform;
}

float JiggleRotationBehaviour::Rotation() { return Transform()->localEulerAngles().z; }

void JiggleRotationBehaviour::SetRotation(float degrees) {
    engine::Vector3 e = Transform()->localEulerAngles();
    e.z = degrees;
    Transform()->SetLocalEulerAngles(e);
}

void JiggleRotationBehaviour::Trigger() {
    if (!IsJiggling()) StartCoroutine(JiggleAsync());
}

void JiggleRotationBehaviour::Stop() {
    if (!IsJiggling()) return;
    StopAllCoroutines();
    SetRotation(JiggleStartRotation);
    SetIsJiggling(false);
}

void JiggleRotationBehaviour::Reset() {
    m_Duration = 0.75f;
    m_SwingAngle = 5.0f;
    m_Oscillations = 6;
}

engine::Routine JiggleRotationBehaviour::JiggleAsync() {
    SetIsJiggling(true);
    JiggleStartRotation = Rotation();
    const float start = engine::Time::time();
    const float end = start + Duration();
    while (true) {
        const float now = engine::Time::time();
        if (now >= end) {
            SetRotation(JiggleStartRotation);
            SetIsJiggling(false);
            co_return;
        }
        const float swing = SwingAngle() * std::sin(engine::Mathf::PI * Oscillations() * (now - start) / Duration());
        SetRotation(MathUtil::WrappedAngle(JiggleStartRotation + swing));
        co_await engine::NextFrame();
    }
}

} // namespace VumoUtils
