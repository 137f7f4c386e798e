// The interface toolkit's process-wide state that a game puts back when it is left (the current
// checkbox, the last touch position, the tween engine's running tweens and default ease): each
// registers its reset under this scope as well, so a game's way out runs
// engine::ProcessState::ResetScope(GamesKit::kInterfaceStaticsScope) and the next game (or the
// next visit) starts as the first did. ResetAll runs them with everything else.
#pragma once

namespace GamesKit {

inline constexpr const char* kInterfaceStaticsScope = "GamesKit.Interface";

} // namespace GamesKit
