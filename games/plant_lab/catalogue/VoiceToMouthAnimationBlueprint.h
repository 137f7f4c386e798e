// VoiceToMouthAnimationBlueprint: which mouth animation goes with which voice clip
// ("VoiceToMouthAnimations.asset" in the game's scope), authored as
// { "$type": "Gruvio.VoiceToMouthAnimationBlueprint", "mapping": [ { "voiceClipName": "Hello",
// "mouthAnimation": "MouthTalk" } ] }, the animation by its state's name (hashed as the animator
// hashes it) or by the hash itself.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"

#include <string>
#include <vector>

namespace Gruvio {

struct VoiceToMouthAnimation {
    std::string voiceClipName;
    // The hash of a state of the mouth's animator; 0 means none.
    int mouthAnimation = 0;
};

class GAMES_PLANT_LAB_API VoiceToMouthAnimationBlueprint : public Blueprint {
public:
    static constexpr const char* RESOURCE_PATH = "VoiceToMouthAnimations";

    std::vector<VoiceToMouthAnimation> mapping;

    // The mouth animation of the first entry naming that clip exactly; 0 when none does.
    int MouthAnimationForVoice(const std::string& voice) const;

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
