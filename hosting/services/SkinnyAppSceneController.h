// SkinnyAppSceneController: the controller of a placeholder scene that stands for a game not yet
// built. Reset builds the scene under the controller (reusing children of the same names): the
// game's own picture over the whole screen ("Placeholders/<game>", drawn at build time), the
// game's name as the child knows it from the menu (GameNameFunc; no name without one, never the
// game's code name) at the top, and the round home button every game shows
// ("PipkinProject/HomeButton") at the top left, which returns to the home scene. When the scene
// has come in, the game's greeting sound ("Placeholders/<game>Hello") plays once.
//
// RegisterSkinnyScene makes such a scene the engine's scene at a game's main scene path. The
// scene is carried by the game's scene bundle: it is built only while that bundle is loaded
// (else nothing is built, an error is logged, and no controller registers), as a game's real
// scenes are.
#pragma once

#include "hosting/Export.h"

#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Type.h"

#include <functional>
#include <string>

namespace PipkinApp::Scenes {

class HOSTING_API SkinnyAppSceneController : public VumoNavigation::SceneController {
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

    // The name a child knows a game by, from its submodule name; the home menu, which owns the
    // games' names, sets it when it joins the app.
    static std::function<std::string(const std::string& submoduleName)>& GameNameFunc();

    // The resource paths of a game's placeholder art and sound.
    static std::string PicturePath(const std::string& submoduleName) { return "Placeholders/" + submoduleName; }
    static std::string SoundPath(const std::string& submoduleName) { return "Placeholders/" + submoduleName + "Hello"; }
    static constexpr const char* HomeButtonPath = "PipkinProject/HomeButton";

private:
    std::string m_SubmoduleName;
};

} // namespace PipkinApp::Scenes
