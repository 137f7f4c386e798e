// The way between the kitchen's scenes (see the header).
#include "games/cooking/scenes/SceneFlow.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Debug.h"

namespace Brasko {

// Names scenes, asks the navigator for them and carries the return from the kitchen to character
// select. NavigateToGameScene tries once and reports failure, NavigateWhenFree repeats the check
// each frame up to a limit, and ReturnToCharacterSelect builds on that and then unloads "Game".
// The routines must be run by the engine over several frames.
std::string ScenePath(std::string_view name) {
    return std::string(SceneNames::kSceneFolder) + std::string(name) + SceneNames::kSceneExtension;
}

VumoCore::Scenes::SceneReference ScopedScene(std::string_view name) {
    return VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(std::string(name) + SceneNames::kSceneExtension);
}

bool NavigateToGameScene(std::string_view name, bool unloadCurrent) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    const auto scene = ScopedScene(name);
    if (!navigator || navigator->IsBusy() || scene.IsEmpty()) {
        engine::Debug::LogWarning("Cannot navigate to " + std::string(name) + " now");
        return false;
    }
    navigator->NavigateToScene(scene, nullptr, nullptr, nullptr, unloadCurrent, true);
    return true;
}

namespace {

// The same test as in NavigateToGameScene but without the warning, since it runs every frame of a
// wait.
bool CanAsk(std::string_view name) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    return navigator && !navigator->IsBusy() && !ScopedScene(name).IsEmpty();
}

} // namespace

// The name is taken by value because the routine lives on after the caller's string may be gone.
engine::Routine NavigateWhenFree(std::string name, bool unloadCurrent, int maxFrames, bool* asked) {
    if (asked) *asked = false;
    for (int frame = 0; !CanAsk(name); ++frame) {
        // With 1800 the test runs at frames 0 to 1800, so it gives up after 1800 waits; with 0 it
        // tests once.
        if (frame >= maxFrames) {
            engine::Debug::LogError("Gave up waiting to navigate to " + name);
            co_return;
        }
        co_await engine::NextFrame();
    }
    const bool done = NavigateToGameScene(name, unloadCurrent);
    if (asked) *asked = done;
}

engine::Routine ReturnToCharacterSelect(std::function<void()> gaveUp, int maxFrames) {
    // The navigator's current scene is the tool scene: only it goes with this navigation.
    bool asked = false;
    co_await NavigateWhenFree(SceneNames::CharacterSelect, true, maxFrames, &asked);
    if (!asked) {
        // Nothing else would come on: "Game" stays, and the kitchen with it.
        engine::Debug::LogError("Character select could not be reached; the kitchen stays");
        if (gaveUp) gaveUp();
        co_return;
    }
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    while (navigator && navigator->IsBusy()) co_await engine::NextFrame();
    // Unloading waits until the navigator is idle, and is skipped if "Game" is already gone.
    const auto game = ScopedScene(SceneNames::Game);
    if (navigator && !game.IsEmpty() && navigator->SceneIsLoaded(game)) navigator->UnloadScene(game, true);
}

} // namespace Brasko
