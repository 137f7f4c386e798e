// The eater's place in "Game" (see the header).
#include "games/cooking/scenes/PlaceCharacter.h"

#include "games/cooking/character/CharacterLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brasko {

namespace {

// Behind the table top (y -3), its body hidden by the counter, its face at the food's height and
// its mouth in front of the plane the food is dragged on (z 0) only by the model's own depth.
constexpr engine::Vector3 kCharacterSpot{0.0f, -3.7f, 2.6f};

} // namespace

void PlaceCharacter(engine::GameObject& gameRoot) {
    auto go = engine::GameObject::Create("CharacterLoader");
    go->transform()->SetParent(gameRoot.transform(), false);
    go->transform()->SetLocalPosition(kCharacterSpot);
    go->AddComponent<CharacterLoader>();
}

} // namespace Brasko
