// An animal's fade: the fading shader on the shown model, its "_Fade" following the tween, and the
// shader put back (or the model kept hidden) once the fade is over.
#include "games/nature/ecosystem/AnimalFade.h"

#include "games/nature/base/SimplyTween.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/internal/AnimalRegistryLink.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Feldra::Runtime::Nature {

void AnimalFade::Awake() {
    if (!animalGameObject) animalGameObject = GetComponent<AnimalGameObject>();
    if (animalGameObject) animalGameObject->AnimalFade = SelfRef<AnimalFade>();
}

void AnimalFade::Start() { TakeShaders(); }

void AnimalFade::TakeShaders() {
    if (m_HaveShaders) return;
    m_HaveShaders = true;
    fadeShader = internal::CurrentFadeAnimalShader();
    normalShader = internal::CurrentAnimalShader();
    _Fade = engine::Shader::PropertyToID("_Fade");
}

engine::Renderer* AnimalFade::ActiveRenderer() const {
    return animalGameObject && animalGameObject->ActiveMeshRenderer ? animalGameObject->ActiveMeshRenderer.get()
                                                                    : nullptr;
}

bool AnimalFade::SetShader(engine::Renderer* renderer, const engine::Ref<engine::Shader>& shader) {
    if (!renderer) return false;
    // Every sub-mesh's material: a model of several parts fades as one.
    for (const auto& material : renderer->materials())
        if (material && shader && material->shader() != shader) material->SetShader(shader);
    return true;
}

void AnimalFade::SetFade(engine::Renderer* renderer, float value) const {
    for (const auto& material : renderer->materials())
        if (material) material->SetFloat(_Fade, value);
}

void AnimalFade::FadeIn(float duration) {
    TakeShaders();
    fadeIn = true;
    finished = false;
    m_StepsBelowOne = 0;
    const int id = ++m_FadeId;
    if (auto* renderer = ActiveRenderer()) {
        SetShader(renderer, fadeShader);
        renderer->SetEnabled(false);
    }
    engine::WeakRef<AnimalFade> self(SelfRef<AnimalFade>());
    SimplyTween::Start(
        [self, id](float v) {
            if (auto fade = self.Lock(); fade && fade->m_FadeId == id) fade->FadeUpdate(v, true);
            return true;
        },
        duration, FadeInCurve, kFadeInDelay);
}

void AnimalFade::FadeOut(float duration) {
    TakeShaders();
    fadeIn = false;
    finished = false;
    m_StepsBelowOne = 0;
    const int id = ++m_FadeId;
    SetShader(ActiveRenderer(), fadeShader);
    engine::WeakRef<AnimalFade> self(SelfRef<AnimalFade>());
    SimplyTween::Start(
        [self, id](float v) {
            if (auto fade = self.Lock(); fade && fade->m_FadeId == id) fade->FadeUpdate(v, false);
            return true;
        },
        duration, FadeOutCurve, 0.0f);
}

void AnimalFade::FadeUpdate(float value, bool fromFadeIn) {
    // A fade-in's steps once a fade-out has started are ignored, and the other way round.
    if (fromFadeIn != fadeIn) return;
    if (value < 1.0f) {
        ++m_StepsBelowOne;
        auto* renderer = ActiveRenderer();
        if (!renderer) return;
        renderer->SetEnabled(true);
        SetShader(renderer, fadeShader);
        SetFade(renderer, value);
    } else {
        finished = true;
        // The fade-out's last step leaves the model at its curve's end (hidden), not at the last
        // value of the frames before; a curve that starts at 1 ends nothing by its first step.
        if (!fromFadeIn && m_StepsBelowOne > 0)
            if (auto* renderer = ActiveRenderer()) SetFade(renderer, FadeOutCurve.Evaluate(1.0f));
    }
}

void AnimalFade::Update() {
    if (!finished) return;
    auto* renderer = ActiveRenderer();
    if (!renderer) return;
    if (fadeIn) {
        SetShader(renderer, normalShader);
    } else if (auto material = renderer->sharedMaterial(); material && material->shader() != fadeShader) {
        SetShader(renderer, fadeShader);
        SetFade(renderer, 0.0f);
    }
}

void AnimalFade::OnDestroy() { ReleaseLinks(); }

void AnimalFade::ReleaseLinks() { animalGameObject.reset(); }

void AnimalFade::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(animalGameObject); }

} // namespace Feldra::Runtime::Nature
