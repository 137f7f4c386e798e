// One row of the friend characters' animation catalogue: the rig clip it plays, the eye and mouth
// expression tracks that go with it, its sound and the cross-fade into it. Rows are plain data,
// built from the catalogue's table (Catalogue.h) by each host's catalogue component and played by
// its face player (FacePlayer.h). The character maker's editor and the home menu's character
// preview share them.
//
// Track rules every row keeps (the catalogue's tests check each one):
//   - key times are seconds of real, unscaled time after the row was started; a key fires once,
//     on the first frame at which strictly more than its time has passed, in any stored order;
//   - a track holds at most 10 keys (0, 2, 4, 6 or 8 in the catalogue), times 0 to 6.6 s;
//   - a track never starts with NEUTRAL, every other expression is followed later by a NEUTRAL
//     (which plays the key before it backwards) and a track with keys ends with NEUTRAL;
//   - BLINK stands only in eye tracks;
//   - both tracks are always there; a row without keys has empty ones.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace VumoCharacters {

enum class Expressions : std::int32_t {
    HAPPY = 0,
    DISAPPOINTED = 1,
    BLINK = 2,
    SURPRISED = 3,
    PROUD = 4,
    PLEASED = 5,
    NEUTRAL = 6,
};

FRAMEWORK_PRESENTATION_API std::string_view ToString(Expressions e);
inline void PrintTo(Expressions e, std::ostream* os) { *os << ToString(e); }

// A list of sound clips set on a catalogue component in the scene; rows share it by reference.
using AudioClipList = std::vector<engine::Ref<engine::AudioClip>>;

class FRAMEWORK_PRESENTATION_API Animations3DClass {
public:
    // The clip's name on the rig's clip player.
    std::string anim3D;
    // Never set by the catalogue and never played; kept as the row's shape has it.
    AudioClipList audioClips;
    float audioClipDelay = 0;
    std::vector<Expressions> faceExprEyes;
    std::vector<float> exprTimeEyes;
    std::vector<Expressions> faceExprMouth;
    std::vector<float> exprTimeMouth;
    // One clip of it is drawn when the sound is due; null for a silent row.
    std::shared_ptr<const AudioClipList> sound;
    float soundDelay = 0;
    // Held back while the character has no mouth part.
    bool isVoiceSound = true;
    // Cross-fade into the clip when the row starts without queuing.
    float fadeTime = 0.2f;
};

using Animations3DRow = std::shared_ptr<Animations3DClass>;
// The rows of a variant set; empty is "none" (before a build, after the reset).
using Animations3DSet = std::vector<Animations3DRow>;

} // namespace VumoCharacters
