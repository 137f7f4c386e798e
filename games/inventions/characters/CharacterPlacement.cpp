// Capturing and restoring the characters' places by their objects' names.
#include "games/inventions/characters/CharacterPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tinkra::Scripts::Characters {

// The object name is the only key stored, so characters need distinct names to be told apart on
// restoring. Null entries and those without an object are left out.
CharacterPositions CapturePositions(const std::vector<engine::Ref<Character>>& characters) {
    CharacterPositions out;
    for (const auto& c : characters) {
        if (!c || !c->gameObject()) continue;
        const auto t = c->transform();
        out.emplace_back(c->gameObject()->name(), CharacterPosition{t->position(), t->rotation()});
    }
    return out;
}

// Compares whole names in list order, and the first match wins when two characters share a name.
engine::Ref<Character> FindCharacter(const std::vector<engine::Ref<Character>>& characters, const std::string& name) {
    for (const auto& c : characters) {
        if (c && c->gameObject() && c->gameObject()->name() == name) return c;
    }
    return nullptr;
}

// Works through the entries rather than the characters, so a character without an entry stays
// where it stands.
int RestorePositions(const std::vector<engine::Ref<Character>>& characters, const CharacterPositions& positions) {
    int placed = 0;
    for (const auto& [name, place] : positions) {
        const auto c = FindCharacter(characters, name);
        if (!c) continue;
        // A rotation read from a file may be off unit length, or zero.
        const float len = glm::length(place.rotation);
        // A rotation of length 2 is divided down to 1. One close to zero has no direction to keep
        // and would divide by nearly nothing, so it becomes the identity.
        const auto rotation = len > 1e-6f ? place.rotation / len : engine::Quat::identity;
        c->transform()->SetPositionAndRotation(place.position, rotation);
        ++placed;
    }
    return placed;
}

} // namespace Tinkra::Scripts::Characters
