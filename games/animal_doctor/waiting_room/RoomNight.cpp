// The waiting room's side of night and reset.
#include "games/animal_doctor/waiting_room/RoomNight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Pawlo {

// Looks the camera and the places up afresh at each call and keeps no state of its own; the pans
// run as coroutines on the camera found, and false means there was none to run them. NightFalls
// only reads the table: one unhealed entry is enough to refuse.
bool RoomNight::NightFalls(const std::map<std::string, bool>& healed, bool forceFinishGame) {
    if (forceFinishGame) return true;
    for (const auto& [name, isHealed] : healed)
        if (!isHealed) return false;
    return true;
}

CharacterSelect_Camera* RoomNight::RoomCamera() {
    auto cam = engine::Camera::main();
    if (!cam) return nullptr;
    // The pointer does not own the camera; the pans use it at once.
    return cam->GetComponentInChildren<CharacterSelect_Camera>().get();
}

std::vector<engine::Ref<CharacterSelect_Character>> RoomNight::Places() {
    return engine::Object::FindObjectsOfType<CharacterSelect_Character>();
}

void RoomNight::ClearPlaces() {
    for (auto& place : Places())
        if (place) place->DestroyAnimal();
}

bool RoomNight::StartNightPan(float waitTime, float panTime) {
    auto* camera = RoomCamera();
    if (!camera) return false;
    const engine::Vector2 limits = camera->WaitingRoomLimits;
    // With limits of -21.25 and 1.25 this runs from 1.25 to -19.65.
    camera->StartCoroutine(camera->Pan(limits.y, limits.x + kNightPanInset, panTime, waitTime * 0.5f, true));
    return true;
}

bool RoomNight::StartResetPan() {
    auto* camera = RoomCamera();
    if (!camera) return false;
    camera->StartCoroutine(camera->Pan(camera->WaitingRoomLimits.y, kResetSpot, kResetPanTime, 0.0f, false));
    return true;
}

} // namespace Pawlo
