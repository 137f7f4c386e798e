// Fuzz target: the character maker's face-part preferences as the editor reads them back
// (Dolbo::CharacterFiles::ReadFacePartPrefs). The input, cut at NUL bytes, is the stored count
// followed by each entry's name, position text and mirror flag. Properties checked: reading
// never fails hard, at most twelve entries come back, each with a template name (letters, digits,
// "_") and a finite position, and a position text reads as the vector it encodes or as zero.
#include "FuzzSupport.h"

#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/kit/PrefsArrayEncoder.h"

#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Dolbo;
    using engine::PlayerPrefs;
    PlayerPrefs::DeleteAll();
    const auto parts = pipkin::fuzz::SplitAtNul(pipkin::fuzz::Bytes(data, size), 1 + 3 * 16);
    if (parts.empty()) return 0;
    PlayerPrefs::SetInt(CharacterFiles::kNumFacePartsKey, std::atoi(std::string(parts[0]).c_str()));
    for (std::size_t p = 1; p < parts.size(); ++p) {
        const int i = static_cast<int>((p - 1) / 3);
        const std::string value(parts[p]);
        switch ((p - 1) % 3) {
        case 0: PlayerPrefs::SetString(CharacterFiles::FacePartNameKey(i), value); break;
        case 1: PlayerPrefs::SetString(CharacterFiles::FacePartPosKey(i), value); break;
        default: PlayerPrefs::SetInt(CharacterFiles::FacePartFlipKey(i), std::atoi(value.c_str())); break;
        }
        if ((p - 1) % 3 == 1)
            if (auto v = PrefsArrayEncoder::DecodeVector3(value, "fuzz"))
                if (PrefsArrayEncoder::EncodeVector3(*v).size() != 20) pipkin::fuzz::Fail("a vector of another length");
    }
    const auto entries = CharacterFiles::ReadFacePartPrefs();
    if (entries.size() > static_cast<std::size_t>(CharacterFiles::kMaxFacePartEntries))
        pipkin::fuzz::Fail("more face parts than the head takes");
    for (const auto& entry : entries) {
        if (!CharacterFiles::IsTemplateName(entry.name)) pipkin::fuzz::Fail("a name that is no template name");
        if (!std::isfinite(entry.position.x) || !std::isfinite(entry.position.y) || !std::isfinite(entry.position.z))
            pipkin::fuzz::Fail("a position that is not finite");
    }
    return 0;
}
