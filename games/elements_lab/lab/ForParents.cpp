// ForParents: the preference check and the two fades (ForParents.h).
#include "games/elements_lab/lab/ForParents.h"

#include "games/elements_lab/kit/Ease.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Zintra {
namespace {
// Drives one alpha value through a single named coroutine, under this name. Show and Hide stop the
// running fade before starting theirs, so two fades do not write the alpha at once. SetAlpha keeps
// the value even without a material, and Hide starts from it.
constexpr const char* kForParentsFade = "Fade";
}

void ForParents::Start() {
    // The key is looked up first so that a setting that was never stored does not count as 0 and
    // hide the sign.
    if (engine::PlayerPrefs::HasKey(kPreference) && engine::PlayerPrefs::GetInt(kPreference) == 0)
        gameObject()->SetActive(false);
    if (auto renderer = GetComponent<engine::Renderer>()) mat = renderer->material();
    SetAlpha(0.0f);
}

void ForParents::SetAlpha(float a) {
    alpha = a;
    if (mat) mat->SetFloat(kAlpha, a);
}

void ForParents::Show() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(kForParentsFade);
    StartCoroutine(kForParentsFade, Fade(kShowDelay, 0.0f, 1.0f, &Ease::CircEaseIn));
}

void ForParents::Hide() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(kForParentsFade);
    // Starting from the current alpha avoids a jump when a fade-in is cut short: at 0.3 the change
    // is -0.3 over the full fade time.
    StartCoroutine(kForParentsFade, Fade(0.0f, alpha, 0.0f, &Ease::CircEaseOut));
}

engine::Routine ForParents::Fade(float delay, float from, float to, EaseFn ease) {
    if (delay != 0.0f) co_await engine::WaitForSeconds(delay);
    float t = 0.0f;
    const float change = to - from;
    SetAlpha(from);
    while (t < kFadeSeconds) {
        co_await engine::WaitForEndOfFrame();
        t += engine::Time::deltaTime();
        // (the circular eases are undefined past their duration: the last step lands on `to`)
        SetAlpha(t < kFadeSeconds ? ease(t, from, change, kFadeSeconds) : to);
    }
    SetAlpha(to);
}

} // namespace Zintra
