// A character's sound bank (see the header).
#include "games/cooking/character/CharacterSounds.h"

#include "games/kit/scene/ScopedAsset.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace Brasko {

// When the path has no reference or its asset does not load, text stays empty, and Read then warns
// and returns a bank with every slot empty.
CharacterSoundBank CharacterSounds::Load(const std::string& path) {
    std::string text, error;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            text = asset->bytesString();
    auto clips = [](std::string_view p) { return GamesKit::LoadScopedAsset<engine::AudioClip>(std::string(p)); };
    return Read(text, clips, path);
}

CharacterSoundBank CharacterSounds::Read(std::string_view text, const GamesKit::Zuduze::ClipLookup& clips,
                                         std::string_view what, int* filled) {
    CharacterSoundBank bank{};
    int count = 0;
    // Parsing runs with exceptions off: malformed text gives a discarded value, which is no object
    // and so takes the warning branch.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (text.empty() || !json.is_object()) {
        engine::Debug::LogWarning("The eater's sound bank is missing or unreadable: " + std::string(what));
    } else {
        for (auto it = json.begin(); it != json.end(); ++it) {
            // Stays -1 for a field that matches no sound name; the set is then not read at all,
            // and bank is never indexed with -1.
            int slot = -1;
            for (int i = 0; i < kCharacterSoundCount; ++i)
                if (it.key() == CharacterSoundName(static_cast<CharacterSound>(i))) slot = i;
            // The cast gives null for a sound set of another kind, so that field is skipped in the
            // same way as an unknown name.
            auto effect =
                slot >= 0 ? GamesKit::Zuduze::ReadSoundSet(it.value(), clips, it.key()).As<SAEffect>() : nullptr;
            if (!effect) {
                engine::Debug::LogWarning(std::string(what) + ": " + it.key() + " is no sound effect of the eater's");
                continue;
            }
            // Tested before the slot is filled, so the count is of slots filled and not of fields
            // read.
            if (!bank[slot]) ++count;
            bank[slot] = effect;
        }
    }
    // Written on failure too, as 0, so a caller need not set it beforehand.
    if (filled) *filled = count;
    return bank;
}

} // namespace Brasko
