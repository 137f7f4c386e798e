// Sound set elements: choosing a player within the channel limit, and playing, fading and
// stopping the element's sounds.
#include "framework/presentation/Audio/AudioSetElement.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Audio/AudioSetElementCollection.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace VumoAudio {

using engine::Ref;

// Playing a sound resolves its clip, loop and volume from the element or its template source,
// takes a player from the element's own list or has the manager start a new one, and puts that
// player at the end of the list. The front is therefore the player started longest ago, the one
// given up at the limit. Stopping or fading leaves players in the list for later plays to reuse.
// Copying carries over the settings only; the player list and the DidPlay handlers start out
// fresh.
AudioSetElement::AudioSetElement(const AudioSetElement& other)
    : engine::Component(other), AudioClip(other.AudioClip), AudioSource(other.AudioSource), Loop(other.Loop),
      MaxChannels(other.MaxChannels), Type(other.Type), UseSourceClip(other.UseSourceClip),
      UseSourceLoop(other.UseSourceLoop), UseSourceVolume(other.UseSourceVolume), Volume(other.Volume) {}

// Clip, template, type, Loop and the other two source flags keep their values.
void AudioSetElement::Reset() {
    MaxChannels = 1;
    Volume = 1.0f;
    UseSourceVolume = false;
}

void AudioSetElement::Awake() {
    // Several elements on one object make a collection.
    engine::GameObject* go = gameObjectPtr();
    // The count includes this element, so a single one adds nothing; with two, the first to wake
    // adds the collection and the second finds it there.
    if (go->GetComponents<AudioSetElement>().size() > 1 && !go->GetComponent<AudioSetElementCollection>()) {
        go->AddComponent<AudioSetElementCollection>();
    }
}

Ref<engine::AudioClip> AudioSetElement::PlaybackClip() const {
    // A missing template gives null instead of falling back to the element's own clip, and Play
    // then gives up.
    if (IsSourceType() && UseSourceClip) return AudioSource ? AudioSource->clip() : Ref<engine::AudioClip>();
    return AudioClip;
}

AudioSetElementPlaybackMode AudioSetElement::PlaybackMode() const {
    if (IsSourceType() && UseSourceLoop) {
        return AudioSource && AudioSource->loop() ? AudioSetElementPlaybackMode::Loop
                                                  : AudioSetElementPlaybackMode::PlayOnce;
    }
    return Loop ? AudioSetElementPlaybackMode::Loop : AudioSetElementPlaybackMode::PlayOnce;
}

float AudioSetElement::PlaybackVolume() const {
    if (IsSourceType() && UseSourceVolume) return AudioSource ? AudioSource->volume() : 1.0f;
    return Volume;
}

Ref<AudioPlayer> AudioSetElement::GetExistingAudioPlayerForPlayback() {
    // An idle player is reused even below the limit. It leaves the list here and Play appends it
    // again, which keeps the list in order of last start.
    for (size_t i = 0; i < m_AudioPlayers.size(); ++i) {
        Ref<AudioPlayer> p = m_AudioPlayers[i];
        if (p && !p->IsPlaying()) {
            m_AudioPlayers.erase(m_AudioPlayers.begin() + static_cast<long>(i));
            p->Stop();
            return p;
        }
    }
    // Null entries still count towards the limit. With MaxChannels 2 and one busy player, 1 < 2
    // returns null and Play creates a second.
    if (m_AudioPlayers.empty() || static_cast<int>(m_AudioPlayers.size()) < std::max(MaxChannels, 1)) return nullptr;
    Ref<AudioPlayer> oldest = m_AudioPlayers.front();
    m_AudioPlayers.erase(m_AudioPlayers.begin());
    if (!oldest) return nullptr; // gone with its object: a new player takes the channel
    if (oldest->IsPlaying()) {
        // The list is one short after the erase, so the + 2 counts the removed player and the
        // requested one: one busy player at a limit of 1 reports 2.
        engine::Debug::LogWarning("Exceeding MaxChannels for AudioSetElement: " + gameObjectPtr()->name() +
                                  " (VumoAudio.AudioSetElement)" + ". Max Channels: " + std::to_string(MaxChannels) +
                                  ". AudioPlayers: " + std::to_string(m_AudioPlayers.size() + 2));
    }
    oldest->Stop();
    return oldest;
}

