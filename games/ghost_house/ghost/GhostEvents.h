// The events the ghost, its boo button, the food and the zoom camera raise and answer, beside the
// game's shared names (core/Events.h). Other parts of the house may name the same events under
// their own tables: the messenger goes by the text.
#pragma once

namespace Wispen::GhostEvents {

inline constexpr const char* SpotPosition = "SpotPosition";         // Transform*: the spot, float
inline constexpr const char* PostSpotPosition = "PostSpotPosition"; // Transform*, float: delay
inline constexpr const char* GhostSpotted = "Ghost Spotted";
inline constexpr const char* AfterSpotted = "AfterSpotted";
inline constexpr const char* GhostLockedIn = "GhostLockedIn";
inline constexpr const char* SnakeScare = "SnakeScare"; // Vector3: where to flee, float: delay
inline constexpr const char* NormalSnakeReaction = "NormalSnakeReaction";
inline constexpr const char* ClimbingVictimLeftScreen = "ClimbingVictimLeftScreen";
inline constexpr const char* GiveHelp = "GiveHelp"; // bool: the second hint
inline constexpr const char* DisplayHint = "DisplayHint";
inline constexpr const char* HideHint = "HideHint";
inline constexpr const char* AtticLampTurnedOn = "AtticLampTurnedOn";
inline constexpr const char* EatIt = "EatIt"; // FoodType
inline constexpr const char* OpenMouth = "OpenMouth";
inline constexpr const char* CloseMouth = "CloseMouth";
inline constexpr const char* OmNomNom = "OmNomNom";
inline constexpr const char* DogTreat = "DogTreat";
inline constexpr const char* StartRunningOut = "StartRunningOut";
inline constexpr const char* VictimCompletelySpawned = "VictimCompletelySpawned";
inline constexpr const char* EndAllThings = "EndAllThings";
inline constexpr const char* SmallBoo = "SmallBoo"; // Transform*: the ghost
inline constexpr const char* SmallBooFinished = "SmallBooFinished";
inline constexpr const char* VisibleBigBoo = "VisibleBigBoo";
inline constexpr const char* KillMusic = "KillMusic";
inline constexpr const char* AfterScare = "AfterScare";
inline constexpr const char* GhostRevealed = "GhostRevealed";
inline constexpr const char* PlayingScaredLarge = "PlayingScaredLarge"; // string: the animation's name
inline constexpr const char* SpeedUpGreet = "SpeedUpGreet";
inline constexpr const char* StopVictim = "StopVictim";
inline constexpr const char* ZoomReset = "ZoomReset";

} // namespace Wispen::GhostEvents
