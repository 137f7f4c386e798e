// The workshop's effect player: finds a clip by name under "Audio/" in the game's asset scope and
// hands it to the framework's pooled audio manager (VumoAudio::AudioManager) with the volume,
// pitch and loop of one of its own template sources, taken in rotation. Positional effects borrow
// one of five "3D audio" carriers (linear roll-off to 60 units), which follow the object they are
// attached to. One manager per scene that plays effects; the static operations use the one that
// woke last. While the sound preference is below 1 (the menu scene holds all audio then) an
// effect is not started at all.
#pragma once

#include "games/inventions/Export.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace VumoAudio {
class AudioPlayer;
}

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API AudioManager : public engine::Component {
public:
    static constexpr int kTemplateSources = 8;
    static constexpr int k3DSources = 5;
    static constexpr float k3DMaxDistance = 60.0f;

    // The manager that woke last; null when none is alive.
    static engine::Ref<AudioManager> instance;

    // Template sources for effects: those on the manager's object, or kTemplateSources new ones.
    std::vector<engine::Ref<engine::AudioSource>> sources;
    int currentSource = 0;
    // The carriers of positional effects, children of the manager named "3D audio".
    std::vector<engine::Ref<engine::GameObject>> sources3D;
    int current3DSource = 0;
    // Looping, at musicVolume: the template of music played through Play(name, true).
    engine::Ref<engine::AudioSource> musicSource;
    std::string music;
    float musicVolume = 0.8f;

    // An effect at the given pitch (pass a float: Play("select", 1.2f)).
    static void Play(const std::string& clipName, float pitch);
    // With music, the clip loops with the music source's settings; otherwise an effect at pitch 1.
    static void Play(const std::string& clipName, bool music = false);
    // An effect whose carrier follows attachToThis.
    static void Play3D(const std::string& clipName, const engine::Ref<engine::GameObject>& attachToThis);

    engine::Ref<VumoAudio::AudioPlayer> PlayAndForget(const std::string& clipName, float pitch);
    engine::Ref<VumoAudio::AudioPlayer> PlayAndForget3D(const std::string& clipName,
                                                        const engine::Ref<engine::GameObject>& attachToThis);
    engine::Ref<VumoAudio::AudioPlayer> PlayMusic(const std::string& clipName);
    // Plays the named clip through the framework's manager with `source`'s volume, pitch and loop;
    // null when nothing was started (no clip of that name, no framework manager, sound off).
    engine::Ref<VumoAudio::AudioPlayer> PlayClip(const std::string& clipName,
                                                 const engine::Ref<engine::AudioSource>& source);

    // The clip "Audio/<name>.aiff", else "Audio/<name>.aif", from the loaded asset scopes; null
    // when neither loads as a clip.
    static engine::Ref<engine::AudioClip> FindClip(const std::string& clipName);
    // The clip at a path of the loaded asset scopes ("Audio/Music/Track0.tune"); null when none
    // loads as a clip.
    static engine::Ref<engine::AudioClip> LoadClip(const std::string& scopedPath);

    void Awake() override;
    void OnDestroy() override;

private:
    std::unordered_map<std::string, engine::Ref<engine::AudioClip>> m_Clips;
};

} // namespace Tinkra::Scripts
