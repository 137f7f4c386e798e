// BackButton: the back button's picture. It shows the home picture in the lab (leaving the game)
// and the go-back picture anywhere else, and turns the go-back picture once round to catch the
// child's eye when a station wants the child to leave (Flip). The turn is the picture's own clip,
// held at its end, so asking for it again while it runs or after it has run changes nothing.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class AnimationClip;
class Renderer;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API BackButton : public engine::Component {
public:
    static constexpr const char* kFlipClip = "ButtonFlipAnimation";
    // How long the turn takes.
    static constexpr float kFlipTime = 0.6f;

    engine::Ref<engine::Renderer> homeButton, goBackButton;
    // Whether the lab is the scene the button stands in (the home picture shows).
    bool inLab = false;

    // Plays the go-back picture's turn.
    void Flip();
    // The turn about the picture's upright axis: its width goes through nothing to mirrored and back.
    static engine::Ref<engine::AnimationClip> MakeFlipClip();

protected:
    void OnEnable() override;
};

} // namespace Gruvio
