// ScopedSceneRoot: the root of a scene a game builds in code from its own content. The scene
// navigator shows, hides and unloads the scene by it. The shell loads a game's main scene before
// it opens the game's content scope, so the scene is assembled as soon as the scope is open: at
// once when it already is, else as the navigator brings the scene in (or on the first frame that
// finds the scope, for a scene opened without a navigator); the scene is ready only then.
#pragma once

#include "games/kit/scene/Export.h"

#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace GamesKit {

class GAMES_KIT_SCENE_API ScopedSceneRoot : public VumoNavigation::SceneController {
public:
    // What builds the scene under its root, once.
    using Assembly = void (*)(const engine::Ref<engine::GameObject>& root);

    // The content scope the scene is built from.
    std::string scope;
    Assembly assemble = nullptr;
    bool assembled = false;

    // Whether the scope's content can be reached by its scoped paths.
    static bool ScopeLoaded(std::string_view scope);
    // A root on `root` for a scene of `scope`, assembled at once when the scope is open already.
    static engine::Ref<ScopedSceneRoot> Add(const engine::Ref<engine::GameObject>& root, std::string_view scope,
                                            Assembly assemble);

    // Builds the scene now, unless it is built already.
    void Assemble();
    bool IsReady() override { return assembled; }
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>&,
                                 const engine::Ref<VumoNavigation::SceneTransition>&) override;
    void Update() override;
};

} // namespace GamesKit
