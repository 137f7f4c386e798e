/*
 * Times a press with a coroutine: pointer down starts HoldTimer, while pointer up only clears
 * m_IsPressing, which the timer notices on its next pass.
 */
#include "screens/widgets/ButtonLongPress.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Time.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterButtonLongPress() { ViewTemplate::RegisterComponent<ButtonLongPress>(); }

void ButtonLongPress::OnPointerDown(engine::PointerEventData&) {
    m_IsPressing = true;
    // Each press counts from zero. Without the stop, a quick second press would set the flag again
    // before the old timer saw it cleared, and both timers could fire.
    if (m_LongPressRoutine) StopCoroutine(m_LongPressRoutine);
    m_LongPressRoutine = StartCoroutine(HoldTimer());
}

void ButtonLongPress::OnPointerUp(engine::PointerEventData&) { m_IsPressing = false; }

engine::Routine ButtonLongPress::HoldTimer() {
    float elapsed = 0;
    while (true) {
        // Tested before the duration, so a release noticed on the deciding frame still cancels.
        if (!m_IsPressing) co_return;
        if (elapsed >= m_LongPressDuration) {
            if (LongPressAction) LongPressAction();
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void ButtonLongPress::OnDestroy() {
    LongPressAction = nullptr;
    if (m_LongPressRoutine) StopCoroutine(m_LongPressRoutine);
    m_LongPressRoutine = {};
}

} // namespace VumoStore
