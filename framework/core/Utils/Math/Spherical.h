// Spherical: a 3D point as a radius, an azimuth Theta about the z axis and a polar angle Phi
// from the z axis, both in radians.
#pragma once

namespace VumoUtils {

struct Spherical {
    float Radius = 0.0f;
    float Theta = 0.0f;
    float Phi = 0.0f;
};

} // namespace VumoUtils
