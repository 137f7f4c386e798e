// The photo frame: the flash, the dimming, the slides and the dismissal.
#include "games/character_maker/show/PhotoFrame.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/show/PhotoButton.h"

#include "games/kit/sprite_ui/TweenPosition.h"
#include "games/kit/sprite_ui/UITexture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <string>

namespace Dolbo {

namespace {

// isDone is static, so it outlives any one frame object; the registered reset puts it back to
// false.
const bool kPhotoFrameReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "show: the photo frame",
                                   [] { PhotoFrame::CleanStaticVariables(); });

engine::Ref<GamesKit::UITexture> PlaneOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<GamesKit::UITexture>() : nullptr;
}

// An enabled tween counts as a running one; PhotoButton's routine waits for the slide in by the
// same test.
bool Playing(const engine::Ref<GamesKit::TweenPosition>& tween) { return tween && tween->enabled(); }

// Does not clamp t; callers keep it within 0 to 1.
engine::Color Lerp(const engine::Color& from, const engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace

void PhotoFrame::Awake() {
    if (auto ui = engine::GameObject::Find("UI")) userInteraction = ui->GetComponent<UserInteraction>();
    if (auto character = engine::GameObject::Find("Character")) animControl = character->GetComponent<AnimControl>();
}

void PhotoFrame::OnEnable() {
    // Showing the frame must not start a slide: the tweens stay off until Animate or ReturnToGame
    // enables them.
    if (moveIn) moveIn->SetEnabled(false);
    if (moveOut) moveOut->SetEnabled(false);
}

void PhotoFrame::OnDisable() {
    // A picture lives only while its frame shows it.
    if (auto old = photo()) {
        // Taken off the material first, so that the plane is not left pointing at a destroyed
        // texture. PhotoButton has already copied the pixels for the album before a dismissal is
        // allowed.
        SetPhoto(nullptr);
        engine::Object::Destroy(old);
    }
    engine::Resources::UnloadUnusedAssets();
}

void PhotoFrame::Update() {
    // Counts from 0 to 1 over timerDuration seconds; the floor prevents a division by zero. The
    // last step may pass 1, so FadeTowards clamps it.
    if (timer < 1.0f) timer += engine::Time::deltaTime() / std::max(timerDuration, 1e-6f);
}

engine::Color PhotoFrame::FadeColor() const {
    auto plane = PlaneOf(fadePlane);
    return plane ? plane->color() : engine::Color{0, 0, 0, 0};
}

void PhotoFrame::SetFadeColor(const engine::Color& c) {
    if (auto plane = PlaneOf(fadePlane)) plane->SetColor(c);
}

engine::Ref<engine::Texture2D> PhotoFrame::photo() const {
    auto plane = PlaneOf(photoPlane);
    auto material = plane ? plane->material() : nullptr;
    auto texture = material ? material->mainTexture() : nullptr;
    // A main texture of another type gives null, so OnDisable leaves it alone.
    return engine::Ref<engine::Texture2D>(texture ? std::dynamic_pointer_cast<engine::Texture2D>(texture.shared())
                                                  : nullptr);
}

void PhotoFrame::SetPhoto(const engine::Ref<engine::Texture2D>& picture) {
    auto plane = PlaneOf(photoPlane);
    if (!plane) return;
    auto material = plane->material();
    if (!material) {
        // A copy, because setting the picture on the default material itself would change it for
        // its other users.
        material = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
        plane->SetMaterial(material);
    }
    material->SetMainTexture(picture);
}

void PhotoFrame::HoldCharacter(bool hold) {
    if (animControl && animControl->anim) {
        // The clip is looked up at each call, so a release reaches the held clip only while that
        // clip is still the current one.
        if (auto* state = animControl->anim->GetState(animControl->GetCurrent3DAnimation()))
            state->SetSpeed(hold ? 0.0f : 1.0f);
    }
    auto director = animControl ? animControl->GetComponent<CharacterAnimation>() : nullptr;
    if (director) director->isFrozen = hold;
}

void PhotoFrame::Flash() {
    // Stays set through the flash and the slide in; PhotoButton clears it after SaveToAlbum.
    disablePress = true;
    HoldCharacter(true);
    SetFadeColor({1, 1, 1, 1});
    if (userInteraction) {
        userInteraction->PlayClip(userInteraction->cameraClip);
        userInteraction->TweenEditCharacterButtons(0.0f, 0.0f);
    }
    StartCoroutine(FlashRoutine());
}

engine::Routine PhotoFrame::FadeTowards(engine::Color target) {
    // Each step starts from the colour now showing, so the fade speeds up as timer grows and ends
    // before timer reaches 1: with timer at 0.5, alpha 0.2 on its way to 1 becomes 0.6. Only alpha
    // is tested, and it may stop up to 0.01 short.
    while (std::abs(FadeColor().a - target.a) > 0.01f) {
        SetFadeColor(Lerp(FadeColor(), target, engine::Mathf::Clamp01(timer)));
        co_await engine::WaitForEndOfFrame{};
    }
}

engine::Routine PhotoFrame::FlashRoutine() {
    SetFadeColor({1, 1, 1, 0});
    HoldCharacter(true);
    // Restarted before each fade; a timer left at 1 would jump to the target in one step.
    timer = 0.0f;
    timerDuration = 1.0f;
    co_await FadeTowards({1, 1, 1, 1});

    engine::Debug::Log("Will take screenshot");
    const float started = engine::Time::realtimeSinceStartup();
    auto holder = engine::GameObject::Find("Button_Photo");
    auto button = holder ? holder->GetComponent<PhotoButton>() : nullptr;
    if (button) button->ActuallyTakeScreenshot();
    co_await engine::WaitForEndOfFrame{};
    engine::Debug::Log("Finished taking screenshot " + std::to_string(engine::Time::realtimeSinceStartup() - started) +
                       " seconds later");

    timer = 0.0f;
    timerDuration = 2.0f;
    // Colour and alpha move together: when the alpha gap has shrunk from 0.4 to 0.01, a fortieth,
    // the white has faded to about a fortieth too.
    co_await FadeTowards({0, 0, 0, targetFadeAlpha});
    if (button) button->StartAnimatingPhotoFrame();
}

void PhotoFrame::Animate() {
    if (moveIn) moveIn->Reset();
    if (moveOut) moveOut->Reset();
    if (moveIn) moveIn->SetEnabled(true);
    // PhotoButton's routine waits for isDone after the slide; a true left from the previous photo
    // would free the button at once.
    isDone = false;
}

void PhotoFrame::ReturnToGame() {
    if (Playing(moveIn) || Playing(moveOut) || disablePress) return;
    StartCoroutine(FadeOut());
    if (moveOut) moveOut->SetEnabled(true);
}

engine::Routine PhotoFrame::FadeOut() {
    // Linear, from where the dimming is to clear black over fadeSpeed seconds.
    const engine::Color from = FadeColor(), to{0, 0, 0, 0};
    // At t = 0.3 of 0.6 seconds, alpha 0.6 has come down to 0.3. A fadeSpeed of zero skips the
    // loop and its division.
    for (float t = 0.0f; t < fadeSpeed; t += engine::Time::deltaTime()) {
        SetFadeColor(Lerp(from, to, t / fadeSpeed));
        co_await engine::NextFrame{};
    }
    // The loop ends short of the full time, so the clear colour is set outright.
    SetFadeColor(to);
    FadeOutDone();
}

void PhotoFrame::FadeOutDone() {
    // A second fade that ends later finds the dismissal done and changes nothing.
    if (isDone) return;
    HoldCharacter(false);
    if (userInteraction) userInteraction->TweenEditCharacterButtons(0.0f, 1.0f);
    // Lets PhotoButton's waiting routine turn the button on again. Hiding comes last, as it runs
    // OnDisable, which destroys the picture.
    isDone = true;
    if (auto self = gameObject()) self->SetActive(false);
}

} // namespace Dolbo
