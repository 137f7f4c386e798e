// LayoutGroupAnimationBehaviour: the wait-and-bounce cycle.
#include "framework/presentation/UI/LayoutGroupAnimationBehaviour.h"

#include "engine/core/Time.h"

namespace VumoUI {

// Runs one coroutine per cycle: Update starts it whenever no handle is held, and the coroutine
// clears the handle when it ends, so the wait and bounce repeat. The spacing read in Start is the
// base for every cycle.
engine::Ref<engine::HorizontalOrVerticalLayoutGroup> LayoutGroupAnimationBehaviour::LayoutGroup() {
    if (!m_LayoutGroup) m_LayoutGroup = GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    return m_LayoutGroup;
}

void LayoutGroupAnimationBehaviour::Start() {
    if (auto group = LayoutGroup()) m_StartingWidth = group->spacing();
}

void LayoutGroupAnimationBehaviour::Update() {
    if (!m_Bounce.IsNull()) return;
    engine::Coroutine started = StartCoroutine(Bounce());
    // A cycle that ended inside the start call has already cleared the handle.
    if (!started.IsDone()) m_Bounce = started;
}

engine::Routine LayoutGroupAnimationBehaviour::Bounce() {
    float waited = 0.0f;
    while (waited < m_TimeBeforeBounce) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
    auto group = LayoutGroup();
    float t = 0.0f;
    // A duration of 0 skips the loop, so the division by it is never reached. With base 8,
    // distance 10 and a curve value of 0.4, the spacing is 12.
    while (t < m_BounceDuration) {
        const float value = m_AnimationCurve ? m_AnimationCurve(t / m_BounceDuration) : 0.0f;
        if (group) group->SetSpacing(m_StartingWidth + value * m_BounceDistance);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    // Frames rarely land exactly on the curve's end, so the base is set again here and no drift
    // builds up.
    if (group) group->SetSpacing(m_StartingWidth);
    m_Bounce = {};
}

void LayoutGroupAnimationBehaviour::OnDestroy() {
    if (m_Bounce.IsRunning()) StopCoroutine(m_Bounce);
    m_Bounce = {};
}

} // namespace VumoUI
