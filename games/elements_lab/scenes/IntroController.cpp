// The intro's start: the log hook and the movie's two frames (the way on is the kit's).
#include "games/elements_lab/scenes/IntroController.h"

#include "games/elements_lab/physics/LogHandler.h"

namespace Zintra {

void IntroController::Start() {
    LogHandler::Init();
    StartCoroutine(PlayMovie());
}

engine::Routine IntroController::PlayMovie() {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    m_MoviePlayed = true;
}

} // namespace Zintra
