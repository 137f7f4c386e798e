// PlayButton: the spring-in and the press shrink (PlayButton.h).
#include "games/elements_lab/lab/PlayButton.h"

#include "games/elements_lab/kit/Ease.h"
#include "games/elements_lab/kit/STColliderButton.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Zintra {

// Two writers take turns on the button's scale: the Intro coroutine launched here owns it until
// introDone turns true, and LateUpdate, which returns early until then, owns it afterwards. The
// rest scale is read from x alone and written to all three axes, so the button ends up uniformly
// scaled.
void PlayButton::Start() {
    rend = GetComponent<engine::Renderer>();
    trans = transform();
    btn = GetComponent<STColliderButton>();
    orgScale = trans->localScale().x;
    introDone = false;
    StartCoroutine(Intro());
}

void PlayButton::SetScale(float s) { trans->SetLocalScale(engine::Vector3(s, s, s)); }

engine::Routine PlayButton::Intro() {
    co_await engine::WaitForSeconds(introDelay);
    if (rend) rend->SetEnabled(true);
    float t = 0.0f;
    SetScale(Ease::ElasticEaseOut(t, kIntroStartScale, orgScale - kIntroStartScale, kIntroSeconds));
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        // The test comes before the step, so the last eased scale, at 0.6 s or a little later,
        // stands for a frame before the exact rest scale replaces it.
        if (t >= kIntroSeconds * 0.5f) break;
        t += engine::Time::deltaTime();
        SetScale(Ease::ElasticEaseOut(t, kIntroStartScale, orgScale - kIntroStartScale, kIntroSeconds));
    }
    SetScale(orgScale);
    introDone = true;
    inactivated = false;
    OnPlayButtonIntroDone.Invoke();
}

void PlayButton::LateUpdate() {
    if (!introDone || !trans) return;
    const bool pressed = btn && btn->IsDown() && !inactivated;
    const float target = pressed ? orgScale - kPressedShrink : orgScale;
    const float s = trans->localScale().x;
    // From 1 towards a pressed target of 0.6 the scale goes 0.88, then 0.796, closing in without
    // overshoot.
    SetScale(s + (target - s) * kFollow);
}

} // namespace Zintra
