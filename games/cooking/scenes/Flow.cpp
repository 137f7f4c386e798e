// The intro and the loading scene (see the header).
#include "games/cooking/scenes/Flow.h"

#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/scenes/SceneFlow.h"

#include "games/kit/scene/LogHandler.h"

namespace Brasko {

void IntroController::Start() {
    GamesKit::LogHandler::Init();
    waitingForVideo = false;
    StartCoroutine(IntroCO());
}

engine::Routine IntroController::IntroCO() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    waitingForVideo = true;
    co_await engine::WaitForSeconds(0.1f);
    // The shell's own transition into the intro may still run: ask once the navigator is free.
    co_await NavigateWhenFree(SceneNames::CharacterSelect, true);
}

void Loading::Start() {
    if (!fadeScript) fadeScript = GetComponent<FadeQuad>();
    if (!fadeScript) {
        StartLoading();
        return;
    }
    fadeScript->FadedToClear.Add(this, &Loading::StartLoading);
    fadeScript->FadedToWhite.Add(this, &Loading::StartNextScene);
    fadeScript->FadeToClearFromWhite();
}

void Loading::OnDestroy() {
    if (!fadeScript) return;
    fadeScript->FadedToClear.Remove(this, &Loading::StartLoading);
    fadeScript->FadedToWhite.Remove(this, &Loading::StartNextScene);
}

void Loading::StartLoading() { StartCoroutine(LoadCO()); }

engine::Routine Loading::LoadCO() {
    co_await engine::WaitForSeconds(0.5f);
    co_await NavigateWhenFree(SceneNames::Game, true);
}

} // namespace Brasko
