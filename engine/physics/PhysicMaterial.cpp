// Surface materials: the combine rule shared by friction and bounce.
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

namespace {
// Combines two surfaces' values under one mode: Strength ranks both modes, the higher rank wins,
// and Combine applies that mode to both values.
int Strength(PhysicMaterialCombine m) {
    switch (m) {
    case PhysicMaterialCombine::Average: return 0;
    case PhysicMaterialCombine::Minimum: return 1;
    case PhysicMaterialCombine::Multiply: return 2;
    case PhysicMaterialCombine::Maximum: return 3;
    }
    return 0;
}
} // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
    // The ranks differ from the enum's values, where Minimum exceeds Multiply. For example, 0.6
    // under Average with 0.5 under Multiply gives 0.3.
    const PhysicMaterialCombine mode = Strength(ma) >= Strength(mb) ? ma : mb;
    switch (mode) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

} // namespace engine
