// NatureToolWorld: the island as the tools see it in the game: the world root's size and water
// level and the terrain library's heights, ray query and raise. The tool controller uses it when
// the scene hands it no island of its own.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/tools/ToolWorld.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API NatureToolWorld : public ToolWorld {
public:
    float Size() const override;
    float WaterLevel() const override;
    float GetDepth(float x, float z) const override;
    bool GetPointByRay(const engine::Ray& ray, float precision, int maxIterations,
                       engine::Vector3& point) const override;
    void ToolRaise(engine::Vector2 at, float radiance, float strength, float smoothStrength,
                   float resistance) override;
};

} // namespace Feldra::Runtime::Nature
