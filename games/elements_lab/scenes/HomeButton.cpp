// HomeButton: the press on the disc.
#include "games/elements_lab/scenes/HomeButton.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Zintra {

bool HomeButton::Covers(engine::Vector2 screen) const {
    if (!camera) return false;
    const engine::Vector3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const engine::Vector3 centre = transform()->position();
    const float dx = at.x - centre.x, dy = at.y - centre.y;
    // Only the x scale counts, so the disc stays round: the default radius 0.6 at scale 2 reaches
    // 1.2 world units.
    const float r = radius * transform()->lossyScale().x;
    return dx * dx + dy * dy <= r * r;
}

void HomeButton::Update() {
    for (const auto& touch : engine::Input::touches()) {
        const auto phase = touch.phase();
        // -1 means no finger is held; while one is, a second finger landing on the disc is
        // ignored.
        if (phase == engine::TouchPhase::Began && m_Finger < 0 && Covers(touch.position())) {
            m_Finger = touch.fingerId();
            continue;
        }
        if (touch.fingerId() != m_Finger) continue;
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) {
            // Let go before the disc is tested, so a cancelled or slid-off finger still frees the
            // button for the next touch.
            m_Finger = -1;
            if (phase == engine::TouchPhase::Ended && Covers(touch.position())) {
                ++m_Presses;
                if (onPress) onPress();
                // No member is read once onPress has run.
                return;
            }
        }
    }
}

} // namespace Zintra
