// The restaurant's content lookups the scenes share: an asset of the loaded content by its scoped
// path (none when the content does not hold it), the clip lookup the sound sets read their clips
// through, and one built button sound (Audio/Buttons/<name>.wav) as a sound set at the buttons'
// level. A missing clip is logged under the asking part's tag and gives no set: that sound is silent.
#pragma once

#include "games/sushi/kit/AudioLibrary.h"

#include "games/kit/sound/SABase.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Maroki {

template <class T>
engine::Ref<T> ContentAsset(std::string_view scopedPath) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(std::string(scopedPath));
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference);
    return request ? request->template assetAs<T>() : nullptr;
}

inline GamesKit::Zuduze::ClipLookup ContentClips() {
    return [](std::string_view path) { return ContentAsset<engine::AudioClip>(path); };
}

template <class T>
engine::Ref<T> ButtonSound(const char* name, std::string_view tag) {
    const std::string key = std::string("Audio/Buttons/") + name + ".wav";
    const auto clips = ContentClips();
    if (!clips(key)) {
        engine::Debug::LogWarning("[" + std::string(tag) + "] No \"" + key + "\" in the content; that sound is silent");
        return nullptr;
    }
    nlohmann::json entry = {{"kind", std::is_same_v<T, SALoop> ? "loop" : "effect"},
                            {"clips", nlohmann::json::array({key})},
                            {"baseVolume", 0.8}};
    if constexpr (std::is_same_v<T, SALoop>) {
        entry["loopFallIn"] = 0.05;
        entry["loopFallOff"] = 0.25;
    }
    auto set = GamesKit::Zuduze::ReadSoundSet(entry, clips, name);
    auto typed = set ? std::dynamic_pointer_cast<T>(set.shared()) : nullptr;
    return typed ? engine::Ref<T>(typed) : nullptr;
}

} // namespace Maroki
