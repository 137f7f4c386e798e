// The events the house's objects (lures, the bed, the creatures and the small objects) raise and
// answer, with their arguments. The victim and the ghost listen to them with exactly these
// signatures; a listener of another signature is refused by the messenger with a logged error.
#pragma once

#include "games/ghost_house/base/Events.h"

namespace Wispen::Events {

// Lures and the bed calling the victim.
inline constexpr const char* Lure = "Lure";             // InteractiveObjectContainer*: the object calling
inline constexpr const char* SlowLure = "SlowLure";     // InteractiveObjectContainer*: calling again after a rise
inline constexpr const char* StopLure = "StopLure";     // StoreTransforms::Array: the spots to forget
inline constexpr const char* DoTheDANCE = "DoTheDANCE"; // LureContainer*: the dance lure
inline constexpr const char* StopDance = "StopDance";
inline constexpr const char* GetNervous = "GetNervous"; // engine::Transform*, InteractiveObjectContainer::ScareLevel
inline constexpr const char* SplashVictim = "SplashVictim";
inline constexpr const char* Scared = "Scared";
inline constexpr const char* WakeUp = "WakeUp";

// The victim's interactions with the object it reached.
inline constexpr const char* StartSimpleInteract = "StartSimpleInteract";       // bool inactivateLight, bool low
inline constexpr const char* StartLoopingInteract = "StartLoopingInteract";     // bool inactivateLight, float time
inline constexpr const char* StartAdvancedAnimation = "StartAdvancedAnimation"; // bool inactivateLight, std::string
inline constexpr const char* StartSitInteract = "StartSitInteract";             // bool sitFromSide
inline constexpr const char* StartSleepInteract = "StartSleepInteract";
inline constexpr const char* SitUp = "SitUp";
inline constexpr const char* Rise = "Rise";                           // bool sitFromSide
inline constexpr const char* StartInteractLoop = "StartInteractLoop"; // float: the loop's time
inline constexpr const char* AdvancedInteractStart = "AdvancedInteractStart";
inline constexpr const char* AdvancedInteractFinished = "AdvancedInteractFinished";
inline constexpr const char* VictimSwitchingState = "VictimSwitchingState"; // float: seconds until the next pose

// The creatures and the small objects.
inline constexpr const char* StartHeartBeat = "StartHeartBeat";
inline constexpr const char* StopHeartBeat = "StopHeartBeat";

} // namespace Wispen::Events
