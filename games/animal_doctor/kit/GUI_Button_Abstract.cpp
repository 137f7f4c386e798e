// GUI_Button_Abstract: the button's clips and sounds, its press and its release.
#include "games/animal_doctor/kit/GUI_Button_Abstract.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <string>
#include <vector>

namespace Pawlo {

using engine::TouchPhase;

// Touches on an interface element become animation, sound and one action. Awake finds or adds the
// animation and audio components, swaps the component's clips for the button's own and turns
// activateDelay into an absolute time, so the clips must be set before it runs. OnTouchBegin shows
// the press; OnTouchFinish checks where the finger lifted and calls NotifyTouchFinish, at once or
// from a coroutine. Both pass through Reacts(), which busy closes from an accepted release on.
void GUI_Button_Abstract::Awake() {
    activateDelay += engine::Time::time();
    if (!MyAnimationComponent) MyAnimationComponent = GetComponentInChildren<engine::Animation>();
    if (!MyAnimationComponent) MyAnimationComponent = gameObject()->AddComponent<engine::Animation>();
    MyAnimationComponent->SetPlayAutomatically(false);
    // The names are gathered before anything is removed, since removing while walking by index
    // would disturb the count and positions the loop relies on.
    std::vector<std::string> names;
    for (int i = 0; i < MyAnimationComponent->GetClipCount(); ++i)
        names.push_back(MyAnimationComponent->GetStateAt(i)->name());
    for (const std::string& n : names) MyAnimationComponent->RemoveClip(n);
    // Each clip goes in under its own name, the key that OnEnable and CrossFadeTo play it by
    // later.
    for (const auto* clip : {&ButtonAppearClip, &ButtonIdleClip, &TouchBeginClip, &TouchFinishClip, &TouchCancelClip})
        if (*clip) MyAnimationComponent->AddClip(*clip, (*clip)->name());
    MyAudio = GetComponent<engine::AudioSource>();
    if (!MyAudio) MyAudio = gameObject()->AddComponent<engine::AudioSource>();
    MyAudio->SetPlayOnAwake(false);
}

void GUI_Button_Abstract::OnEnable() {
    GUI_Element::OnEnable();
    if (MyAnimationComponent && ButtonAppearClip) {
        MyAnimationComponent->Play(ButtonAppearClip->name());
        if (ButtonIdleClip) MyAnimationComponent->PlayQueued(ButtonIdleClip->name());
    } else if (MyAnimationComponent && TouchCancelClip) {
        if (auto* state = MyAnimationComponent->GetState(TouchCancelClip->name())) {
            state->SetEnabled(true);
            state->SetNormalizedTime(1.0f);
        }
    }
    PlaySound(AppearSound);
}

void GUI_Button_Abstract::OnDisable() {
    GUI_Element::OnDisable();
    StopCoroutine(kNotifyRoutine);
}

// The comparison is strict: made at time 12 with a delay of 0.5, the button reacts only after
// 12.5; with no delay it still ignores a touch at the very time it woke.
bool GUI_Button_Abstract::Reacts() const { return !busy && engine::Time::time() > activateDelay; }

void GUI_Button_Abstract::CrossFadeTo(const engine::Ref<engine::AnimationClip>& clip) {
    if (MyAnimationComponent && clip) MyAnimationComponent->CrossFade(clip->name(), ButtonAnimationCrossfadeTime);
}

void GUI_Button_Abstract::PlaySound(const engine::Ref<engine::AudioClip>& clip) {
    if (MyAudio && clip) MyAudio->PlayOneShot(clip);
}

void GUI_Button_Abstract::OnTouchBegin(const VTouchPtr&) {
    if (!Reacts()) return;
    CrossFadeTo(TouchBeginClip);
    NotifyTouchBegin();
    PlaySound(TouchSound);
}

bool GUI_Button_Abstract::ReleaseIsOn(const VTouchPtr& touch) {
    // A cancelled touch (the system took it, or it ended unseen) is no release.
    if (!touch || touch->phase == TouchPhase::Canceled) return false;
    if (rectCollider) return BoxTest(touch);
    const engine::Vector3 d = touch->position - onScreenPos;
    // Squares are compared to save the root: with onScreenRadiusSqr 2500, a release 30 across and
    // 40 up at the same depth gives 900 + 1600 = 2500 and still counts.
    return glm::dot(d, d) <= onScreenRadiusSqr;
}

void GUI_Button_Abstract::OnTouchFinish(const VTouchPtr& touch) {
    if (!Reacts()) return;
    if (!ReleaseIsOn(touch)) {
        if (TouchCancelClip) CrossFadeTo(TouchCancelClip);
        return;
    }
    // Set before the wait, so a second release during the cross-fade cannot start the action
    // twice.
    busy = true;
    if (DeferNotify && MyAnimationComponent && TouchFinishClip) {
        CrossFadeTo(TouchFinishClip);
        // The button is passed as a parameter, not captured: the coroutine keeps its parameters,
        // while the lambda's captures would be gone with the temporary lambda at the first wait.
        StartCoroutine(kNotifyRoutine, [](GUI_Button_Abstract* self) -> engine::Routine {
            co_await engine::WaitForSeconds(self->ButtonAnimationCrossfadeTime);
            self->NotifyTouchFinish();
            self->busy = false;
        }(this));
    } else {
        NotifyTouchFinish();
    }
    PlaySound(ReleaseSound);
}

void GUI_Button_Abstract::UpdateScreenPosFromWorld() {
    if (!GUIcam) return;
    // The animated object may be a child, so the pick point follows what the clips move rather
    // than the button's own transform.
    engine::Transform* from = MyAnimationComponent ? MyAnimationComponent->transform().get() : MyTransform;
    if (!from) return;
    onScreenPos = GUIcam->WorldToScreenPoint(from->position() + inWorldOffset);
    // TestPos is a separate copy of the pick point and has to be renewed along with it; the base
    // version renews onScreenPos only.
    TestPos = {onScreenPos.x, onScreenPos.y};
}

} // namespace Pawlo
