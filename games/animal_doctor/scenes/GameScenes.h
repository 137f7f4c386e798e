// The animal doctor's scenes, built in code:
//   "_Intro"            the main scene: the intro's controller, the game controller (which makes
//                       the interface camera and the touch handler) and the pause handler; it moves
//                       on to "_Menu"
//   "_Menu"             the Play button and the home button (the back key does nothing here)
//   "_Loader"           empty: every switch passes through it
//   "_CharacterSelect"  the waiting room, laid out from the art's layout: rooms, places, radio,
//                       clock, parallax pieces, end pieces; home and back to the menu
//   "_Heal_<name>"      the fifteen treatments (TreatmentScenes.h, one file each)
//   "_Feeding"          the feeding (FeedingScene.h, its own file): the healed animal eats, then
//                       back to the waiting room with the clouds
#pragma once

#include "games/animal_doctor/Export.h"

#include <string>
#include <string_view>

namespace Pawlo {

namespace SceneNames {
inline constexpr const char* Intro = "_Intro";
inline constexpr const char* Menu = "_Menu";
inline constexpr const char* Loader = "_Loader";
inline constexpr const char* CharacterSelect = "_CharacterSelect";
inline constexpr const char* Feeding = "_Feeding";
inline constexpr const char* HealPrefix = "_Heal_";
// The fifteen patients in the waiting room's order: the first seven, then the eight of the later rooms.
inline constexpr const char* kAnimals[] = {"Cat",    "Kanarie", "Dog",         "Duva",    "Kanin",
                                           "Spider", "Mus",     "Grodilainen", "Leguan",  "Marsvin",
                                           "Snakey", "Snigel",  "Turtle",      "Undulat", "Worm"};
} // namespace SceneNames

// The scene file path of a scene of the game, by its name.
GAMES_ANIMAL_DOCTOR_API std::string ScenePath(std::string_view name);
GAMES_ANIMAL_DOCTOR_API void RegisterDoctorScenes();

} // namespace Pawlo
