// The state of one straight roll in progress, in the roll root's space: the roll's circumference,
// the planes where it started and where its fold stands, the direction it travels and the axis it
// turns about, and the cylinder's centre. The bending of the sheets and the ingredients read it.
#pragma once

#include "engine/core/Math.h"

namespace Maroki {

struct CylinderRollShapeData {
    static constexpr float kTwoPi = 6.2831855f;

    float rollingLocalCircumference = 0.0f;
    engine::Plane origStartLocalPlane{};
    engine::Plane startLocalPlane{};
    engine::Plane rollingLocalPlane{};
    engine::Vector3 startRollLocalPos{0.0f};
    engine::Vector3 rollingLocalDirection{0.0f};
    engine::Vector3 rollingLocalTargetDirection{0.0f};
    engine::Vector3 rollingLocalAxis{0.0f};
    engine::Vector3 rollingLocalPos{0.0f};
    engine::Vector3 behindRollingPlane{0.0f};
    engine::Vector3 startRollPoint{0.0f};
    engine::Vector3 centerLocalPos{0.0f};

    CylinderRollShapeData() {
        origStartLocalPlane = ZeroPlane();
        startLocalPlane = ZeroPlane();
        rollingLocalPlane = ZeroPlane();
    }
    float rollingLocalRadius() const { return rollingLocalCircumference / kTwoPi; }
    static engine::Plane ZeroPlane() {
        engine::Plane p;
        p.normal = engine::Vector3(0.0f);
        p.distance = 0.0f;
        return p;
    }
};

} // namespace Maroki
