// The restaurant's audio library: the shared sound core (games/kit: SABase, SAEffect, SALoop,
// SASource, VovadiDudov) with this game's policy, and its music markers. One-shots sound on the
// player's own pooled sources, handed out in turn over the whole pool starting at the pool's
// second (ten sources: 1, 2, ..., 9, 0, 1, ...); loops on a stack of five that fade in when started
// and out once their owner stops renewing them, an owner's level scaling the fade; a set's clips
// come from a shuffle bag (each once before any repeats); sources play flat unless their set is a
// 3-D sound, never with Doppler.
//
// AudioMarkerData marks sample positions of a music clip and raises OnMarkerTrigger once per update
// in which playback passed unfired markers; a wrap to an earlier sample fires them again. Authored
// as JSON (ReadAudioMarkers):
//
//     { "bpm": 96, "markers": [ { "sample": 22050, "type": 1 }, { "sample": 44100, "type": 2 } ] }
//
// A marker with a negative or non-integer sample, or a type that is not one of the ten marker
// flags, is left out (logged); markers are kept sorted by sample; text that is not an object of
// that form is refused (logged, none).
#pragma once

#include "games/sushi/Export.h"

#include "games/kit/sound/SABase.h"
#include "games/kit/sound/VovadiDudov.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Maroki {

using GamesKit::Zuduze::SABase;
using GamesKit::Zuduze::SAEffect;
using GamesKit::Zuduze::SALoop;
using GamesKit::Zuduze::SASource;
using GamesKit::Zuduze::VovadiDudov;

inline constexpr int kEffectSourceCount = 10;
inline constexpr int kLoopSourceCount = 5;

// See the header comment.
GAMES_SUSHI_API GamesKit::Zuduze::ZuduzePolicy MarokiAudioPolicy();

// Puts the sound player on `host` with the game's policy. A player needs at least one effect
// source: fewer is refused with a clear error and gives none (nothing is added). The host should be
// inactive while the scene is assembled; the sources are made when the player starts.
GAMES_SUSHI_API engine::Ref<VovadiDudov> AddSoundPlayer(engine::GameObject& host,
                                                        int effectSources = kEffectSourceCount,
                                                        int loopSources = kLoopSourceCount);

// The ten marker kinds (flags).
enum class AudioMarkerType : int {
    Type0 = 1,
    Type1 = 2,
    Type2 = 4,
    Type3 = 8,
    Type4 = 16,
    Type5 = 32,
    Type6 = 64,
    Type7 = 128,
    Type8 = 256,
    Type9 = 512
};
GAMES_SUSHI_API bool IsAudioMarkerType(long long value);

struct SampleMarker {
    int sample = 0;
    int type = 1;
    bool triggered = false;
};

class GAMES_SUSHI_API AudioMarkerData : public engine::ScriptableObject {
public:
    float bpm = 120.0f;
    std::vector<SampleMarker> markers;
    engine::Event<> OnMarkerTrigger;

    // Loaded as a content object: read as ReadAudioMarkers reads (a refused text leaves no markers).
    void Deserialize(const nlohmann::json& json) override;

    void AddMarker(int sample, int type) { markers.push_back({sample, type, false}); }
    void InsertMarker(int sample, int type, int index);
    void RemoveMarker(int index);
    void RemoveMarkersOfType(int type);
    void TrimMarkers(int minSample, int maxSample);
    void SortMarkersBySample();
    std::vector<SampleMarker> GetMarkersByType(int type) const;
    void ResetTriggers();
    // Every marker below the sample counts as fired, without raising anything.
    void SetAudioMarkersToAudioSample(int sample);
    // Fires the markers playback passed since the last update (nothing without a listener).
    void AudioMarkerUpdate(int timeSamples);

private:
    int _previousSample = 0;
};

GAMES_SUSHI_API engine::Ref<AudioMarkerData> ReadAudioMarkers(const nlohmann::json& json, std::string_view what);
GAMES_SUSHI_API engine::Ref<AudioMarkerData> ReadAudioMarkersText(std::string_view text, std::string_view what);

} // namespace Maroki
