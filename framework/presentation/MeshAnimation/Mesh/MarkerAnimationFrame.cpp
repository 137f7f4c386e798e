// MarkerAnimationFrame: the flip test and the angles it gives.
#include "framework/presentation/MeshAnimation/Mesh/MarkerAnimationFrame.h"

#include <cmath>

namespace VumoMesh {

bool MarkerAnimationFrame::IsFlipped() const {
    if (glm::dot(Skew, Skew) < 1e-10f) return false;
    // Nearest whole number with halves to the even neighbour.
    return std::nearbyint((std::fabs(Skew.x) + std::fabs(Skew.y)) / 180.0f) == 1.0f;
}

engine::Vector3 MarkerAnimationFrame::GetEulerAngles() const {
    return IsFlipped() ? engine::Vector3(180.0f, 0.0f, Skew.y) : engine::Vector3(0.0f, 0.0f, Rotation);
}

engine::Quaternion MarkerAnimationFrame::GetRotation() const { return engine::Quat::Euler(GetEulerAngles()); }

} // namespace VumoMesh
