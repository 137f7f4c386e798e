// The plant lab's audio library: the shared sound core (games/kit: SABase, SAEffect, SALoop,
// SASource, VovadiDudov, SAEditorTestEffect) as this game names it, and the game's policy for it.
// One-shots sound on the player's own pooled sources (ten, handed out in turn over the whole pool,
// the first being the pool's second), loops on a stack of five that fade in and out, a set's clips
// come from a shuffle bag (each once before any repeats), and sources play flat unless their set is
// a 3-D sound, never with Doppler. The game's sound sets lie in its content as
// "Audio/Sets/<name>.json" (the kit's sound-set form), read by LoadSoundSet.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/sound/SABase.h"
#include "games/kit/sound/SAEditorTestEffect.h"
#include "games/kit/sound/VovadiDudov.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace Gruvio {

using GamesKit::Zuduze::SABase;
using GamesKit::Zuduze::SAEditorTestEffect;
using GamesKit::Zuduze::SAEffect;
using GamesKit::Zuduze::SALoop;
using GamesKit::Zuduze::SASource;
using GamesKit::Zuduze::VovadiDudov;

// Ten effect and five loop sources in a scene.
inline constexpr int kEffectSourceCount = 10;
inline constexpr int kLoopSourceCount = 5;

// See the header comment.
GAMES_PLANT_LAB_API GamesKit::Zuduze::ZuduzePolicy PlantLabAudioPolicy();

// The ranges the game's sound sets may use (priority 1-255, pitch offset +-10, pitch range and
// volume factors up to 10 and 50, fades of 0.001-10 s).
GAMES_PLANT_LAB_API GamesKit::Zuduze::SoundSetLimits PlantLabSoundSetLimits();

// Puts the sound player on `host` with the game's policy and source counts; like every single
// instance of the game, a second one enabled destroys the first. The host should be inactive while
// the scene is assembled; the sources are made when the player starts (or first plays).
GAMES_PLANT_LAB_API engine::Ref<VovadiDudov> AddSoundPlayer(engine::GameObject& host);

// Puts an audition of one set on a throw-away object, configured as the game's player would.
GAMES_PLANT_LAB_API engine::Ref<SAEditorTestEffect> AddAudition(engine::GameObject& host);

// Where a set lies in the game's content: "Audio/Sets/" + name + ".json".
GAMES_PLANT_LAB_API std::string SoundSetPath(std::string_view name);
// Whether the game's content has a set of that name (nothing logged).
GAMES_PLANT_LAB_API bool HasSoundSet(std::string_view name);
// The set of that name from the game's content, with its clips; null when it is missing, damaged
// or has no clip that loads (each logged).
GAMES_PLANT_LAB_API engine::Ref<SABase> LoadSoundSet(std::string_view name);
// The same, of the kind wanted: a set of the other kind is logged and null.
GAMES_PLANT_LAB_API engine::Ref<SAEffect> LoadSoundEffect(std::string_view name);
GAMES_PLANT_LAB_API engine::Ref<SALoop> LoadSoundLoop(std::string_view name);
// A clip of the game's content by its scoped path ("Audio/Effects/backButton.ogg"); null when none.
GAMES_PLANT_LAB_API engine::Ref<engine::AudioClip> LoadSoundClip(std::string_view path);

// Registers the sound types under the game's names ("Gruvio.VovadiDudov", "Gruvio.AudioHub", ...).
GAMES_PLANT_LAB_API void RegisterAudioLibrary();

} // namespace Gruvio
