// Fuzz target: a restaurant customer's sound pack reader (ReadCharacterAudioPack), with a clip for
// every name but those that begin "missing/". Properties checked: reading never fails hard; a refusal
// says why; a kept pack holds exactly its 48 members, each empty or of its own kind (a loop where a
// loop belongs) with clips; asking it for members and whether it is loaded is safe.
#include "FuzzSupport.h"

#include "games/sushi/customers/CharacterAudioPack.h"

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace {
engine::Ref<engine::AudioClip> Clip(std::string_view key) {
    static engine::Ref<engine::AudioClip> clip =
        engine::AudioClip::Create("fuzz", 1, 8000, std::vector<float>(80, 0.1f));
    return key.starts_with("missing/") ? nullptr : clip;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = pipkin::fuzz::Bytes(data, size);
    std::string error;
    auto pack = Maroki::ReadCharacterAudioPack(text, Clip, error);
    if (!pack) {
        if (error.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    const auto& members = Maroki::CharacterAudioPack::Members();
    if (members.size() != 48 || pack->sounds.size() != members.size()) pipkin::fuzz::Fail("not 48 members");
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& sound = pack->sounds[i];
        if (!sound) continue;
        if (sound->IsLoop() != members[i].loop) pipkin::fuzz::Fail("a member of the wrong kind was kept");
        if (sound->Clips.empty()) pipkin::fuzz::Fail("a kept sound has no clip");
        if (members[i].loop ? !pack->Loop(members[i].name) : !pack->Effect(members[i].name))
            pipkin::fuzz::Fail("a kept member is not found by its name");
    }
    (void)pack->IsLoaded();
    (void)pack->Effect("no such member");
    return 0;
}
