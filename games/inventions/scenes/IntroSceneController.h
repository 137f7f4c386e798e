// The intro scene's controller: the scene the shell opens. As soon as the intro has come in it
// moves on to its next scene (the menu scene) behind two fades, or behind copies of its custom
// transition and loader when it has them (the shared kit's intro controller, under this game's name).
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/scene/IntroSceneController.h"

namespace Tinkra::Scripts::PipkinContent {

class GAMES_INVENTIONS_API IntroSceneController : public GamesKit::IntroSceneController {};

} // namespace Tinkra::Scripts::PipkinContent
