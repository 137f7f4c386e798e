// The one link between the device stand-in (Input) and the screen: when the device turns, the
// screen follows it if auto-rotation allows. Private to engine/input.
#pragma once

namespace engine::internal {

// Called after Input's device orientation changed: turns the screen to it when auto-rotation
// is on and allows it.
void ScreenFollowDevice();

} // namespace engine::internal
