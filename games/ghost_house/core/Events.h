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
inline constexpr const char* Reached = "Reached"; // Vector2

} // namespace Wispen::Events
