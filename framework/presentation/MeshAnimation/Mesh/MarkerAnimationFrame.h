// MarkerAnimationFrame: where a marker is in one frame of a marker track: active flag, position,
// rotation (degrees), scale and skew (degrees). A skew whose summed size lies between 90 and 270
// degrees stands for a flip.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"

namespace VumoMesh {

struct FRAMEWORK_PRESENTATION_API MarkerAnimationFrame {
    bool Active = false;
    engine::Vector2 Position{0.0f};
    float Rotation = 0.0f;
    engine::Vector2 Scale{0.0f};
    engine::Vector2 Skew{0.0f};

    bool IsFlipped() const;
    // (180, 0, Skew.y) for a flipped frame, else (0, 0, Rotation).
    engine::Vector3 GetEulerAngles() const;
    engine::Quaternion GetRotation() const;
    engine::Vector2 GetPosition() const { return Position; }
    engine::Vector2 GetScale() const { return Scale; }

    bool operator==(const MarkerAnimationFrame&) const = default;
};

} // namespace VumoMesh
