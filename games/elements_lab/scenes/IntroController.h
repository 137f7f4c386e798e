// IntroController: the controller of the game's first scene, the one the shell opens. When it
// starts it installs the game's log hook and plays the intro's movie (two frames, nothing shown);
// as soon as the intro has come in it moves on to its next scene (the title) behind two fades, or
// behind copies of its custom transition and loader when it has them (the shared kit's intro
// controller).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/scene/IntroSceneController.h"

#include "engine/core/Routine.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API IntroController : public GamesKit::IntroSceneController {
public:
    void Start() override;

    // Whether the movie has played (its two frames passed).
    bool MoviePlayed() const { return m_MoviePlayed; }

private:
    engine::Routine PlayMovie();
    bool m_MoviePlayed = false;
};

} // namespace Zintra
