// PlayButton: the title's play button. It waits introDelay seconds hidden, then shows and springs
// from 1.6 times towards its rest scale along the elastic ease (nominally 1.2 s), lands exactly on
// its rest scale half-way through and says so (OnPlayButtonIntroDone); after that it eases 30 %
// a frame towards its rest scale, or 0.4 below it while a finger holds its collider button (unless
// Inactivate was called since the intro).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Delegate.h"

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Zintra {

class STColliderButton;

class GAMES_ELEMENTS_LAB_API PlayButton : public SingleBehaviour<PlayButton> {
public:
    static constexpr float kIntroStartScale = 1.6f;
    static constexpr float kIntroSeconds = 1.2f;
    static constexpr float kPressedShrink = 0.4f;
    static constexpr float kFollow = 0.3f;

    engine::Event<> OnPlayButtonIntroDone;
    float introDelay = 1.0f;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Renderer> rend;
    float orgScale = 1.0f;
    engine::Ref<STColliderButton> btn;
    bool introDone = false;
    bool inactivated = false;

    // The press no longer shrinks the button (until the intro ends again).
    void Inactivate() { inactivated = true; }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine Intro();
    void SetScale(float s);
};

} // namespace Zintra
