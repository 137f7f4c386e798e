// Polar: a 2D point as a radius and an angle Theta in radians from the x axis.
#pragma once

namespace VumoUtils {

struct Polar {
    float Radius = 0.0f;
    float Theta = 0.0f;
};

} // namespace VumoUtils
