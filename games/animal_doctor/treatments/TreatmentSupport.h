// What the treatment scenes share: the wait a tool's report asks for, playing one animation on the
// figures of an animal's face, the length of a named animation, and the common end of every
// treatment (input blocked, on to the feeding scene with the stars). Glides and sounds are the
// tools' (tools/ToolSupport.h).
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <initializer_list>
#include <string>

namespace Pawlo::Treatments {

// The scene every treatment ends in.
inline constexpr const char* kFeedingScene = "_Feeding";

// Waits `seconds` of game time; 0 or less (or not a number) waits for the next frame.
GAMES_ANIMAL_DOCTOR_API engine::Routine Wait(float seconds);

// Plays the animation on each figure that is set.
GAMES_ANIMAL_DOCTOR_API void PlayOn(std::initializer_list<SpriteAnimsHelper*> figures, const std::string& name);
// The length in seconds of the figure's animation of that name; 0 without the figure or the name.
GAMES_ANIMAL_DOCTOR_API float LengthOf(const engine::Ref<SpriteAnimsHelper>& figure, const std::string& name);

// Blocks the touch layer for the rest of the scene (the scene switch clears it).
GAMES_ANIMAL_DOCTOR_API void BlockInput();
// The end of every treatment: on to the feeding scene with the stars, no forced music fade, no loader.
GAMES_ANIMAL_DOCTOR_API void GoToFeeding();

} // namespace Pawlo::Treatments