Ref<engine::AudioSource> AudioSetElement::CreateAudioSource() {
    if (AudioSource && AudioSource->gameObjectPtr()) {
        auto copy = engine::Object::Instantiate(AudioSource->gameObject());
        return copy->GetComponent<engine::AudioSource>();
    }
    auto go = engine::GameObject::Create(gameObjectPtr()->name());
    engine::AwakeBatch batch; // set up before it wakes, so it never plays on awake
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(AudioClip);
    source->SetLoop(Loop);
    source->SetVolume(Volume);
    return source;
}

Ref<AudioPlayer> AudioSetElement::Play() {
    auto manager = AudioManager::Instance();
    Ref<engine::AudioClip> clip = PlaybackClip();
    // Checked before a player is taken, so a play that cannot start cuts off no sound.
    if (!manager || !clip) return nullptr;

    Ref<AudioPlayer> player = GetExistingAudioPlayerForPlayback();
    if (player) {
        auto source = player->Source();
        source->SetClip(clip);
        source->SetLoop(PlaybackMode() == AudioSetElementPlaybackMode::Loop);
        // Set anew for each play, since a fade may have left the reused source at another volume,
        // such as 0 after FadeOut.
        source->SetVolume(PlaybackVolume());
        player->Play();
    } else {
        auto source = CreateAudioSource();
        if (!source) return nullptr;
        source->SetClip(clip);
        source->SetLoop(PlaybackMode() == AudioSetElementPlaybackMode::Loop);
        source->SetVolume(PlaybackVolume());
        player = manager->Play(source, transform());
        if (!player) return nullptr;
    }
    player->DontPool = true;
    m_AudioPlayers.push_back(player);
    // Raised last, so handlers already find the player in AudioPlayers().
    DidPlay.Invoke(player);
    return player;
}

Ref<AudioPlayer> AudioSetElement::FadeIn(float duration) {
    Ref<AudioPlayer> player = Play();
    if (player) player->FadeVolume(0.0f, Volume, duration, nullptr);
    return player;
}

void AudioSetElement::FadeOut(float duration) {
    // The copy keeps this loop valid should a call change m_AudioPlayers.
    auto players = m_AudioPlayers;
    for (auto& p : players) {
        if (!p || !p->IsPlaying()) continue;
        // The callback takes its player from the argument and captures nothing, so it does not
        // depend on this element still existing.
        p->FadeVolume(-1.0f, 0.0f, duration, [](Ref<AudioPlayer> faded) {
            if (faded) faded->Stop();
        });
    }
}

bool AudioSetElement::IsPlaying() const {
    return std::any_of(m_AudioPlayers.begin(), m_AudioPlayers.end(),
                       [](const Ref<AudioPlayer>& p) { return p && p->IsPlaying(); });
}

void AudioSetElement::Stop() {
    auto players = m_AudioPlayers;
    for (auto& p : players) {
        if (p) p->Stop();
    }
}

void AudioSetElement::ReplaceSourceAudioClip(const Ref<engine::AudioSource>& source,
                                             const Ref<engine::AudioClip>& clip) {
    if (source) source->SetClip(clip);
}

void AudioSetElement::ReplaceSourceLoop(const Ref<engine::AudioSource>& source,
                                        AudioSetElementPlaybackMode playbackMode) {
    if (source) source->SetLoop(playbackMode == AudioSetElementPlaybackMode::Loop);
}

void AudioSetElement::ReplaceSourceVolume(const Ref<engine::AudioSource>& source, float value) {
    if (source) source->SetVolume(value);
}

} // namespace VumoAudio
