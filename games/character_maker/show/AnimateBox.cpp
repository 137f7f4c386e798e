// The box's intro and outro (see the header): a state machine stepped once per frame over the
// box's legacy clips, the outside materials shown by giving them their shaders back.
#include "games/character_maker/show/AnimateBox.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "engine/core/Debug.h"
#include "engine/core/MessageTable.h"
#include "engine/core/TypeOf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Dolbo {

namespace {

// Initialising this constant registers the reset as the program or library loads, before any box
// exists. currAnim is static and outlives each box, so without the reset a new run of the game
// would begin with the clip the last one ended on.
const bool kBoxReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "show: the box's clip",
                                   [] { AnimateBox::CleanStaticVariables(); });

// Starts a box clip from its beginning at normal speed; false when the box has no such clip.
bool PlayFromStart(engine::Animation& animation, const std::string& name) {
    // The speed has to be set each time: Start leaves the first clip at -1, and the intro would
    // otherwise run backwards. Setting the time after Play restarts a clip that was already under
    // way.
    engine::AnimationState* state = animation[name];
    if (!state) return false;
    state->SetSpeed(1.0f);
    animation.Play(name);
    state->SetTime(0.0f);
    return true;
}

} // namespace

// [SECTION] Creation and start

void AnimateBox::Awake() {
    if (!box) box = engine::GameObject::Find("box");
    if (!inputManager)
        if (auto camera = engine::Camera::main()) inputManager = camera->GetComponent<InputManager>();
    if (!animation) animation = GetComponent<engine::Animation>();

    launchCount = engine::PlayerPrefs::GetInt(kLaunchCountKey, 0);
    // The count is read before it is raised, so the first three openings see 0, 1 and 2 and take
    // the early path; the fourth reads 3 and waits for the intro.
    engine::PlayerPrefs::SetInt(kLaunchCountKey, launchCount + 1);
    // On the first openings input comes by time; the intro does not reveal the buttons.
    if (launchCount < kEarlyLaunches) {
        // Clearing the flag switches off the reveal step in Update; it does not itself show any
        // button.
        buttonsAreHidden = false;
        Invoke([this] { EnableInput(); }, kEarlyInputDelay, "EnableInput");
    }
}

// Materials are matched by a part of their name, so a suffix does no harm, and a later match
// replaces an earlier one.
void AnimateBox::FindMaterials() {
    boxOutsideColour = boxOutsideWhite = doorLogo = nullptr;
    auto renderer = box ? box->GetComponent<engine::Renderer>() : nullptr;
    if (!box) engine::Debug::Log("ERROR!! Couldn't find the box");
    if (renderer) {
        for (const auto& material : renderer->sharedMaterials()) {
            if (!material) continue;
            const std::string& name = material->name();
            if (name.find("boxOutsideColour") != std::string::npos) boxOutsideColour = material;
            if (name.find("boxOutsideWhite") != std::string::npos) boxOutsideWhite = material;
            if (name.find("doorLogo") != std::string::npos) doorLogo = material;
        }
    }
    if (!boxOutsideColour) engine::Debug::Log("ERROR!! Couldn't find boxOutsideColour material");
    if (!boxOutsideWhite) engine::Debug::Log("ERROR!! Couldn't find boxOutsideWhite material");
    if (!doorLogo) engine::Debug::Log("ERROR!! Couldn't find doorLogo material");
    // The shaders must be read while the materials still have them. Run after HideBoxOutside, this
    // would store null and ShowBoxOutside could not bring the outside back.
    boxOutsideColourShader = boxOutsideColour ? boxOutsideColour->shader() : nullptr;
    boxOutsideWhiteShader = boxOutsideWhite ? boxOutsideWhite->shader() : nullptr;
    doorLogoShader = doorLogo ? doorLogo->shader() : nullptr;
}

void AnimateBox::Start() {
    // Made while its scene was built, the box may have woken before its camera became the main one.
    if (!inputManager)
        if (auto camera = engine::Camera::main()) inputManager = camera->GetComponent<InputManager>();
    // OffScreen keeps Update idle until SlideIn runs; in SlidingIn, a frame with no clip playing
    // would count as the end of the intro.
    animState = BoxAnimationState::OffScreen;
    outsideBoxColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    FindMaterials();
    if (!userInteraction)
        if (auto ui = engine::GameObject::Find("UI")) userInteraction = ui->GetComponent<UserInteraction>();

    // Played backwards from its start, the first clip stops at once and leaves the box on its
    // first frame until the intro begins.
    if (animation) {
        if (engine::AnimationState* first = (*animation)[kFirstClip]) {
            first->SetSpeed(-1.0f);
            animation->Play(kFirstClip);
            first->SetTime(0.0f);
        }
    }
    Invoke([this] { SlideIn(); }, 0.1f, "SlideIn");
}

// [SECTION] Intro and outro

void AnimateBox::SlideIn() {
    animState = BoxAnimationState::SlidingIn;
    ShowBoxOutside();
    // Without a hook, or on an empty answer, currAnim keeps its last value. A clip the box lacks
    // is logged, and the next Update ends the intro at once, so input still comes.
    if (hooks.playIntroAnimation)
        if (std::string clip = hooks.playIntroAnimation(); !clip.empty()) currAnim = std::move(clip);
    if (!animation || !PlayFromStart(*animation, currAnim)) engine::Debug::LogError(currAnim + " doesn't exist");
}

