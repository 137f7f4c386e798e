// The parallax, the menu objects and the waiting room's registrations.
#include "games/animal_doctor/waiting_room/RoomParts.h"

#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"
#include "games/animal_doctor/waiting_room/RoomLinks.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

namespace Pawlo {

// Start saves each object's local x, and LateUpdate sets the objects anew from it in each frame,
// once CharacterSelect_Camera has published its transform. The scene part acts once, at its own
// Start, on what RoomLinks reports. RegisterWaitingRoom makes the components known by name and
// installs the pans.
void CharacterSelect_RoomParallax::Start() {
    for (auto& object : ParallaxObjects)
        if (object.ObjectTransform) object.saveXPos = object.ObjectTransform->localPosition().x;
}

void CharacterSelect_RoomParallax::LateUpdate() {
    auto cam = CharacterSelect_Camera::CamTransform;
    if (!cam) return;
    const float along = transform()->position().x - cam->position().x;
    for (auto& object : ParallaxObjects) {
        if (!object.ObjectTransform) continue;
        engine::Vector3 p = object.ObjectTransform->localPosition();
        // Counted from the saved x, not the current one, so the shifts do not add up: saved 2,
        // room 11 from the camera and share 0.1 give 3.1.
        p.x = object.saveXPos + along * object.ParallaxMultiplier;
        object.ObjectTransform->SetLocalPosition(p);
    }
}

void CharacterSelect_Scene::Start() {
    if (!RoomLinks::ReachedBySwitch()) return;
    for (auto& object : MenuObjects)
        if (object) object->SetActive(false);
}

void RegisterWaitingRoom() {
    static bool registered = false;
    // A second call must not register the types again.
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<CharacterSelect_Camera>("Pawlo.CharacterSelect_Camera");
    engine::TypeRegistry::Register<CharacterSelect_Character>("Pawlo.CharacterSelect_Character");
    engine::TypeRegistry::Register<CharacterSelect_RoomParallax>("Pawlo.CharacterSelect_RoomParallax");
    engine::TypeRegistry::Register<CharacterSelect_Scene>("Pawlo.CharacterSelect_Scene");
    RoomLinks::Install();
}

} // namespace Pawlo
