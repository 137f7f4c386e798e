/*
 * Plays a clip picked at random from those bound to the animator's current frame counter, and a
 * fixed clip for animation events. The frame callback does the work: it finds or makes the audio
 * source on first need, may silence related sources, then plays. MyAudio and previousIndex carry
 * over between frames.
 */
#include "games/ghost_house/kit/VumoEvents.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Wispen {

void VumoEvents::OnMeshAnimatorFrame(MeshAnimator& animator) {
    const MeshAnimationAsset* animation = animator.Animation();
    if (!animation || !animation->audio) return;
    // Bound to the frame counter: a repeat's later passes, and an endless backward play's counter
    // above the frame count, sound from the bindings of their own counter values.
    const auto clips = animation->audio->GetAudioClips(animator.CurrentFrame());
    // (a frame bound to an empty list has nothing to pick from)
    if (!clips || clips->empty()) return;
    MakeAudioSource();
    const auto& clip = (*clips)[static_cast<size_t>(GetDifferentRandomIndex(*clips))];
    if (!clip) return;
    if (overrideSoundsInParentsChildren) {
        auto parent = transform()->parent();
        if (parent)
            for (const auto& source : parent->gameObject()->GetComponentsInChildren<engine::AudioSource>()) {
                auto events = source->gameObject()->GetComponent<VumoEvents>();
                if (events && !events->dontOverrideThis) source->Stop();
            }
    }
    if (!MyAudio) {
        engine::Debug::Log(animator.gameObject()->name());
        return;
    }
    MyAudio->SetClip(clip);
    MyAudio->Play();
}

void VumoEvents::MakeAudioSource() {
    if (MyAudio) return;
    auto source = gameObject()->GetComponentInChildren<engine::AudioSource>(true);
    if (!source) {
        source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetRolloffMode(engine::AudioRolloffMode::Linear);
        source->SetDopplerLevel(0.0f);
        source->SetMinDistance(8.0f);
        source->SetMaxDistance(14.0f);
        source->SetSpatialBlend(0.75f);
    }
    MyAudio = source.get();
    MyAudio->SetPlayOnAwake(false);
    // Muted by volume, not skipped: clips are still chosen and started. The flag is read only when
    // the source is first set up.
    if (noSounds) MyAudio->SetVolume(0.0f);
}

int VumoEvents::GetDifferentRandomIndex(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    const int count = static_cast<int>(clips.size());
    if (count <= 1) return 0;
    int index;
    // Ends because at least two indexes exist and only one is barred. previousIndex is shared by
    // all frames' lists: after index 1 in one list, index 1 is barred in the next list of two or
    // more, even if it is another clip.
    do {
        index = engine::Random::Range(0, count);
    } while (index == previousIndex);
    previousIndex = index;
    return index;
}

void VumoEvents::TurnOffAudio() {
    if (MyAudio && MyAudio->isPlaying()) MyAudio->Stop();
}

void PlaySoundAnimEvent::RegisterAnimationEvent() {
    static bool registered = false;
    // Repeated calls register the handler once per process.
    if (registered) return;
    registered = true;
    engine::AnimationEventHandlers::Register<PlaySoundAnimEvent>("PlayAudioClip", &PlaySoundAnimEvent::PlayAudioClip);
}

void PlaySoundAnimEvent::PlayAudioClip() {
    auto source = GetComponent<engine::AudioSource>();
    if (!source) return;
    source->SetClip(ClipToPlay);
    source->Play();
}

} // namespace Wispen
