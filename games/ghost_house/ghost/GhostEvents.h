// The events the ghost, its boo button, the food and the zoom camera raise and answer, beside the
// game's shared names (core/Events.h), which hold the names the ghost shares with the house.
#pragma once

#include "games/ghost_house/base/Events.h"

namespace Wispen::GhostEvents {

// (the names shared with the house are defined once, with the game's own)
using Events::AtticLampTurnedOn;
using Events::ClimbingVictimLeftScreen;
using Events::DisplayHint;
using Events::DogTreat;
using Events::EndAllThings;
using Events::GhostLockedIn;
using Events::HideHint;
using Events::NormalSnakeReaction;
using Events::SmallBooFinished;
using Events::SnakeScare;
using Events::VisibleBigBoo;

inline constexpr const char* SpotPosition = "SpotPosition";         // Transform*: the spot, float
inline constexpr const char* PostSpotPosition = "PostSpotPosition"; // Transform*, float: delay
inline constexpr const char* GhostSpotted = "Ghost Spotted";
inline constexpr const char* AfterSpotted = "AfterSpotted";
inline constexpr const char* GiveHelp = "GiveHelp"; // bool: the second hint
inline constexpr const char* EatIt = "EatIt";       // FoodType
inline constexpr const char* OpenMouth = "OpenMouth";
inline constexpr const char* CloseMouth = "CloseMouth";
inline constexpr const char* OmNomNom = "OmNomNom";
inline constexpr const char* StartRunningOut = "StartRunningOut";
inline constexpr const char* VictimCompletelySpawned = "VictimCompletelySpawned";
inline constexpr const char* SmallBoo = "SmallBoo"; // Transform*: the ghost
inline constexpr const char* KillMusic = "KillMusic";
inline constexpr const char* AfterScare = "AfterScare";
inline constexpr const char* GhostRevealed = "GhostRevealed";
inline constexpr const char* PlayingScaredLarge = "PlayingScaredLarge"; // string: the animation's name
inline constexpr const char* SpeedUpGreet = "SpeedUpGreet";
inline constexpr const char* StopVictim = "StopVictim";
inline constexpr const char* ZoomReset = "ZoomReset";

} // namespace Wispen::GhostEvents
