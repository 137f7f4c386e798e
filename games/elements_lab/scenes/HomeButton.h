// HomeButton: the round home button every game shows (the shell's "PipkinProject/HomeButton"
// picture), in the top left corner of the lab's interface camera. A finger that goes down on its
// disc and comes up on it presses it once (a finger that slides off does not); the press calls
// onPress. It takes its fingers straight from the engine's input, so it answers even while the
// game's own touch handlers are busy with the creature.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {
class Camera;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API HomeButton : public engine::Component {
public:
    static constexpr const char* kPicture = "PipkinProject/HomeButton";

    // The camera the button is drawn by, and the disc's radius in that camera's world units.
    engine::Ref<engine::Camera> camera;
    float radius = 0.6f;
    std::function<void()> onPress;

    void Update() override;

    // Whether the screen point (pixels from the lower left) lies on the disc.
    bool Covers(engine::Vector2 screen) const;
    int presses() const { return m_Presses; }

private:
    int m_Finger = -1;
    int m_Presses = 0;
};

} // namespace Zintra
