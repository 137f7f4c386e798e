// BlobVoice: the element creature's voice, one at a time (its own object under the creature,
// made from the element's voice template). Five groups of sounds (happy, hit, picked up,
// anticipation, tickle), authored as names below "voices/name/"; each play picks one at random and
// plays it through the lab's sound player at about the voice's pitch and half volume, cutting the
// voice's previous sound when that is still its own. The element's spoken name
// ("voices/symbolNames/<symbol>") plays on the voice's own player; elements without a name sound
// say their first picked-up sound instead.
//
// A symbol is only ever part of a scoped asset key: one with a path separator or ".." finds nothing.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobVoice : public SingleBehaviour<BlobVoice> {
public:
    static constexpr const char* kNamesFolder = "voices/symbolNames/";
    static constexpr float kVolume = 0.5f;

    std::string folder = "voices/name/";
    std::vector<std::string> happy, hit, pickedUp, anticipation, tickle;
    float mainPitch = 1.0f;
    std::string symbol;
    engine::Ref<engine::AudioSource> lastSource;
    std::string lastSound;
    engine::Ref<engine::AudioSource> symbolSource;
    engine::Ref<engine::AudioClip> symbolClip;

    void SetSymbol(const std::string& sym, bool noNameSound);
    void PlayFrom(const std::vector<std::string>& soundGroup);
    void Happy() { PlayFrom(happy); }
    void Hit() { PlayFrom(hit); }
    void PickedUp() { PlayFrom(pickedUp); }
    void Anticipation() { PlayFrom(anticipation); }
    void Tickle() { PlayFrom(tickle); }
    void Play(const std::string& sound);
    void KillLastSoruce();
    // Starts the name on the voice's player a frame from now; the name clip (or none) at once.
    engine::Ref<engine::AudioClip> SayName();
    // A mini creature's name: higher for smaller ones, half volume up to 31 units from the camera,
    // silent from 33 on.
    void SayMiniName(float distanceFromCamera, float size);
    const std::string& GetSymbolPath() const { return symbol; }
    // Puts the folder before each entry (once) and preloads it through the sound player.
    void ConvertToPathAndPreload(std::vector<std::string>& soundGroup);

    // The volume of a mini creature's name at a distance from the camera.
    static float MiniNameVolume(float distanceFromCamera);
    // Whether a symbol may become part of an asset key (no separator, no "..", not empty).
    static bool IsPlainSymbol(const std::string& sym);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SayNameNextFrame();
};

} // namespace Zintra
