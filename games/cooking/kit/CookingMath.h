// Small numeric helpers the kitchen's files share.
#pragma once

#include <algorithm>
#include <cmath>

namespace Brasko {

// v within 0..1; a value that is not a number counts as 0.
inline float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

} // namespace Brasko
