// JiggleRotationBehaviour: swings the object about its z axis, SwingAngle degrees each way,
// Oscillations half-swings in Duration seconds of game time, then returns it to the angle it
// started from. A trigger during a jiggle does nothing; Stop (also on disable) restores the
// start angle at once.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace VumoUtils {

class FRAMEWORK_CORE_API JiggleRotationBehaviour : public engine::Component {
public:
    virtual float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    virtual bool IsJiggling() const { return m_IsJiggling; }
    virtual void SetIsJiggling(bool jiggling) { m_IsJiggling = jiggling; }
    virtual int Oscillations() const { return m_Oscillations; }
    void SetOscillations(int halfSwings) { m_Oscillations = halfSwings; }
    // The local z angle in degrees; x and y are kept.
    virtual float Rotation();
    virtual void SetRotation(float degrees);
    virtual float SwingAngle() const { return m_SwingAngle; }
    void SetSwingAngle(float degrees) { m_SwingAngle = degrees; }
    virtual engine::Ref<engine::Transform> Transform();

    virtual void Trigger();
    virtual void Stop();
    // Authoring defaults.
    virtual void Reset();
    void OnDisable() override { Stop(); }

    float JiggleStartRotation = 0.0f;

private:
    engine::Routine JiggleAsync();

    float m_Duration = 0.75f;
    float m_SwingAngle = 5.0f;
    int m_Oscillations = 6;
    bool m_IsJiggling = false;
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoUtils
