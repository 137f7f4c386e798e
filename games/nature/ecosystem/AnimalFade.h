// An animal's fade: the shown model turns to the fading shader and its opacity follows a curve,
// in after the animal is created (hidden for its first second) and out before it is removed;
// after a fade-in the model returns to the normal shader, after a fade-out it stays hidden.
// The fade runs through the game's tween runner; a fade-in and a fade-out exclude each other (the
// later one wins, the earlier one's steps are ignored).
#pragma once

#include "games/nature/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class Shader;
} // namespace engine

namespace Feldra::Runtime::Nature {

class AnimalGameObject;

class GAMES_NATURE_API AnimalFade : public engine::Component {
public:
    // The wait before a fade-in shows the model.
    static constexpr float kFadeInDelay = 1.0f;

    // The shader's "_Fade" (the model's opacity) over normalised time: rising in, falling out.
    engine::AnimationCurve FadeInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve FadeOutCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    engine::Ref<AnimalGameObject> animalGameObject;
    engine::Ref<engine::Shader> fadeShader, normalShader;
    bool fadeIn = false;
    bool finished = true;
    int _Fade = 0;

    void FadeIn(float duration);
    void FadeOut(float duration);
    // Sets the renderer's material shader when it differs; false when there is no renderer.
    static bool SetShader(engine::Renderer* renderer, const engine::Ref<engine::Shader>& shader);

    // A fade step; fromFadeIn says which fade sent it (the other's steps are ignored).
    void FadeUpdate(float value, bool fromFadeIn);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Drops the link to the animal's look, which links back to this fade.
    void ReleaseLinks();

private:
    // The registry's shaders and the property id, taken once (a fade asked before Start takes them).
    void TakeShaders();
    engine::Renderer* ActiveRenderer() const;
    void SetFade(engine::Renderer* renderer, float value) const;
    bool m_HaveShaders = false;
    // Counts fades, so that a tween's steps after a newer fade of the same kind are ignored too.
    int m_FadeId = 0;
    int m_StepsBelowOne = 0;
};

} // namespace Feldra::Runtime::Nature
