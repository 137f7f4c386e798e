// A stored pose: position, rotation and scale, taken from a transform or given. The roll mat keeps
// its roll space, its layers' rest poses and its foods' poses in these; the matrix it makes leaves
// the scale out, so a stored pose maps points as a rigid motion.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Maroki {

struct GAMES_SUSHI_API TransformState {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 localScale{1.0f};

    TransformState() = default;
    TransformState(const engine::Vector3& p, const engine::Quaternion& r) : position(p), rotation(r) {}
    TransformState(const engine::Vector3& p, const engine::Quaternion& r, const engine::Vector3& s)
        : position(p), rotation(r), localScale(s) {}
    // The transform's world position, world rotation and local scale.
    explicit TransformState(const engine::Transform& t);

    void SetPositionAndRotation(const engine::Transform& t);
    void SetPositionAndRotation(const engine::Vector3& p, const engine::Quaternion& r) {
        position = p;
        rotation = r;
    }
    void SetPositionRotationAndScale(const engine::Vector3& p, const engine::Quaternion& r, const engine::Vector3& s) {
        position = p;
        rotation = r;
        localScale = s;
    }

    // Translation and rotation only: the stored scale is not part of the matrix.
    engine::Matrix4x4 Get4X4() const;
    engine::Vector3 TransformPoint(const engine::Vector3& point) const;
    engine::Vector3 InverseTransformPoint(const engine::Vector3& point) const;
};

} // namespace Maroki
