// Poses stored by the roll mat (TransformState.h).
#include "games/sushi/tools/rolling/TransformState.h"

#include "engine/core/Transform.h"

namespace Maroki {

TransformState::TransformState(const engine::Transform& t)
    : position(t.position()), rotation(t.rotation()), localScale(t.localScale()) {}

void TransformState::SetPositionAndRotation(const engine::Transform& t) {
    position = t.position();
    rotation = t.rotation();
    localScale = t.localScale();
}

engine::Matrix4x4 TransformState::Get4X4() const { return engine::TRS(position, rotation, engine::Vec3::one); }

engine::Vector3 TransformState::TransformPoint(const engine::Vector3& point) const {
    return engine::MultiplyPoint3x4(Get4X4(), point);
}

engine::Vector3 TransformState::InverseTransformPoint(const engine::Vector3& point) const {
    // The inverse of a rigid motion: undo the translation, then the rotation.
    return glm::inverse(rotation) * (point - position);
}

} // namespace Maroki
