// The level type of a scene name.
#include "games/animal_doctor/systems/CurrentLevelType.h"

namespace Pawlo {

const char* ToString(CurrentLevelType type) {
    // Without a default label, compilers can warn when a new enumerator has no case here.
    switch (type) {
    case CurrentLevelType::None: return "None";
    case CurrentLevelType::Loading: return "Loading";
    case CurrentLevelType::CharacterSelect: return "CharacterSelect";
    case CurrentLevelType::Feeding: return "Feeding";
    case CurrentLevelType::Heal: return "Heal";
    }
    // Reached only by a value outside the enumerators, such as one cast from 7.
    return "?";
}

CurrentLevelType GetCurrentLevelType(std::string_view sceneName) {
    // Matches the word anywhere in the name, so "_Heal_Cat" counts as Heal and an empty name falls
    // through to None.
    auto has = [&](std::string_view word) { return sceneName.find(word) != std::string_view::npos; };
    if (has("Heal")) return CurrentLevelType::Heal;
    if (has("Feed")) return CurrentLevelType::Feeding;
    if (has("Character")) return CurrentLevelType::CharacterSelect;
    if (has("Loading")) return CurrentLevelType::Loading;
    return CurrentLevelType::None;
}

} // namespace Pawlo
