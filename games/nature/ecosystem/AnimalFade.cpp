// An animal's fade.
#include "games/nature/ecosystem/AnimalFade.h"

#include "games/nature/ecosystem/AnimalGameObject.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Feldra::Runtime::Nature {

void AnimalFade::FadeIn(float) {}
void AnimalFade::FadeOut(float) {}
bool AnimalFade::SetShader(engine::Renderer* renderer, const engine::Ref<engine::Shader>&) { return renderer; }
void AnimalFade::FadeUpdate(float, bool) {}
void AnimalFade::Awake() {}
void AnimalFade::Start() {}
void AnimalFade::Update() {}
void AnimalFade::OnAfterInstantiate(const engine::CloneMap&) {}

} // namespace Feldra::Runtime::Nature