void AnimateBox::SlideOut(bool shouldSlideInAgain) {
    // Kept for Update, which reads it when the outro's clip stops, to choose between a new intro
    // and staying off screen.
    shouldSlideIn = shouldSlideInAgain;
    ShowBoxOutside();
    if (hooks.playOutroAnimation)
        if (std::string clip = hooks.playOutroAnimation(); !clip.empty()) currAnim = std::move(clip);
    // A missing clip is logged; the frame step then finds nothing playing and ends the outro.
    if (!animation || !PlayFromStart(*animation, currAnim)) engine::Debug::LogError(currAnim + " doesn't exist");
    animState = BoxAnimationState::SlidingOut;
    // Arms the reveal step again, so that a following intro shows the buttons near its end.
    buttonsAreHidden = true;
    if (userInteraction) userInteraction->HideAllButtons(true, 0.0f);
}

// Follows currAnim, so ask after SlideIn or SlideOut has chosen the clip.
float AnimateBox::AnimationLength() const {
    if (!animation) return 0.0f;
    const engine::AnimationState* state = (*animation)[currAnim];
    return state ? state->length() : 0.0f;
}

bool AnimateBox::BoxClipPlaying() const { return animation && animation->IsPlaying(currAnim); }

// [SECTION] Frame step

void AnimateBox::Update() {
    const bool playing = BoxClipPlaying();
    if (buttonsAreHidden && animState == BoxAnimationState::SlidingIn && playing) {
        const engine::AnimationState* state = (*animation)[currAnim];
        // A 6 s intro reveals the buttons just after 3.5 s. For a clip shorter than 2.5 s the
        // limit is negative, so they appear on the first frame checked. The flag makes this happen
        // once per intro.
        if (state && state->time() > state->length() - kRevealBeforeEnd) {
            if (userInteraction) userInteraction->HideAllButtons(false, 0.0f);
            buttonsAreHidden = false;
        }
    } else if (animState == BoxAnimationState::SlidingIn && !playing) {
        HideBoxOutside();
        // The state changes before the hooks run, so an outro started from one of them is not
        // overwritten with OnScreen.
        animState = BoxAnimationState::OnScreen;
        if (hooks.unfreezeCharacter) hooks.unfreezeCharacter();
        if (userInteraction) userInteraction->LoadDelayedAtlases();
        EnableInput();
    }
    // Asks again instead of using the value from the top of the frame, which would be out of date
    // if a call above had started an outro.
    if (animState == BoxAnimationState::SlidingOut && !BoxClipPlaying()) {
        if (shouldSlideIn) {
            ShowBoxOutside();
            animState = BoxAnimationState::SlidingIn;
            // The old character is cleared and the pattern changed before SlideIn, whose hook
            // starts the next character's climb-out.
            if (hooks.clearCharacter) hooks.clearCharacter();
            if (hooks.switchToRandomBoxTexture) hooks.switchToRandomBoxTexture();
            SlideIn();
        } else {
            animState = BoxAnimationState::OffScreen;
            if (inputManager) inputManager->DisableInput();
        }
    }
}

// [SECTION] The outside of the box

void AnimateBox::ShowBoxOutside() {
    if (boxOutsideColour) {
        boxOutsideColour->SetShader(boxOutsideColourShader);
        // The tint is set again on each showing, so a colour chosen while the outside was hidden
        // or before its material was found still appears.
        boxOutsideColour->SetColor(kLightColor, outsideBoxColor);
    }
    if (boxOutsideWhite) boxOutsideWhite->SetShader(boxOutsideWhiteShader);
    if (doorLogo) doorLogo->SetShader(doorLogoShader);
}

void AnimateBox::HideBoxOutside() {
    // Only the materials lose their shaders; the stored references stay for the next
    // ShowBoxOutside.
    for (const auto& material : {boxOutsideColour, boxOutsideWhite, doorLogo})
        if (material) material->SetShader(nullptr);
}

void AnimateBox::SetBoxOutsideColor(engine::Color newColor) {
    outsideBoxColor = newColor;
    if (boxOutsideColour) boxOutsideColour->SetColor(kLightColor, outsideBoxColor);
}

void AnimateBox::EnableInput() {
    // Can run twice on an early opening, once by the timer and once at the intro's end.
    if (inputManager) inputManager->EnableInput();
}

void AnimateBox::CleanStaticVariables() { currAnim = kFirstClip; }

// [SECTION] The dish

void RotateDish::Start() {
    myTrans = transform();
    // Looked up once; if there is no character at this point, the dish keeps its own rotation.
    if (auto character = engine::GameObject::Find("Character")) charTrans = character->transform();
}

void RotateDish::LateUpdate() {
    // Copied in LateUpdate so the dish takes the rotation set during this frame's updates instead
    // of trailing a frame behind.
    if (myTrans && charTrans) myTrans->SetRotation(charTrans->rotation());
}

void RegisterAnimateBox() {
    engine::TypeRegistry::Register<AnimateBox>();
    engine::TypeRegistry::Register<RotateDish>();
    // These strings are what senders use, so renaming a method must leave them as they are.
    engine::MessageTable::Register<AnimateBox>("SlideIn", &AnimateBox::SlideIn);
    engine::MessageTable::Register<AnimateBox>("SlideOut", &AnimateBox::SlideOut);
    engine::MessageTable::Register<AnimateBox>("EnableInput", &AnimateBox::EnableInput);
}

} // namespace Dolbo
