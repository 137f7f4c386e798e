// The transition base: self-destruction at the end of a navigation, the one-frame animation, and
// copies of templates from the built-in resources.
#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace VumoNavigation {

void SceneTransition::OnSceneDidTransitionIn(const engine::Ref<SceneController>&, const engine::Ref<SceneTransition>&) {
    engine::Object::Destroy(gameObject());
}

void SceneTransition::Reset() {
    CameraDepth = 100;
    Duration = 0.5f;
    Layer = 1;
}

engine::Routine SceneTransition::Run() { co_await engine::NextFrame(); }

engine::Ref<SceneTransition> SceneTransition::Create(std::string_view resourcePath) {
    auto original = engine::Resources::Load<engine::GameObject>(resourcePath);
    if (!original) return nullptr;
    auto copy = engine::Object::Instantiate(original);
    copy->SetName(original->name());
    copy->SetActive(false);
    return copy->GetComponent<SceneTransition>();
}

} // namespace VumoNavigation
