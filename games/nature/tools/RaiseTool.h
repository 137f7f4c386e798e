// RaiseTool: lifts the ground under the finger; DigTool, its child, lowers it by a negative
// Strength. Each step edits ahead of the finger along its motion: k = min(moved x 0.5, 1) of
// FingerOffset ahead, with k x Strength, so a finger moving 2 map units a frame or more edits
// FingerOffset ahead at full strength and a resting finger edits nothing (animals still flee).
// Under water the step marks the water and plays the water loop, on land the dirt loop. Every edit
// is a work event for the habitat spheres under the finger (ecosystem/BioGrid.h).
#pragma once

#include "games/nature/Export.h"
#include "games/nature/tools/NatureTool.h"

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API RaiseTool : public NatureTool {
public:
    // Radius handed to the terrain library's raise.
    float Radiance = 1;
    // Height change per step at full finger speed; negative lowers the ground.
    float Strength = 1;
    float SmoothStrength = 0.5f;
    float Resistance = 0.5f;
    // How far ahead of the finger, along its motion, the edit lands at full speed.
    float FingerOffset = 8;
    // Least map distance the finger must move between two steps before an edit happens.
    float DistanceThreshold = 0.1f;
    // Map point of the previous step.
    engine::Vector3 touchLastTouch{0};
    // Loop sources of the dirt and the water sound, kept from step to step.
    engine::Ref<External::Zuduze::SASource> loopSrc;
    engine::Ref<External::Zuduze::SASource> loopWaterSrc;
    // The populations (by name) whose animals the edited ground may attract: every edit is a work
    // event of each of them for the habitat spheres under the finger. A list rather than one, so
    // one tool can bring the ground animals of every kind its habitats support.
    std::vector<std::string> AnimalPopulation;

    void Selected(bool selectedByUser) override;
    void Begin(const STTouchRef& touch) override;
    void Continue(const STTouchRef& touch) override;
    void End() override;

    // One raise step at a screen point (Begin's and Continue's body).
    void Raise(engine::Vector2 screenPos);
};

} // namespace Feldra::Runtime::Nature
