// MathUtil: stateless maths on floats and vectors that paths, behaviours and games share:
// Bezier points and tangents, signed angles, angle wrapping, polar and spherical coordinates,
// normal densities and a random sign. Angles are in degrees unless said.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Utils/Math/Polar.h"
#include "framework/core/Utils/Math/Spherical.h"

#include "engine/core/Math.h"

namespace VumoUtils {

class FRAMEWORK_CORE_API MathUtil {
public:
    static constexpr float SQRT_TWO_PI = 2.5066282749176025f;

    static engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                  float t);
    static engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                  const engine::Vector3& p3, float t);
    static engine::Vector3 BezierTangent(const engine::Vector3& p0, const engine::Vector3& p1,
                                         const engine::Vector3& p2, const engine::Vector3& p3, float t);

    // About the z axis.
    static float SignedAngle(const engine::Vector3& from, const engine::Vector3& to);
    // The unsigned angle, negative when the turn from `from` to `to` goes against positiveAxis;
    // 0 for parallel or zero vectors.
    static float SignedAngle(const engine::Vector3& from, const engine::Vector3& to,
                             const engine::Vector3& positiveAxis);
    // Into (-180, 180].
    static float WrappedAngle(float degrees);
    // Into (0, 360]: 0 and 360 both give 360.
    static float PositiveAngle(float degrees);
    // t brought into the period centred on shift.
    static float WrappedPeriodic(float t, float period, float shift = 0.0f);

    static engine::Vector2 PolarToCartesian(const Polar& polar);
    static Polar CartesianToPolar(const engine::Vector2& v);
    static engine::Vector3 SphericalToCartesian(const Spherical& spherical);
    static engine::Vector3 SphericalToCartesian(float radius, float theta, float phi);
    static Spherical CartesianToSpherical(const engine::Vector3& v);

    static float Gaussian01(float x);
    static float Gaussian(float mean, float standardDeviation, float x);
    // -1 or +1 with equal chance.
    static float RandomSign();
};

} // namespace VumoUtils
