// Where the plant lab's frame services stand in the engine's frame (engine/core/ExecutionOrder.h):
// before every other component of their scene, the touch library's dispatcher first, so that the
// frame's touches reach the touch system's receivers before the update manager ticks anything.
// Each service's type is given its order where it registers.
#pragma once

namespace Gruvio {

inline constexpr int kTouchDispatcherExecutionOrder = -200;
inline constexpr int kUpdateManagerExecutionOrder = -100;

} // namespace Gruvio
