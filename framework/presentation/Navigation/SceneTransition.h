// SceneTransition: the base of the transitions a navigation runs, one over the scene that is
// left (direction Out) and one over the scene that is entered (In). The navigator sets the
// direction, parents the transition under itself, calls the hooks and runs Run() to its end; the
// base destroys its own object in OnSceneDidTransitionIn, so nothing of a navigation is left.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Navigation/ISceneTransitionObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace VumoNavigation {

class FRAMEWORK_PRESENTATION_API SceneTransition : public engine::Component, public ISceneTransitionObserver {
public:
    enum class Directions { In = 0, Out = 1 };

    // Drawing order of the transition's own camera (higher draws later, on top).
    int CameraDepth = 0;
    float Duration = 0.0f;
    // The render layer (0..31) the transition's objects live on and its camera draws.
    int Layer = 0;

    Directions Direction() const { return m_Direction; }
    void SetDirection(Directions direction) { m_Direction = direction; }
    engine::Ref<engine::Transform> Transform() const { return transform(); }

    // A copy of the template at the built-in resource path, named like it and inactive; null when
    // the template is missing or carries no transition.
    static engine::Ref<SceneTransition> Create(std::string_view resourcePath);

    void OnSceneWillTransitionOut(const engine::Ref<SceneController>& sceneController,
                                  const engine::Ref<SceneTransition>& transition) override {}
    void OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override {}
    void OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override {}
    // Destroys the transition's own object.
    void OnSceneDidTransitionIn(const engine::Ref<SceneController>& sceneController,
                                const engine::Ref<SceneTransition>& transition) override;
    // The values an author starts from: camera depth 100, half a second, render layer 1.
    virtual void Reset();
    // The animation; the base waits one frame.
    virtual engine::Routine Run();

    static const char* ToString(Directions direction) { return direction == Directions::In ? "In" : "Out"; }

protected:
    SceneTransition() = default;
    SceneTransition(const SceneTransition&) = default;

private:
    Directions m_Direction = Directions::In;
};

} // namespace VumoNavigation
