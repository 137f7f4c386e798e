// Saving and restoring where the characters stand: the level document keeps each character's root
// object name with its world position and rotation, and the name of the selected character.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/kit/LevelDocument.h"

#include <string>
#include <vector>

namespace Tinkra::Scripts::Characters {

using Map::CharacterPosition;
using Map::CharacterPositions;

// One entry per living character, in the list's order.
GAMES_INVENTIONS_API CharacterPositions CapturePositions(const std::vector<engine::Ref<Character>>& characters);
// Places each character whose object name has an entry; names no character bears are skipped.
// Returns how many were placed.
GAMES_INVENTIONS_API int RestorePositions(const std::vector<engine::Ref<Character>>& characters,
                                          const CharacterPositions& positions);
// The character whose object bears the name, or null.
GAMES_INVENTIONS_API engine::Ref<Character> FindCharacter(const std::vector<engine::Ref<Character>>& characters,
                                                          const std::string& name);

} // namespace Tinkra::Scripts::Characters
