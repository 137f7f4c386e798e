// SABase, SAEffect and SALoop: authored sound sets. A set lists clips (one is drawn for each play)
// and the rules for playing them; an effect plays once (after its Delay), a loop fades in over
// LoopFallIn and dies LoopFallOff after its caller stopped renewing it (see VovadiDudov).
//
// Authored as JSON objects, read by ReadSoundSet:
//
//     { "kind": "effect", "clips": ["Audio/Chop1.wav", "Audio/Chop2.wav"], "baseVolume": 0.8,
//       "randomPitch": true, "pitchRange": [0.9, 1.1], "delay": 0.25 }
//
// every field but "clips" optional (the others: "priority", "pitchOffset", "randomPitch",
// "pitchRange", "volumeRange", "randomVolume", "pan", "dopplerLevel", "rolloffMode", "distance",
// "panLevel", "is3dSound", "spatialBlend", "spread", and "dontOverride" for an effect,
// "loopFallOff", "loopFallIn", "continueFromLastPosition" for a loop). A field of the wrong kind or out of its range
// keeps its default, a clip that is not found is left out, and each is logged as a warning; a set that is not an
// object, or has no clip left, is refused (logged, null): the callers then play nothing.
#pragma once

#include "games/kit/sound/Export.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/audio/AudioRolloff.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace GamesKit::Zuduze {

class GAMES_KIT_SOUND_API SABase : public engine::ScriptableObject {
public:
    std::vector<engine::Ref<engine::AudioClip>> Clips;
    int Priority = 128;
    float PitchOffset = 0.0f;
    bool RandomPitch = false;
    engine::Vector2 PitchRange{1.0f, 1.0f};
    float BaseVolume = 1.0f;
    bool RandomVolume = false;
    engine::Vector2 VolumeRange{0.0f, 0.0f};
    float Pan = 0.0f;
    float DopplerLevel = 1.0f;
    engine::AudioRolloffMode VolumeRooloffMode = engine::AudioRolloffMode::Logarithmic;
    // Minimum and maximum distance; the maximum also culls placed sounds once a listener is set.
    engine::Vector2 Distance{1.0f, 500.0f};
    float PanLevel = 1.0f;
    // A 3-D sound is blended by SpatialBlend where the game's policy places sources so
    // (ZuduzePolicy::SourceSpace::FlatUnless3d); otherwise it plays flat.
    bool Is3dSound = false;
    float SpatialBlend = 1.0f;
    float Spread = 0.0f;
    // The clips the shuffle bag has not handed out in its current round (not authored).
    mutable std::vector<engine::Ref<engine::AudioClip>> UnusedClips;

    // One of Clips, uniformly (from the engine's seedable stream); null when there is none.
    engine::Ref<engine::AudioClip> GetRandomClip() const;
    // One of Clips from the shuffle bag: a single clip is always that one; otherwise each clip once,
    // in random order, before the bag is refilled. Null when there is none.
    engine::Ref<engine::AudioClip> GetShuffledClip() const;
    // The clip a play draws under the game's choice.
    engine::Ref<engine::AudioClip> DrawClip(ZuduzePolicy::ClipChoice choice) const {
        return choice == ZuduzePolicy::ClipChoice::ShuffleBag ? GetShuffledClip() : GetRandomClip();
    }
    virtual bool IsLoop() const = 0;
};

class GAMES_KIT_SOUND_API SAEffect : public SABase {
public:
    float Delay = 0.0f; // seconds
    // While it sounds, its source is not handed to another play unless every source is so held.
    bool DontOverride = false;
    bool IsLoop() const override { return false; }
};

class GAMES_KIT_SOUND_API SALoop : public SABase {
public:
    float LoopFallOff = 0.2f; // seconds
    float LoopFallIn = 0.2f;  // seconds
    // A new start on a source carries on from where that source last stopped (the position belongs
    // to the source, not to the set).
    bool ContinueFromLastPosition = false;
    bool IsLoop() const override { return true; }
};

// The ranges a reader accepts for the numbers of a set (a value outside keeps its default). The
// defaults are the narrow ones; a game whose sets may reach further hands in its own.
struct SoundSetLimits {
    int priorityMin = 0, priorityMax = 256;
    float pitchOffsetMax = 3.0f; // the offset lies in [-max, max]
    float pitchMax = 3.0f;       // the random pitch range lies in [0, max]
    float volumeFactorMax = 1.0f;
    float fadeMin = 0.0f, fadeMax = 60.0f; // a loop's fall-in and fall-off, in seconds
};

// Finds a clip by its authored path (the game's scoped asset map); null when there is none.
using ClipLookup = std::function<engine::Ref<engine::AudioClip>(std::string_view path)>;

// Reads one authored sound set ("kind" "effect" or "loop"; `what` names it in the log lines).
GAMES_KIT_SOUND_API engine::Ref<SABase> ReadSoundSet(const nlohmann::json& json, const ClipLookup& clips,
                                                     std::string_view what, const SoundSetLimits& limits = {});
// The same from JSON text; text that is not JSON is refused (logged, null).
GAMES_KIT_SOUND_API engine::Ref<SABase> ReadSoundSetText(std::string_view text, const ClipLookup& clips,
                                                         std::string_view what, const SoundSetLimits& limits = {});

} // namespace GamesKit::Zuduze
