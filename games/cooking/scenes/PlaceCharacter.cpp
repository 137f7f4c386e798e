// The eater's place in "Game": the character loader behind the character view's table, facing
// the camera; it builds the chosen character with its eater as the scene wakes.
#include "games/cooking/scenes/Placements.h"

#include "games/cooking/character/CharacterLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brasko {

namespace {

// Behind the table top (y -3), its body hidden by the table, its head in the middle of the view.
// Seen from the front only, it is flattened in depth so that it sits between the plane the food is
// dragged on (z 0), which stays in front of its face, and the room's wall (z 1.86) behind it.
constexpr engine::Vector3 kCharacterSpot{0.0f, -3.7f, 0.9f};
constexpr engine::Vector3 kCharacterScale{1.3f, 1.3f, 0.45f};

} // namespace

void PlaceCharacter(const engine::Ref<engine::GameObject>& gameRoot) {
    auto go = engine::GameObject::Create("CharacterLoader");
    go->transform()->SetParent(gameRoot->transform(), false);
    go->transform()->SetLocalPosition(kCharacterSpot);
    go->transform()->SetLocalScale(kCharacterScale);
    go->AddComponent<CharacterLoader>();
}

} // namespace Brasko
