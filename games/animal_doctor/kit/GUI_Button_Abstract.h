// GUI_Button_Abstract: an interface button of the animal doctor over GUI_Element. It plays its
// appear clip (or shows the end pose of its cancel clip) and sound when enabled, its touch clip and
// sound when pressed, and acts (NotifyTouchFinish) when the finger lifts on it: after the finish
// clip's cross-fade when notification is deferred and the clip exists, else at once, after which it
// ignores touches until it is made again. A finger lifting off it, or a cancelled touch, plays the
// cancel clip and does nothing else. It reacts only `activateDelay` seconds after it was made, and
// not while a release is being acted on.
//
// Fields are read when the button wakes: a button built in code is made on an inactive object,
// given its clips and sounds, then activated.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/GUI_Element.h"

#include "engine/core/Ref.h"

namespace engine {
class Animation;
class AnimationClip;
class AudioClip;
class AudioSource;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API GUI_Button_Abstract : public GUI_Element {
public:
    static constexpr const char* kNotifyRoutine = "NotifyTouchFinish";

    bool DeferNotify = true;
    float ButtonAnimationCrossfadeTime = 0.15f;
    engine::Ref<engine::AudioClip> AppearSound, TouchSound, ReleaseSound;
    engine::Ref<engine::Animation> MyAnimationComponent;
    engine::Ref<engine::AnimationClip> ButtonAppearClip, ButtonIdleClip, TouchBeginClip, TouchFinishClip,
        TouchCancelClip;
    // Seconds after creation before the button reacts; an absolute time once it is made.
    float activateDelay = 0.0f;
    // A release was accepted.
    bool busy = false;
    engine::Ref<engine::AudioSource> MyAudio;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void UpdateScreenPosFromWorld() override;

    // The button's action.
    virtual void NotifyTouchFinish() = 0;
    virtual void NotifyTouchBegin() {}

    // Whether a touch lifting at its position is on the button.
    bool ReleaseIsOn(const VTouchPtr& touch);

private:
    bool Reacts() const;
    void CrossFadeTo(const engine::Ref<engine::AnimationClip>& clip);
    void PlaySound(const engine::Ref<engine::AudioClip>& clip);
};

} // namespace Pawlo
