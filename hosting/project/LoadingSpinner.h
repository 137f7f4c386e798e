// LoadingSpinner: the spinner the project navigator shows while a game loads or is left: a
// spinning mesh animation and, while a game loads, its progress as "42%". Create() copies the
// built-in spinner template (resource GUID "b83dfc0a5ad994b9d9f343a791779993", built by the
// template builder "PipkinApp.Project.LoadingSpinner"). As a navigation's loading indicator it
// shows itself once the out-transition has covered the screen and hides before the next scene
// comes in; the project navigator shows and removes its spinners itself.
#pragma once

#include "hosting/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"
#include "framework/presentation/Navigation/LoadingIndicator.h"

#include "engine/ui/Text.h"

#include <functional>

namespace PipkinApp::Project {

class HOSTING_API LoadingSpinner : public VumoNavigation::LoadingIndicator {
public:
    static constexpr const char* kTemplateGuid = "b83dfc0a5ad994b9d9f343a791779993";
    static constexpr const char* kTemplateBuilder = "PipkinApp.Project.LoadingSpinner";

    // The percentage shown (none: no text is updated).
    std::function<int()> UpdateProgressImpl;
    float SkipIfProgressIsBeyond = 0.66f;
    engine::Ref<VumoMesh::MeshAnimator> m_Animator;
    engine::Ref<engine::Text> m_Text;

    LoadingSpinner() = default;
    LoadingSpinner(const LoadingSpinner& other);

    // A copy of the template, named like it and inactive; null (logged) when it cannot be loaded.
    static engine::Ref<LoadingSpinner> Create();
    // Makes the template builder known (Create does it; a content build may call it).
    static void RegisterTemplateBuilder();

    engine::Ref<VumoMesh::MeshAnimator> Animator();
    engine::Ref<engine::Text> ProgressText();
    bool IsProgressTextEnabled();
    void SetProgressTextEnabled(bool enabled);

    void Update() override;
    void OnSceneDidTransitionOut(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    std::string m_LastText;
};

} // namespace PipkinApp::Project
