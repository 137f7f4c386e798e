// ScopedSceneRoot bodies.
#include "games/kit/scene/ScopedSceneRoot.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"

namespace GamesKit {

bool ScopedSceneRoot::ScopeLoaded(std::string_view scope) {
    // A scope that is listed but has a null map does not count as loaded.
    for (const auto& [name, map] : VumoScopedAssetMaps::ScopedAssetMap::LoadedResourceMapsByScopeName())
        if (name == scope && map) return true;
    return false;
}

engine::Ref<ScopedSceneRoot> ScopedSceneRoot::Add(const engine::Ref<engine::GameObject>& root, std::string_view scope,
                                                  Assembly assemble) {
    auto sceneRoot = root->AddComponent<ScopedSceneRoot>();
    // Scope and builder are stored before the check, since Assemble calls the stored builder. If
    // the scope is not open yet, they wait for the transition in or for Update.
    sceneRoot->scope = std::string(scope);
    sceneRoot->assemble = assemble;
    if (ScopeLoaded(scope)) sceneRoot->Assemble();
    return sceneRoot;
}

void ScopedSceneRoot::Assemble() {
    if (assembled) return;
    // Set before the builder runs, so a call to Assemble from inside it returns at once instead of
    // building twice. Without a builder the root still counts as assembled and ready.
    assembled = true;
    if (assemble) assemble(gameObject());
}

void ScopedSceneRoot::OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>&,
                                              const engine::Ref<VumoNavigation::SceneTransition>&) {
    // Unlike Update, this does not test the scope: it takes it as open by the time the navigator
    // brings the scene in.
    Assemble();
}

void ScopedSceneRoot::Update() {
    if (!assembled && ScopeLoaded(scope)) Assemble();
}

} // namespace GamesKit
