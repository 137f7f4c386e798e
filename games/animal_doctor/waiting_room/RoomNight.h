// The waiting room's side of night and reset. Night falls on the return to the room once every
// animal in the healed table is healed (an empty table counts as all healed); the interface
// controller then pans the row to its far end and shows the reset panel. The reset takes every
// place's figure away and brings the sick figures out again, and the row pans back.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include <map>
#include <string>
#include <vector>

namespace Pawlo {

struct GAMES_ANIMAL_DOCTOR_API RoomNight {
    // The night pan ends this far inside the lowest spot; the reset pan ends at kResetSpot.
    static constexpr float kNightPanInset = 1.6f;
    static constexpr float kResetSpot = 1.58f;
    static constexpr float kResetPanTime = 3.0f;

    // Whether night falls: every entry healed (forced: always).
    static bool NightFalls(const std::map<std::string, bool>& healed, bool forceFinishGame = false);
    // The room's camera: a CharacterSelect_Camera on the main camera's object or below it.
    static CharacterSelect_Camera* RoomCamera();
    // Every place of the scene, in the scene's order.
    static std::vector<engine::Ref<CharacterSelect_Character>> Places();
    // Takes every place's figure away (and only that).
    static void ClearPlaces();
    // The night pan: from the highest spot to kNightPanInset inside the lowest over panTime,
    // easing in and out, after waitTime × 0.5. False without a room camera.
    static bool StartNightPan(float waitTime, float panTime);
    // The reset pan: from the highest spot to kResetSpot over kResetPanTime, no wait, easing out.
    static bool StartResetPan();
};

} // namespace Pawlo
