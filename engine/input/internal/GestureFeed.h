// The one link from Input's frame step to the gesture recogniser. Private to engine/input.
#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace engine::internal {

// One frame of gestures over the frame's settled touches at `now` (unscaled seconds).
void StepGestures(const std::vector<Touch>& touches, double now);

} // namespace engine::internal
