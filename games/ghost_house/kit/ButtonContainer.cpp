/*
 * Connects the touch parser's callbacks to a press that ends in a delayed action.
 * PostAnimationDelegate links the two: an accepted pick sets it, a release or a pick outside the
 * area clears it, and Animating reads it only after its wait, so clearing it earlier drops the
 * action.
 */
#include "games/ghost_house/kit/ButtonContainer.h"

#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/SystemInfo.h"

namespace Wispen {

void ButtonContainer::Start() {
    myTransform = transform().get();
    if (engine::SystemInfo::systemMemorySize() <= kLowMemoryMegabytes) DeviceMemory::isLow = true;
    if (auto parser = GetComponent<TouchInputParser>()) {
        touchInputParser = parser.get();
        parser->OnPick = [this](const VirtualTouch::VTouchPtr& t, bool inside) { OnPick(t, inside); };
        parser->OnRelease = [this](const VirtualTouch::VTouchPtr& t, bool inside) { OnRelease(t, inside); };
    }
    if (auto animation = GetComponent<engine::Animation>()) myAnimation = animation.get();
}

void ButtonContainer::OnPick(const VirtualTouch::VTouchPtr&, bool insideTouchArea) {
    engine::Debug::Log("Button Picked");
    if (!insideTouchArea) {
        PostAnimationDelegate = nullptr;
        return;
    }
    // A refusal comes before the sound, the press count and the disabling of touches, so the
    // button can be tried again.
    if (PreAnimationDelegate && !PreAnimationDelegate()) return;
    if (auto sound = GetComponent<engine::AudioSource>(); sound && !sound->isPlaying()) sound->Play();
    if (touchInputParser) touchInputParser->SetEnabled(false);
    ++m_Presses;
    PostAnimationDelegate = [this] { return PostAnimation(); };
    StartPressAnimation(testAnim);
}

void ButtonContainer::OnRelease(const VirtualTouch::VTouchPtr&, bool) { PostAnimationDelegate = nullptr; }

void ButtonContainer::StartPressAnimation(const MeshAnimationAsset* meshAnim) {
    // One timer per press: a clip animation beside a mesh animation only plays.
    StopCoroutine("Animating");
    if (testMA) {
        testMA->SetAnimation(meshAnim);
        testMA->SetLoop(0);
        testMA->Stop(0);
        testMA->Play(1.0f);
        // A 2 s mesh animation calls the action after 1.5 s; without one the wait is a single
        // frame.
        StartCoroutine("Animating", Animating(meshAnim ? meshAnim->duration * 0.75f : 0.0f));
    }
    if (myAnimation) {
        myAnimation->Play();
        if (!testMA) {
            const auto& clip = myAnimation->clip();
            StartCoroutine("Animating", Animating(clip ? clip->length() : 0.0f));
        }
    }
    if (!testMA && !myAnimation) StartCoroutine("Animating", Animating(0.0f));
}

engine::Routine ButtonContainer::Animating(float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    else co_await engine::NextFrame();
    // Calls a copy, so the action may reset PostAnimationDelegate without destroying the function
    // that is running.
    if (auto post = PostAnimationDelegate) post();
}

} // namespace Wispen
