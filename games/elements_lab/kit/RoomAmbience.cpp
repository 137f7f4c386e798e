// The ambience pair: the newest one wins, the choice of loop and the fades between them.
#include "games/elements_lab/kit/RoomAmbience.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/MusicPreference.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Zintra {

using engine::Ref;

namespace {

// Holds the one current ambience and fades its two loops. The static setters only record what is
// wanted on that instance; Update does the audible work frame by frame, so a switch or a stop is
// heard as a fade. Awake replaces the holder, while OnDestroy and the statics reset clear it.
Ref<RoomAmbience>& Current() {
    static Ref<RoomAmbience> current;
    return current;
}

const bool kAmbienceReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "audio: the room ambience", [] {
        // Kept across scene loads, so only the game's leaving takes it down.
        auto current = Current();
        // Cleared before the destroy, so OnDestroy finds no match and nothing can reach the dying
        // instance.
        Current() = nullptr;
        if (current)
            if (auto go = current->gameObject()) engine::Object::DestroyImmediate(go);
    });

// One step of a fade out; a source that reaches silence stops.
void FadeDown(engine::AudioSource& source, float step) {
    const float v = source.volume() - step;
    if (v <= 0.0f) {
        source.SetVolume(0.0f);
        source.Stop();
    } else {
        source.SetVolume(v);
    }
}

} // namespace

// A reference to a destroyed ambience tests false and is handed out as plain null.
Ref<RoomAmbience> RoomAmbience::instance() { return Current() ? Current() : nullptr; }

void RoomAmbience::Awake() {
    if (auto before = Current(); before && before.get() != this) {
        if (auto go = before->gameObject()) engine::Object::DestroyImmediate(go);
    }
    Current() = SelfRef<RoomAmbience>();
    transform()->SetParent(Ref<engine::Transform>(), true);
    if (auto go = gameObject()) engine::Object::DontDestroyOnLoad(go);
}

void RoomAmbience::OnDestroy() {
    // An older instance dying late must not clear its successor.
    if (Current().get() == this) Current() = nullptr;
}

void RoomAmbience::SetPlaying(bool isPlaying) {
    const bool preference = MusicPreferenceOn();
    auto a = instance();
    if (!a) {
        engine::Debug::LogWarning(kNoAmbienceWarning);
        return;
    }
    // The preference is read only at this call; a later change waits for the next one.
    a->play = preference && isPlaying;
}

void RoomAmbience::SetVolumeLevel(bool isTool) {
    auto a = instance();
    if (!a) {
        engine::Debug::LogWarning(kNoAmbienceWarning);
        return;
    }
    a->onSource = isTool ? a->toolAmbience : a->labAmbience;
    a->offSource = isTool ? a->labAmbience : a->toolAmbience;
}

void RoomAmbience::Update() {
    // Until SetVolumeLevel has chosen a loop, play alone starts nothing.
    if (!onSource) return;
    const float step = fadeSpeed * engine::Time::deltaTime();
    if (play) {
        // A loop called back while still fading out is not restarted: it climbs from its present
        // volume.
        if (!onSource->isPlaying()) {
            onSource->SetVolume(0.0f);
            onSource->Play();
            const float length = onSource->clip() ? onSource->clip()->length() : 0.0f;
            // A tool clip of 2 s or less starts at 0 instead, keeping the start inside the clip.
            if (onSource == labAmbience) onSource->SetTime(engine::Random::Range(0.0f, length));
            else onSource->SetTime(kToolStart < length ? kToolStart : 0.0f);
        }
        // At fadeSpeed 1 and 0.02 s a frame, silence to 1.0 takes 50 frames.
        if (onSource->volume() < maxVolume) onSource->SetVolume(std::min(onSource->volume() + step, maxVolume));
    } else if (onSource->isPlaying()) {
        FadeDown(*onSource, step);
    }
    // Runs whether or not play is set; the comparison keeps one source in both roles from being
    // raised and lowered in the same frame.
    if (offSource && offSource != onSource && offSource->isPlaying()) FadeDown(*offSource, step);
}

} // namespace Zintra
