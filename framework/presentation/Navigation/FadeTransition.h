// FadeTransition: a veil in front of a camera of the transition's own, faded in over the old
// scene (direction Out) or out over the new one (In); the camera draws after the screen's
// interface canvases, so the veil covers them too. With fades both ways the out-fade covers
// the old scene; the in-fade then shows opaque while the old scene is switched off, the out-fade
// is hidden and the new scene switched on as the in phase starts, and the in-fade uncovers it.
//
// Create() copies the fade template (GUID "e351f7bdd660e4972aca465aecbb0b37"), which the content
// builds with the template builder "VumoNavigation.FadeTransition" (parameters: name,
// cameraDepth, duration, layer, and the veil's material by asset path).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Navigation/FadeTransitionVeil.h"
#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace VumoNavigation {

class FRAMEWORK_PRESENTATION_API FadeTransition : public SceneTransition {
public:
    static constexpr const char* kTemplateGuid = "e351f7bdd660e4972aca465aecbb0b37";
    static constexpr const char* kTemplateBuilder = "VumoNavigation.FadeTransition";

    // The veil's material (a colour with alpha).
    engine::Ref<engine::Material> Material;

    FadeTransition() = default;
    FadeTransition(const FadeTransition& other);

    // A copy of the fade template; null when it cannot be loaded or carries no fade.
    static engine::Ref<FadeTransition> Create();
    // Makes the template builder known (done by Create; a content build or test may call it).
    static void RegisterTemplateBuilder();

    void Start() override;
    engine::Routine Run() override;
    void OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override;
    void OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override;

protected:
    // A child "Camera" that clears depth only and draws only the transition's layer; made again
    // when it was destroyed.
    engine::Ref<engine::Camera> Camera();
    // A child "Fade" just in front of the camera, covering its view.
    engine::Ref<FadeTransitionVeil> Veil();

private:
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<FadeTransitionVeil> m_Veil;
};

} // namespace VumoNavigation
