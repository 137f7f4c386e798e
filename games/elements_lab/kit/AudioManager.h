// AudioManager: the lab's sound player, kept across the game's scenes. Sounds are named by their
// path below the game's "Audio/" folder without extension ("splash", "voices/name/happy1"); a
// name is found as ".aiff", else ".aif", else ".wav" (games/kit NamedClipCache) and cached, a
// missing one as none: it plays silently and is not searched again until Clear.
//
// One-shots take eight players in turn without asking whether one still sounds: the ninth sound
// in a row takes the first player and cuts its sound. Music loops on a ninth player. A manager
// asked for positional sounds (use3DSources) also has five "3D audio" players with a linear
// roll-off to 60 units, which follow the object they are attached to.
//
// The first use of instance() makes the manager on an object "AudioManager" kept across scene
// loads. A second manager logs an error and gets no players. Destroying the manager destroys its
// object, and the next use starts afresh with an empty cache. The game's statics reset (on
// leaving the game) destroys it and its object.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/sound/NamedClipCache.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API AudioManager : public engine::Component {
public:
    static constexpr const char* resourcesPath = "Audio/";
    static constexpr int numberOfSources = 8;
    static constexpr int numberOf3DSources = 5;
    static constexpr float k3DMaxDistance = 60.0f;
    static constexpr const char* kSecondManagerError =
        "THERE IS ALLREADY AN AUDIO MANGAER!!! THIS IS NOT SUPOSE TO HAPPEN!!! DELETE ALL INSTANCES OF AUDIO MANAGER";

    // Authored on a manager placed by hand; one made by instance() has neither.
    std::string music; // played as music when the manager first becomes active
    float musicVolume = 0.8f;
    bool use3DSources = false;

    std::vector<engine::Ref<engine::AudioSource>> sources; // the one-shot players, in turn
    int currentSource = 0;
    std::vector<engine::Ref<engine::GameObject>> sources3D;
    int current3DSource = 0;
    engine::Ref<engine::AudioSource> musicSource;

    // The manager, made on first use; none while the game is closed (below).
    static engine::Ref<AudioManager> instance();
    // The game's way home closes the player until the next visit begins: a sound asked for by the
    // scene still unloading (a landing, a voice) makes no new manager that would outlive the game.
    static void CloseUntilNextVisit();
    static void OpenForVisit();
    static bool IsClosed();
    // The manager when one exists (makes none).
    static engine::Ref<AudioManager> Existing();
    static engine::Ref<engine::GameObject> audioManagerObject();
    // The game's sound names as asset keys.
    static const GamesKit::Zuduze::ClipNaming& Naming();
    // Where the keys are looked up: the game's scoped assets (ScopedAssets.h: safe keys only)
    // unless a tool or test puts another in (an empty lookup puts the asset map back). Put back by the game's statics
    // reset.
    static void SetClipLookup(GamesKit::Zuduze::ClipLookup lookup);
    static const GamesKit::Zuduze::ClipLookup& ClipLookup();

    static void Play(const std::string& clipName, bool music);
    // A pitch alone would pass as the music flag: give a volume too.
    static void Play(const std::string& clipName, float) = delete;
    static engine::Ref<engine::AudioSource> Play(const std::string& clipName, float pitch, float volume);
    static void PlayWithDelay(const std::string& clipName, float delay);
    static void Play3D(const std::string& clipName, const engine::Ref<engine::Transform>& attachToThis);
    static void PreLoad(const std::string& clipName);
    static void Clear();
    static engine::Ref<engine::AudioClip> GetClip(const std::string& clipName);
    static bool IsSourcePlaying(const engine::Ref<engine::AudioSource>& source, const std::string& clipName);
    static std::string GetClipName(const std::string& clipName) { return resourcesPath + clipName; }

    void PlayClip(const std::string& clipName, const engine::Ref<engine::AudioSource>& source);
    engine::Ref<engine::AudioSource> PlayAndForget(const std::string& clipName, float pitch, float volume);
    void PlayMusic(const std::string& clipName) { PlayClip(clipName, musicSource); }
    // Null when the manager has no positional players (it was not asked for them).
    engine::Ref<engine::AudioSource> PlayAndForget3D(const std::string& clipName,
                                                     const engine::Ref<engine::Transform>& attachToThis);
    void PreLoadClip(const std::string& clipName);
    void ClearClipPool();
    void PlayAndForgetWhitDelay(const std::string& clipName, float delay);
    // Whether the player holds the clip cached under the name and plays; false for a name not cached.
    bool IsSourcePlayingClip(const engine::Ref<engine::AudioSource>& source, const std::string& clipName) const;
    engine::Ref<engine::AudioClip> _GetClip(const std::string& clipName);
    static std::string _GetClipName(const std::string& clipName) { return GetClipName(clipName); }
    void Add3DSources();
    engine::Ref<engine::GameObject> Create3DSourceObject();
    // The clip cache (null on a second manager).
    const GamesKit::Zuduze::NamedClipCache* clipPool() const { return m_ClipPool.get(); }
    bool IsSingleton() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlayLater(std::string clipName, float delay);

    std::unique_ptr<GamesKit::Zuduze::NamedClipCache> m_ClipPool;
};

} // namespace Zintra
