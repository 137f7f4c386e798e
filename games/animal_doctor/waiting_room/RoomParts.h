// The waiting room's two small parts. CharacterSelect_RoomParallax shifts objects inside a room
// against it as the room passes the camera (each by its own share of the room's distance from the
// camera). CharacterSelect_Scene hides the menu objects when a scene switch brought the room up;
// on the game's first entry they stay as the scene has them.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API CharacterSelect_RoomParallax : public engine::Component {
public:
    struct ParallaxObject {
        engine::Ref<engine::Transform> ObjectTransform;
        float ParallaxMultiplier = 0.1f;
        // The object's local x at start.
        float saveXPos = 0.0f;
    };
    std::vector<ParallaxObject> ParallaxObjects;

    void Start() override;
    void LateUpdate() override;
};

class GAMES_ANIMAL_DOCTOR_API CharacterSelect_Scene : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> MenuObjects;

    void Start() override;
};

// Registers the waiting room's components by name; idempotent.
GAMES_ANIMAL_DOCTOR_API void RegisterWaitingRoom();

} // namespace Pawlo
