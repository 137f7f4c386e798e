// The tools' island over the world root and the terrain library's binding.
#include "games/nature/tools/NatureToolWorld.h"

#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureController.h"

namespace Feldra::Runtime::Nature {

float NatureToolWorld::Size() const {
    auto* world = NatureController::Instance();
    return world ? world->Size : 0.0f;
}

float NatureToolWorld::WaterLevel() const {
    auto* world = NatureController::Instance();
    return world ? world->WaterLevel : 0.0f;
}

float NatureToolWorld::GetDepth(float x, float z) const { return NatureLib::GetDepth(x, z); }

bool NatureToolWorld::GetPointByRay(const engine::Ray& ray, float precision, int maxIterations,
                                    engine::Vector3& point) const {
    if (!NatureController::Instance()) return false;
    point = NatureLib::GetPointByRay(ray, precision, maxIterations);
    // The library answers the zero point for a ray that meets no ground.
    return glm::dot(point, point) >= 1e-10f;
}

void NatureToolWorld::ToolRaise(engine::Vector2 at, float radiance, float strength, float smoothStrength,
                                float resistance) {
    if (NatureController::Instance()) NatureLib::ToolRaise(at, radiance, strength, smoothStrength, resistance);
}

} // namespace Feldra::Runtime::Nature
