// CharacterSounds: a character's sound bank, "Audio/Character/<Name>.json": one object whose fields
// are the eater's sound names (CharacterSoundName), each a one-shot sound set. A field that is no
// effect or no sound of the eater's is skipped with a warning; a bank that does not read leaves the
// eater silent (logged), never stops it.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/character/CharacterController.h"

#include "games/kit/sound/SABase.h"

#include <array>
#include <string>
#include <string_view>

namespace Brasko {

using CharacterSoundBank = std::array<engine::Ref<SAEffect>, kCharacterSoundCount>;

struct GAMES_COOKING_API CharacterSounds {
    // The bank at a scoped path, its clips from the game's content.
    static CharacterSoundBank Load(const std::string& path);
    // A bank from its text; `filled` counts the sounds read.
    static CharacterSoundBank Read(std::string_view text, const GamesKit::Zuduze::ClipLookup& clips,
                                   std::string_view what, int* filled = nullptr);
};

} // namespace Brasko
