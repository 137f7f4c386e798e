// The voice-to-mouth mapping and its authored form.
#include "games/plant_lab/catalogue/VoiceToMouthAnimationBlueprint.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace Gruvio {

// Maps a voice clip's name to an animator state hash by a linear search over a list that
// Deserialize rebuilds.
int VoiceToMouthAnimationBlueprint::MouthAnimationForVoice(const std::string& voice) const {
    for (const auto& m : mapping)
        if (m.voiceClipName == voice) return m.mouthAnimation;
    return 0;
}

void VoiceToMouthAnimationBlueprint::Deserialize(const nlohmann::json& j) {
    // Emptied before the checks, so a file without a list leaves no old entries.
    mapping.clear();
    auto it = j.find("mapping");
    if (it == j.end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        VoiceToMouthAnimation m;
        if (!entry.is_object() || !entry.contains("voiceClipName") || !entry["voiceClipName"].is_string()) {
            engine::Debug::LogWarning("[VoiceToMouthAnimations] An entry without a voice clip name is left out");
            continue;
        }
        m.voiceClipName = entry["voiceClipName"].get<std::string>();
        // A missing animation, or one that is neither a text nor a whole number, leaves 0 and the
        // entry is still kept. As the first match wins, it then hides a later entry for the same
        // clip.
        if (auto a = entry.find("mouthAnimation"); a != entry.end()) {
            if (a->is_string()) m.mouthAnimation = engine::Animator::StringToHash(a->get<std::string>());
            else if (a->is_number_integer()) m.mouthAnimation = a->get<int>();
        }
        mapping.push_back(std::move(m));
    }
}

} // namespace Gruvio
