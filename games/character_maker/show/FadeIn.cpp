// The white plane's fades and the sprite fade plane (see the header).
#include "games/character_maker/show/FadeIn.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Dolbo {

namespace {

// Drives two separate full-view fades. FadeIn counts its alpha up or down in Update and writes it
// to the plane's shared material, with two flags choosing the direction; each starting method sets
// one flag and clears the other. CameraFade runs its fade as a coroutine on a sprite and can load
// a scene once the sprite has reached its target.
void SetWhite(engine::Component& plane, float alpha) {
    auto renderer = plane.GetComponent<engine::Renderer>();
    if (auto material = renderer ? renderer->sharedMaterial() : nullptr)
        material->SetColor("_Color", engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

void SetRendererOn(engine::Component& plane, bool on) {
    if (auto renderer = plane.GetComponent<engine::Renderer>()) renderer->SetEnabled(on);
}

} // namespace

// [SECTION] FadeIn

void FadeIn::Start() { FadeOutFromWhite(); }

void FadeIn::Update() {
    const float dt = engine::Time::deltaTime();
    if (shouldFadeOut) {
        if (alpha > 0.0f) {
            // The last step may pass 0, for instance 0.01 - 0.016; the next frame then writes an
            // exact 0 and switches the renderer off.
            alpha -= dt;
            SetWhite(*this, alpha);
        } else {
            SetWhite(*this, 0.0f);
            shouldFadeOut = false;
            SetRendererOn(*this, false);
        }
    }
    if (shouldFadeIn) {
        if (alpha < 1.0f) {
            alpha += dt;
            SetWhite(*this, alpha);
        } else {
            // shouldFadeIn stays set, so full white is written again each frame until
            // FadeOutFromWhite clears the flag.
            SetWhite(*this, 1.0f);
        }
    }
}

void FadeIn::FadeOutFromWhite() {
    SetRendererOn(*this, true);
    shouldFadeOut = true;
    shouldFadeIn = false;
    // Starts from full white whatever the alpha was.
    alpha = 1.0f;
    SetWhite(*this, alpha);
}

void FadeIn::FadeToWhite() {
    SetRendererOn(*this, true);
    shouldFadeIn = true;
    shouldFadeOut = false;
    alpha = 0.0f;
    SetWhite(*this, alpha);
}

// [SECTION] CameraFade

void CameraFade::Start() {
    if (fadePlane) fadePlane->gameObject()->SetActive(true);
    StartCoroutine(FadeToAlpha(0.0f, {}, true));
}

void CameraFade::FadeIn() { StartCoroutine(FadeToAlpha(0.0f, {}, true)); }

void CameraFade::FadeOut(const std::string& sceneToLoad, bool inactivateWhenDone) {
    done = false;
    if (fadePlane) fadePlane->gameObject()->SetActive(true);
    StartCoroutine(FadeToAlpha(1.0f, sceneToLoad, inactivateWhenDone));
}

// The scene name is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine CameraFade::FadeToAlpha(float target, std::string sceneToLoad, bool inactivate) {
    co_await engine::WaitForEndOfFrame();
    // The fade starts from the opposite end of its target, not from the plane's present alpha.
    engine::Color colour(1.0f, 1.0f, 1.0f, 1.0f - target);
    // Exact comparison works because the clamp below yields the target itself. Without a plane, or
    // with one already at the target, no step runs and the scene still loads.
    while (fadePlane && fadePlane->alpha() != target) {
        const float step = kFadeRate * engine::Time::deltaTime();
        // Frames of 0.05 s give steps of 0.25, so a full fade takes four.
        colour.a = colour.a < target ? std::min(target, colour.a + step) : std::max(target, colour.a - step);
        OnFade(colour.a);
        fadePlane->SetColor(colour);
        co_await engine::WaitForEndOfFrame();
    }
    done = true;
    if (inactivate && fadePlane) fadePlane->gameObject()->SetActive(false);
    if (!sceneToLoad.empty()) engine::SceneManager::LoadScene(sceneToLoad);
}

engine::Routine CameraFade::LoadScene(std::string sceneToLoad) {
    for (;;) {
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        if (!navigator || !navigator->IsBusy()) break;
        co_await engine::NextFrame();
    }
    engine::SceneManager::LoadScene(sceneToLoad);
}

void RegisterFades() {
    engine::TypeRegistry::Register<FadeIn>();
    engine::TypeRegistry::Register<CameraFade>();
    // The start menu sends "FadeToWhite" by this name without requiring a receiver, so a renamed
    // entry would fail silently there.
    engine::MessageTable::Register<FadeIn>("FadeOutFromWhite", &FadeIn::FadeOutFromWhite);
    engine::MessageTable::Register<FadeIn>("FadeToWhite", &FadeIn::FadeToWhite);
}

} // namespace Dolbo
