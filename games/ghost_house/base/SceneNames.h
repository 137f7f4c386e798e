// The names of the ghost-house game's own scenes (the rooms' scenes are named after the rooms).
// Any floor may load one by name; scenes/ builds them.
#pragma once

namespace Wispen::SceneNames {

inline constexpr const char* Main = "Main";
inline constexpr const char* Intro = "Intro";
inline constexpr const char* Start = "Start";
inline constexpr const char* Base = "Base";

} // namespace Wispen::SceneNames
