// ParticlesDeveloperPage: the developer page "Particles": the particle systems alive in the scene
// with their particle counts and limits, the particle budget of the quality level in force, each
// system's play, stop and clear, and a sample emitter put on the 3-D viewer's stage to look at.
// Leans on engine/render's ParticleSystem and engine/core's QualitySettings.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class ParticleSystem;

class ENGINE_UI_API ParticlesDeveloperPage {
public:
    static constexpr const char* kPageName = "Particles";

    // Adds the page once; later calls do nothing.
    static void Install();
    // The systems on active objects, in the order the scene holds them.
    static std::vector<Ref<ParticleSystem>> Systems();
    // Puts a fountain of sparks on the viewer's stage at the point its camera turns round (in
    // place of the one put there before) and returns it, playing.
    static Ref<ParticleSystem> SpawnSampleEmitter();
    // The page's lines of facts, as drawn: a line for all, then one per system.
    static std::string Summary();
};

} // namespace engine
