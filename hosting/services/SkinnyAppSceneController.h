// SkinnyAppSceneController: the controller of a placeholder scene that stands for a game not yet
// built: a sky-blue camera view, the game's name followed by " (skinny)" in the middle and a
// small white "Home" button at the top left that returns to the home scene. Reset builds exactly
// that scene under the controller (reusing children of the same names).
//
// RegisterSkinnyScene makes such a scene the engine's scene at a game's main scene path. The
// scene is carried by the game's scene bundle: it is built only while that bundle is loaded
// (else nothing is built, an error is logged, and no controller registers), as a game's real
// scenes are.
#pragma once

#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Type.h"

#include <string>

namespace PipkinApp::Scenes {

class SkinnyAppSceneController : public VumoNavigation::SceneController {
public:
    SkinnyAppSceneController() = default;
    SkinnyAppSceneController(const SkinnyAppSceneController&) = default;

    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnHomeButtonClick();

    // Builds the placeholder of the game whose content description has this type.
    void Reset(const engine::Type& contentType);
    template <class T>
    void Reset() {
        Reset(engine::Type::Of<T>());
    }

    // A placeholder as the scene at the asset path, for the game of that content type.
    static void RegisterSkinnyScene(const std::string& sceneAssetPath, const std::string& contentTypeName);
    // One for every game of the project options whose main scene no code has registered yet.
    static void RegisterSkinnyScenesOfProject();
};

} // namespace PipkinApp::Scenes
