// The state of one hand roll in progress, in the roll root's space: the cone's size (its radius at
// the tip and its growth with the distance from the tip), where the tip lies beyond the sheet's
// corner, the plane the roll started on and the fold's plane now, the fold's direction, the cone's
// axis and which way the fold turns about the tip. The bending of the sheets and the ingredients
// read it.
#pragma once

#include "games/sushi/tools/rolling/RollingBuldge.h"

#include "engine/core/Math.h"

namespace Maroki {

struct ConeRollShapeData {
    // Authored on the shape object.
    float initRadius = 0.05f;
    float radiusGrowth = 0.15f;
    float centerDistanceFromCorners = 0.15f;
    float coneAngleSpeed = 5.0f;

    engine::Plane startLocalPlane{};
    engine::Plane rollingLocalPlane{};
    engine::Vector3 coneCenterLocalPos{0.0f};
    engine::Vector3 coneCenterWorldPos{0.0f};
    engine::Vector3 rollingLocalDirection{0.0f};
    engine::Vector3 rollingLocalAxis{0.0f};
    engine::Vector3 rollingLocalUp{0.0f};
    engine::Vector3 rollingLocalPos{0.0f};
    engine::Vector3 rollingLocalMaxPos{0.0f};
    engine::Vector3 behindRollingPlane{0.0f};
    engine::Vector3 centerLocalPos{0.0f};
    engine::Vector3 startRollingLocalAxis{0.0f};
    // Which way the fold turns about the tip.
    RollingDirection rollingDirection = RollingDirection::Clockwise;

    ConeRollShapeData() {
        startLocalPlane = ZeroConePlane();
        rollingLocalPlane = ZeroConePlane();
    }
    // +1 for a counter-clockwise roll, -1 otherwise.
    float CounterClockwiseSign() const { return rollingDirection == RollingDirection::CouterClockwise ? 1.0f : -1.0f; }
    static engine::Plane ZeroConePlane() {
        engine::Plane p;
        p.normal = engine::Vector3(0.0f);
        p.distance = 0.0f;
        return p;
    }
};

} // namespace Maroki
