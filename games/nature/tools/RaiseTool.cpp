// The raise step: the map point under the finger, the edit ahead of it by the finger's speed, the
// marker and loop sound, the work event for the habitat spheres, and the last point kept for the
// next step.
#include "games/nature/tools/RaiseTool.h"

#include "games/nature/ecosystem/BioGrid.h"

#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/ToolSounds.h"
#include "games/nature/tools/ToolWorld.h"
#include "games/nature/world/effects/Effects.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

void RaiseTool::Selected(bool selectedByUser) {
    if (selectedByUser) ToolSounds::PlayEffect("SelectMountain");
}

void RaiseTool::Begin(const STTouchRef& touch) {
    if (!touch) return;
    if (auto* tools = Controller()) touchLastTouch = tools->ScreenToMapPosSafe(touch->Position, 0);
    Raise(touch->Position);
}

void RaiseTool::Continue(const STTouchRef& touch) {
    if (touch) Raise(touch->Position);
}

void RaiseTool::End() { touchLastTouch = engine::Vector3(0); }

void RaiseTool::Raise(engine::Vector2 screenPos) {
    auto* tools = Controller();
    if (!tools) return;
    const engine::Vector3 p = tools->ScreenToMapPosSafe(screenPos, 0);
    if (glm::dot(p, p) < 1e-10f) return; // no ground under the finger
    InteractWithAnimals(p);
    const engine::Vector3 d = p - touchLastTouch;
    const float g = glm::length(d);
    if (g > DistanceThreshold) {
        const engine::Vector3 dir = g > 1e-5f ? d / g : engine::Vector3(0);
        const bool underWater = p.y <= tools->WaterLevel();
        engine::Vector3 w(0);
        // Dirt flies under the finger on land, the water stirs above a point under water.
        if (underWater) {
            w = tools->ScreenToMapWaterPos(screenPos);
            if (auto marker = WaterMarker::Instance()) marker->MarkAtPos(w);
        } else if (auto marker = DirtMarker::Instance()) {
            marker->MarkAtPos(p);
        }
        const float k = std::min(g * 0.5f, 1.0f);
        const engine::Vector3 q = tools->PosSafe(p + dir * (k * FingerOffset), 0);
        tools->World().ToolRaise({q.x, q.z}, Radiance, k * Strength, SmoothStrength, Resistance);
        if (underWater) loopWaterSrc = ToolSounds::PlayLoop("WaterLoop", w, loopWaterSrc);
        else loopSrc = ToolSounds::PlayLoop(Strength < 0 ? "DigLoop" : "RaiseLoop", p, loopSrc);
        // The habitat spheres under p may spawn an animal of each population the work attracts.
        if (auto grid = BioGrid::Instance())
            for (const std::string& population : AnimalPopulation) grid->SpawnAnimals(p, population);
    }
    touchLastTouch = p;
}

} // namespace Feldra::Runtime::Nature
