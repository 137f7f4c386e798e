// CameraFade: the cover's fade routine, the opposite-fading sprites and the scene load at its end.
#include "games/inventions/kit/CameraFade.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tinkra::Scripts::Effects {

namespace {
// The extension the scoped scene map's keys carry.
constexpr const char* kFadeSceneExtension = ".scene";

engine::Color CoverWhite(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }
} // namespace

void CameraFade::Start() {
    ShowCover(true);
    StartCoroutine(Fade(0.0f, std::nullopt, true));
}

void CameraFade::FadeIn() { StartCoroutine(Fade(0.0f, std::nullopt, true)); }

void CameraFade::FadeOut(const std::optional<std::string>& sceneToLoad, bool inactivateWhenDone) {
    done = false;
    ShowCover(true);
    StartCoroutine(Fade(1.0f, sceneToLoad, inactivateWhenDone));
}

void CameraFade::ShowCover(bool show) {
    if (fadePlane && fadePlane->gameObject()) fadePlane->gameObject()->SetActive(show);
}

// The scene name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine CameraFade::Fade(float targetAlpha, std::optional<std::string> sceneToLoad, bool inactivateWhenDone) {
    co_await engine::WaitForEndOfFrame();
    // A fade starts from the opposite end, not from the cover's present alpha: a fade out begins
    // at 0, a fade in at 1.
    engine::Color cover = CoverWhite(1.0f - targetAlpha);
    // The exact comparison can end the loop because MoveTowards stops on the target instead of
    // passing it. At 0.1 s a frame, a fade out goes 0, 0.5, 1. A cover already at the target skips
    // the loop, and OnFade with it.
    while (fadePlane && fadePlane->alpha() != targetAlpha) {
        cover.a = engine::Mathf::MoveTowards(cover.a, targetAlpha, kFadeSpeed * engine::Time::deltaTime());
        OnFade(cover.a);
        fadePlane->SetColor(cover);
        for (const auto& sprite : inverseFadeObjects)
            if (sprite) sprite->SetColor(CoverWhite(1.0f - cover.a));
        co_await engine::WaitForEndOfFrame();
    }
    done = true;
    if (inactivateWhenDone) ShowCover(false);
    if (!sceneToLoad) co_return;
    const auto scene = VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(*sceneToLoad + kFadeSceneExtension);
    // Reached only after the cover is complete, so the change of scene starts behind it.
    auto navigator = VumoNavigation::SceneNavigator::Instance();
    if (!navigator) co_return;
    navigator->NavigateToScene(scene, nullptr, nullptr, nullptr, true, true);
    while (navigator && navigator->IsBusy()) co_await engine::NextFrame();
}

} // namespace Tinkra::Scripts::Effects
