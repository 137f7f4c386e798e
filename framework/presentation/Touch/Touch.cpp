// Touch records: position bookkeeping and the tap rule.
#include "framework/presentation/Touch/Touch.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace VumoTouch {

Touch::Touch() : m_Timestamp(engine::Time::time()) {}

void Touch::SetPosition(engine::Vector2 position) {
    engine::Vector2 p{std::clamp(position.x, 0.0f, static_cast<float>(engine::Screen::width())),
                      std::clamp(position.y, 0.0f, static_cast<float>(engine::Screen::height()))};
    if (!m_IsInitialized) {
        m_InitialPosition = p;
        m_PreviousPosition = p;
        m_Position = p;
        m_DistanceMovedInPixels = 0.0f;
        m_IsInitialized = true;
        return;
    }
    m_PreviousPosition = m_Position;
    m_Position = p;
    m_DistanceMovedInPixels = std::max(m_DistanceMovedInPixels, glm::distance(m_InitialPosition, p));
}

float Touch::Duration() const { return std::max(engine::Time::time() - m_Timestamp, 0.0f); }

float Touch::DistanceMovedInInches() const {
    float dpi = engine::Screen::dpi();
    if (dpi == 0.0f) {
        // Desktop windows often report no density; measuring with none would make every quick
        // drag a tap. Said once, then the fallback density serves.
        static bool s_Warned = false;
        if (!s_Warned) {
            s_Warned = true;
            engine::Debug::LogWarning("Invalid dpi: 0");
        }
        dpi = engine::Screen::fallbackDpi();
    }
    return m_DistanceMovedInPixels / std::max(dpi, 72.0f);
}

bool Touch::StayedInPlace() const { return DistanceMovedInInches() < TapDistanceInInches; }

bool Touch::IsTap() const { return StayedInPlace() && Duration() < TapDurationInSeconds; }

} // namespace VumoTouch
