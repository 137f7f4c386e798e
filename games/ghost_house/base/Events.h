// The names of the ghost-house game's events on the messenger, exact as the objects use them
// (spaces and capitals included).
#pragma once

namespace Wispen::Events {

inline constexpr const char* FadeToBlack = "FadeToBlack";       // float: fade time
inline constexpr const char* FadeToClear = "FadeToClear";       // float: fade time
inline constexpr const char* DoneFading = "DoneFading";         // bool: faded to black
inline constexpr const char* PreSwitchRoom = "Pre Switch Room"; // CRoom*: the room becoming active
inline constexpr const char* SwitchedRoom = "Switched Room";
inline constexpr const char* ShowUIButton = "ShowUIButton";
inline constexpr const char* StartGame = "StartGame";
inline constexpr const char* StartRoomTransition = "StartRoomTransition"; // Vector3, float
inline constexpr const char* ResizeCamera = "Resize Camera";
inline constexpr const char* FinishedPan = "FinishedPan";
inline constexpr const char* VictimLeftScreen = "VictimLeftScreen"; // string
inline constexpr const char* MusicStart = "Music Start";            // float
inline constexpr const char* MusicStop = "Music Stop";              // float
inline constexpr const char* StartButtonPressed = "StartButtonPressed";
inline constexpr const char* ReleaseGhost = "ReleaseGhost";
inline constexpr const char* GhostForceReleased = "GhostForceReleased";
inline constexpr const char* BooButtonPressed = "BooButtonPressed"; // bool
inline constexpr const char* StartEatingProcess = "StartEatingProcess";
inline constexpr const char* GoToHotSpot = "GoToHotSpot";       // Transform*: the ghost spot, bool: tutorial
inline constexpr const char* ReachedHotSpot = "ReachedHotSpot"; // Vector2: the ghost's position
inline constexpr const char* ShowGhost = "ShowGhost";
inline constexpr const char* HiddenBigBoo = "HiddenBigBoo";
inline constexpr const char* AnimatingGhost = "AnimatingGhost"; // float: the animation's duration
inline constexpr const char* GhostInTutorialHotspot = "GhostInTutorialHotspot";
inline constexpr const char* Reached = "Reached"; // Vector2
inline constexpr const char* GhostAsleep = "GhostAsleep";
inline constexpr const char* Spawn = "Spawn"; // GameObject*: what was spawned
inline constexpr const char* DoAutoSpawn = "DoAutoSpawn";
inline constexpr const char* Listen = "Listen";
inline constexpr const char* ShowCrossPromo = "Show Cross Promo";
inline constexpr const char* HideCrossPromo = "Hide Cross Promo";

// Raised or answered by more than one part of the house (the ghost, its objects, the victims).
inline constexpr const char* VisibleBigBoo = "VisibleBigBoo";
inline constexpr const char* EndAllThings = "EndAllThings";
inline constexpr const char* GhostLockedIn = "GhostLockedIn";
inline constexpr const char* SmallBooFinished = "SmallBooFinished";
inline constexpr const char* DogTreat = "DogTreat";
inline constexpr const char* SnakeScare = "SnakeScare"; // engine::Vector3 where the ghost is sent, float delay
inline constexpr const char* NormalSnakeReaction = "NormalSnakeReaction";
inline constexpr const char* ClimbingVictimLeftScreen = "ClimbingVictimLeftScreen";
inline constexpr const char* AtticLampTurnedOn = "AtticLampTurnedOn";
inline constexpr const char* DisplayHint = "DisplayHint";
inline constexpr const char* HideHint = "HideHint";

} // namespace Wispen::Events

namespace Wispen {

// The event names as constants of one table ("Edge Position" is kept though nothing raises it).
struct MessageTable {
    static constexpr const char* EDGE_POSITION = "Edge Position";
    static constexpr const char* PRE_SWITCH_ROOM = Events::PreSwitchRoom;
    static constexpr const char* POST_SWITCH_ROOM = Events::SwitchedRoom;
    static constexpr const char* RESIZE_CAM = Events::ResizeCamera;
    static constexpr const char* VICTIM_LEFT_SCREEN = Events::VictimLeftScreen;
    static constexpr const char* MUSIC_START = Events::MusicStart;
    static constexpr const char* MUSIC_STOP = Events::MusicStop;
    static constexpr const char* SHOW_CROSS_PROMO = Events::ShowCrossPromo;
    static constexpr const char* HIDE_CROSS_PROMO = Events::HideCrossPromo;
};

} // namespace Wispen
