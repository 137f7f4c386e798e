// StartCharacters: the game's ready-made characters, built in code, row by row, each time the
// component is created (on the start menu's main camera), into two static lists: `characters`,
// the 30 regular ones (ids 1 to 30 in order), and `christmasCharacters`, the 6 Christmas ones
// (ids 101 to 106). Each build makes new lists of new records; a list held from an earlier build
// keeps its records. The showcase takes records out of `characters` as it dresses its rigs, and
// from 24 to 31 December points `characters` at the Christmas list itself (the same object), so
// that a record taken from one is gone from the other. After the game's static reset both lists
// are none until the component is created again.
//
// A start character's id names its two pictures per body part,
// "Textures/Characters/Char<id>_<part>_paint.png" and "_stamps.png"; its face parts are given by
// template name, position under the rig's head joint and mirror flag, applied in order.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API StartCharactersClass {
public:
    int id = 0;
    int numParts = 0;
    // Parallel, numParts entries each: face part i is partNames[i] at partPos[i], mirrored when
    // partFlipX[i].
    std::vector<std::string> partNames;
    std::vector<engine::Vector3> partPos;
    std::vector<bool> partFlipX;
};

using StartCharacterRecord = std::shared_ptr<StartCharactersClass>;
using StartCharacterList = std::vector<StartCharacterRecord>;

class GAMES_CHARACTER_MAKER_API StartCharacters : public engine::Component {
public:
    static constexpr int kRegularCount = 30;
    static constexpr int kChristmasCount = 6;
    // Ids from this one on are Christmas characters.
    static constexpr int kFirstChristmasId = 101;

    static std::shared_ptr<StartCharacterList> characters;
    static std::shared_ptr<StartCharacterList> christmasCharacters;
    // The record made last while the table was built.
    StartCharacterRecord character;

    // Builds the table.
    void Awake() override;
    // Two new lists, filled with a new record for every row of the table.
    void BuildTable();
    // Both lists none.
    static void CleanStaticVariables();
};

GAMES_CHARACTER_MAKER_API void RegisterStartCharacters();

} // namespace Dolbo
